#include "core/Pipeline.h"

#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Houses.h"
#include "core/NumberText.h"
#include "core/Returns.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"

#include <cmath>
#include <stdexcept>

namespace core {

namespace {

struct Moment {
    double lon = 0, lat = 0, zone = 0;
    double year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

void CheckDate(double year, double month, double day)
{
    // The smallest whole number is left out too: a January or February date steps a year back.
    for (double v : { year, month, day })
        if (v <= -2147483648.0 || v > 2147483647.0)
            throw std::overflow_error(kDateOutOfRange);
}

// Every text is read before the chart state is touched, so a bad field changes nothing.
Moment Read(const MomentFields& f)
{
    Moment m;
    // Minutes are added whatever the sign of the degrees; stored charts rely on it.
    m.lon = TextValue(f.lonDeg) + TextValue(f.lonMin) / 60;
    m.lat = TextValue(f.latDeg) + TextValue(f.latMin) / 60;
    m.zone = TextValue(f.zone);
    m.year = TextValue(f.year);
    m.month = TextValue(f.month);
    m.day = TextValue(f.day);
    m.hour = TextValue(f.hour);
    m.minute = TextValue(f.minute);
    CheckDate(m.year, m.month, m.day);
    // Each text is a finite number, but degrees and minutes, or hours, minutes and zone, can
    // add up beyond the largest double.
    if (!std::isfinite(m.lon) || !std::isfinite(m.lat))
        throw CalcError("Место карты вне допустимого диапазона: широта или долгота не является "
                        "конечным числом.");
    if (!std::isfinite(m.hour + m.minute / 60 - m.zone))
        throw CalcError("Время карты вне допустимого диапазона: час, минуты или часовой пояс "
                        "не дают конечного числа.");
    return m;
}

// The members the place and moment own; a moment the time scales cannot carry restores them.
struct MomentMembers {
    double geoLon, geoLat, geoLonHours, timeZone, ut, jd, t, sidTime, eps, ramc;

    explicit MomentMembers(const ChartState& s)
        : geoLon(s.GeoLon)
        , geoLat(s.GeoLat)
        , geoLonHours(s.GeoLonHours)
        , timeZone(s.TimeZone)
        , ut(s.UT)
        , jd(s.JD)
        , t(s.T)
        , sidTime(s.SidTime)
        , eps(s.Eps)
        , ramc(s.RAMC)
    {
    }
    void Restore(ChartState& s) const
    {
        s.GeoLon = geoLon;
        s.GeoLat = geoLat;
        s.GeoLonHours = geoLonHours;
        s.TimeZone = timeZone;
        s.UT = ut;
        s.JD = jd;
        s.T = t;
        s.SidTime = sidTime;
        s.Eps = eps;
        s.RAMC = ramc;
    }
};

void Write(const Moment& m)
{
    ChartState& s = Chart();
    const MomentMembers before(s);
    try {
        s.GeoLon = m.lon;
        s.GeoLat = m.lat;
        s.GeoLonHours = DegToHours(s.GeoLon);
        s.TimeZone = m.zone;
        s.UT = (m.hour + m.minute / 60 - s.TimeZone) / 24;
        JulDay(static_cast<int>(m.year), static_cast<int>(m.month), static_cast<int>(m.day), s.UT,
            true);
        s.T = JulCent(s.JD);
        SidTime0();
        s.Eps = Obliquity(s.T);
        s.UT = s.UT * 24;
        s.RAMC = CalcRAMC(s.SidTime, s.GeoLonHours, s.UT);
        for (double v : { s.JD, s.T, s.SidTime, s.Eps, s.UT })
            if (!std::isfinite(v))
                throw CalcError("Момент карты вне допустимого диапазона: шкалы времени не дают "
                                "конечного значения.");
    } catch (...) {
        before.Restore(s);
        throw;
    }
}

} // namespace

void SetPlaceAndMoment(const MomentFields& fields)
{
    Write(Read(fields));
}

void ComputeNatal(const MomentFields& fields, const std::function<void()>& momentWritten)
{
    const Moment m = Read(fields);
    ChartState& s = Chart();
    s.Sun = 0;
    Write(m);
    if (momentWritten)
        momentWritten();
    CalcHouses();
    CalcPlanets(s.T);
}

void ComputeSecondMoment(const MomentFields& fields)
{
    SetPlaceAndMoment(fields);
    ChartState& s = Chart();
    const double natalSun = s.Sun;
    for (int n = 1; n <= 12; ++n)
        s.CuspNat(n) = s.Cusp(n);
    s.CuspNatAyanamsa = s.CuspAyanamsa;
    CalcHouses();
    try {
        CalcTranPlanets(s.T);
    } catch (...) {
        // The second set uses the natal Sun as scratch; a failure must not leave it changed.
        s.Sun = natalSun;
        throw;
    }
    s.Sun = natalSun;
}

void ComputeHorary(
    const std::string& yearText, const std::string& monthText, const std::string& dayText, double r)
{
    const double year = TextValue(yearText);
    const double month = TextValue(monthText);
    const double day = TextValue(dayText);
    CheckDate(year, month, day);

    ChartState& s = Chart();
    s.UT = 0.5;
    JulDay(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day), 0.5, true);
    s.T = JulCent(s.JD);
    SidTime0();
    s.Eps = Obliquity(s.T);
    CalcPlanets(s.T);
    s.HouseSysName = kHoraryHouses;
    // A generator may hand out 1 itself, which would make 300 (Aquarius) rise.
    const double step = std::floor(10 * r);
    const int sign = step >= 9 ? 9 : step >= 0 ? static_cast<int>(step) : 0;
    s.Asc = 30.0 * sign;
    for (int n = 2; n <= 12; ++n)
        s.Cusp(n) = Norm360(s.Asc + 30.0 * (n - 1));
}

namespace {

constexpr double kDaysPerYear = 365.25;

// The target's Julian day in the zone; writes UT (day fraction) and JD.
double TargetJD(const TargetFields& f, double zone)
{
    return MomentJD(TextValue(f.year), TextValue(f.month), TextValue(f.day), TextValue(f.hour),
        TextValue(f.minute), zone);
}

} // namespace

void ComputeProgArc(const TargetFields& target, double zone, double natalJD, double degreesPerYear)
{
    const double jd = TargetJD(target, zone);
    const double arc = degreesPerYear * (jd - natalJD) / kDaysPerYear;
    if (!std::isfinite(arc))
        throw CalcError("Дуга вне допустимого диапазона.");
    Chart().ProgArc = arc;
}

void ComputeDirection(const TargetFields& target, double zone, double natalJD)
{
    const double jd = TargetJD(target, zone);
    ChartState& s = Chart();
    const double directed = natalJD + (jd - natalJD) / kDaysPerYear;
    const double t = JulCent(directed);
    if (!std::isfinite(t))
        throw CalcError("Момент дирекции вне допустимого диапазона.");
    const double natalSun = s.Sun, natalT = s.T;
    s.T = t;
    try {
        CalcTranPlanets(t);
    } catch (...) {
        s.Sun = natalSun;
        s.T = natalT;
        throw;
    }
    s.Sun = natalSun;
    s.SutDirJD = directed;
}

} // namespace core
