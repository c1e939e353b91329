#pragma once

// The aspect catalogue and the two aspect tests. Results go to the chart state: AngSep from
// AngDist, AspGlyph and AspColor from AspectInOrb and AspectExact.

#include "core/Stores.h"

#include <array>
#include <cstdint>

namespace core {

struct AspectRow {
    double angle; // degrees
    int orbSlot; // index of the aspect's orb in the orb store and the orb-set file
    const char* glyph; // glyph-font text, blanks included
    AspectClass cls;
};

// Test order: ascending angle. Overlapping windows go to the smaller angle.
inline constexpr std::array<AspectRow, 17> kAspects = { {
    { 0, 0, "  0", AspectClass::Red },
    { 20, 16, "   @", AspectClass::Blue },
    { 30, 4, "  8", AspectClass::Red },
    { 36, 12, "  ?", AspectClass::Green },
    { 40, 13, "  9", AspectClass::Blue },
    { 45, 7, "  5", AspectClass::Black },
    { 60, 2, "  4", AspectClass::Red },
    { 72, 5, "  :", AspectClass::Green },
    { 80, 14, "  >", AspectClass::Blue },
    { 90, 8, "  3", AspectClass::Black },
    { 100, 15, "  <", AspectClass::Blue },
    { 108, 10, "  ;", AspectClass::Green },
    { 120, 1, "  2", AspectClass::Red },
    { 135, 6, "  7", AspectClass::Black },
    { 144, 11, "  =", AspectClass::Green },
    { 150, 3, "  6", AspectClass::Red },
    { 180, 9, "  1", AspectClass::Black },
} };

// Colours of the exact test (red + 256 green + 65536 blue), by class.
inline constexpr std::array<std::int32_t, 4> kExactColors = { 255, 0, 65280, 16711680 };
// AspColor of an orb test that finds nothing.
inline constexpr std::int32_t kNoAspectColor = 16777215;
// Half width of the exact windows, degrees.
inline constexpr double kExactOrb = 0.5;

// a, b longitudes in degrees, any value: |b - a| folded into 0..180, rounded to 32 bits before
// the fold, so the order of the pair shows in the last bits. Reads and writes nothing else.
float AngularSeparation(double a, double b);
// AngSep = AngularSeparation(a, b).
void AngDist(double a, double b);

// First aspect whose window angle -+ orb holds sep (0° from 0, 180° up to 180), with the orbs
// of the orb store and the class colours of the settings, both read anew at every call.
// No match: AspGlyph empty, AspColor white. An orb text too large for a number raises
// CalcError.
void AspectInOrb(double sep);

// As AspectInOrb with half-degree windows and the fixed class colours; no match empties
// AspGlyph and leaves AspColor as it was.
void AspectExact(double sep);

} // namespace core
