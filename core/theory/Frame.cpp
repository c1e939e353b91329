/*
 * Holds the process-wide working values and angle table, the Kepler solver and the orbit steps the
 * planet procedures share. A procedure solves Kepler's equation into the working values, takes the
 * orbit radius, turns the argument of latitude into heliocentric coordinates, then into geocentric
 * ones.
 */
#include "core/theory/Frame.h"

#include "core/CalcError.h"
#include "core/DegreeMath.h"
#include "core/theory/AngleTrig.h"

#include <cmath>

namespace core::theory {

namespace {
const char* const kOutOfRange = "Дата лежит вне области применимости теории движения планет: "
                                "расчёт невозможен.";
} // namespace

Working& W()
{
    // Function-local static, built on the first call and shared by every caller afterwards.
    static Working working;
    return working;
}

AngleTrig& Trig()
{
    static AngleTrig table;
    return table;
}

void OutOfRange()
{
    throw CalcError(kOutOfRange);
}

void SolveKepler(double m, double e)
{
    CheckEccentricity(e);
    Working& w = W();
    // Eccentricity in degrees (57.2957795 per radian), so E = M + e° sin E stays in degrees.
    const double eDeg = 57.2957795 * e;
    double ePrev = m;
    double eNow = m;
    for (int i = 0; i < 500; ++i) {
        eNow = m + eDeg * SinD(ePrev);
        w.EccAnom = eNow;
        // Stops once successive estimates differ by under 0.01°; otherwise the 500th estimate
        // stands.
        if (std::fabs(eNow - ePrev) < 0.01)
            break;
        ePrev = eNow;
    }
    // Half-angle relation tan(v/2) = sqrt((1+e)/(1-e)) tan(E/2).
    w.TrueAnom = 2 * AtnD(std::sqrt((1 + e) / (1 - e)) * TanD(eNow / 2));
}

double OrbitRadius(double a, double e, double v)
{
    return a * (1 - e * e) / (1 + e * CosD(v));
}

Heliocentric HelioStep(double u, double i, double node)
{
    const double sinU = SinD(u);
    Heliocentric h;
    h.lon = Norm360(node + QuadrantAngle(sinU * CosD(i), CosD(u)));
    h.lat = ArcSinD(sinU * SinD(i));
    return h;
}

Geocentric GeoStep(double r, const Heliocentric& hel, double theta, double bigR)
{
    // r cos b once; the products group as written, (r cos b) sin(l - Θ).
    const double inPlane = r * CosD(hel.lat);
    const double n = inPlane * SinD(hel.lon - theta);
    // Adds the Earth-Sun distance, shifting the origin from Sun to Earth.
    const double d = inPlane * CosD(hel.lon - theta) + bigR;
    const double z = r * SinD(hel.lat);
    Geocentric g;
    g.lon = Norm360(theta + QuadrantAngle(n, d));
    g.delta = std::sqrt(n * n + d * d + z * z);
    g.lat = ArcSinD(z / g.delta);
    return g;
}

} // namespace core::theory
