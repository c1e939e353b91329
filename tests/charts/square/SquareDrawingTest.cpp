// The square layouts and the information block, checked on the recorded drawing of a bare
// surface of the windows' client size.

#include "common/Fixture.h"

#include "charts/square/SquareDrawing.h"
#include "charts/square/SquareLayouts.h"
#include "core/ChartState.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using charts::BodyPass;
using charts::BodySet;
using charts::SquareLayout;
using charts::TwipPoint;
using platform::DrawOp;

namespace {

struct Style {
    const char* name;
    const SquareLayout& layout;
};
const std::vector<Style>& Styles()
{
    static const std::vector<Style> styles = { { "North Indian", charts::NorthIndianLayout() },
        { "South Indian", charts::SouthIndianLayout() }, { "European", charts::EuropeanLayout() } };
    return styles;
}

class SquareDrawingTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        // Equal houses from 0 Aries: house n runs from 30 (n - 1) to 30 n.
        for (int n = 1; n <= 12; ++n)
            core::Chart().Cusp(n) = 30.0 * (n - 1);
        pic_.SetImageSize(622, 517);
        pic_.SetScaleMode(platform::Scaling::Twips);
        pic_.StartRecording();
    }

    std::vector<DrawOp> Glyphs(const SquareLayout& layout)
    {
        pic_.ClearRecording();
        pic_.SetFontName(platform::kGlyphFont);
        charts::PlaceBodies(pic_, layout, BodyPass {});
        return pic_.Recording();
    }

    std::vector<DrawOp> Block()
    {
        pic_.ClearRecording();
        charts::DrawInfoBlock(pic_, QStringLiteral("Москва (Натал)"), QStringLiteral("5.7.2024"));
        return pic_.Recording();
    }

    platform::PictureBox pic_;
};

// Point in a convex cell, its edges included.
bool Inside(const charts::HouseCell& cell, TwipPoint p)
{
    int sign = 0;
    for (int i = 0; i < cell.corners; ++i) {
        const TwipPoint a = cell.corner[i];
        const TwipPoint b = cell.corner[(i + 1) % cell.corners];
        const long long cross = static_cast<long long>(b.x - a.x) * (p.y - a.y)
            - static_cast<long long>(b.y - a.y) * (p.x - a.x);
        if (cross == 0)
            continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign)
            return false;
        sign = s;
    }
    return true;
}

} // namespace

TEST_F(SquareDrawingTest, GridStrokesInOrder)
{
    using K = DrawOp::Kind;
    struct Stroke {
        K kind;
        int x1, y1, x2, y2;
    };
    const std::vector<std::vector<Stroke>> expected = {
        { { K::Box, 1500, 1000, 7000, 5000 }, { K::Line, 1500, 1000, 7000, 5000 },
            { K::Line, 1500, 5000, 7000, 1000 }, { K::Line, 1500, 3000, 4250, 1000 },
            { K::Line, 4250, 1000, 7000, 3000 }, { K::Line, 4250, 5000, 7000, 3000 },
            { K::Line, 1500, 3000, 4250, 5000 } },
        { { K::Box, 1500, 1000, 3000, 2000 }, { K::Box, 3000, 1000, 4500, 2000 },
            { K::Box, 4500, 1000, 6000, 2000 }, { K::Box, 6000, 1000, 7500, 2000 },
            { K::Box, 6000, 2000, 7500, 3000 }, { K::Box, 6000, 3000, 7500, 4000 },
            { K::Box, 6000, 4000, 7500, 5000 }, { K::Box, 1500, 2000, 3000, 3000 },
            { K::Box, 1500, 3000, 3000, 4000 }, { K::Box, 1500, 4000, 3000, 5000 },
            { K::Box, 3000, 4000, 4500, 5000 }, { K::Box, 4500, 4000, 6000, 5000 } },
        { { K::Box, 1500, 1000, 7500, 7000 }, { K::Box, 3000, 2500, 6000, 5500 },
            { K::Line, 1500, 1000, 3000, 2500 }, { K::Line, 7500, 1000, 6000, 2500 },
            { K::Line, 1500, 7000, 3000, 5500 }, { K::Line, 7500, 7000, 6000, 5500 },
            { K::Line, 4500, 1000, 7500, 4000 }, { K::Line, 4500, 1000, 1500, 4000 },
            { K::Line, 4500, 7000, 1500, 4000 }, { K::Line, 4500, 7000, 7500, 4000 } },
    };
    for (std::size_t s = 0; s < Styles().size(); ++s) {
        SCOPED_TRACE(Styles()[s].name);
        pic_.ClearRecording();
        charts::DrawGrid(pic_, Styles()[s].layout);
        const std::vector<DrawOp>& rec = pic_.Recording();
        ASSERT_EQ(rec.size(), expected[s].size());
        for (std::size_t i = 0; i < rec.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(rec[i].kind, expected[s][i].kind);
            EXPECT_EQ(rec[i].x1, expected[s][i].x1);
            EXPECT_EQ(rec[i].y1, expected[s][i].y1);
            EXPECT_EQ(rec[i].x2, expected[s][i].x2);
            EXPECT_EQ(rec[i].y2, expected[s][i].y2);
            EXPECT_EQ(rec[i].color, platform::kBlack);
            EXPECT_FALSE(rec[i].filled);
        }
    }
}

// Every point of every body and house: inside the house's cell, and no two bodies of one house
// on the same point (no glyph hides another).
TEST_F(SquareDrawingTest, EveryPointInsideItsCellAndDistinctWithinItsHouse)
{
    for (const Style& style : Styles()) {
        for (int house = 1; house <= 12; ++house) {
            std::set<std::pair<int, int>> taken;
            for (int k = 0; k < charts::kSquareBodies; ++k) {
                const TwipPoint p = style.layout.point[house - 1][k];
                SCOPED_TRACE(::testing::Message()
                    << style.name << " house " << house << " body " << charts::kSquareBodyGlyphs[k]
                    << " at " << p.x << ", " << p.y);
                EXPECT_TRUE(Inside(style.layout.cells[house - 1], p));
                EXPECT_TRUE(taken.insert({ p.x, p.y }).second);
            }
        }
    }
}

// The points that were moved to free places, and two that stay as the charts have them.
TEST_F(SquareDrawingTest, MovedPointsAndKeptOddities)
{
    struct Case {
        const SquareLayout& layout;
        int house, body;
        TwipPoint at;
    };
    const SquareLayout& n = charts::NorthIndianLayout();
    const SquareLayout& s = charts::SouthIndianLayout();
    const SquareLayout& e = charts::EuropeanLayout();
    const std::vector<Case> cases = {
        { n, 5, 5, { 3400, 4500 } },
        { n, 5, 7, { 3400, 4700 } },
        { s, 8, 2, { 2250, 1300 } },
        { s, 10, 2, { 5250, 1300 } },
        { s, 10, 7, { 4650, 1300 } },
        { s, 10, 4, { 5950, 1300 } }, // Mars reaches across into house 11, as drawn
        { e, 2, 1, { 7200, 5500 } },
        { e, 3, 1, { 6200, 6500 } },
        { e, 4, 1, { 4700, 6000 } },
        { e, 5, 1, { 3200, 6500 } },
        { e, 6, 1, { 2200, 5500 } },
        { e, 7, 1, { 2700, 4000 } },
        { e, 10, 7, { 4500, 1600 } },
        { e, 9, 1, { 3200, 2000 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            ::testing::Message() << c.layout.name << " house " << c.house << " body " << c.body);
        EXPECT_EQ(c.layout.point[c.house - 1][c.body], c.at);
    }
}

// A body exactly on a cusp is in the house that begins there; all eight in one house each take
// their own point; Ketu, whatever its house, leaves no glyph.
TEST_F(SquareDrawingTest, BodiesGoToTheHouseTheirCuspBegins)
{
    core::ChartState& s = core::Chart();
    for (const Style& style : Styles()) {
        SCOPED_TRACE(style.name);
        for (int house : { 1, 5, 12 }) {
            for (int k = 0; k < charts::kSquareBodies; ++k)
                s.NatalLon(charts::kSquareBodyIndex[k]) = s.Cusp(house) + (k == 0 ? 0 : 2.5 * k);
            s.Ketu = 100; // house 4
            const std::vector<DrawOp> rec = Glyphs(style.layout);
            ASSERT_EQ(rec.size(), 8u);
            for (int k = 0; k < charts::kSquareBodies; ++k) {
                SCOPED_TRACE(::testing::Message() << "house " << house << " body " << k);
                const TwipPoint want = style.layout.point[house - 1][k];
                EXPECT_EQ(rec[k].kind, DrawOp::Kind::Print);
                EXPECT_EQ(rec[k].text, QString::fromLatin1(charts::kSquareBodyGlyphs[k]));
                EXPECT_EQ(rec[k].fontName, platform::kGlyphFont);
                EXPECT_EQ(rec[k].x1, want.x);
                EXPECT_EQ(rec[k].y1, want.y);
                EXPECT_EQ(rec[k].color, platform::kBlack);
            }
            for (const DrawOp& op : rec)
                EXPECT_NE(op.text, QStringLiteral("P"));
        }
    }
}

// Cusps not starting at 0 Aries: a body below the Ascendant belongs to the houses past 0 Aries,
// and placing it changes nothing in the chart state.
TEST_F(SquareDrawingTest, PlacingLeavesTheChartStateUnchanged)
{
    core::ChartState& s = core::Chart();
    const double cusps[12] = { 200, 230, 262, 290, 318, 349, 20, 50, 82, 110, 138, 169 };
    for (int n = 1; n <= 12; ++n)
        s.Cusp(n) = cusps[n - 1];
    for (int b = 1; b <= core::kBodyCount; ++b) {
        s.NatalLon(b) = 7.5 + 21 * b;
        s.SecondLon(b) = 3 + 19 * b;
    }
    core::ChartState before = s;
    for (const Style& style : Styles()) {
        SCOPED_TRACE(style.name);
        pic_.ClearRecording();
        charts::DrawInfoBlock(pic_, QString(), QString());
        charts::DrawGrid(pic_, style.layout);
        charts::PlaceBodies(pic_, style.layout, BodyPass {});
        charts::PlaceBodies(
            pic_, style.layout, BodyPass { BodySet::Second, platform::Rgb(255, 0, 0) });
        for (int b = 1; b <= core::kBodyCount; ++b) {
            EXPECT_EQ(s.NatalLon(b), before.NatalLon(b));
            EXPECT_EQ(s.SecondLon(b), before.SecondLon(b));
        }
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(s.Cusp(n), cusps[n - 1]);
        // Sun at 28.5 lies past 0 Aries in house 7 (20..50); the red Sun at 22 too.
        const std::vector<DrawOp>& rec = pic_.Recording();
        const TwipPoint sun = style.layout.point[6][0];
        int suns = 0;
        for (const DrawOp& op : rec) {
            if (op.text == QStringLiteral("A") && op.x1 == sun.x && op.y1 == sun.y)
                ++suns;
        }
        EXPECT_EQ(suns, 2);
    }
}

TEST_F(SquareDrawingTest, InformationBlock)
{
    core::ChartState& s = core::Chart();
    s.HouseSysName = "Плацидус";
    s.AyanamsaName = " Айанамса не учитывается";
    s.AyanamsaDeg = 0;
    s.Sun = 125.5;
    s.Moon = 360; // brought into one turn: 0 Aries
    s.Ketu = 359.99;
    s.Mc = 275.25;
    s.Asc = 15;
    const std::vector<DrawOp> rec = Block();
    ASSERT_EQ(rec.size(), 4u + 11 * 3 + 6 * 3);

    struct Expected {
        int x, y;
        QString text, font;
    };
    const QString arialCyr = QStringLiteral("Arial Cyr"), arial = QStringLiteral("Arial");
    const QString glyph = platform::kGlyphFont;
    const std::vector<std::pair<std::size_t, Expected>> checks = {
        { 0, { 50, 50, QStringLiteral("Москва (Натал)"), arialCyr } },
        { 1, { 50, 250, QStringLiteral("5.7.2024"), arialCyr } },
        { 2, { 50, 450, QStringLiteral("Дома: Плацидус"), arialCyr } },
        { 3, { 50, 650, QStringLiteral("Айанамса:  Айанамса не учитывается 0°"), arialCyr } },
        { 4, { 50, 1000, QStringLiteral("A"), glyph } },
        { 5, { 250, 1050, QStringLiteral("05°30'"), arial } },
        { 6, { 750, 1000, QStringLiteral("U"), glyph } },
        { 7, { 50, 1200, QStringLiteral("B"), glyph } },
        { 8, { 250, 1250, QStringLiteral("00°00'"), arial } },
        { 9, { 750, 1200, QStringLiteral("Q"), glyph } },
        { 25, { 50, 2400, QStringLiteral("M"), glyph } }, // Lilith follows Saturn
        { 34, { 50, 3000, QStringLiteral("P"), glyph } },
        { 35, { 250, 3050, QStringLiteral("29°59'"), arial } },
        { 36, { 750, 3000, QStringLiteral("\\"), glyph } },
        { 37, { 50, 3400, QStringLiteral("Mc"), arial } },
        { 38, { 300, 3400, QStringLiteral("05°15'"), arial } },
        { 39, { 800, 3380, QStringLiteral("Z"), glyph } },
        { 46, { 50, 4000, QStringLiteral("As"), arial } },
        { 47, { 300, 4000, QStringLiteral("15°00'"), arial } },
        { 52, { 50, 4400, QStringLiteral("III"), arial } },
    };
    for (const auto& [i, e] : checks) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rec[i].kind, DrawOp::Kind::Print);
        EXPECT_EQ(rec[i].x1, e.x);
        EXPECT_EQ(rec[i].y1, e.y);
        EXPECT_EQ(rec[i].text, e.text);
        EXPECT_EQ(rec[i].fontName, e.font);
        EXPECT_EQ(rec[i].fontSize, 8);
    }
    // No rows for Uranus .. Chiron and Vaksya; the layouts start with the glyph font.
    for (const char* absent : { "H", "I", "J", "K", "L", "}" })
        for (const DrawOp& op : rec)
            EXPECT_NE(op.text, QString::fromLatin1(absent));
    EXPECT_EQ(pic_.FontName(), platform::kGlyphFont);
    EXPECT_EQ(pic_.FontSize(), 8);
}

TEST_F(SquareDrawingTest, AyanamsaDigitsFromPlainDecimalTextInTheLocale)
{
    struct Case {
        double value;
        const char* c;
        const char* russian;
    };
    const Case cases[] = {
        { 23.85412, "23.854", "23,854" },
        { 0, "0", "0" },
        { 24.1, "24.1", "24,1" },
        { 0.00001, "0.0000", "0,0000" }, // never "1E-05"
        { -0.5, "-0.5", "-0,5" },
    };
    const QLocale saved;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        QLocale::setDefault(QLocale::c());
        EXPECT_EQ(charts::AyanamsaDigits(c.value), QString::fromUtf8(c.c));
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        EXPECT_EQ(charts::AyanamsaDigits(c.value), QString::fromUtf8(c.russian));
    }
    QLocale::setDefault(saved);
}

TEST_F(SquareDrawingTest, SecondListBringsItsLongitudesIntoOneTurn)
{
    core::ChartState& s = core::Chart();
    s.SunT = 360;
    s.MoonT = -10;
    pic_.ClearRecording();
    charts::DrawSecondList(pic_, { 8000, 8200, 8700 });
    const std::vector<DrawOp>& rec = pic_.Recording();
    ASSERT_EQ(rec.size(), 33u);
    EXPECT_EQ(rec[1].text, "00°00'");
    EXPECT_EQ(rec[2].text, "Q");
    EXPECT_EQ(rec[4].text, "20°00'");
    EXPECT_EQ(rec[5].text, "\\");
    EXPECT_EQ(std::vector<double>({ rec[3].x1, rec[3].y1, rec[4].x1, rec[4].y1 }),
        std::vector<double>({ 8000, 1200, 8200, 1250 }));
}
