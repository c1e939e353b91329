#pragma once

// The bodies the point tables list, each table's subset of the body catalogue of the core (body
// numbers 1..17 in the system's order, glyphs in core::kBodyGlyphs), and the texts they share.

#include "core/ChartState.h"
#include "core/Lookups.h"

#include <QString>

#include <array>

namespace tables {

// Body numbers (core order: 1 Sun .. 17 Vaksya).
enum Body : int {
    kSun = 1,
    kMoon,
    kMercury,
    kVenus,
    kMars,
    kJupiter,
    kSaturn,
    kUranus,
    kNeptune,
    kPluto,
    kProserpina,
    kChiron,
    kLilith,
    kSelena,
    kRahu,
    kKetu,
    kVaksya,
};

// The fifteen bodies of the parts, midpoints and life points: Rahu and Ketu left out.
inline constexpr std::array<int, 15> kFifteenBodies = { kSun, kMoon, kMercury, kVenus, kMars,
    kJupiter, kSaturn, kUranus, kNeptune, kPluto, kProserpina, kChiron, kLilith, kSelena, kVaksya };

// The column arrays of the 15 x 15 tables, one per column body of kFifteenBodies.
inline constexpr std::array<const char*, 15> kFifteenColumns = { "txtSun", "txtMoon", "txtMercury",
    "txtVenus", "txtMars", "txtJupiter", "txtSaturn", "txtUran", "txtNeptun", "txtPluton",
    "txtProserp", "txtChiron", "txtLilith", "txtSelena", "txtVaksya" };

inline QString BodyGlyph(int body)
{
    return QString::fromLatin1(core::kBodyGlyphs[body - 1]);
}

// The first `length` characters of the plain decimal text of a value (" 123.4567" → " 123.456",
// 0.0000528 → " .000052"): cut, never rounded, never from an exponent form.
QString CutNumberText(double value, int length);
// L8 and B6 of the tables.
inline QString L8(double value)
{
    return CutNumberText(value, 8);
}
inline QString B6(double value)
{
    return CutNumberText(value, 6);
}

// The chart name of the current chart record.
QString ChartName();

} // namespace tables
