#include "core/TimeScales.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"

#include <cmath>

namespace core {

void JulDay(int year, int month, int day, double dayFraction, bool gregorian)
{
    double y = year;
    double m = month;
    if (month == 1 || month == 2) {
        y = year - 1;
        m = month + 12;
    }
    double b = 0;
    if (gregorian) {
        const double a = std::floor(y / 100);
        b = 2 - a + std::floor(a / 4);
    }
    Chart().JD = std::floor(365.25 * y) + std::floor(30.6001 * (m + 1)) + day + 1720994.5 + b
        + dayFraction;
}

double JulCent(double jd)
{
    return (jd - kEpochJD) / kDaysPerCentury;
}

double SidTime0()
{
    const double t = Chart().T;
    double st = 6.6460656 + 2400.051262 * t + 0.00002581 * t * t;
    // Whole days folded at once; the result is what repeated +-24 steps would give.
    if (st < 0)
        st += 24 * std::ceil(-st / 24);
    if (st > 24)
        st -= 24 * std::ceil((st - 24) / 24);
    Chart().SidTime = st;
    return st;
}

double Obliquity(double t)
{
    if (t < -50 || t > 50)
        return 23.5;
    return 23.45229 - 0.0130125 * t - 0.00000164 * t * t;
}

double CalcRAMC(double st, double lonHours, double ut)
{
    return Norm360(15 * (st + lonHours + ut));
}

void JDToDate(double jd)
{
    const double j = jd + 0.5;
    const double z = std::floor(j);
    const double f = j - z;
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    const double a = z + 1 + alpha - std::floor(alpha / 4);
    const double b = a + 1524;
    const double c = std::floor((b - 122.1) / 365.25);
    const double d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);
    ChartState& s = Chart();
    s.CalDay = static_cast<int>(b - d - std::floor(30.6001 * e));
    s.CalMonth = static_cast<int>(e < 13.5 ? e - 1 : e - 13);
    s.CalYear = static_cast<int>(s.CalMonth > 2.5 ? c - 4716 : c - 4715);
    const double h = 24 * f;
    s.CalHour = static_cast<int>(std::floor(h));
    s.CalMin = static_cast<int>(std::floor(60 * (h - std::floor(h))));
}

void SetMoment(int year, int month, int day, int hour, int minute)
{
    ChartState& s = Chart();
    s.UT = (hour + minute / 60.0 - s.TimeZone) / 24;
    JulDay(year, month, day, s.UT, true);
    s.T = JulCent(s.JD);
    SidTime0();
    s.Eps = Obliquity(s.T);
    s.UT = s.UT * 24;
    s.GeoLonHours = DegToHours(s.GeoLon);
    s.RAMC = CalcRAMC(s.SidTime, s.GeoLonHours, s.UT);
}

} // namespace core
