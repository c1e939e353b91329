#pragma once

// The chart pipelines every chart dialog runs, on the field texts as the user typed them. The
// dialogs keep what is theirs (the hidden Julian-day label, the chart mode, the status panels,
// opening the window); everything that writes the chart state happens here, so the program,
// the command-line tools and the tests compute a chart by the same steps.

#include <functional>
#include <string>

namespace core {

// The place and moment fields of a chart dialog, as texts, each read with TextValue (an empty
// or non-numeric text counts as 0).
struct MomentFields {
    std::string year, month, day, hour, minute;
    std::string latDeg, latMin, lonDeg, lonMin; // degrees + minutes / 60, whatever the sign
    std::string zone; // hours east of Greenwich, summer hour folded in
};

// Writes GeoLon, GeoLat, GeoLonHours, TimeZone, UT (hours), JD, T, SidTime, Eps and RAMC from
// the fields, in the order of the time scales. A text beyond a double or a date beyond a whole
// number raises std::overflow_error before anything is written; a place or moment that is not
// finite, or that the time scales cannot carry to a finite RAMC, raises CalcError and leaves
// these members as they were.
void SetPlaceAndMoment(const MomentFields& fields);

// The natal chart of the fields: place and moment, the cusps of the settings' house system and
// the natal body set (the natal Sun starts from 0). momentWritten runs once the place and
// moment are in the chart state, before the houses (the new-chart dialog shows JD then).
void ComputeNatal(const MomentFields& fields, const std::function<void()>& momentWritten = {});

// A second chart against the natal one in the chart state: place and moment of the fields, the
// current (natal) cusps saved into AscNat .. XiiNat, the cusps of the second moment, the second
// body set; the natal Sun, which the second set uses as a working value, is put back.
void ComputeSecondMoment(const MomentFields& fields);

// House-system caption of the horary chart, which is also its title.
inline constexpr const char* kHoraryHouses = "Условный хорар";

// The conditional horary chart of a date whose time is unknown: UT, JD, T, SidTime and Eps of
// noon universal time of the date (UT stays the day fraction 0.5), the natal body set, and
// twelve whole-sign cusps from an Ascendant at one of the ten sign beginnings 0, 30 .. 270,
// chosen by r uniform in 0 <= r < 1 (Aquarius and Pisces never rise). The cusps are not reduced
// by the ayanamsa. The place members, RAMC and the saved natal cusps are left as they are. A
// date beyond a whole number raises std::overflow_error before anything is written.
void ComputeHorary(
    const std::string& year, const std::string& month, const std::string& day, double r);

// The target of a progression, profection or direction: date and clock time, each read with
// TextValue.
struct TargetFields {
    std::string year, month, day, hour, minute;
};

// Progression (degreesPerYear 1) and profection (30): UT (day fraction) and JD of the target in
// the zone (hours east), then ProgArc = degreesPerYear * (JD - natalJD) / 365.25, not reduced. A
// target that gives no finite Julian day raises CalcError and leaves ProgArc as it was.
void ComputeProgArc(const TargetFields& target, double zone, double natalJD, double degreesPerYear);

// Daily direction, a day after birth for every year of life: UT and JD of the target, SutDirJD =
// natalJD + (JD - natalJD) / 365.25, T of that moment and the second body set there; the natal
// Sun, which the second set uses as a working value, is put back. No houses: the cusps, SidTime,
// Eps and RAMC stay those of the natal chart.
void ComputeDirection(const TargetFields& target, double zone, double natalJD);

} // namespace core
