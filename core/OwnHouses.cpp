// House systems built on the rising and setting of the Sun or the Moon on the chart day
// (Jamaspa, medical, lunar), on Ascendants of shifted RAMCs (Kutalev) and on the Sun turned
// by the clock hour (Podvodny). They evaluate the Sun and the Moon with the pure theory
// functions, so the natal SunTrop, Moon and node stay as they are.

#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Houses.h"
#include "core/Lookups.h"
#include "core/TimeScales.h"
#include "core/theory/Frame.h"

#include <cstdio>
#include <string>

namespace core {

namespace {

// Ratio of the sidereal to the solar day.
constexpr double kSiderealPerSolar = 1.0027379;
// Lunar houses: the Moon–Sun elongation in degrees over this divisor is hours since the Moon
// passed the Sun's longitude; the window of the Moon's rising and setting, days.
constexpr double kElongationPerHour = 12.8;
constexpr double kRiseBack = 1.05;
constexpr double kRiseToSet = 0.542;
// Podvodny: clock hour at which the Ascendant stands on the Sun.
constexpr double kPodvodnyHour = 6;

// The bodies as the error messages name them.
constexpr char kSunName[] = "Солнце";
constexpr char kMoonName[] = "Луна";

// Clock time of the moment, zone time with the summer hour, hours.
double ClockHour()
{
    const ChartState& s = Chart();
    return s.UT + s.TimeZone;
}

std::string NoRiseMessage(const char* body, const char* system)
{
    char latitude[32];
    std::snprintf(latitude, sizeof latitude, "%.2f", Chart().GeoLat);
    return std::string(body) + " в день карты не восходит или не заходит на широте " + latitude
        + "°: система домов «" + system + "» здесь неприменима.";
}

// Half the time a body of declination decl stays above the horizon, hours.
double SemiDiurnalArc(double decl, const char* body, const char* system)
{
    const double x = -TanD(Chart().GeoLat) * TanD(decl);
    if (!(x > -1 && x < 1))
        throw CalcError(NoRiseMessage(body, system));
    return ArcCosD(x) / 15;
}

// Clock time on the 24-hour dial of the chart's zone at which the local sidereal time is st.
double ClockTimeOf(double st)
{
    const ChartState& s = Chart();
    double t = (st - s.SidTime - s.GeoLonHours) / kSiderealPerSolar + s.TimeZone;
    if (t > 24)
        t -= 24;
    if (t < 0)
        t += 24;
    return t;
}

double RisingTime(const Equatorial& eq, const char* body, const char* system)
{
    return ClockTimeOf(eq.ra / 15 + 24 - SemiDiurnalArc(eq.decl, body, system));
}

double SettingTime(const Equatorial& eq, const char* body, const char* system)
{
    return ClockTimeOf(eq.ra / 15 + SemiDiurnalArc(eq.decl, body, system));
}

// The Ascendant runs from lon at rising to lon + 180 at setting, the same line extended
// before rising and after setting. At the very instant of rising or setting the astronomical
// Ascendant stays.
void AscFromRiseSet(double rise, double set, double lon)
{
    const double c = ClockHour();
    const bool day = rise < c && c < set;
    const bool night = c < rise || c > set;
    if (day || night)
        Chart().Asc = Norm360(lon + 180 * (c - rise) / (set - rise));
}

void EqualHousesFromNewAsc()
{
    ChartState& s = Chart();
    for (int k = 2; k <= 12; ++k)
        s.Cusp(k) = Norm360(s.Asc + 30.0 * (k - 1));
}

// Ascendant of the Jamaspa and medical systems, from the Sun's day arc.
void SolarAscendant(double t, const char* system)
{
    ChartState& s = Chart();
    const double sun = theory::ComputeSun(t).apparent;
    const Equatorial eq = EclipticToEquatorial(s.Eps, sun, 0);
    const double rise = RisingTime(eq, kSunName, system);
    const double set = SettingTime(eq, kSunName, system);
    const double astronomical = s.Asc;
    AscFromRiseSet(rise, set, sun);
    // The new Ascendant stays on the eastern side: when it is more than a quarter circle from
    // the astronomical one it is turned by 180°. The distance is measured round the circle,
    // so values on either side of 0° Aries count as neighbours.
    double distance = Norm360(s.Asc - astronomical);
    if (distance > 180)
        distance = 360 - distance;
    if (distance > 90)
        s.Asc = Norm360(s.Asc + 180);
}

} // namespace

void JamaspaHouses(double mc, double t)
{
    ChartState& s = Chart();
    SolarAscendant(t, kHouseJamaspa);
    s.Dsc = Norm360(s.Asc + 180);
    // MC and IC stay astronomical; the quadrants around the new Ascendant are trisected.
    TrisectCusps(mc, s.Asc, s.Ic);
}

void MedicalHouses(double t)
{
    SolarAscendant(t, kHouseMedical);
    EqualHousesFromNewAsc();
}

void LunarHouses(double t)
{
    ChartState& s = Chart();
    const double sun = theory::ComputeSun(t).apparent;
    const double moon = theory::ComputeMoon(t).lon;
    // Days since the Moon stood on the Sun's longitude; the difference is deliberately not
    // brought into one turn.
    const double delta = (moon - sun) / kElongationPerHour / 24;
    double t1 = s.JD - delta;
    if (t1 > s.JD)
        t1 -= kRiseBack;
    const double t2 = t1 + kRiseToSet;
    const theory::MoonPosition m1 = theory::ComputeMoon(JulCent(t1));
    const theory::MoonPosition m2 = theory::ComputeMoon(JulCent(t2));
    const double rise
        = RisingTime(EclipticToEquatorial(s.Eps, m1.lon, m1.lat), kMoonName, kHouseLunar);
    const double set
        = SettingTime(EclipticToEquatorial(s.Eps, m2.lon, m2.lat), kMoonName, kHouseLunar);
    AscFromRiseSet(rise, set, moon);
    EqualHousesFromNewAsc();
}

void KutalevHouses()
{
    ChartState& s = Chart();
    // Each cusp is the Ascendant of a RAMC advanced by two hours per house; cusps 5, 6, 8, 9
    // are set opposite afterwards.
    for (int k : { 1, 2, 3, 4, 7, 10, 11, 12 })
        s.Cusp(k) = CalcAsc(Norm360(s.RAMC + 30.0 * (k - 1)));
}

void PodvodnyHouses()
{
    ChartState& s = Chart();
    const double sun = theory::ComputeSun(s.T).apparent;
    s.Asc = Norm360(sun + 15 * (ClockHour() - kPodvodnyHour));
    EqualHousesFromNewAsc();
}

} // namespace core
