// Jupiter: mean elements and the long series of the Jupiter-Saturn perturbation on its mean
// longitude, mean anomaly, semi-major axis and eccentricity.

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/theory/Bodies.h"
#include "core/theory/JupiterSaturn.h"

namespace core::theory {

namespace {

using js::Cos;
using js::Sin;
using enum js::Angle;

// The quantity a term corrects, which also fixes where it is applied:
// kA sums to A, added to L and to the copy of M before the Kepler step;
// kB sums to B, which enters the copy of M as -B/e;
// kAxis is added to the semi-major axis, kEcc to the eccentricity used for r only
// (after the Kepler step, so v keeps the uncorrected e).
enum class JupiterQuantity { kA, kB, kAxis, kEcc };
using enum JupiterQuantity;

using JupiterTerm = js::Term<JupiterQuantity>;

// sign, then the coefficient c0 + c1 ν + c2 ν², then the factors.
constexpr JupiterTerm kTerms[] = {
    // A, degrees.
    { kA, +1, 0.331364, -0.010281, -0.004692, Sin(kV) },
    { kA, +1, 0.003228, -0.064436, 0.002075, Cos(kV) },
    { kA, -1, 0.003083, 0.000275, -0.000489, Sin(2, kV) },
    { kA, +1, 0.002472, 0, 0, Sin(kW) },
    { kA, +1, 0.013619, 0, 0, Sin(kZeta) },
    { kA, +1, 0.018472, 0, 0, Sin(2, kZeta) },
    { kA, +1, 0.006717, 0, 0, Sin(3, kZeta) },
    { kA, +1, 0.002775, 0, 0, Sin(4, kZeta) },
    { kA, +1, 0.007275, -0.001253, 0, Sin(kZeta), Sin(kQ) },
    { kA, +1, 0.006417, 0, 0, Sin(2, kZeta), Sin(kQ) },
    { kA, +1, 0.002439, 0, 0, Sin(3, kZeta), Sin(kQ) },
    { kA, -1, 0.033839, 0.001253, 0, Sin(kZeta), Sin(kQ) },
    { kA, -1, 0.003767, 0, 0, Cos(2, kZeta), Sin(kQ) },
    { kA, -1, 0.035687, 0.001208, 0, Sin(kZeta), Sin(kQ) },
    { kA, -1, 0.004261, 0, 0, Cos(2, kZeta), Sin(kQ) },
    { kA, +1, 0.002178, 0, 0, Cos(kQ) },
    { kA, +1, -0.006333, 0.001161, 0, Cos(kZeta), Cos(kQ) },
    { kA, -1, 0.006675, 0, 0, Cos(2, kZeta), Cos(kQ) },
    { kA, -1, 0.002664, 0, 0, Cos(3, kZeta), Cos(kQ) },
    { kA, -1, 0.002572, 0, 0, Sin(kZeta), Sin(2, kQ) },
    { kA, -1, 0.003567, 0, 0, Sin(2, kZeta), Sin(2, kQ) },
    { kA, +1, 0.002094, 0, 0, Cos(kZeta), Cos(2, kQ) },
    { kA, +1, 0.003342, 0, 0, Cos(2, kZeta), Cos(2, kQ) },
    // B, degrees.
    { kB, +1, 0.007192, -0.003147, 0, Sin(kV) },
    { kB, +1, -0.020428, -0.000675, 0.000197, Cos(kV) },
    { kB, +1, 0.007269, 0.000672, 0, Sin(kZeta), Sin(kQ) },
    { kB, -1, 0.004344, 0, 0, Sin(kQ) },
    { kB, +1, 0.034036, 0, 0, Cos(kZeta), Sin(kQ) },
    { kB, +1, 0.005614, 0, 0, Cos(2, kZeta), Sin(kQ) },
    { kB, +1, 0.002964, 0, 0, Cos(3, kZeta), Sin(kQ) },
    { kB, +1, 0.037761, 0, 0, Sin(kZeta), Cos(kQ) },
    { kB, +1, 0.006158, 0, 0, Cos(2, kZeta), Cos(kQ) },
    { kB, -1, 0.006603, 0, 0, Cos(kZeta), Cos(kQ) },
    { kB, -1, 0.005356, 0, 0, Cos(kZeta), Sin(2, kQ) },
    { kB, +1, 0.002722, 0, 0, Sin(2, kZeta), Sin(2, kQ) },
    { kB, +1, 0.004483, 0, 0, Cos(kZeta), Sin(2, kQ) },
    { kB, -1, 0.002642, 0, 0, Cos(2, kZeta), Sin(2, kQ) },
    { kB, +1, 0.004403, 0, 0, Sin(kZeta), Cos(2, kQ) },
    { kB, -1, 0.002536, 0, 0, Sin(2, kZeta), Cos(2, kQ) },
    { kB, +1, 0.005547, 0, 0, Cos(kZeta), Cos(2, kQ) },
    { kB, -1, 0.002689, 0, 0, Cos(2, kZeta), Cos(2, kQ) },
    // Semi-major axis, AU.
    { kAxis, -1, 2.63e-7, 0, 0, Cos(kV) },
    { kAxis, +1, 2.05e-7, 0, 0, Cos(kZeta) },
    { kAxis, +1, 6.93e-7, 0, 0, Cos(2, kZeta) },
    { kAxis, +1, 3.12e-7, 0, 0, Cos(3, kZeta) },
    { kAxis, +1, 1.47e-7, 0, 0, Cos(4, kZeta) },
    { kAxis, +1, 2.99e-7, 0, 0, Sin(kZeta), Sin(kQ) },
    { kAxis, +1, 1.81e-7, 0, 0, Cos(2, kZeta), Sin(kQ) },
    { kAxis, +1, 2.04e-7, 0, 0, Sin(2, kZeta), Cos(kQ) },
    { kAxis, +1, 1.11e-7, 0, 0, Sin(3, kZeta), Cos(kQ) },
    { kAxis, -1, 3.37e-7, 0, 0, Cos(kZeta), Cos(kQ) },
    { kAxis, -1, 1.11e-7, 0, 0, Cos(2, kZeta), Cos(kQ) },
    // Eccentricity for the orbit radius: only the ν² part carries sin V.
    { kEcc, +1, 3.606e-8, 0, 0 },
    { kEcc, +1, 0, 1.3e-8, 0 },
    { kEcc, -1, 0, 0, 4.3e-8, Sin(kV) },
};

static_assert(js::MultiplesInRange(kTerms));

constexpr double kSemiMajorAxis = 5.202561; // AU, before its terms
constexpr double kFixedEcc = 0.048; // e when T < -50 or T > 50

} // namespace

PlanetPosition JupiterPosition(double m, double t, double bigR, double theta)
{
    const Working& w = W();
    const double nu = w.ArgNu;
    js::Factors factors({ 5 * w.ArgQ - 2 * w.ArgP, w.ArgW, w.ArgZeta, w.ArgQ });

    double meanLon = Poly3(238.049257, 3036.301986, 0.0003347, -0.00000165, t);
    const double a = js::AddTerms(0.0, kTerms, kA, factors, nu);
    meanLon = meanLon + a;
    const double b = js::AddTerms(0.0, kTerms, kB, factors, nu);

    double e = Poly3(0.04833475, 0.00016418, -0.0000004676, -0.0000000017, t);
    if (t < -50 || t > 50)
        e = kFixedEcc;

    m = m + (a - b / e);
    SolveKepler(m, e);
    const double v = W().TrueAnom;

    const double incl = Poly3(1.308736, -0.0056961, 0.0000039, 0, t);
    const double node = Poly3(99.443414, 1.01053, 0.00035222, -0.00000851, t);

    const double axis = kSemiMajorAxis + js::AddTerms(0.0, kTerms, kAxis, factors, nu);
    const double eRadius = js::AddTerms(e, kTerms, kEcc, factors, nu);
    const double r = OrbitRadius(axis, eRadius, v);

    const double u = meanLon + v - m - node;
    const Heliocentric hel = HelioStep(u, incl, node);
    const Geocentric geo = GeoStep(r, hel, theta, bigR);
    CheckFinite(hel.lon, hel.lat);
    CheckFinite(geo.lon, geo.lat);
    return { geo.lon, geo.lat, hel.lon, hel.lat };
}

void CalcJupiter(double m, double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = JupiterPosition(m, t, bigR, c.SunTrop);
    c.Jupiter = p.lon;
    c.JupiterLat = p.lat;
    c.JupiterHel = p.helLon;
    c.JupiterHelLat = p.helLat;
}

void CalcTranJupiter(double m, double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = JupiterPosition(m, t, bigR, c.SunT);
    c.JupiterT = p.lon;
    c.JupiterTLat = p.lat;
}

} // namespace core::theory
