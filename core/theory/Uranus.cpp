// Uranus: own mean anomaly, periodic terms in H and in the Jupiter-Saturn arguments, the
// eccentricity corrected before the Kepler step.

#include "core/ChartState.h"
#include "core/theory/Bodies.h"
#include "core/theory/OuterBodies.h"

namespace core::theory {

namespace outer {

namespace {

constexpr TermFn kSin = TermFn::kSin;
constexpr TermFn kCos = TermFn::kCos;
constexpr TermFn kOne = TermFn::kOne;

// Mean elements; angles in degrees.
constexpr ElementPoly kMeanAnomaly { 72.64878, 428.37911, 0.000079, 0 };
constexpr ElementPoly kMeanLon { 244.19747, 429.863546, 0.000316, -0.0000006 };
constexpr ElementPoly kEcc { 0.04634444, -0.00002658, 0.000000077, 0 };
constexpr double kEccFixed = 0.046;
constexpr ElementPoly kIncl { 0.772464, 0.0006253, 0.0000395, 0 };
constexpr ElementPoly kNode { 73.477111, 0.4986678, 0.013117, 0 };

// G = 83.76922 + 218.4901 T, degrees.
constexpr double kG0 = 83.76922;
constexpr double kG1 = 218.4901;

// Series A, degrees: added to L and to the mean anomaly.
constexpr PeriodicTerm kSeriesA[] = {
    { 0.846319, -0.001583, 0, kSin, { .h = 1 } },
    { 0.082222, -0.006833, 0, kCos, { .h = 1 } },
    { 0.036017, 0, 0, kSin, { .h = 2 } },
    { -0.003019, 0, 0, kCos, { .h = 2 } },
    { 0.008122, 0, 0, kSin, { .w = 1 } },
};

// Series B, degrees: enters the mean anomaly as -B/e. The second term is a plain constant.
constexpr PeriodicTerm kSeriesB[] = {
    { 0.120303, 0, 0, kSin, { .h = 1 } },
    { 0.019472, 0, 0, kOne, {} },
    { 0, -0.000947, 0, kCos, { .h = 1 } },
    { 0.006197, 0, 0, kSin, { .h = 2 } },
};

// Added to e before the Kepler step.
constexpr PeriodicTerm kEccTerms[] = {
    { -3.349e-8, 1.63e-8, 0, kSin, { .h = 1 } },
    { 2.0981e-8, 0, 0, kCos, { .h = 1 } },
    { 1.311e-8, 0, 0, kCos, { .h = 2 } },
};

// Semi-major axis, AU: 19.21814 plus these.
constexpr double kAxis = 19.21814;
constexpr PeriodicTerm kAxisTerms[] = {
    { -0.003825, 0, 0, kCos, { .h = 1 } },
};

// Degrees, added to the heliocentric longitude before its reduction into 0..360.
constexpr PeriodicTerm kHelLonTerms[] = {
    { 0.010122, -0.000988, 0, kSin, { .s = 1, .eta = 1 } },
    { -0.038581, 0.002031, -0.00191, kCos, { .s = 1, .eta = 1 } },
    { 0.034964, -0.001038, 0.000868, kCos, { .s = 2, .eta = 1 } },
    { 0.005594, 0, 0, kSin, { .s = 1, .theta = 3 } },
    { -0.014808, 0, 0, kSin, { .s = 1, .p = -1 } },
    { -0.005794, 0, 0, kSin, { .eta = 1 } },
    { 0.002347, 0, 0, kCos, { .eta = 1 } },
    { 0.009872, 0, 0, kSin, { .theta = 1 } },
    { 0.008803, 0, 0, kSin, { .theta = 2 } },
    { -0.004306, 0, 0, kSin, { .theta = 3 } },
};

} // namespace

double UranusEccentricity(double t)
{
    return (t < -50 || t > 50) ? kEccFixed : kEcc(t);
}

double UranusCorrectedEccentricity(double e, const SeriesAngles& x, TrigMemo& trig)
{
    return AddTerms(e, kEccTerms, x, &trig);
}

double UranusCorrectedEccentricity(double e, double h, double nu)
{
    TrigMemo trig;
    return UranusCorrectedEccentricity(e, { .nu = nu, .h = h }, trig);
}

double UranusSeriesB(const SeriesAngles& x, TrigMemo& trig)
{
    return AddTerms(0, kSeriesB, x, &trig);
}

double UranusSeriesB(double h, double nu)
{
    TrigMemo trig;
    return UranusSeriesB({ .nu = nu, .h = h }, trig);
}

} // namespace outer

using namespace outer;

PlanetPosition UranusPosition(double t, double bigR, double theta)
{
    CheckDate(t);
    const Working& w = W();
    const double g = kG0 + kG1 * t;
    SeriesAngles x;
    x.nu = w.ArgNu;
    x.h = 2 * g - w.ArgS;
    x.s = w.ArgS;
    x.eta = w.ArgS - w.ArgQ;
    x.theta = g - w.ArgS;
    x.p = w.ArgP;
    x.w = w.ArgW;

    TrigMemo trig;
    const double m = kMeanAnomaly(t);
    const double a = AddTerms(0, kSeriesA, x, &trig);
    const double b = UranusSeriesB(x, trig);
    const double e = UranusEccentricity(t);
    PerturbedOrbit o;
    o.meanLon = kMeanLon(t) + a;
    o.anomaly = m + (a - b / e);
    o.ecc = UranusCorrectedEccentricity(e, x, trig);
    o.incl = kIncl(t);
    o.node = kNode(t);
    return PlaceWithTerms(o, kAxis, kAxisTerms, kHelLonTerms, x, trig, theta, bigR);
}

void CalcUranus(double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = UranusPosition(t, bigR, c.SunTrop);
    c.Uran = p.lon;
    c.UranLat = p.lat;
    c.UranHel = p.helLon;
    c.UranHelLat = p.helLat;
}

void CalcTranUranus(double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = UranusPosition(t, bigR, c.SunT);
    c.UranT = p.lon;
    c.UranTLat = p.lat;
}

} // namespace core::theory
