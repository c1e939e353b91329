// Saturn: mean elements without corrections of L, M, e or a; six small terms of the
// Jupiter-Saturn perturbation correct its heliocentric longitude only (not its latitude).

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/theory/Bodies.h"
#include "core/theory/JupiterSaturn.h"

namespace core::theory {

namespace {

using js::Cos;
using js::Sin;
using enum js::Angle;

// Every Saturn term corrects the heliocentric longitude, added before its reduction.
enum class SaturnQuantity { kHelLon };
using enum SaturnQuantity;

using SaturnTerm = js::Term<SaturnQuantity>;

// sign, then the coefficient (degrees; no ν part), then the factors.
constexpr SaturnTerm kTerms[] = {
    { kHelLon, +1, 0.000747, 0, 0, Cos(kZeta), Sin(kQ) },
    { kHelLon, +1, 0.001069, 0, 0, Sin(kZeta), Cos(kQ) },
    { kHelLon, +1, 0.002108, 0, 0, Sin(2, kZeta), Sin(2, kQ) },
    { kHelLon, +1, 0.001261, 0, 0, Cos(2, kZeta), Sin(2, kQ) },
    { kHelLon, +1, 0.001236, 0, 0, Sin(2, kZeta), Cos(2, kQ) },
    { kHelLon, -1, 0.002075, 0, 0, Cos(kZeta), Cos(2, kQ) },
};

static_assert(js::MultiplesInRange(kTerms));

constexpr double kSemiMajorAxis = 9.554747; // AU
constexpr double kFixedEcc = 0.055; // e when T < -50 or T > 50

} // namespace

PlanetPosition SaturnPosition(double m, double t, double bigR, double theta)
{
    const Working& w = W();
    // Saturn's terms are built from ζ and Q only.
    js::Factors factors({ 0, 0, w.ArgZeta, w.ArgQ });

    const double meanLon = Poly3(266.564377, 1223.509884, 0.0003245, -0.0000058, t);
    double e = Poly3(0.05589232, -0.0003455, -0.000000728, 0.00000000074, t);
    if (t < -50 || t > 50)
        e = kFixedEcc;

    SolveKepler(m, e);
    const double v = W().TrueAnom;

    const double incl = Poly3(2.492519, -0.0039189, -0.00001549, 0.00000004, t);
    const double node = Poly3(112.790414, 0.8731951, -0.00015218, -0.00000531, t);

    const double r = OrbitRadius(kSemiMajorAxis, e, v);
    const double u = meanLon + v - m - node;

    // The heliocentric step by hand: the terms join the longitude before it is reduced.
    Heliocentric hel;
    const double sinU = SinD(u);
    const double inPlane = node + QuadrantAngle(sinU * CosD(incl), CosD(u));
    hel.lon = Norm360(js::AddTerms(inPlane, kTerms, kHelLon, factors, 0.0));
    hel.lat = ArcSinD(sinU * SinD(incl));

    const Geocentric geo = GeoStep(r, hel, theta, bigR);
    CheckFinite(hel.lon, hel.lat);
    CheckFinite(geo.lon, geo.lat);
    return { geo.lon, geo.lat, hel.lon, hel.lat };
}

void CalcSaturn(double m, double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = SaturnPosition(m, t, bigR, c.SunTrop);
    c.Saturn = p.lon;
    c.SaturnLat = p.lat;
    c.SaturnHel = p.helLon;
    c.SaturnHelLat = p.helLat;
}

void CalcTranSaturn(double m, double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = SaturnPosition(m, t, bigR, c.SunT);
    c.SaturnT = p.lon;
    c.SaturnTLat = p.lat;
}

} // namespace core::theory
