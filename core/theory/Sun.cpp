#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/RepeatedSum.h"
#include "core/TimeScales.h"
#include "core/VectorState.h"
#include "core/theory/Frame.h"
#include "core/theory/Planets.h"

#include <cmath>

namespace core {

namespace theory {

SunTheory ComputeSun(double t)
{
    Working& w = W();
    SunTheory s;
    s.M = Poly3(358.47583, 35999.04975, -0.00015, -0.0000033, t);
    w.SunM = s.M;
    s.L = Poly3(279.69668, 36000.76892, 0.0003025, 0, t);
    // The eccentricity polynomial is only trusted within 50 centuries of 1900.
    s.e = (t < -50 || t > 50) ? 0.0168 : Poly3(0.01675104, -0.0000418, -0.000000126, 0, t);
    SolveKepler(s.M, s.e);
    s.E = w.EccAnom;
    s.v = w.TrueAnom;

    // Perturbations by Venus (A, B), Jupiter (C), the Moon (D) and a long-period term (E').
    const double a = Poly3(153.23, 22518.7541, 0, 0, t);
    const double b = Poly3(216.57, 45037.5082, 0, 0, t);
    const double c = Poly3(312.69, 32964.3577, 0, 0, t);
    const double d = Poly3(350.74, 445267.1142, -0.00144, 0, t);
    const double e1 = Poly3(231.19, 20.2, 0, 0, t);
    s.L = s.L + 0.00134 * CosD(a);
    s.L = s.L + 0.00154 * CosD(b);
    s.L = s.L + 0.002 * CosD(c);
    s.L = s.L + 0.00179 * SinD(d);
    s.L = s.L + 0.00178 * SinD(e1);

    s.trueLon = Norm360(s.L + s.v - s.M);

    // Aberration and nutation in longitude. Deliberately not wrapped afterwards.
    s.node = Poly3(259.183275, -1934.142, 0.002078, 0.0000022, t);
    w.NodeLon = s.node;
    s.apparent = s.trueLon - 0.000569;
    s.apparent = s.apparent - 0.00479 * SinD(s.node);
    return s;
}

} // namespace theory

namespace {

const char* const kReturnNotFound
    = "Момент солнечного возврата не найден: Солнце не пришло к заданной долготе "
      "за 400 суток поиска.";

// One minute in Julian centuries: the grid the search runs on.
constexpr double kMinute = (1.0 / kDaysPerCentury) / 24 / 60;
// 400 days of one-minute steps: more than a whole year from any start.
constexpr long kMaxSteps = 400L * 24 * 60;
// The Sun moves about 0.00068 degree a minute; both tests lie far below one step.
constexpr double kStartTolerance = 0.00001;
constexpr double kStopTolerance = 0.00000001;
// Less than the true Sun's slowest motion in degrees a minute (about 0.953 a day at aphelion),
// with room for the small periodic terms.
constexpr double kSlowestMotion = 0.8 / (24 * 60);

// sun - target folded into (-180, 180]: the short way round, so that the crossing of 0°/360°
// is no jump of a whole turn.
double Difference(double sun, double target)
{
    const double d = sun - target;
    return d - 360 * std::ceil((d - 180) / 360);
}

} // namespace

double CalcSun(double t)
{
    ClearUpperVectorState();
    const theory::SunTheory s = theory::ComputeSun(t);
    Chart().SunTrop = s.apparent;
    return s.trueLon;
}

// The search stops at the first whole minute k = 1, 2, ... from the start (counted backwards when
// the Sun is past the target or on it, forwards when it is short of it) at or past the crossing.
// The difference to the target falls (backwards) or rises (forwards) with every minute until
// the Sun has gone half a turn beyond the target, so the stop test is false before that minute
// and true from it on: a bisection over the minutes finds it with about twenty Suns instead of
// one a minute. The moments are those of a minute-by-minute walk to the last bit (RepeatedSum).
void FindSolarReturn(double target, double& t)
{
    ClearUpperVectorState();
    const double start = t;
    const double d0 = Difference(CalcSun(start), target);
    // Past the target, or already on it: backwards. A NaN target also goes here and ends at
    // the step limit.
    const bool backwards = !(d0 < -kStartTolerance);
    const double step = backwards ? -kMinute : kMinute;
    auto minute = [&](long k) { return RepeatedSum(start, step, k); };
    auto stops = [&](long k) {
        const double d = Difference(CalcSun(minute(k)), target);
        return backwards ? d <= kStopTolerance : d >= -kStopTolerance;
    };

    // By this minute the Sun has certainly reached the target, and not yet gone half a turn on.
    long last = kMaxSteps;
    const double reach = std::ceil(std::fabs(d0) / kSlowestMotion) + 2;
    if (reach < kMaxSteps)
        last = static_cast<long>(reach);
    if (!stops(last)) {
        t = minute(kMaxSteps);
        CalcSun(t); // SunTrop and the working values of the last step, as a walk leaves them
        throw CalcError(kReturnNotFound);
    }
    long before = 0; // the stop test is false here (the start itself is never tested)
    while (last - before > 1) {
        const long middle = before + (last - before) / 2;
        (stops(middle) ? last : before) = middle;
    }
    t = minute(last - 1);
    const double stop = minute(last);
    CalcSun(stop);
    Chart().JD = kEpochJD + kDaysPerCentury * stop;
}

} // namespace core
