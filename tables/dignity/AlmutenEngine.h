#pragma once

// House almutens by three methods, and the rulers of the three thirds of a house, as glyph
// letters of the rulers. Every lookup takes its longitude into 0 <= x < 360 first.

#include <QString>

#include <array>

namespace tables {

enum class AlmutenMethod {
    Globa, // the angles by their cusps, every other house by the midpoint to the next cusp
    Modern, // every cusp, modern rulers
    Medieval, // every cusp, classical rulers
};

// Almuten glyphs of houses I..XII from the current cusps.
std::array<QString, 12> HouseAlmutens(AlmutenMethod method);

// The modern ruler of the sign of a longitude, without the five-degree shift of the cusps.
QString SignRulerGlyph(double lon);

// The thirds of a house from its cusp: the first is the ruler of the cusp's sign; the second that
// of the midpoint to the next cusp, or of the sign 120 degrees on when that equals the first; the
// third that of the sign 120 degrees on, or 240 degrees on when that equals the second.
QString FirstThird(double cusp);
QString SecondThird(double cusp, double nextCusp, const QString& first);
QString ThirdThird(double cusp, const QString& second);

} // namespace tables
