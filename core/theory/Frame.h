#pragma once

// Frame of the planetary theory: the working values the driver hands to the body procedures,
// the cubic polynomial, the Kepler solver and the steps every planet shares. The body
// procedures (one body per file) compute a pure position from these and the drivers write
// the chart state.

#include "core/DegreeMath.h"

#include <cmath>

namespace core::theory {

// Values the driver sets before the planets and the values the body procedures share.
// Angles in degrees, distances in AU.
struct Working {
    // Set by the driver before the planets (Sun theory first).
    double SunM = 0; // mean anomaly of the Sun
    double SunR = 0; // Earth-Sun distance
    double MercuryM = 0, VenusM = 0, MarsM = 0, JupiterM = 0, SaturnM = 0;
    double ArgNu = 0, ArgP = 0, ArgQ = 0, ArgS = 0, ArgW = 0, ArgZeta = 0; // not reduced
    // Set by the Kepler solver.
    double EccAnom = 0; // E, degrees
    double TrueAnom = 0; // v, 0 <= v < 360
    // Ω of the Sun theory's apparent-place step.
    double NodeLon = 0;
};

// The process-wide working values (one thread; a driver runs to its end).
Working& W();

// Norm360(a0 + a1 T + a2 T^2 + a3 T^3), the power terms only when their coefficient is not 0.
// Inline like the checks below: the theory calls them about a hundred times a chart.
inline double Poly3(double a0, double a1, double a2, double a3, double t)
{
    double x = a0 + a1 * t;
    if (a2 != 0)
        x = x + a2 * t * t;
    if (a3 != 0)
        x = x + a3 * t * t * t;
    return Norm360(x);
}

// Writes W().EccAnom and W().TrueAnom. M in degrees. Raises CalcError for an eccentricity
// outside 0 <= e < 1 (a date beyond the range of the theory).
void SolveKepler(double m, double e);

// Raises CalcError: the date lies beyond the range of the theory.
[[noreturn]] void OutOfRange();

// Raises CalcError unless 0 <= e < 1.
inline void CheckEccentricity(double e)
{
    if (!(e >= 0 && e < 1))
        OutOfRange();
}
// Raises CalcError unless every value is finite.
inline void CheckFinite(double lon, double lat)
{
    if (!std::isfinite(lon) || !std::isfinite(lat))
        OutOfRange();
}

// Step 4 of the common pattern without the body's radius terms: a (1 - e^2) / (1 + e cos v).
double OrbitRadius(double a, double e, double v);

struct Heliocentric {
    double lon = 0; // l, 0 <= l < 360
    double lat = 0; // b
};
// Step 6: u argument of latitude (not reduced), i inclination, node Ω.
Heliocentric HelioStep(double u, double i, double node);

struct Geocentric {
    double lon = 0; // λ, 0 <= λ < 360, tropical
    double lat = 0; // β
    double delta = 0; // Δ, geocentric distance
};
// Step 7: r radius, l and b heliocentric, theta the apparent Sun (SunTrop or SunT), R = SunR.
Geocentric GeoStep(double r, const Heliocentric& hel, double theta, double bigR);

// Result of one planet procedure: geocentric and heliocentric, tropical.
struct PlanetPosition {
    double lon = 0, lat = 0, helLon = 0, helLat = 0;
};

// The Sun theory, steps 1 to 9, touching nothing but the working values.
struct SunTheory {
    double M = 0, L = 0, e = 0, E = 0, v = 0;
    double trueLon = 0; // ☉, 0..360
    double apparent = 0; // λ☉, not wrapped
    double node = 0; // Ω
};
SunTheory ComputeSun(double t);

// The Moon theory, touching nothing of the chart state: tropical longitude, latitude, node.
struct MoonPosition {
    double lon = 0, lat = 0, node = 0;
};
MoonPosition ComputeMoon(double t);

// The Moon theory's first steps: the mean arguments at T with their long-period corrections, in
// degrees and not reduced into 0..360: L' mean longitude, M the Sun's mean anomaly, M' the Moon's
// mean anomaly, D mean elongation, F argument of latitude; the node is the plain polynomial.
struct MoonMeanArguments {
    double lp = 0, m = 0, mp = 0, d = 0, f = 0, node = 0;
};
MoonMeanArguments MoonArgumentsAt(double t);

} // namespace core::theory

namespace core {

// Steps 7 and 8 of both drivers: the mean anomalies of the Sun and the planets and the outer
// planets' arguments of the moment T, into the working values (the tests of the body
// procedures set them the same way).
void PlanetArguments(double t);

} // namespace core
