// Pluto: a plain Keplerian orbit from polynomial elements, without periodic terms.

#include "core/ChartState.h"
#include "core/theory/Bodies.h"
#include "core/theory/OuterBodies.h"

namespace core::theory {

namespace outer {

namespace {

// Mean elements; angles in degrees.
constexpr ElementPoly kMeanLon { 93.051063884332, 144.45, 0.0920833333, 0 };
constexpr ElementPoly kPerihelion { 223.340852777778, -1.04696388889, -0.3861055555556, 0 };
// Passes 1 before about the year -1800 and after about 5500: the Kepler solver refuses those
// dates as beyond the theory.
constexpr ElementPoly kEcc { 0.24824802, 0.000497082, 0.000563208, 0 };
constexpr double kEccFixed = 0.25;
constexpr ElementPoly kIncl { 17.1445840267, 0.0087083333, 0.00301944, 0 };
constexpr ElementPoly kNode { 109.636494444446, 0.0005888889, 0.003255555556, 0 };
constexpr double kAxis = 39.724823; // AU

} // namespace

double PlutoEccentricity(double t)
{
    return (t < -50 || t > 50) ? kEccFixed : kEcc(t);
}

} // namespace outer

using namespace outer;

// The Sun's mean anomaly the drivers pass is no part of Pluto's orbit.
PlanetPosition PlutoPosition([[maybe_unused]] double sunM, double t, double bigR, double theta)
{
    CheckDate(t);
    const double meanLon = kMeanLon(t);
    const double perihelion = kPerihelion(t);
    const double e = PlutoEccentricity(t);
    const double m = Norm360(meanLon - perihelion);

    SolveKepler(m, e);
    const double v = W().TrueAnom;

    const double incl = kIncl(t);
    const double node = kNode(t);
    const double r = OrbitRadius(kAxis, e, v);
    const double u = meanLon + v - m - node;

    const Heliocentric hel = HelioStep(u, incl, node);
    return Finished(hel, GeoStep(r, hel, theta, bigR));
}

void CalcPluto(double sunM, double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = PlutoPosition(sunM, t, bigR, c.SunTrop);
    c.Pluton = p.lon;
    c.PlutonLat = p.lat;
    c.PlutonHel = p.helLon;
    c.PlutonHelLat = p.helLat;
}

void CalcTranPluto(double sunM, double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = PlutoPosition(sunM, t, bigR, c.SunT);
    c.PlutonT = p.lon;
    c.PlutonTLat = p.lat;
}

} // namespace core::theory
