// Chiron: a fixed Keplerian orbit whose node and perihelion turn at constant rates.

#include "core/ChartState.h"
#include "core/theory/Bodies.h"
#include "core/theory/OuterBodies.h"

namespace core::theory {

namespace outer {

namespace {
// Degrees, AU, degrees per century; epoch T = 0.
constexpr OrbitElements kElements {
    .m0 = 39.3799544,
    .a = 13.7164506,
    .e = 0.3815633,
    .omega0 = 339.15583333,
    .node0 = 209.39111111,
    .i = 6.935334,
    .nodeRate = -0.98728759,
    .omegaRate = -0.1236573,
};
} // namespace

const OrbitElements& ChironElements()
{
    return kElements;
}

} // namespace outer

PlanetPosition ChironPosition(double t, double bigR, double theta)
{
    return outer::OrbitFromElements(t, outer::ChironElements(), bigR, theta);
}

void CalcChiron(double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = ChironPosition(t, bigR, c.SunTrop);
    c.Chiron = p.lon;
    c.ChironLat = p.lat;
    c.ChironHel = p.helLon;
    c.ChironHelLat = p.helLat;
}

void CalcTranChiron(double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = ChironPosition(t, bigR, c.SunT);
    c.ChironT = p.lon;
    c.ChironTLat = p.lat;
}

} // namespace core::theory
