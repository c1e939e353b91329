#pragma once

// What Mercury, Venus and Mars share: their element rows, the periodic-term rows and the one
// evaluator of those rows, the orbit in its own plane (pattern steps 1 to 5) and the last two
// steps that turn that orbit into heliocentric and geocentric places. Each body's numbers live
// in its own file (Mercury.cpp, Venus.cpp, Mars.cpp).

#include "core/DegreeMath.h"
#include "core/theory/Frame.h"

#include <span>

namespace core::theory::inner {

// a0 + a1 T + a2 T^2 + a3 T^3, reduced into 0..360 by Poly3 (eccentricity and inclination too).
struct Poly {
    double a0, a1, a2, a3;
    double operator()(double t) const { return Poly3(a0, a1, a2, a3, t); }
};

// Mean elements of one inner planet. The eccentricity polynomial holds for -50 <= T <= 50
// centuries; beyond that the fixed value stands in.
struct InnerElements {
    Poly meanLon; // L, degrees
    Poly ecc; // e
    double eccFixed; // e when T < -50 or T > 50
    Poly incl; // i, degrees
    Poly node; // Ω, degrees
    double semiMajorAxis; // a, AU
};

// The eccentricity with the freeze applied (strict comparisons: T = ±50 keeps the polynomial).
inline double Eccentricity(const InnerElements& el, double t)
{
    return (t < -50 || t > 50) ? el.eccFixed : el.ecc(t);
}

// The quantity a periodic term corrects, which also fixes when it is applied:
// kLongPeriod goes to L and to the procedure's copy of M before the Kepler step,
// kMeanLon to L after it, kRadius to r after the orbit radius.
enum class Corrects { kLongPeriod, kMeanLon, kRadius };
enum class Trig { kSin, kCos };

// coefficient · trig(argument), the argument in degrees being
// sunM·M0 + own·M + venusM·M2 + jupiterM·M5 + centuries·T + constant, where M0, M2 and M5 are
// the driver's mean anomalies of the Sun, Venus and Jupiter and M is the procedure's own copy.
struct Term {
    Corrects target;
    double coefficient;
    Trig fn;
    double sunM, own, venusM, jupiterM, centuries, constant;
};

// The values a term argument is built from (degrees; T in Julian centuries).
struct TermAngles {
    double sunM, own, venusM, jupiterM, t;
};

// start plus every term of `terms` that corrects `target`, added one by one in table order.
// A sum that the caller adds afterwards starts from 0.
inline double AddTerms(
    double start, std::span<const Term> terms, Corrects target, const TermAngles& a)
{
    double x = start;
    for (const Term& term : terms) {
        if (term.target != target)
            continue;
        const double arg = term.sunM * a.sunM + term.own * a.own + term.venusM * a.venusM
            + term.jupiterM * a.jupiterM + term.centuries * a.t + term.constant;
        x = x + term.coefficient * (term.fn == Trig::kSin ? SinD(arg) : CosD(arg));
    }
    return x;
}

// The orbit of an inner planet in its plane after every term (steps 1 to 5 of a planet).
struct InnerOrbit {
    double meanLon = 0; // L with all its terms, degrees (not reduced once terms are added)
    double anomaly = 0; // the procedure's copy of M after the long-period term, degrees
    double ecc = 0; // e
    double incl = 0; // i, degrees
    double node = 0; // Ω, degrees
    double trueAnom = 0; // v, 0 <= v < 360
    double radius = 0; // r with the radius terms, AU
};

// Steps 1 to 5 from the driver's mean anomaly m (a copy) and T; read W().SunM, W().VenusM and
// W().JupiterM and leave W().EccAnom and W().TrueAnom as the Kepler solver wrote them.
InnerOrbit MercuryOrbit(double m, double t);
InnerOrbit VenusOrbit(double m, double t);
InnerOrbit MarsOrbit(double m, double t);

// Argument of latitude, heliocentric and geocentric steps; theta the apparent tropical Sun,
// bigR the Earth's distance. Raises CalcError for a non-finite place.
inline PlanetPosition InnerPlace(const InnerOrbit& o, double bigR, double theta)
{
    const double u = o.meanLon + o.trueAnom - o.anomaly - o.node;
    const Heliocentric hel = HelioStep(u, o.incl, o.node);
    const Geocentric geo = GeoStep(o.radius, hel, theta, bigR);
    CheckFinite(hel.lon, hel.lat);
    CheckFinite(geo.lon, geo.lat);
    return { geo.lon, geo.lat, hel.lon, hel.lat };
}

} // namespace core::theory::inner
