/*
 * Tests of the aspect grid fillers and cell texts. Each test sets bodies in the shared
 * `core::Chart()`, and sometimes the stored orbs or the default locale, then fills a fresh grid
 * and reads cells by row-major index. In the natal grid, separations sit above the diagonal and
 * glyphs below it. Second-chart and cusp cells are texts with a leading space.
 */
#include "tables/aspects/GridCells.h"

#include "common/Fixture.h"

#include "core/ChartState.h"
#include "core/Stores.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using namespace tables;

class GridCellsTest : public VelmarTest {
protected:
    void TearDown() override
    {
        // One test switches the default locale to Russian; restoring C here keeps later tests from
        // formatting with a decimal comma.
        QLocale::setDefault(QLocale::c());
        VelmarTest::TearDown();
    }
    // Row-major index: row r starts at r * kGridBodies, so Cell(0, 1) is the cell just right of
    // the first diagonal cell.
    static int Cell(int r, int c) { return r * kGridBodies + c; }
};

// Sun and Moon a given distance apart; the upper cell shows the separation, the lower cell the
// glyph of the rounded number in the chosen test.
TEST_F(GridCellsTest, NatalGridRoundsThenClassifies)
{
    // With the Sun at 10, 17.04 and 17.05 differ only after rounding. The separation 7.04 shows
    // "7.0" and has a glyph, while 7.05 shows "7.1" and has none. Exact mode splits the same way
    // at 119.6 and 119.4.
    struct Case {
        double moon; // Sun at 10
        AspectMode mode;
        const char* upper;
        const char* lower;
    } cases[] = {
        { 17.04, AspectMode::Orb, "7.0", "  0" },
        { 17.05, AspectMode::Orb, "7.1", "" },
        { 129.6, AspectMode::Exact, "119.6", "  2" },
        { 129.4, AspectMode::Exact, "119.4", "" },
        { 10.0, AspectMode::Exact, "0.0", "  0" },
    };
    for (const Case& c : cases) {
        // The chart is shared state, so each case writes both bodies again before filling.
        core::Chart().Sun = 10;
        core::Chart().Moon = c.moon;
        NatalGrid grid;
        FillNatalAspects(c.mode, grid);
        EXPECT_EQ(grid.cells[Cell(0, 1)], c.upper) << c.moon;
        EXPECT_EQ(grid.cells[Cell(1, 0)], c.lower) << c.moon;
    }
}

// With a decimal comma the text reads back as another number ("7,1" as 7); the glyph must
// come from the rounded number itself.
TEST_F(GridCellsTest, NatalGlyphDoesNotReadTheLocaleText)
{
    // This locale writes "7,1"; read back as a number that text would be 7 and would wrongly get a
    // glyph.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    core::Chart().Sun = 10;
    core::Chart().Moon = 17.05;
    NatalGrid grid;
    FillNatalAspects(AspectMode::Orb, grid);
    EXPECT_EQ(grid.cells[Cell(0, 1)], "7,1");
    EXPECT_EQ(grid.cells[Cell(1, 0)], "");
}

TEST_F(GridCellsTest, NatalGridRahuKetuAndDiagonal)
{
    // Rahu and Ketu are 180 apart, so their cell holds "180.0" with glyph "  1" mirrored below.
    // The diagonal stays empty in both modes.
    core::Chart().Rahu = 100;
    core::Chart().Ketu = 280;
    for (AspectMode mode : { AspectMode::Orb, AspectMode::Exact }) {
        NatalGrid grid;
        FillNatalAspects(mode, grid);
        EXPECT_EQ(grid.cells[Cell(14, 15)], "180.0");
        EXPECT_EQ(grid.cells[Cell(15, 14)], "  1");
        for (int k = 0; k < kGridBodies; ++k)
            EXPECT_TRUE(grid.cells[Cell(k, k)].isEmpty()) << k;
    }
}

TEST_F(GridCellsTest, NewOrbsChangeTheGlyphsOnly)
{
    core::Chart().Sun = 10;
    core::Chart().Moon = 17.05;
    NatalGrid before;
    FillNatalAspects(AspectMode::Orb, before);
    // Changing the first stored orb leaves the separation text alone but gives 7.1 a glyph.
    core::DesignStores().orbs[0] = "8";
    NatalGrid after;
    FillNatalAspects(AspectMode::Orb, after);
    EXPECT_EQ(after.cells[Cell(0, 1)], before.cells[Cell(0, 1)]);
    EXPECT_EQ(before.cells[Cell(1, 0)], "");
    EXPECT_EQ(after.cells[Cell(1, 0)], "  0");
}

TEST_F(GridCellsTest, NatalPositionsAndRowLabels)
{
    core::Chart().Sun = 0;
    // 35.1191666 is 30 + 5 + 7/60 + 9/3600, so it falls in the second sign at 05°07'09''.
    core::Chart().Moon = 35.1191666666667; // 5°07'09'' Taurus
    core::Chart().Vaksya = 359.99;
    NatalGrid grid;
    FillNatalPositions(grid);
    EXPECT_EQ(grid.sign[0], "Q");
    EXPECT_EQ(grid.degree[0], "00°00'00''");
    EXPECT_EQ(grid.sign[1], "R");
    EXPECT_EQ(grid.degree[1], "05°07'09''");
    EXPECT_EQ(grid.sign[16], "\\");

    // The labels run on from 17, except that row 10 takes 33.
    const int expected[kGridBodies]
        = { 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 33, 27, 28, 29, 30, 31, 32 };
    for (int r = 0; r < kGridBodies; ++r)
        EXPECT_EQ(NatalRowLabel(r), expected[r]) << r;
}

TEST_F(GridCellsTest, SecondCellTexts)
{
    // The cases fix the dropped leading zero, the exponent form for tiny values, and the digits
    // kept: 123.456789 shows 123.45 and 7.123456 shows 7.1234, neither rounded up.
    struct Case {
        float separation;
        const char* text;
    } cases[] = {
        { 0.25f, " .25" },
        { 0.0f, " 0" },
        { 123.456789f, " 123.45" },
        { 7.123456f, " 7.1234" },
        { 180.0f, " 180" },
        { 1.234567e-05f, " 1.234567E-05" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecondCellText(c.separation), c.text) << c.separation;
}

TEST_F(GridCellsTest, SecondGridPairsSecondRowsWithNatalColumns)
{
    // Second rows take transit positions against natal columns. RahuT 50 is 40 from Rahu 10 and
    // 140 from Ketu 190; SunT 200 against Sun 200 gives 0.
    core::ChartState& s = core::Chart();
    s.Rahu = 10;
    s.Ketu = 190;
    s.RahuT = 50;
    s.SunT = 200;
    s.Sun = 200;
    SecondGrid grid;
    FillSecondGrid(grid);
    EXPECT_EQ(grid.cells[Cell(14, 14)], " 40");
    EXPECT_EQ(grid.cells[Cell(14, 15)], " 140");
    EXPECT_EQ(grid.cells[Cell(0, 0)], " 0");
    EXPECT_EQ(grid.separations[Cell(14, 15)], 140.0f);
    EXPECT_EQ(AspectGlyph(AspectMode::Exact, grid.separations[Cell(0, 0)]), "  0");
}

TEST_F(GridCellsTest, CuspCellsReadTheFieldTexts)
{
    // A body text that reads as no number counts as 0, so the cell shows the cusp alone. Here
    // 223.456789 - 100 gives " 123.4568".
    struct Case {
        const char* body;
        const char* cusp;
        const char* text;
    } cases[] = {
        { " 100", " 100", " 0" },
        { " 223.456789", " 100", " 123.4568" },
        { " 100.25", " 100", " .25" },
        { "", " 180", " 180" },
        { "1e400", " 90", " 90" }, // too large for a number: no number
        { "abc", " 10", " 10" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CuspCellText(QString::fromUtf8(c.body), QString::fromUtf8(c.cusp)), c.text)
            << c.body << " / " << c.cusp;
    // An empty field reads as 0, which gets the Orb glyph "  0".
    EXPECT_EQ(AspectGlyph(AspectMode::Orb, FieldNumber(QString())), "  0");
    EXPECT_EQ(FieldNumber(QStringLiteral("1e400")), 0);
}

TEST_F(GridCellsTest, CuspRowsTakeTheNatalSet)
{
    core::ChartState& s = core::Chart();
    s.Sun = 10.5;
    // The transit Sun is set so the test shows that the cusp row reads the natal Sun, 10.5.
    // Columns 0, 3 and 5 read Asc, Mc and Xii.
    s.SunT = 50; // a transit computed earlier
    s.Asc = 100;
    s.Mc = 10;
    s.Xii = 80;
    EXPECT_EQ(CuspRowBodyText(0), " 10.5");
    EXPECT_EQ(CuspColumnText(0), " 100");
    EXPECT_EQ(CuspColumnText(3), " 10");
    EXPECT_EQ(CuspColumnText(5), " 80");
}

} // namespace
