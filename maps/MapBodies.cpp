#include "maps/MapBodies.h"

#include "core/Ayanamsa.h"

namespace maps {

MapPoints NatalPoints(core::ChartState& s)
{
    MapPoints points;
    points[0] = { s.SunTrop, 0 };
    for (int body = 2; body <= kMapBodyCount; ++body) {
        points[static_cast<std::size_t>(body - 1)]
            = { core::RestoreTropical(s.NatalLon(body), s.NatalSetAyanamsa), s.NatalLat(body) };
    }
    return points;
}

MapPoints SecondPoints(core::ChartState& s, SecondSet kind)
{
    const bool moved = kind == SecondSet::ArcMoved;
    const double a = moved ? s.NatalSetAyanamsa : s.SecondSetAyanamsa;
    MapPoints points;
    points[0] = { core::RestoreTropical(s.SunT, a), 0 };
    for (int body = 2; body <= kMapBodyCount; ++body) {
        points[static_cast<std::size_t>(body - 1)] = { core::RestoreTropical(s.SecondLon(body), a),
            moved ? s.NatalLat(body) : s.SecondLat(body) };
    }
    return points;
}

double TropicalMc(const core::ChartState& s)
{
    return core::RestoreTropical(s.Mc, s.CuspAyanamsa);
}

double TropicalMcNat(const core::ChartState& s)
{
    return core::RestoreTropical(s.McNat, s.CuspNatAyanamsa);
}

} // namespace maps
