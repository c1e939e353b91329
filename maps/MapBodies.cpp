#include "maps/MapBodies.h"

#include "core/Ayanamsa.h"

namespace maps {

MapPoints NatalPoints(core::ChartState& s)
{
    MapPoints points;
    points[0] = { s.SunTrop, 0 };
    for (int body = 2; body <= kMapBodyCount; ++body) {
        points[static_cast<std::size_t>(body - 1)]
            = { core::RaiseByAyanamsa(s.NatalLon(body), s.NatalAyanamsaDeg), s.NatalLat(body) };
    }
    return points;
}

MapPoints SecondPoints(core::ChartState& s, SecondSet kind)
{
    const bool moved = kind == SecondSet::ArcMoved;
    const double a = moved ? s.NatalAyanamsaDeg : s.SecondAyanamsaDeg;
    MapPoints points;
    points[0] = { core::RaiseByAyanamsa(s.SunT, a), 0 };
    for (int body = 2; body <= kMapBodyCount; ++body) {
        points[static_cast<std::size_t>(body - 1)] = { core::RaiseByAyanamsa(s.SecondLon(body), a),
            moved ? s.NatalLat(body) : s.SecondLat(body) };
    }
    return points;
}

double TropicalMc(const core::ChartState& s)
{
    return core::RaiseByAyanamsa(s.Mc, s.CuspAyanamsa);
}

double TropicalMcNat(const core::ChartState& s)
{
    return core::RaiseByAyanamsa(s.McNat, s.CuspNatAyanamsa);
}

} // namespace maps
