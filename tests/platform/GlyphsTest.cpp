#include "platform/Glyphs.h"
#include "platform/PictureBox.h"

#include <QFontInfo>
#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>

#include <map>
#include <set>

using platform::GlyphTable;

namespace {

// Symbola alone, without Qt borrowing a missing symbol from another installed font.
QFont SymbolaOnly()
{
    QFont font("Symbola");
    font.setPixelSize(32);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QImage Render(const QString& text, const QFont& font)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(8, 48), text);
    return image;
}

bool HasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                return true;
        }
    }
    return false;
}

QImage PrintOnSurface(const QString& fontName, const QString& text)
{
    platform::PictureBox box;
    box.SetImageSize(64, 64);
    box.Cls();
    box.SetScaleMode(platform::Scaling::Pixels);
    box.SetFontName(fontName);
    box.SetFontSize(24);
    box.SetCurrentX(8);
    box.SetCurrentY(8);
    box.Print(text);
    return box.Image();
}

} // namespace

TEST(GlyphsTest, EveryGlyphLetterPaintsARealSymbolaGlyph)
{
    const QRawFont raw = QRawFont::fromFont(SymbolaOnly());
    ASSERT_TRUE(raw.isValid());
    ASSERT_EQ(raw.familyName(), "Symbola") << "fonts-symbola is not installed";
    // An unassigned code point shows what a missing glyph looks like in this font.
    const QImage missing = Render(QString(QChar(0x0378)), SymbolaOnly());

    for (const platform::GlyphEntry& g : GlyphTable()) {
        const QString letter(QChar(g.letter));
        SCOPED_TRACE(testing::Message() << g.meaning << " (letter code " << int(g.letter) << ")");
        EXPECT_TRUE(raw.supportsCharacter(g.symbol));
        const QImage symbol = Render(QString::fromUcs4(&g.symbol, 1), SymbolaOnly());
        EXPECT_TRUE(HasInk(symbol));
        EXPECT_FALSE(symbol == missing) << "Symbola draws its missing-glyph shape";

        // Printed in the glyph font the letter becomes its symbol, not the letter itself.
        const QImage printed = PrintOnSurface(platform::kGlyphFont, letter);
        EXPECT_TRUE(HasInk(printed));
        EXPECT_FALSE(printed == PrintOnSurface("Arial", letter)) << "the letter was not translated";
    }
}

TEST(GlyphsTest, EveryLetterInUseIsMappedAndDistinctWithinItsSet)
{
    struct Set {
        const char* name;
        QString letters;
    };
    const Set sets[] = {
        { "bodies", "ABCDEFGHIJKLMNOP}" },
        { "signs", "QRSTUVWXYZ{\\" },
        { "signs of the degree grid", "qrstuvwxyz[\\" },
        { "aspects", "0@8?954:>3<;27=61" },
        { "points",
            QString("./") + QChar(platform::kGlyphPartOfHealth)
                + QChar(platform::kGlyphPartOfIllness) },
        { "elements and crosses",
            QString(QChar(platform::kGlyphFire)) + QChar(platform::kGlyphEarthElement)
                + QChar(platform::kGlyphAirElement) + QChar(platform::kGlyphWaterElement)
                + QChar(platform::kGlyphCardinal) + QChar(platform::kGlyphFixed)
                + QChar(platform::kGlyphMutable) },
    };
    for (const Set& s : sets) {
        std::set<char32_t> symbols;
        for (QChar letter : s.letters) {
            const char32_t symbol = platform::GlyphSymbol(letter);
            EXPECT_NE(symbol, 0u) << s.name << ": " << int(letter.unicode());
            symbols.insert(symbol);
        }
        EXPECT_EQ(symbols.size(), static_cast<size_t>(s.letters.size())) << s.name;
    }
    // The sign ring's Pisces and the lookup's Pisces are one sign.
    EXPECT_EQ(platform::GlyphSymbol('|'), platform::GlyphSymbol('\\'));
    EXPECT_EQ(platform::GlyphSymbol('Q'), platform::GlyphSymbol('q'));
}

TEST(GlyphsTest, DisplayTextTranslatesOnlyTheLetterFonts)
{
    // Aspect glyphs keep their leading blanks.
    EXPECT_EQ(platform::DisplayText(platform::kGlyphFont, "  0"), QString::fromUtf8("  ☌"));
    EXPECT_EQ(platform::DisplayText("quorvane", "   @"), QString::fromUtf8("   ⑱"));
    EXPECT_EQ(
        platform::DisplayText(platform::kGlyphFont, QString(QChar(0x80))), QString::fromUtf8("🜃"));
    EXPECT_EQ(platform::DisplayText(platform::kSymbolFont, "lbS"), QString::fromUtf8("λβΣ"));
    EXPECT_EQ(platform::DisplayText("Arial", "Asc 5.50"), "Asc 5.50");
}

TEST(GlyphsTest, FontNamesPaintWithInstalledFamilies)
{
    const std::map<QString, QString> families = {
        { "Arial", "Liberation Sans" },
        { "Arial Cyr", "Liberation Sans" },
        { "ARIAL", "Liberation Sans" },
        { "MS Sans Serif", "Liberation Sans" },
        { "Dellith", "Liberation Sans" },
        { "Courier New", "Liberation Mono" },
        { "Quorvane", "Symbola" },
        { "Symbol", "Symbola" },
    };
    for (const auto& [name, family] : families) {
        EXPECT_EQ(platform::DisplayFamily(name), family) << name.toStdString();
        EXPECT_EQ(QFontInfo(platform::DisplayFont(name, 8)).family(), family)
            << name.toStdString() << " is not installed as " << family.toStdString();
    }
    // Point sizes become pixels at 96 dots per inch, whatever the screen.
    EXPECT_EQ(platform::DisplayFont("Arial", 8).pixelSize(), 11);
    EXPECT_EQ(platform::DisplayFont("Arial", 8.25).pixelSize(), 11);
    EXPECT_EQ(platform::DisplayFont("Quorvane", 12).pixelSize(), 16);

    // A control's designed font paints the same way.
    QFont designed("Arial Cyr");
    designed.setPointSizeF(9);
    designed.setBold(true);
    const QFont screen = platform::ScreenFont(designed);
    EXPECT_EQ(QFontInfo(screen).family(), "Liberation Sans");
    EXPECT_EQ(screen.pixelSize(), 12);
    EXPECT_TRUE(screen.bold());
}

TEST(GlyphsTest, ControlTextsShowInTheNarrowFaceAtNineTenthsOfTheirSize)
{
    struct Case {
        const char* name;
        double points;
        bool bold;
        const char* family;
        int pixels;
    };
    const Case cases[] = {
        { "MS Sans Serif", 8.25, false, "Nimbus Sans Narrow", 10 },
        { "Dellith", 8.25, false, "Nimbus Sans Narrow", 10 },
        { "arial cyr", 8.25, true, "Nimbus Sans Narrow", 10 },
        { "Arial", 9.75, false, "Nimbus Sans Narrow", 12 },
        { "Quorvane", 11.25, false, "Symbola", 14 },
        { "Courier New", 8.25, false, "Liberation Mono", 10 },
    };
    for (const Case& c : cases) {
        const QFont font = platform::ControlFont(c.name, c.points, c.bold);
        // A family installed by more than one foundry or format is named with its foundry.
        const QString family = QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
        EXPECT_EQ(family, c.family) << c.name << ": the family is not installed or not chosen";
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.name;
        EXPECT_EQ(font.bold(), c.bold) << c.name;
    }
    // The narrow face is what lets a grid cell of 30 pixels (450 twips) show a separation whole
    // to two decimals inside its frame: " 359.99" in at most 28 pixels.
    const QFontMetrics metrics(platform::ControlFont("MS Sans Serif", 8.25));
    EXPECT_LE(metrics.horizontalAdvance(" 359.99"), 28);
    EXPECT_GT(
        QFontMetrics(platform::DisplayFont("MS Sans Serif", 8.25)).horizontalAdvance(" 359.99"),
        28);
}
