#pragma once

// What Uranus, Neptune, Pluto, Proserpina and Chiron share: element polynomials, the periodic
// terms of Uranus and Neptune with their one evaluator, and the orbit from fixed elements. Each
// body's numbers live in its own file (Uranus.cpp, Neptune.cpp, Pluto.cpp, Proserpina.cpp,
// Chiron.cpp). The few pieces declared at the end are reached by the tests as well.

#include "core/DegreeMath.h"
#include "core/theory/AngleTrig.h"
#include "core/theory/Frame.h"

#include <array>
#include <cstddef>
#include <span>

namespace core::theory::outer {

// a0 + a1 T + a2 T^2 + a3 T^3 through Poly3, so reduced into 0..360 (eccentricity too).
struct ElementPoly {
    double a0, a1, a2, a3;
    double operator()(double t) const { return Poly3(a0, a1, a2, a3, t); }
};

// The element polynomials reach T^3; a date whose T^3 is not finite lies beyond the theory and
// is refused with the same message as an eccentricity outside 0..1.
inline void CheckDate(double t)
{
    CheckFinite(t, t * t * t);
}

// Angles a periodic term of Uranus or Neptune is built from, degrees, none reduced:
// ν = T/5 + 0.1 (centuries), H = 2G - S, S, η = S - Q, θ = G - S (Uranus only), P, W.
struct SeriesAngles {
    double nu = 0, h = 0, s = 0, eta = 0, theta = 0, p = 0, w = 0;
};

// Integer multiples that make up a term's argument: h·H + s·S + eta·η + theta·θ + p·P + w·W.
struct ArgumentMix {
    double h = 0, s = 0, eta = 0, theta = 0, p = 0, w = 0;
};

enum class TermFn { kSin, kCos, kOne };

// (c0 + c1 ν + c2 ν²) · fn(argument); kOne is a constant term without a trigonometric factor.
struct PeriodicTerm {
    double c0 = 0, c1 = 0, c2 = 0;
    TermFn fn = TermFn::kOne;
    ArgumentMix arg;
};

// The sines and cosines of H (and W) that series A and B, the eccentricity and the axis terms
// share: Uranus asks 12 times for 5 distinct values and Neptune 14 times for 4, Neptune's
// mostly the same angles as Uranus's. They come from the chart's table (AngleTrig.h), exactly
// SinD or CosD of the term's argument. The heliocentric-longitude terms are all distinct and
// bypass it.
class TrigMemo {
public:
    double operator()(TermFn fn, double arg)
    {
        const AngleTrig::Pair& value = Trig()(arg);
        return fn == TermFn::kSin ? value.sin : value.cos;
    }
};

// start plus every term, added one by one in table order. A sum that the caller adds to
// something afterwards starts from 0. trig: the call's memo, or none for terms that share no
// factor.
inline double AddTerms(double start, std::span<const PeriodicTerm> terms, const SeriesAngles& x,
    TrigMemo* trig = nullptr)
{
    double sum = start;
    for (const PeriodicTerm& term : terms) {
        const ArgumentMix& k = term.arg;
        const double arg
            = k.h * x.h + k.s * x.s + k.eta * x.eta + k.theta * x.theta + k.p * x.p + k.w * x.w;
        const double amplitude = term.c0 + term.c1 * x.nu + term.c2 * (x.nu * x.nu);
        double factor = 1;
        if (trig != nullptr && term.fn != TermFn::kOne)
            factor = (*trig)(term.fn, arg);
        else if (term.fn == TermFn::kSin)
            factor = SinD(arg);
        else if (term.fn == TermFn::kCos)
            factor = CosD(arg);
        sum = sum + amplitude * factor;
    }
    return sum;
}

// Packs a finished place; a non-finite value never leaves the theory.
inline PlanetPosition Finished(const Heliocentric& hel, const Geocentric& geo)
{
    CheckFinite(hel.lon, hel.lat);
    CheckFinite(geo.lon, geo.lat);
    PlanetPosition p;
    p.lon = geo.lon;
    p.lat = geo.lat;
    p.helLon = hel.lon;
    p.helLat = hel.lat;
    return p;
}

// The perturbed orbit of Uranus or Neptune, ready for the Kepler step.
struct PerturbedOrbit {
    double meanLon = 0; // L with the series A added
    double anomaly = 0; // M with A - B/e added
    double ecc = 0; // corrected eccentricity
    double incl = 0;
    double node = 0;
};

// The steps Uranus and Neptune share after their perturbations: Kepler, the radius with its
// axis terms, the argument of latitude, and the heliocentric longitude with its terms added
// before it is brought into one turn; then the geocentric step.
inline PlanetPosition PlaceWithTerms(const PerturbedOrbit& o, double axis,
    std::span<const PeriodicTerm> axisTerms, std::span<const PeriodicTerm> helLonTerms,
    const SeriesAngles& x, TrigMemo& trig, double theta, double bigR)
{
    SolveKepler(o.anomaly, o.ecc);
    const double v = W().TrueAnom;
    const double r = OrbitRadius(AddTerms(axis, axisTerms, x, &trig), o.ecc, v);
    const double u = o.meanLon + v - o.anomaly - o.node;

    Heliocentric hel;
    const double sinU = SinD(u);
    // Both functions of i before the terms, so that they are computed together.
    const double cosI = CosD(o.incl);
    const double sinI = SinD(o.incl);
    hel.lon = Norm360(AddTerms(o.node + QuadrantAngle(sinU * cosI, CosD(u)), helLonTerms, x));
    hel.lat = ArcSinD(sinU * sinI);
    return Finished(hel, GeoStep(r, hel, theta, bigR));
}

// The eccentricity of step 4 of each body: its polynomial for -50 <= T <= 50 centuries, the
// body's fixed value beyond (0.046, 0.009, 0.25).
double UranusEccentricity(double t);
double NeptuneEccentricity(double t);
double PlutoEccentricity(double t);

// e' = e plus the periodic correction applied before the Kepler step; h = H in degrees,
// nu = ν in centuries. trig: the memo of the call when the body's own procedure asks.
double UranusCorrectedEccentricity(double e, double h, double nu);
double UranusCorrectedEccentricity(double e, const SeriesAngles& x, TrigMemo& trig);
double NeptuneCorrectedEccentricity(double e, double h);
double NeptuneCorrectedEccentricity(double e, const SeriesAngles& x, TrigMemo& trig);

// Uranus's series B in degrees (it enters the mean anomaly as -B/e).
double UranusSeriesB(double h, double nu);
double UranusSeriesB(const SeriesAngles& x, TrigMemo& trig);

// A Keplerian orbit whose node and argument of perihelion turn at constant rates. Degrees,
// AU and degrees per Julian century; the epoch is T = 0.
struct OrbitElements {
    double m0; // mean anomaly at the epoch
    double a; // semi-major axis
    double e; // eccentricity
    double omega0; // argument of perihelion at the epoch
    double node0; // longitude of the ascending node at the epoch
    double i; // inclination; above 90 the orbit is retrograde
    double nodeRate; // motion of the node per century
    double omegaRate; // motion of the argument of perihelion per century
};

const OrbitElements& ProserpinaElements();
const OrbitElements& ChironElements();

// Mean motion in degrees per century from a alone (Gauss's constant), negative for i > 90.
double MeanMotion(const OrbitElements& el);

// Heliocentric and geocentric place on the orbit for T; bigR the Earth's distance, theta the
// apparent tropical Sun of the same moment. The longitude in the orbit serves as the
// heliocentric ecliptic longitude without projection onto the ecliptic.
PlanetPosition OrbitFromElements(double t, const OrbitElements& el, double bigR, double theta);

} // namespace core::theory::outer
