#pragma once

#include <QColor>

#include <cstdint>

class QWidget;

namespace platform {

// A colour as the windows keep it: red + 256 * green + 65536 * blue, each 0..255. A value with the
// high bit set names a colour of the desktop scheme instead (0x80000000 + index, e.g. 0x80000002
// the active title bar, 0x8000000E highlighted text); it is looked up only when painting.
using Color = std::uint32_t;

inline constexpr Color kSystemColorFlag = 0x80000000u;

// Components outside 0..255 are clamped, as the classic colour function does.
constexpr Color Rgb(int red, int green, int blue)
{
    auto clamp = [](int v) { return static_cast<Color>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return clamp(red) | (clamp(green) << 8) | (clamp(blue) << 16);
}

constexpr int RedOf(Color c)
{
    return static_cast<int>(c & 0xFFu);
}
constexpr int GreenOf(Color c)
{
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int BlueOf(Color c)
{
    return static_cast<int>((c >> 16) & 0xFFu);
}
constexpr bool IsSystemColor(Color c)
{
    return (c & kSystemColorFlag) != 0;
}

inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kWhite = Rgb(255, 255, 255);

// The colour to paint with: plain values map straight to their components, scheme colours to the
// matching role of the application palette (an unknown index paints black).
QColor ToQColor(Color c);

// The numeric form of an opaque Qt colour (alpha is dropped).
Color FromQColor(const QColor& c);

// A window or its client area filled white behind its controls, as the forms of the design are.
void PaintClientWhite(QWidget* w);

} // namespace platform
