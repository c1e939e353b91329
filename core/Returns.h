#pragma once

// The moment searches of the return and lunation dialogs. Each reads its inputs as arguments,
// writes T, UT and JD of the chart state as the theory runs, and leaves the natal Sun, Moon and
// Rahu as it found them, also when it fails. Julian days are UT.

namespace core {

// The tropical longitude a return looks for: the natal (ayanamsa-reduced) longitude raised
// again by |ayanamsa|, 0 <= x <= 360.
double ReturnTarget(double natalLon, double ayanamsa);

// Julian day of a calendar date and a clock time in a zone (hours east of Greenwich), the way
// every chart dialog forms it: UT = (hour + minute / 60 - zone) / 24 as a day fraction, then
// JulDay. Writes UT (the fraction) and JD. Date fields beyond a whole number raise CalcError.
double MomentJD(double year, double month, double day, double hour, double minute, double zone);

// The minute field's carry of the return dialogs: whole hours of a minute count of 60 or more go
// to the hour at once, the rest stays (125 minutes at hour 0 give hour 2, minute 5); a minute
// below 60 is left as it is. A minute count beyond what a date can hold (more minutes than the
// largest whole day field has) raises CalcError and carries nothing.
struct ClockTime {
    double hour;
    double minute;
};
ClockTime CarryMinutes(double hour, double minute);

// Solar return: the minute at which the true Sun reaches target (tropical degrees) in the year
// (targetYear - birth year) mean tropical years after the birth moment birthJD.
double SolarReturnJD(double target, double birthJD, double birthYear, double targetYear);

// Lunar return: two Newton steps from the last whole mean sidereal month after birth (j0) at or
// before j1. The rate is the Moon's motion over one day, folded into (-180, 180] so that a day
// across 0 Aries still reads about +13 degrees; the difference to the target is not folded.
double LunarReturnJD(double target, double j1, double j0);

// Lunation: two Newton steps towards the moment at which the Moon's elongation from the Sun is
// again 'elongation' (degrees), from the last whole mean synodic month after birth (j0) at or
// before j1.
double LunationJD(double elongation, double j1, double j0);

// Rate of the Moon's elongation in degrees per day at T, from the Moon theory's mean arguments.
double ElongationRate(double t);

} // namespace core
