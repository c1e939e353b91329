// Neptune: own mean anomaly, periodic terms in H and the Jupiter-Saturn arguments, the
// eccentricity corrected before the Kepler step.

#include "core/ChartState.h"
#include "core/theory/Bodies.h"
#include "core/theory/OuterBodies.h"

namespace core::theory {

namespace outer {

namespace {

constexpr TermFn kSin = TermFn::kSin;
constexpr TermFn kCos = TermFn::kCos;

// Mean elements; angles in degrees.
constexpr ElementPoly kMeanAnomaly { 37.73063, 218.46134, -0.00007, 0 };
constexpr ElementPoly kMeanLon { 84.457944, 219.885914, 0.0003205, -0.0000006 };
constexpr ElementPoly kEcc { 0.00899704, 0.000000633, -0.00000002, 0 };
constexpr double kEccFixed = 0.009;
constexpr ElementPoly kIncl { 1.779242, 0.0095436, -0.000000002, 0 };
constexpr ElementPoly kNode { 130.681389, 1.098935, 0.00024987, -0.000004718 };

// G = 83.76922 + 218.4901 T, degrees (the same G as Uranus forms).
constexpr double kG0 = 83.76922;
constexpr double kG1 = 218.4901;

// Series A, degrees: added to L and to the mean anomaly.
constexpr PeriodicTerm kSeriesA[] = {
    { -0.589833, -0.001089, 0, kSin, { .h = 1 } },
    { -0.056094, 0.004658, 0, kCos, { .h = 1 } },
    { -0.024286, 0, 0, kSin, { .h = 2 } },
};

// Series B, degrees: enters the mean anomaly as -B/e.
constexpr PeriodicTerm kSeriesB[] = {
    { 0.024039, 0, 0, kSin, { .h = 1 } },
    { -0.025303, 0, 0, kCos, { .h = 1 } },
    { 0.006206, 0, 0, kSin, { .h = 2 } },
    { -0.005992, 0, 0, kCos, { .h = 2 } },
};

// Added to e before the Kepler step. cos 2H does appear twice, with two amplitudes.
constexpr PeriodicTerm kEccTerms[] = {
    { 4.389e-8, 0, 0, kSin, { .h = 1 } },
    { 4.262e-8, 0, 0, kCos, { .h = 1 } },
    { 1.129e-8, 0, 0, kCos, { .h = 2 } },
    { 1.089e-8, 0, 0, kCos, { .h = 2 } },
};

// Semi-major axis, AU: 30.10957 plus these.
constexpr double kAxis = 30.10957;
constexpr PeriodicTerm kAxisTerms[] = {
    { -8.17e-7, 0, 0, kSin, { .h = 1 } },
    { -8.189e-7, 0, 0, kCos, { .h = 1 } },
    { -7.81e-7, 0, 0, kCos, { .h = 2 } },
};

// Degrees, added to the heliocentric longitude before its reduction into 0..360.
constexpr PeriodicTerm kHelLonTerms[] = {
    { -0.010122, 0, 0, kSin, { .s = 1, .p = -1 } },
    { -0.005178, 0, 0, kSin, { .eta = 1 } },
};

} // namespace

double NeptuneEccentricity(double t)
{
    return (t < -50 || t > 50) ? kEccFixed : kEcc(t);
}

double NeptuneCorrectedEccentricity(double e, const SeriesAngles& x, TrigMemo& trig)
{
    return AddTerms(e, kEccTerms, x, &trig);
}

double NeptuneCorrectedEccentricity(double e, double h)
{
    TrigMemo trig;
    return NeptuneCorrectedEccentricity(e, { .h = h }, trig);
}

} // namespace outer

using namespace outer;

PlanetPosition NeptunePosition(double t, double bigR, double theta)
{
    CheckDate(t);
    const Working& w = W();
    const double g = kG0 + kG1 * t;
    SeriesAngles x;
    x.nu = w.ArgNu;
    x.h = 2 * g - w.ArgS;
    x.s = w.ArgS;
    x.eta = w.ArgS - w.ArgQ;
    x.p = w.ArgP;

    TrigMemo trig;
    const double m = kMeanAnomaly(t);
    const double a = AddTerms(0, kSeriesA, x, &trig);
    const double b = AddTerms(0, kSeriesB, x, &trig);
    const double e = NeptuneEccentricity(t);
    PerturbedOrbit o;
    o.meanLon = kMeanLon(t) + a;
    o.anomaly = m + (a - b / e);
    o.ecc = NeptuneCorrectedEccentricity(e, x, trig);
    o.incl = kIncl(t);
    o.node = kNode(t);
    return PlaceWithTerms(o, kAxis, kAxisTerms, kHelLonTerms, x, trig, theta, bigR);
}

void CalcNeptune(double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = NeptunePosition(t, bigR, c.SunTrop);
    c.Neptun = p.lon;
    c.NeptunLat = p.lat;
    c.NeptunHel = p.helLon;
    c.NeptunHelLat = p.helLat;
}

void CalcTranNeptune(double t, double bigR)
{
    ChartState& c = Chart();
    const PlanetPosition p = NeptunePosition(t, bigR, c.SunT);
    c.NeptunT = p.lon;
    c.NeptunTLat = p.lat;
}

} // namespace core::theory
