#include "tables/points/Coordinates.h"

#include "core/Ayanamsa.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Lookups.h"

namespace tables {

namespace {

constexpr double kLunarTilt = 5.14;
constexpr double kGalacticTilt = 60.2;
constexpr double kGalacticNode = 267.5;
constexpr int kRahu = 15;

} // namespace

double SystemTilt(CoordSystem system)
{
    switch (system) {
    case CoordSystem::Lunar:
        return kLunarTilt;
    case CoordSystem::Galactic:
        return kGalacticTilt;
    case CoordSystem::Equatorial:
        break;
    }
    return core::Chart().Eps;
}

double SystemNode(CoordSystem system)
{
    switch (system) {
    case CoordSystem::Lunar:
        return core::TropicalNatalLon(kRahu);
    case CoordSystem::Galactic:
        return kGalacticNode;
    case CoordSystem::Equatorial:
        break;
    }
    return 0;
}

SkyPoint NatalBodyIn(CoordSystem system, int body, double latitude)
{
    const core::Equatorial turned
        = core::EclipticToEquatorial(SystemTilt(system), core::TropicalNatalLon(body), latitude);
    if (system == CoordSystem::Equatorial)
        return { turned.ra, turned.decl };
    return { core::Norm360(turned.ra - SystemNode(system)), turned.decl };
}

} // namespace tables
