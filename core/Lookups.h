#pragma once

// Lookups that turn a longitude into what the windows print: sign and glyph, house among the
// current cusps, sign rulers, lunar mansion, equatorial coordinates and star precession.
// Each writes its result slots of the chart state; the caller reads them right after the call.

#include "core/ChartState.h"

#include <array>

namespace core {

// Glyph letters of the signs Aries .. Pisces in the astrological glyph font.
inline constexpr std::array<const char*, 12> kSignGlyphs
    = { "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "{", "\\" };

// The seventeen bodies in body order 1..17 (index body - 1): Sun, Moon, Mercury, Venus, Mars,
// Jupiter, Saturn, Uranus, Neptune, Pluto, Proserpina, Chiron, Lilith, Selena, Rahu, Ketu, Vaksya.
// Their glyph letters in the astrological glyph font.
inline constexpr std::array<const char*, kBodyCount> kBodyGlyphs
    = { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "}" };
// Their Russian names.
inline constexpr std::array<const char*, kBodyCount> kBodyNames
    = { "Солнце", "Луна", "Меркурий", "Венера", "Марс", "Юпитер", "Сатурн", "Уран", "Нептун",
          "Плутон", "Прозерпина", "Хирон", "Лилит", "Селена", "Раху", "Кету", "Вакшья" };

// Names of the 27 lunar mansions, mansion 1 first.
inline constexpr std::array<const char*, 27> kNakshatraNames
    = { "Ашвини", "Бхарани", "Криттика", "Рохини", "Мригашира", "Ардра", "Пунарвасу", "Пушья",
          "Ашлеша", "Магха", "Пурва Пхалгуни", "Уттара Пхалгуни", "Хаста", "Читра", "Свати",
          "Вишакха", "Анурадха", "Джайештха", "Мула", "Пурва Ашадха", "Уттара Ашадха", "Шравана",
          "Дхаништха", "Сатабхиша", "Пурва Бхадрапада", "Уттара Бхадрапада", "Ревати" };

// Width of one lunar mansion, degrees (27 of them; the last runs on to 360).
inline constexpr double kNakshatraWidth = 13.333;

// Precession of the star catalogue and of the ayanamsas: 50" a year, degrees per century.
inline constexpr double kPrecessionRate = 1.388888888889;

// lon in degrees, 0 <= lon < 360. Writes SignNo, DegInSign, Minutes, Seconds (truncated) and
// SignGlyph. A longitude outside one turn gives a SignNo outside 1..12 and keeps SignGlyph.
void SplitLon(double lon);

// House 1..12 of lon among the cusp set Asc .. Xii (read, not changed); writes HouseNo.
// A longitude exactly on a cusp belongs to the house that begins there.
void HouseOfPoint(double lon);

// Ruler of the sign of a cusp, the last 5 degrees of a sign counting in the next one.
// Writes RulerLon (the ruler's natal longitude), RulerGlyph and, through SplitLon, its slots.
void RulerModern(double lon);
void RulerClassic(double lon);
// Modern ruler of the sign of the midpoint of the arc from cusp a forward to cusp b.
void RulerOfMidpoint(double a, double b);

// Lunar mansion of lon (degrees, 0 <= lon < 360): NakshatraNo 1..27, NakshatraPercent (the
// last mansion can pass 100), NakshatraName.
void CalcNaksatra(double lon);

// Right ascension (0 <= ra < 360) and declination (-90..90), degrees.
struct Equatorial {
    double ra = 0;
    double decl = 0;
};
// Pure form of EclToEqu, for computations that must leave the chart state alone.
Equatorial EclipticToEquatorial(double eps, double lon, double lat);
// eps obliquity, lon and lat ecliptic, degrees. Writes RA and Decl.
void EclToEqu(double eps, double lon, double lat);

// A star longitude of the catalogue (stored for T = 0) carried to T, Julian centuries.
double PrecessStar(double lon, double t);

} // namespace core
