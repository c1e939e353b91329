#pragma once

// The geometry every wheel shares: the user scale (-3, 2)-(3, -2) with the centre of the client
// area at (0, 0) and the inner ring at radius 1; a longitude L at the screen angle
// (Asc - L) * pi / 180, counter-clockwise from 3 o'clock, so the Ascendant lies at 3 o'clock and
// longitude grows clockwise; and the dotted runs, sign letters, cusp styles and glyph radii the
// wheels draw with.

#include "core/Lookups.h"
#include "platform/Colors.h"

#include <array>
#include <cstdint>

namespace charts {

// Near-black of the dotted rings and sign boundaries (red 4).
inline constexpr platform::Color kRingColor = 4;
inline constexpr platform::Color kRed = platform::Rgb(255, 0, 0);
inline constexpr platform::Color kGreen = platform::Rgb(0, 255, 0);
inline constexpr platform::Color kBlue = platform::Rgb(0, 0, 255);
inline constexpr platform::Color kMagenta = platform::Rgb(255, 0, 255);

// User scale of every wheel: left, top, right, bottom.
inline constexpr double kScaleLeft = -3, kScaleTop = 2, kScaleRight = 3, kScaleBottom = -2;

// Radii, in wheel units.
inline constexpr double kPointRadius = 0.98; // body and cusp points, the ends of the aspect lines
inline constexpr std::array<double, 3> kRingRadii = { 1.0, 1.3, 1.6 };
inline constexpr double kRingStep = 0.001; // radians between the points of a ring
inline constexpr double kSignInner = 1.3, kSignOuter = 1.6, kSignStep = 0.001;
inline constexpr double kSignGlyphRadius = 1.45;
inline constexpr double kTickStart = 1.6, kTickStep = 0.01;

// Glyph letters of the seventeen bodies, Sun .. Vaksya, in the glyph font.
using core::kBodyGlyphs;
// Sign letters of the wheels' sign ring, Aries .. Pisces; the ring prints "|" for Pisces where
// the sign lookup gives "\".
inline constexpr std::array<const char*, 12> kRingSignGlyphs
    = { "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "{", "|" };

// Body indexes (0-based, body order of the chart state) the ladder treats specially.
inline constexpr int kRahu = 14;
inline constexpr int kKetu = 15;

struct WheelPoint {
    double X = 0;
    double Y = 0;
};
using BodyPoints = std::array<WheelPoint, 17>; // Sun .. Vaksya
using CuspPoints = std::array<WheelPoint, 12>; // cusps I .. XII
using BodyLongitudes = std::array<double, 17>;
using CuspLongitudes = std::array<double, 12>;

// The longitudes of the chart state the wheels draw: the natal and the second body set, the cusps
// computed last and the saved natal cusps.
BodyLongitudes NatalBodies();
BodyLongitudes SecondBodies();
CuspLongitudes ChartCusps();
CuspLongitudes SavedNatalCusps();

// The point at radius r on the screen angle a (radians).
WheelPoint PolarPoint(double r, double a);

// Screen angle in radians of longitude lon (degrees) for the Ascendant asc, as the wheels
// compute it: (asc - lon) * pie / 180, not reduced.
double ScreenAngle(double asc, double lon, double pie);

// Calls f(r) for r = from, from + step, ... while r <= to, r accumulated step by step in double
// precision as a counted loop of the classic language does (1.6 to 1.8 by 0.01 gives 20 values,
// the last 1.79). Returns the number of calls.
template <class F> int RadialRun(double from, double to, double step, F&& f)
{
    int count = 0;
    for (double r = from; r <= to; r += step) {
        f(r);
        ++count;
    }
    return count;
}

// What a cusp's label says: its word, a blank and the longitude as "##0.00" (the cusps of the
// moment); the bare word (the angles of a ring of saved natal cusps); or nothing.
enum class CuspLabel { WordAndDegrees, Word, None };

// How one cusp is drawn: its tick, a run from kTickStart to tickEnd by tickStep in tickColor; its
// label in "Arial" 8 at labelRadius; its dot at kPointRadius in dotColor. A fixed label angle
// (radians) puts the label there whatever the cusp's longitude; otherwise the label stands on the
// cusp's own direction.
struct CuspStyle {
    int cusp; // 1 .. 12
    double tickEnd;
    platform::Color tickColor;
    double labelRadius;
    const char* word; // "Asc", "II", ...
    CuspLabel label = CuspLabel::WordAndDegrees;
    double tickStep = kTickStep;
    platform::Color dotColor = kBlue;
    bool fixedLabelAngle = false;
    double labelAngle = 0;
};

// The house ring of a chart's own cusps in drawing order: the four angles, then the succedent and
// the cadent cusps. The wheels differ only in how they draw the Descendant.
constexpr std::array<CuspStyle, 12> CuspRing(const CuspStyle& descendant)
{
    return { {
        { 1, 1.8, kRed, 1.82, "Asc" },
        descendant,
        { 10, 1.8, kRed, 2.0, "Mc" },
        { 4, 1.8, kRed, 1.82, "Ic" },
        { 2, 1.75, kBlue, 1.8, "II" },
        { 11, 1.75, kBlue, 1.85, "XI" },
        { 5, 1.75, kBlue, 1.85, "V" },
        { 8, 1.75, kBlue, 2.2, "VIII" },
        { 3, 1.75, kMagenta, 1.8, "III" },
        { 12, 1.75, kMagenta, 1.85, "XII" },
        { 6, 1.75, kMagenta, 1.85, "VI" },
        { 9, 1.75, kMagenta, 2.0, "IX" },
    } };
}

// Glyph radii of one ring of bodies. A body's radius is base(half) + step: nearStep when an earlier
// body of the ring lies within 5 degrees (plain difference, not folded at 0 Aries), farStep
// otherwise, rounded to single precision. A radius counts as pushed out when it is above the
// threshold, compared in single precision.
struct GlyphLadder {
    float firstRadius; // the Sun's radius, in either half
    double baseUpper; // screen angles in the upper half
    double baseLower; // ... in the lower half
    double nearStep;
    double farStep;
    float threshold;
    // Mercury, Neptune, Pluto, Lilith and Selena keep the radius the body before them left when
    // that one was pushed out.
    bool keepPushedRadius;
    // Which half a screen angle (degrees) takes: 1 upper, -1 lower, 0 neither (Rad unchanged).
    int (*half)(double angle);
};

// Upper half 0 <= a <= 180, lower half 180 < a <= 360.
int NatalHalf(double angle);

// The natal wheel's ladder: 1.1 for the Sun, 1.2 / 1.12 above and 1.13 / 1.05 below.
extern const GlyphLadder kNatalLadder;

// One radius step: writes the difference x - y into a and returns the new radius, or rad
// unchanged when the angle lies in neither half.
float LadderRadius(
    const GlyphLadder& ladder, double angle, double x, double y, double& a, float rad);

// Whether a body of this index (0-based) keeps a pushed-out radius of the body before it.
bool KeepsPreviousRadius(int body);

} // namespace charts
