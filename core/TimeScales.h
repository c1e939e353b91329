#pragma once

// Time scales of a chart moment after Meeus (epoch 1900 January 0.5 = JD 2415020).

namespace core {

inline constexpr double kEpochJD = 2415020.0;
inline constexpr double kDaysPerCentury = 36525.0;

// Writes JD. month 1..12; dayFraction may be negative or above 1. Every caller passes
// gregorian = true (proleptic Gregorian throughout); no date validation.
void JulDay(int year, int month, int day, double dayFraction, bool gregorian);
// Julian centuries from JD 2415020.
double JulCent(double jd);
// Sidereal time at 0h UT of Chart().T, hours 0..24; also written to SidTime.
double SidTime0();
// Obliquity of the ecliptic, degrees; fixed 23.5 beyond +-50 centuries.
double Obliquity(double t);
// Right ascension of the MC, degrees 0 <= r < 360, from hours.
double CalcRAMC(double st, double lonHours, double ut);
// Writes CalYear, CalMonth, CalDay, CalHour, CalMin (hours and minutes truncated).
void JDToDate(double jd);

// The order every chart dialog follows for a moment: UT fraction, JulDay, JulCent, SidTime0,
// Obliquity, UT in hours, CalcRAMC. GeoLon, GeoLat and TimeZone must be written first;
// GeoLonHours is set here.
void SetMoment(int year, int month, int day, int hour, int minute);

} // namespace core
