// Place on a Keplerian orbit from fixed elements whose node and perihelion turn at constant
// rates (Proserpina, Chiron).

#include "core/theory/OuterBodies.h"

#include <cmath>

namespace core::theory::outer {

namespace {
constexpr double kGaussDegPerDay = 0.985647601960453; // mean motion at a = 1 AU
constexpr double kDaysPerCentury = 36525;
} // namespace

double MeanMotion(const OrbitElements& el)
{
    double n = kGaussDegPerDay / std::sqrt(el.a * el.a * el.a) * kDaysPerCentury;
    if (el.i > 90)
        n = -n;
    return n;
}

PlanetPosition OrbitFromElements(double t, const OrbitElements& el, double bigR, double theta)
{
    CheckDate(t);
    const double node = Poly3(el.node0, el.nodeRate, 0, 0, t);
    const double omega = Poly3(el.omega0, el.omegaRate, 0, 0, t);
    // Longitude of perihelion, deliberately not reduced (it may exceed 360).
    const double perihelion = omega + node;
    const double m = Poly3(el.m0, MeanMotion(el), 0, 0, t);

    SolveKepler(m, el.e);
    const double v = W().TrueAnom;

    Heliocentric hel;
    hel.lon = Norm360(perihelion + v);
    const double r = OrbitRadius(el.a, el.e, v);
    const double u = Norm360(hel.lon - node);
    hel.lat = ArcSinD(SinD(u) * SinD(el.i));
    return Finished(hel, GeoStep(r, hel, theta, bigR));
}

} // namespace core::theory::outer
