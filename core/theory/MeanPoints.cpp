#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/theory/Bodies.h"
#include "core/theory/Planets.h"

#include <cmath>

namespace core {

namespace {

// Uniform motions along the ecliptic, tropical degrees.
double LilithLon(double t)
{
    return theory::Poly3(154.5, 4068.771502, 0, 0, t);
}
double SelenaLon(double t)
{
    return theory::Poly3(139.5, 5142.9, 0, 0, t);
}
// Vaksya moves backwards, one turn in about 107.6 years.
double VakshyaLon(double t)
{
    return theory::Poly3(162, -334.5689991234, 0, 0, t);
}

} // namespace

double CalcLilith(double t)
{
    return LilithLon(t);
}
double CalcTranLilith(double t)
{
    return LilithLon(t);
}
double CalcSelena(double t)
{
    return SelenaLon(t);
}
double CalcTranSelena(double t)
{
    return SelenaLon(t);
}

namespace theory {

PlanetPosition VakshyaPosition(double t, double bigR, double theta)
{
    // A circular retrograde orbit (i = 148°) of radius 22.622 AU whose node slides back one
    // degree a century. The longitude is taken as both heliocentric and geocentric; only the
    // latitude goes through the geocentric step.
    constexpr double kIncl = 148;
    constexpr double kRadius = 22.622;
    const double l = VakshyaLon(t);
    const double node = Poly3(239.88, -1, 0, 0, t);
    const double u = l - node;
    const double b = ArcSinD(SinD(u) * SinD(kIncl));

    const double inPlane = kRadius * CosD(b);
    const double n = inPlane * SinD(l - theta);
    const double d = inPlane * CosD(l - theta) + bigR;
    const double z = kRadius * SinD(b);
    // Never 0: the radius exceeds any Earth distance.
    const double delta = std::sqrt(n * n + d * d + z * z);

    PlanetPosition pos;
    pos.lon = l;
    pos.helLon = l;
    pos.helLat = b;
    pos.lat = ArcSinD(z / delta);
    return pos;
}

void CalcVakshya(double t)
{
    ChartState& s = Chart();
    const PlanetPosition pos = VakshyaPosition(t, W().SunR, s.SunTrop);
    CheckFinite(pos.lon, pos.lat);
    s.Vaksya = pos.lon;
    s.VaksyaHel = pos.helLon;
    s.VaksyaHelLat = pos.helLat;
    s.VaksyaLat = pos.lat;
}

void CalcTranVakshya(double t)
{
    Chart().VaksyaT = VakshyaLon(t);
}

} // namespace theory

} // namespace core
