#pragma once

// Charts derived from the natal chart in the chart state by a fixed rule, written back into the
// chart state: the natal set moved by an arc, the harmonic chart and the thematic houses.
// Angles are degrees; every longitude written is brought into 0 <= x < 360.

#include <string_view>

namespace core {

// The second body set as the natal set moved by ProgArc: SunT .. VaksyaT = Norm360(natal +
// ProgArc), all seventeen, with the natal set's ayanamsa as the second set's.
void MoveNatalByArc();

// Harmonic numbers a user may ask for.
inline constexpr int kMinHarmonic = 2;
inline constexpr int kMaxHarmonic = 60;

// Whether a typed harmonic number is in range, 2 <= value <= 60, the value read from the text
// as a leading decimal number (TextValue; no number reads as 0, a number beyond a double is out
// of range).
bool HarmonicTextInRange(std::string_view text);

// The harmonic number of an accepted text: its value rounded to the nearest integer, a half to
// the even one (2.5 gives 2, 3.5 gives 4).
int HarmonicNumber(std::string_view text);

// The harmonic chart of number n: Asc = Norm360(n * Asc) and equal houses from it (cusp k =
// Asc + 30 (k - 1)); every body but Ketu multiplied by n, Ketu opposite the new Rahu. Latitudes,
// heliocentric values, the second set and the time values stay.
void HarmonicChart(int n);

// Body 1..17 whose glyph letter ("A" .. "P", "}") is the text; 0 for any other text.
int BodyOfGlyph(std::string_view glyph);

// The thematic houses of a body at longitude x: cusp k = Norm360(x + 30 (k - 1)), so the first
// cusp is x and the MC lies 90 degrees before it. The bodies stay.
void ThematicChart(double x);

} // namespace core
