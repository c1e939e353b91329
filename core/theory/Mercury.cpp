#include "core/ChartState.h"
#include "core/theory/Bodies.h"
#include "core/theory/InnerPlanets.h"

namespace core::theory {

using namespace inner;

namespace {

constexpr InnerElements kElements {
    .meanLon = { 178.179078, 149474.07078, 0.0003011, 0 },
    .ecc = { 0.20561421, 0.00002046, -0.00000003, 0 },
    .eccFixed = 0.206,
    .incl = { 7.002881, 0.0018608, -0.0000183, 0 },
    .node = { 47.145944, 1.1852083, 0.0001739, 0 },
    .semiMajorAxis = 0.3870986,
};

using enum Corrects;
using enum Trig;

// Mercury has no long-period and no radius terms; own = M1, Mercury's mean anomaly.
// The second row really takes twice M1.
// clang-format off
constexpr Term kTerms[] = {
    // target   coefficient  fn    M0  own  M2  M5  T   constant
    { kMeanLon, 0.00204,     kCos,  0,  -2,  5,  0, 0,     12.22 },
    { kMeanLon, 0.00103,     kCos,  0,  -2,  2,  0, 0,  -160.692 },
    { kMeanLon, 0.00091,     kCos,  0,  -1,  0,  2, 0,   -37.003 },
    { kMeanLon, 0.00078,     kCos,  0,  -3,  5,  0, 0,    10.137 },
};
// clang-format on

} // namespace

InnerOrbit inner::MercuryOrbit(double m, double t)
{
    const Working& w = W();
    InnerOrbit o;
    o.anomaly = m;
    o.meanLon = kElements.meanLon(t);
    o.ecc = Eccentricity(kElements, t);
    SolveKepler(o.anomaly, o.ecc);
    o.trueAnom = w.TrueAnom;
    // After the Kepler step: the terms move L (and so u), not v or r.
    o.meanLon = AddTerms(o.meanLon, kTerms, kMeanLon, { w.SunM, m, w.VenusM, w.JupiterM, t });
    o.incl = kElements.incl(t);
    o.node = kElements.node(t);
    o.radius = OrbitRadius(kElements.semiMajorAxis, o.ecc, o.trueAnom);
    return o;
}

PlanetPosition MercuryPosition(double m, double t, double bigR, double theta)
{
    return InnerPlace(MercuryOrbit(m, t), bigR, theta);
}

void CalcMercury(double m, double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = MercuryPosition(m, t, bigR, c.SunTrop);
    c.Mercury = p.lon;
    c.MercuryLat = p.lat;
    c.MercuryHel = p.helLon;
    c.MercuryHelLat = p.helLat;
}

void CalcTranMercury(double m, double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = MercuryPosition(m, t, bigR, c.SunT);
    c.MercuryT = p.lon;
    c.MercuryTLat = p.lat;
}

} // namespace core::theory
