#include "core/ChartState.h"
#include "core/theory/Bodies.h"
#include "core/theory/InnerPlanets.h"

namespace core::theory {

using namespace inner;

namespace {

constexpr InnerElements kElements {
    .meanLon = { 342.767053, 58519.21191, 0.0003097, 0 },
    .ecc = { 0.00682069, -0.00004774, 0.000000091, 0 },
    .eccFixed = 0.006,
    .incl = { 3.393631, 0.0010058, -0.000001, 0 },
    .node = { 75.779647, 0.89985, 0.00041, 0 },
    .semiMajorAxis = 0.7233316,
};

using enum Corrects;
using enum Trig;

// own = M2', Venus's mean anomaly after the long-period term. Radius terms in AU.
// clang-format off
constexpr Term kTerms[] = {
    // target      coefficient  fn    M0  own  M2  M5       T   constant
    { kLongPeriod, 0.00077,     kSin,  0,   0,  0,  0, 150.27,    273.24 },

    { kMeanLon,    0.00313,     kCos,  2,  -2,  0,  0,      0,  -148.225 },
    { kMeanLon,    0.00198,     kCos,  3,  -3,  0,  0,      0,     2.565 },
    { kMeanLon,    0.00136,     kCos,  1,  -1,  0,  0,      0,  -119.107 },
    { kMeanLon,    0.00096,     kCos,  3,  -2,  0,  0,      0,  -135.912 },
    { kMeanLon,    0.00082,     kCos,  0,  -1,  0,  1,      0,  -208.087 },

    { kRadius,     0.000022501, kCos,  2,  -2,  0,  0,      0,   -58.208 },
    { kRadius,     0.000019045, kCos,  3,  -3,  0,  0,      0,    92.577 },
    { kRadius,     0.000006887, kCos,  0,  -1,  0,  1,      0,   -118.09 },
    { kRadius,     0.000005172, kCos,  1,  -1,  0,  0,      0,    -29.11 },
    { kRadius,     0.0000362,   kCos,  5,  -4,  0,  0,      0,  -104.208 },
    { kRadius,     0.00003283,  kCos,  4,  -4,  0,  0,      0,    63.513 },
    { kRadius,     0.00003074,  kCos,  0,  -2,  0,  2,      0,   -55.167 },
};
// clang-format on

} // namespace

InnerOrbit inner::VenusOrbit(double m, double t)
{
    const Working& w = W();
    InnerOrbit o;
    o.meanLon = kElements.meanLon(t);
    o.ecc = Eccentricity(kElements, t);
    // The long-period term enters L and the anomaly of Kepler's equation alike, so in u it
    // acts only through v. The driver's VenusM keeps its value (m is a copy).
    const double a = AddTerms(0, kTerms, kLongPeriod, { w.SunM, m, w.VenusM, w.JupiterM, t });
    o.meanLon = o.meanLon + a;
    o.anomaly = m + a;
    SolveKepler(o.anomaly, o.ecc);
    o.trueAnom = w.TrueAnom;
    o.incl = kElements.incl(t);
    o.node = kElements.node(t);
    o.radius = OrbitRadius(kElements.semiMajorAxis, o.ecc, o.trueAnom);
    const TermAngles angles { w.SunM, o.anomaly, w.VenusM, w.JupiterM, t };
    o.meanLon = o.meanLon + AddTerms(0, kTerms, kMeanLon, angles);
    o.radius = o.radius + AddTerms(0, kTerms, kRadius, angles);
    return o;
}

PlanetPosition VenusPosition(double m, double t, double bigR, double theta)
{
    return InnerPlace(VenusOrbit(m, t), bigR, theta);
}

void CalcVenus(double m, double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = VenusPosition(m, t, bigR, c.SunTrop);
    c.Venus = p.lon;
    c.VenusLat = p.lat;
    c.VenusHel = p.helLon;
    c.VenusHelLat = p.helLat;
}

void CalcTranVenus(double m, double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = VenusPosition(m, t, bigR, c.SunT);
    c.VenusT = p.lon;
    c.VenusTLat = p.lat;
}

} // namespace core::theory
