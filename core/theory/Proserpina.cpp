// Proserpina: a fixed Keplerian orbit whose node turns at a constant rate.

#include "core/ChartState.h"
#include "core/theory/Bodies.h"
#include "core/theory/OuterBodies.h"

namespace core::theory {

namespace outer {

namespace {
// Degrees, AU, degrees per century; epoch T = 0.
constexpr OrbitElements kElements {
    .m0 = 144.008486766987,
    .a = 77.926077235,
    .e = 0.08550236,
    .omega0 = 62.5408333333333,
    .node0 = 319.538004,
    .i = 3.000799,
    .nodeRate = 1.38777666666667,
    .omegaRate = 0,
};
} // namespace

const OrbitElements& ProserpinaElements()
{
    return kElements;
}

} // namespace outer

// The Earth's distance comes from the working values: the drivers hand Proserpina T alone.
PlanetPosition ProserpinaPosition(double t, double theta)
{
    return outer::OrbitFromElements(t, outer::ProserpinaElements(), W().SunR, theta);
}

void CalcProserpina(double t)
{
    ChartState& c = Chart();
    const PlanetPosition p = ProserpinaPosition(t, c.SunTrop);
    c.Proserpina = p.lon;
    c.ProserpinaLat = p.lat;
    c.ProserpinaHel = p.helLon;
    c.ProserpinaHelLat = p.helLat;
}

void CalcTranProserpina(double t)
{
    ChartState& c = Chart();
    const PlanetPosition p = ProserpinaPosition(t, c.SunT);
    c.ProserpinaT = p.lon;
    c.ProserpinaTLat = p.lat;
}

} // namespace core::theory
