#pragma once

#include <QFont>
#include <QString>

#include <span>

namespace platform {

// The astrological glyph font. Its letters stay the logical text everywhere (stored, compared,
// recorded); only painting turns a letter into the Unicode symbol of the table below and draws
// it with Symbola, which holds every one of them.
inline const QString kGlyphFont = QStringLiteral("Quorvane");

// The Greek letter font: Latin letters stand for Greek ones ("l" is lambda, "b" beta, "S" sigma).
inline const QString kSymbolFont = QStringLiteral("Symbol");

// Glyph-font codes above the printable Latin range, named so that nobody has to guess how a code
// is written: the letter is the character with that code.
inline constexpr char16_t kGlyphFire = u'2'; // the fire triangle is the trine letter
inline constexpr char16_t kGlyphEarthElement = 0x80;
inline constexpr char16_t kGlyphAirElement = 0x81;
inline constexpr char16_t kGlyphWaterElement = 0x82;
inline constexpr char16_t kGlyphCardinal = 0x83;
inline constexpr char16_t kGlyphFixed = 0x84;
inline constexpr char16_t kGlyphMutable = 0x85;
inline constexpr char16_t kGlyphPartOfHealth = 252;
inline constexpr char16_t kGlyphPartOfIllness = 253;

struct GlyphEntry {
    char16_t letter; // the letter of the glyph font
    char32_t symbol; // the Unicode code point painted for it
    const char* meaning; // what it stands for
};

// Every letter of the glyph font the program uses, in one table:
//
//   bodies   A ☉ Sun       B ☽ Moon     C ☿ Mercury   D ♀ Venus     E ♂ Mars      F ♃ Jupiter
//            G ♄ Saturn    H ♅ Uranus   I ♆ Neptune   J ♇ Pluto     K Ⓟ Proserpina
//            L ⚷ Chiron    M ⚸ Lilith   N ☾ Selena    O ☊ Rahu      P ☋ Ketu      } Ⓥ Vaksya
//   signs    Q..Z { \ and the lower-case set q..z [ \ : ♈ ♉ ♊ ♋ ♌ ♍ ♎ ♏ ♐ ♑ ♒ ♓;
//            | is Pisces as the wheels' sign ring prints it
//   aspects  0 ☌ 0°   @ ⑱ 20°   8 ⚺ 30°   ? ⑩ 36°   9 ⑨ 40°   5 ∠ 45°   4 ⚹ 60°   : ⑤ 72°
//            > ❾ 80°  3 □ 90°   < ⓲ 100°  ; ❿ 108°  2 △ 120°  7 ⚼ 135°  = ❺ 144°  6 ⚻ 150°
//            1 ☍ 180°
//   points   . ⊕ Earth, fortune part   / ⊗ malefic part   252 ⚕ part of health
//            253 ⊘ part of illness
//   status   2 △ fire (the trine letter)   0x80 🜃 earth   0x81 🜁 air   0x82 🜄 water
//            0x83 ✚ cardinal   0x84 ✖ fixed   0x85 ✵ mutable
//
// Proserpina and Vaksya have no Unicode symbol and show as circled initials. The minor aspects
// without a standard symbol show their harmonic in a circle: white for the first aspect of the
// harmonic (20° is 1/18, 36° 1/10, 40° 1/9, 72° 1/5), black for a multiple (80° 2/9, 100° 5/18,
// 108° 3/10, 144° 2/5).
std::span<const GlyphEntry> GlyphTable();

// The code point painted for a glyph letter; 0 when the letter is not in the table.
char32_t GlyphSymbol(QChar letter);

// A text of glyph letters as painted: each letter of the table becomes its symbol, anything else
// (the blanks in front of an aspect glyph, for instance) stays as it is.
QString GlyphText(const QString& letters);

// A text of the Greek letter font as painted.
QString SymbolText(const QString& letters);

// The text to paint for a text set in the named font: glyph and Greek letters translated, any
// other font's text unchanged.
QString DisplayText(const QString& fontName, const QString& text);

// The installed family that paints a font name of the program: "Arial", "Arial Cyr",
// "MS Sans Serif" and the grid font "Dellith" paint with Liberation Sans, "Courier New" with
// Liberation Mono, "Times New Roman" with Liberation Serif, the glyph font and the Greek letter
// font with Symbola. Names compare without regard to case; an unknown name is used as it stands.
QString DisplayFamily(const QString& fontName);

bool IsGlyphFont(const QString& fontName);

// The pixel height of a font size in points at the fixed 96 dots per inch of the program's
// pictures (15 twips a pixel): 8 points are 11 pixels, 8.25 are 11, 9 are 12, 12 are 16.
int FontPixelSize(double points);

// The Qt font that paints a font of the program: its display family at its pixel size.
QFont DisplayFont(
    const QString& fontName, double points, bool bold = false, bool underline = false);

// The font that paints a text in a control (a field, label, button or frame caption) placed in
// twips. The design measured its controls for the narrow bitmap face of its forms, so every
// sans-serif design face ("MS Sans Serif", "Dellith", "Arial", "Arial Cyr") shows in the narrow
// Nimbus Sans Narrow (Debian fonts-urw-base35, AGPL-3 with the font exception), and every
// control text, glyph letters included, at nine tenths of its design size: 8.25 points are 10
// pixels. At those sizes a number cell of the grids shows its whole part and two decimals, and
// every caption fits its control (tests/tools/windowshot fit=1 checks every window).
QFont ControlFont(const QString& fontName, double points, bool bold = false);
inline const QString kNarrowFamily = QStringLiteral("Nimbus Sans Narrow");

// A font as a window's design names it (family, point size, bold, italic, underline) turned into
// the font that paints it, as DisplayFont does.
QFont ScreenFont(const QFont& designed);

} // namespace platform
