#include "platform/Glyphs.h"

#include "platform/FitFace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr GlyphEntry kGlyphs[] = {
    { u'A', 0x2609, "Sun" },
    { u'B', 0x263D, "Moon" },
    { u'C', 0x263F, "Mercury" },
    { u'D', 0x2640, "Venus" },
    { u'E', 0x2642, "Mars" },
    { u'F', 0x2643, "Jupiter" },
    { u'G', 0x2644, "Saturn" },
    { u'H', 0x2645, "Uranus" },
    { u'I', 0x2646, "Neptune" },
    { u'J', 0x2647, "Pluto" },
    { u'K', 0x24C5, "Proserpina" },
    { u'L', 0x26B7, "Chiron" },
    { u'M', 0x26B8, "Lilith" },
    { u'N', 0x263E, "Selena" },
    { u'O', 0x260A, "Rahu" },
    { u'P', 0x260B, "Ketu" },
    { u'}', 0x24CB, "Vaksya" },

    { u'Q', 0x2648, "Aries" },
    { u'R', 0x2649, "Taurus" },
    { u'S', 0x264A, "Gemini" },
    { u'T', 0x264B, "Cancer" },
    { u'U', 0x264C, "Leo" },
    { u'V', 0x264D, "Virgo" },
    { u'W', 0x264E, "Libra" },
    { u'X', 0x264F, "Scorpio" },
    { u'Y', 0x2650, "Sagittarius" },
    { u'Z', 0x2651, "Capricorn" },
    { u'{', 0x2652, "Aquarius" },
    { u'\\', 0x2653, "Pisces" },
    { u'|', 0x2653, "Pisces (sign ring)" },
    { u'q', 0x2648, "Aries (degree grid)" },
    { u'r', 0x2649, "Taurus (degree grid)" },
    { u's', 0x264A, "Gemini (degree grid)" },
    { u't', 0x264B, "Cancer (degree grid)" },
    { u'u', 0x264C, "Leo (degree grid)" },
    { u'v', 0x264D, "Virgo (degree grid)" },
    { u'w', 0x264E, "Libra (degree grid)" },
    { u'x', 0x264F, "Scorpio (degree grid)" },
    { u'y', 0x2650, "Sagittarius (degree grid)" },
    { u'z', 0x2651, "Capricorn (degree grid)" },
    { u'[', 0x2652, "Aquarius (degree grid)" },

    { u'0', 0x260C, "conjunction 0°" },
    { u'@', 0x2471, "20°" },
    { u'8', 0x26BA, "semi-sextile 30°" },
    { u'?', 0x2469, "decile 36°" },
    { u'9', 0x2468, "novile 40°" },
    { u'5', 0x2220, "semi-square 45°" },
    { u'4', 0x26B9, "sextile 60°" },
    { u':', 0x2464, "quintile 72°" },
    { u'>', 0x277E, "binovile 80°" },
    { u'3', 0x25A1, "square 90°" },
    { u'<', 0x24F2, "100°" },
    { u';', 0x277F, "tredecile 108°" },
    { u'2', 0x25B3, "trine 120°, fire" },
    { u'7', 0x26BC, "sesquiquadrate 135°" },
    { u'=', 0x277A, "biquintile 144°" },
    { u'6', 0x26BB, "quincunx 150°" },
    { u'1', 0x260D, "opposition 180°" },

    { u'.', 0x2295, "Earth, fortune part" },
    { u'/', 0x2297, "malefic part" },
    { kGlyphPartOfHealth, 0x2695, "part of health" },
    { kGlyphPartOfIllness, 0x2298, "part of illness" },
    { kGlyphEarthElement, 0x1F703, "earth" },
    { kGlyphAirElement, 0x1F701, "air" },
    { kGlyphWaterElement, 0x1F704, "water" },
    { kGlyphCardinal, 0x271A, "cardinal" },
    { kGlyphFixed, 0x2716, "fixed" },
    { kGlyphMutable, 0x2735, "mutable" },
};

// The Greek letter font's Latin letters, in the standard order of that encoding.
constexpr char16_t kGreekUpper[26] = { 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3,
    0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396 };
constexpr char16_t kGreekLower[26] = { 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3,
    0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6 };

struct FamilyEntry {
    const char* name;
    const char* family;
};

constexpr FamilyEntry kFamilies[] = {
    { "Arial", "Liberation Sans" },
    { "Arial Cyr", "Liberation Sans" },
    { "MS Sans Serif", "Liberation Sans" },
    { "Dellith", "Liberation Sans" },
    { "Courier New", "Liberation Mono" },
    { "Times New Roman", "Liberation Serif" },
    { "Quorvane", "Symbola" },
    { "Symbol", "Symbola" },
};

} // namespace

std::span<const GlyphEntry> GlyphTable()
{
    return kGlyphs;
}

char32_t GlyphSymbol(QChar letter)
{
    for (const GlyphEntry& g : kGlyphs) {
        if (g.letter == letter.unicode())
            return g.symbol;
    }
    return 0;
}

QString GlyphText(const QString& letters)
{
    QString shown;
    shown.reserve(letters.size());
    for (QChar c : letters) {
        const char32_t symbol = GlyphSymbol(c);
        if (symbol == 0)
            shown.append(c);
        else
            shown.append(QString::fromUcs4(&symbol, 1));
    }
    return shown;
}

QString SymbolText(const QString& letters)
{
    QString shown = letters;
    for (QChar& c : shown) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(kGreekUpper[u - u'A']);
        else if (u >= u'a' && u <= u'z')
            c = QChar(kGreekLower[u - u'a']);
    }
    return shown;
}

bool IsGlyphFont(const QString& fontName)
{
    return fontName.compare(kGlyphFont, Qt::CaseInsensitive) == 0;
}

QString DisplayText(const QString& fontName, const QString& text)
{
    if (IsGlyphFont(fontName))
        return GlyphText(text);
    if (fontName.compare(kSymbolFont, Qt::CaseInsensitive) == 0)
        return SymbolText(text);
    return text;
}

QString DisplayFamily(const QString& fontName)
{
    const QString name = fontName.trimmed();
    for (const FamilyEntry& f : kFamilies) {
        if (name.compare(QLatin1StringView(f.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(f.family);
    }
    return name;
}

int FontPixelSize(double points)
{
    if (!std::isfinite(points))
        return 1;
    const double pixels = std::round(points * 96.0 / 72.0);
    return static_cast<int>(std::clamp(pixels, 1.0, 4096.0));
}

QFont DisplayFont(const QString& fontName, double points, bool bold, bool underline)
{
    QFont font(DisplayFamily(fontName));
    font.setPixelSize(FontPixelSize(points));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

namespace {

// The design's sans-serif faces, shown narrow where their room is short.
bool IsSansFace(const QString& fontName)
{
    static const char* const kSansFaces[] = { "MS Sans Serif", "Dellith", "Arial", "Arial Cyr" };
    const QString name = fontName.trimmed();
    return std::any_of(std::begin(kSansFaces), std::end(kSansFaces), [&name](const char* face) {
        return name.compare(QLatin1StringView(face), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QFont ControlFont(const QString& fontName, double points, bool bold)
{
    constexpr double kControlScale = 0.9;
    QFont font = DisplayFont(fontName, points * kControlScale, bold);
    if (IsSansFace(fontName))
        font.setFamily(kNarrowFamily);
    return font;
}

FittedFace FitFace(const QString& fontName, double points, double room,
    const std::function<double(const QString& fontName, double points)>& width)
{
    constexpr double kStep = 0.25;
    constexpr double kSmallest = 0.7;
    FittedFace face { fontName, points };
    // Unlimited room holds any text: nothing to measure.
    if (room == std::numeric_limits<double>::infinity()
        || !(width(face.fontName, face.points) > room))
        return face;
    if (IsSansFace(fontName)) {
        face.fontName = kNarrowFamily;
        if (!(width(face.fontName, face.points) > room))
            return face;
    }
    const double smallest = points * kSmallest;
    while (face.points - kStep >= smallest - 1e-9) {
        face.points -= kStep;
        if (!(width(face.fontName, face.points) > room))
            break;
    }
    return face;
}

QFont ScreenFont(const QFont& designed)
{
    const double points
        = designed.pointSizeF() > 0 ? designed.pointSizeF() : designed.pixelSize() * 72.0 / 96.0;
    QFont font = DisplayFont(designed.family(), points, designed.bold(), designed.underline());
    font.setItalic(designed.italic());
    return font;
}

} // namespace platform
