#include "maps/MapLines.h"

#include "core/DegreeMath.h"
#include "core/Lookups.h"

#include <cmath>

namespace maps {

double Fold(double v)
{
    const double x = core::Norm360(v);
    return x > 180 ? x - 360 : x;
}

double GreenwichAngle(double eps, double mcLon, double geoLon)
{
    return core::EclipticToEquatorial(eps, mcLon, 0).ra - geoLon;
}

BodyMeridians Meridians(double eps, double g, double lon, double lat)
{
    const core::Equatorial e = core::EclipticToEquatorial(eps, lon, lat);
    BodyMeridians b;
    b.alpha = e.ra;
    b.delta = e.decl;
    b.mc = Fold(e.ra - g);
    b.ic = Fold(b.mc + 180);
    b.limit = 90 - std::abs(e.decl) - 0.01;
    return b;
}

RiseSet RiseSetAt(const BodyMeridians& body, double g, double phi)
{
    // Hour angle beyond six hours at which the body crosses the horizon at latitude phi.
    const double h = core::ArcSinD(core::TanD(phi) * core::TanD(body.delta));
    return { Fold(body.alpha - 90 - h - g), Fold(body.alpha + 90 + h - g) };
}

std::optional<RiseSet> LinesAt(const BodyMeridians& body, double g, double phi)
{
    if (!(phi > -body.limit && phi < body.limit))
        return std::nullopt;
    return RiseSetAt(body, g, phi);
}

int TableLatitudeCount(double north, double south, double step)
{
    if (north < south || !(step > 0))
        return 0;
    // The small allowance lets a range of whole steps end on its bound despite the binary
    // fraction of the step (160 / 0.1 is 1599.99999999999977...).
    return static_cast<int>(std::floor((north - south) / step + 1e-9)) + 1;
}

} // namespace maps
