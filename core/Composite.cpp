#include "core/Composite.h"

#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/NumberText.h"
#include "core/TimeScales.h"

#include <cmath>
#include <stdexcept>

namespace core {

namespace {

// A value a rounding error short of a whole minute counts as that minute: 55°44' is
// 55.7333…, and 60 × 0.7333… comes out as 43.99999999999997, which a bare floor would make 43'.
// The slack is far below a second and far above the error of sums of a few degrees.
constexpr double kMinuteSlack = 1e-7;
// The same for the mean Julian day: about 2.5 million days carry an error of a few 1e-10 day
// (some 0.1 ms); 1e-7 day is 9 ms.
constexpr double kDaySlack = 1e-7;

struct ChartMoment {
    double jd = 0, lon = 0, lat = 0, zone = 0;
};

ChartMoment Read(const MomentFields& f)
{
    const double year = TextValue(f.year), month = TextValue(f.month), day = TextValue(f.day);
    const double hour = TextValue(f.hour), minute = TextValue(f.minute);
    ChartMoment c;
    c.zone = TextValue(f.zone);
    c.lon = TextValue(f.lonDeg) + TextValue(f.lonMin) / 60;
    c.lat = TextValue(f.latDeg) + TextValue(f.latMin) / 60;
    for (double v : { year, month, day })
        if (v <= -2147483648.0 || v > 2147483647.0)
            throw std::overflow_error(kDateOutOfRange);
    const double fraction = (hour + minute / 60 - c.zone) / 24;
    if (!std::isfinite(c.lon) || !std::isfinite(c.lat) || !std::isfinite(fraction))
        throw CalcError("Время или место карты вне допустимого диапазона: композит не "
                        "может быть построен.");
    // JulDay writes the chart state's Julian day, which belongs to the current chart.
    ChartState& s = core::Chart();
    const double keptJD = s.JD;
    JulDay(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day), fraction, true);
    c.jd = s.JD;
    s.JD = keptJD;
    return c;
}

} // namespace

DegreesMinutes FloorDegreesMinutes(double angle)
{
    const double minutes = std::floor(angle * 60 + kMinuteSlack);
    DegreesMinutes split;
    split.degrees = std::floor(minutes / 60);
    split.minutes = minutes - 60 * split.degrees;
    return split;
}

MomentFields CompositeMoment(const MomentFields& a, const MomentFields& b)
{
    const ChartMoment ca = Read(a), cb = Read(b);
    const double jd = (ca.jd + cb.jd) / 2;
    ChartState& s = core::Chart();
    const int keptDate[] = { s.CalYear, s.CalMonth, s.CalDay, s.CalHour, s.CalMin };
    JDToDate(jd + kDaySlack);
    const double year = s.CalYear, month = s.CalMonth, day = s.CalDay, hour = s.CalHour,
                 minute = s.CalMin;
    s.CalYear = keptDate[0];
    s.CalMonth = keptDate[1];
    s.CalDay = keptDate[2];
    s.CalHour = keptDate[3];
    s.CalMin = keptDate[4];

    const DegreesMinutes lon = FloorDegreesMinutes((ca.lon + cb.lon) / 2);
    const DegreesMinutes lat = FloorDegreesMinutes((ca.lat + cb.lat) / 2);
    // Adding 0 turns the -0 of zones 0 and -1 into 0.
    const double zone = std::trunc((ca.zone + cb.zone) / 2) + 0.0;
    if (!std::isfinite(lon.degrees) || !std::isfinite(lat.degrees))
        throw CalcError("Место композита вне допустимого диапазона.");

    MomentFields m;
    m.year = NumberText(year);
    m.month = NumberText(month);
    m.day = NumberText(day);
    // The hour keeps the zone without carrying into the day: the new-chart dialog takes the
    // zone off again.
    m.hour = NumberText(hour + zone);
    m.minute = NumberText(minute);
    m.latDeg = NumberText(lat.degrees);
    m.latMin = NumberText(lat.minutes);
    m.lonDeg = NumberText(lon.degrees);
    m.lonMin = NumberText(lon.minutes);
    m.zone = NumberText(zone);
    return m;
}

} // namespace core
