#include "core/ChartState.h"
#include "core/theory/Bodies.h"
#include "core/theory/InnerPlanets.h"

namespace core::theory {

using namespace inner;

namespace {

constexpr InnerElements kElements {
    .meanLon = { 293.737334, 19141.69551, 0.0003107, 0 },
    .ecc = { 0.0933129, 0.000092064, -0.000000077, 0 },
    .eccFixed = 0.093,
    .incl = { 1.850333, -0.000675, 0.0000126, 0 },
    .node = { 48.786442, 0.7709917, -0.0000014, -0.00000533 },
    .semiMajorAxis = 1.5236883,
};

// Added to L together with the long-period term, but not to the anomaly (so it stays in u).
constexpr double kMeanLonOffset = 0.01;

using enum Corrects;
using enum Trig;

// own = M4, Mars's mean anomaly: as received in the long-period rows, after the long-period
// term (M4') in all others. M2 is the driver's Venus anomaly, without Venus's own correction.
// Radius terms in AU; they are not sorted by size.
// clang-format off
constexpr Term kTerms[] = {
    // target      coefficient  fn    M0  own  M2  M5  T    constant
    { kLongPeriod, 0.01133,     kSin,  4,  -8,  0,  3, 0,          0 },
    { kLongPeriod, -0.00933,    kCos,  4,  -8,  0,  3, 0,          0 },

    { kMeanLon,    0.00705,     kCos,  0,  -1,  0,  1, 0,    -48.958 },
    { kMeanLon,    0.00607,     kCos,  0,  -1,  0,  2, 0,    -188.35 },
    { kMeanLon,    0.00445,     kCos,  0,  -2,  0,  2, 0,   -191.897 },
    { kMeanLon,    0.00388,     kCos,  1,  -2,  0,  0, 0,     20.495 },
    { kMeanLon,    0.00238,     kCos,  1,  -2,  0,  0, 0,     35.098 },
    { kMeanLon,    0.00204,     kCos,  2,  -3,  0,  0, 0,    158.638 },
    { kMeanLon,    0.00177,     kCos,  0,   3, -1,  0, 0,    -57.062 },
    { kMeanLon,    0.00136,     kCos,  2,  -4,  0,  0, 0,    154.093 },
    { kMeanLon,    0.00104,     kCos,  0,   0,  0,  1, 0,     17.618 },

    { kRadius,     0.000053227, kCos,  0,  -1,  0,  1, 0,    41.1306 },
    { kRadius,     5.0989e-6,   kCos,  0,  -2,  0,  2, 0,  -101.9847 },
    { kRadius,     3.8278e-6,   kCos,  0,  -1,  0,  2, 0,   -98.3292 },
    { kRadius,     1.5966e-6,   kCos,  1,  -1,  0,  0, 0,    -55.555 },
    { kRadius,     1.4764e-6,   kCos,  2,  -3,  0,  0, 0,     68.622 },
    { kRadius,     8.966e-7,    kCos,  0,  -1,  0,  1, 0,     43.615 },
    { kRadius,     7.914e-8,    kCos,  0,  -2,  0,  3, 0,   -139.737 },
    { kRadius,     7.004e-8,    kCos,  0,  -3,  0,  2, 0,   -102.888 },
    { kRadius,     6.62e-8,     kCos,  1,  -2,  0,  0, 0,    113.202 },
    { kRadius,     4.93e-8,     kCos,  0,  -3,  0,  3, 0,    -76.246 },
    { kRadius,     4.963e-7,    kCos,  3,  -5,  0,  0, 0,    190.603 },
    { kRadius,     4.571e-8,    kCos,  2,  -4,  0,  0, 0,    244.702 },
    { kRadius,     4.409e-7,    kCos,  0,  -1,  0,  3, 0,   -115.828 },
};
// clang-format on

} // namespace

InnerOrbit inner::MarsOrbit(double m, double t)
{
    const Working& w = W();
    InnerOrbit o;
    o.meanLon = kElements.meanLon(t);
    o.ecc = Eccentricity(kElements, t);
    const double a = AddTerms(0, kTerms, kLongPeriod, { w.SunM, m, w.VenusM, w.JupiterM, t });
    o.meanLon = o.meanLon + a + kMeanLonOffset;
    o.anomaly = m + a;
    SolveKepler(o.anomaly, o.ecc);
    o.trueAnom = w.TrueAnom;
    const TermAngles angles { w.SunM, o.anomaly, w.VenusM, w.JupiterM, t };
    o.meanLon = o.meanLon + AddTerms(0, kTerms, kMeanLon, angles);
    o.incl = kElements.incl(t);
    o.node = kElements.node(t);
    o.radius = OrbitRadius(kElements.semiMajorAxis, o.ecc, o.trueAnom);
    o.radius = o.radius + AddTerms(0, kTerms, kRadius, angles);
    return o;
}

PlanetPosition MarsPosition(double m, double t, double bigR, double theta)
{
    return InnerPlace(MarsOrbit(m, t), bigR, theta);
}

void CalcMars(double m, double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = MarsPosition(m, t, bigR, c.SunTrop);
    c.Mars = p.lon;
    c.MarsLat = p.lat;
    c.MarsHel = p.helLon;
    c.MarsHelLat = p.helLat;
}

void CalcTranMars(double m, double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = MarsPosition(m, t, bigR, c.SunT);
    c.MarsT = p.lon;
    c.MarsTLat = p.lat;
}

} // namespace core::theory
