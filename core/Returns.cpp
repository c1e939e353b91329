#include "core/Returns.h"

#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/TimeScales.h"
#include "core/theory/Frame.h"
#include "core/theory/Planets.h"

#include <cmath>

namespace core {

namespace {

constexpr double kTropicalYear = 365.242198781; // days
constexpr double kSiderealMonth = 27.3217; // days, mean
constexpr double kSynodicMonth = 29.53058868; // days, mean
constexpr double kHalfDay = 0.5 / kDaysPerCentury; // centuries

// The searches run the Sun and Moon theories, which write the natal slots; the natal chart is
// put back whichever way the search ends.
class NatalLightsGuard {
public:
    NatalLightsGuard()
        : s_(Chart())
        , sun_(s_.Sun)
        , moon_(s_.Moon)
        , moonLat_(s_.MoonLat)
        , rahu_(s_.Rahu)
    {
    }
    ~NatalLightsGuard()
    {
        s_.Sun = sun_;
        s_.Moon = moon_;
        s_.MoonLat = moonLat_;
        s_.Rahu = rahu_;
    }
    NatalLightsGuard(const NatalLightsGuard&) = delete;
    NatalLightsGuard& operator=(const NatalLightsGuard&) = delete;

private:
    ChartState& s_;
    double sun_, moon_, moonLat_, rahu_;
};

constexpr double kLargestWholeField = 2147483647.0;

int WholeField(double v)
{
    // The smallest whole number is left out too: a January or February date steps a year back.
    if (!(v > -kLargestWholeField - 1 && v <= kLargestWholeField))
        throw CalcError(kDateOutOfRange);
    return static_cast<int>(v);
}

// The last moment at or before j1 that lies a whole number of periods after j0.
double PeriodStart(double j1, double j0, double period)
{
    const double x = (j1 - j0) / period;
    return j1 - period * (x - std::floor(x));
}

// One Newton step d / rate; a step that cannot move the moment to a finite place is an error,
// never a NaN in the date fields.
double NewtonStep(double d, double rate)
{
    const double step = d / rate;
    if (rate == 0 || !std::isfinite(rate) || !std::isfinite(step))
        throw CalcError("Поиск момента не сходится: скорость движения равна нулю или не "
                        "является числом.");
    return step;
}

double MoonAt(double t)
{
    CalcMoon(t);
    return Chart().Moon;
}

// Folds a day's motion into (-180, 180].
double FoldMotion(double x)
{
    double r = std::fmod(x, 360.0);
    if (r > 180)
        r -= 360;
    else if (r <= -180)
        r += 360;
    return r;
}

} // namespace

double ReturnTarget(double natalLon, double ayanamsa)
{
    return Norm360(natalLon + std::fabs(ayanamsa));
}

double MomentJD(double year, double month, double day, double hour, double minute, double zone)
{
    ChartState& s = Chart();
    s.UT = (hour + minute / 60 - zone) / 24;
    JulDay(WholeField(year), WholeField(month), WholeField(day), s.UT, true);
    if (!std::isfinite(s.JD))
        throw CalcError(kMomentOutOfRange);
    return s.JD;
}

ClockTime CarryMinutes(double hour, double minute)
{
    if (!(minute >= 60))
        return { hour, minute };
    // Below this bound the count of whole hours and the rest are exact in a double.
    constexpr double kMostMinutes = kLargestWholeField * 24 * 60;
    const double hours = std::floor(minute / 60);
    if (!(minute < kMostMinutes) || !std::isfinite(hour + hours))
        throw CalcError(kDateOutOfRange);
    return { hour + hours, minute - 60 * hours };
}

double SolarReturnJD(double target, double birthJD, double birthYear, double targetYear)
{
    const NatalLightsGuard keep;
    ChartState& s = Chart();
    const double start = birthJD + (targetYear - birthYear) * kTropicalYear;
    s.T = JulCent(start);
    if (!std::isfinite(s.T))
        throw CalcError(kMomentOutOfRange);
    FindSolarReturn(target, s.T);
    return s.JD;
}

double LunarReturnJD(double target, double j1, double j0)
{
    const NatalLightsGuard keep;
    ChartState& s = Chart();
    double j = PeriodStart(j1, j0, kSiderealMonth);
    for (int step = 0; step < 2; ++step) {
        s.T = JulCent(j);
        const double d = target - MoonAt(s.T);
        if (d != 0) {
            const double t = s.T;
            const double rate = FoldMotion(MoonAt(t + kHalfDay) - MoonAt(t - kHalfDay));
            j = j + NewtonStep(d, rate);
        }
    }
    s.JD = j;
    return j;
}

double ElongationRate(double t)
{
    const theory::MoonMeanArguments a = theory::MoonArgumentsAt(t);
    // The cos M' term of the series is 1.434006 cos M' taken twice.
    return 12.190789 + 2.868012 * CosD(a.mp) + 0.280135 * CosD(2 * a.d)
        + 0.251632 * CosD(2 * a.d - a.mp) + 0.09742 * CosD(2 * a.mp) - 0.052799 * CosD(2 * a.f)
        + 0.034848 * CosD(2 * a.d + a.mp) + 0.018732 * CosD(2 * a.d - a.m)
        + 0.010316 * CosD(2 * a.d - a.m - a.mp);
}

double LunationJD(double elongation, double j1, double j0)
{
    const NatalLightsGuard keep;
    ChartState& s = Chart();
    double j = PeriodStart(j1, j0, kSynodicMonth);
    for (int step = 0; step < 2; ++step) {
        s.T = JulCent(j);
        const double sun = CalcSun(s.T);
        const double e = Norm360(MoonAt(s.T) - sun);
        const double d = e - elongation;
        if (d != 0)
            j = j - NewtonStep(d, ElongationRate(s.T));
    }
    s.JD = j;
    return j;
}

} // namespace core
