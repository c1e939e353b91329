#include "tables/aspects/Comparison.h"

#include "common/Fixture.h"

#include "core/ChartState.h"
#include "core/Stores.h"

#include <gtest/gtest.h>

namespace {

using namespace tables;

class ComparisonTest : public VelmarTest {
protected:
    // A row whose four columns hold these longitudes.
    static CompareRow RowOf(std::array<double, kCompareBodies> lon, const char* name = "")
    {
        CompareRow row;
        row.fields.name = QString::fromUtf8(name);
        for (std::size_t k = 0; k < lon.size(); ++k)
            row.longitudes[k] = QString::number(lon[k], 'g', 15);
        return row;
    }
};

TEST_F(ComparisonTest, CurrentRowStoresTheWindowsBodies)
{
    core::ChartState& s = core::Chart();
    s.Sun = 10.5;
    s.Moon = 20;
    s.Mercury = 30;
    s.Venus = 40;
    s.Mars = 0.25;
    s.Jupiter = 60;
    s.Uran = 70;
    shell::ChartFields fields;
    fields.name = QStringLiteral("Анна");
    Comparison kama(KamaDescription());
    CompareRow row = kama.CurrentRow(fields, QStringLiteral("/a/b.vlm"));
    EXPECT_EQ(row.fields.name, "Анна");
    EXPECT_EQ(row.path, "/a/b.vlm");
    EXPECT_EQ(row.longitudes, (std::array<QString, 4> { " 10.5", " 20", " 40", " .25" }));
    Comparison artha(ArthaDescription());
    row = artha.CurrentRow(fields, {});
    EXPECT_EQ(row.longitudes, (std::array<QString, 4> { " 10.5", " 30", " 60", " 70" }));
}

TEST_F(ComparisonTest, MarksTakeTheFixedFamilyColours)
{
    // The settings' class colours are all black here; the marks keep their own.
    struct Case {
        double listedSun; // reference Sun at 100
        const char* glyph;
        platform::Color color;
    } cases[] = {
        { 100, "  0", platform::Rgb(255, 0, 0) },
        { 120, "   @", platform::Rgb(0, 0, 255) },
        { 136, "  ?", platform::Rgb(0, 255, 0) },
        { 190, "  3", platform::Rgb(0, 0, 0) },
    };
    for (const Case& c : cases) {
        Comparison list(KamaDescription());
        list.SetReference(RowOf({ 100, 0, 0, 0 }));
        list.Add(RowOf({ c.listedSun, 0, 0, 0 }));
        list.Compare(0);
        const CompareMark& mark = list.Row(1).marks[0];
        EXPECT_TRUE(mark.shown) << c.glyph;
        EXPECT_EQ(mark.glyph, c.glyph);
        EXPECT_EQ(mark.color, c.color) << c.glyph;
        EXPECT_FALSE(list.Row(1).marks[1].shown) << "only the chosen pair";
        EXPECT_FALSE(list.Row(0).marks[0].shown) << "the reference is never marked";
    }
}

TEST_F(ComparisonTest, AnOutOfOrbComparisonKeepsTheOldMark)
{
    Comparison list(KamaDescription());
    list.SetReference(RowOf({ 100, 0, 0, 0 }));
    list.Add(RowOf({ 109, 0, 0, 0 }));
    core::DesignStores().orbs[0] = "10";
    list.Compare(0);
    ASSERT_EQ(list.Row(1).marks[0].glyph, "  0");
    core::DesignStores().orbs[0] = "7";
    EXPECT_EQ(list.MarkPair(1, 0), "");
    EXPECT_TRUE(list.Row(1).marks[0].shown);
    EXPECT_EQ(list.Row(1).marks[0].glyph, "  0");
}

TEST_F(ComparisonTest, AutoCompareMarksEveryPairOfEveryRow)
{
    // Reference Sun 0, Moon 90, Venus 180, Mars 270; the rows' bodies chosen so each pair
    // makes another aspect.
    Comparison list(KamaDescription());
    list.SetReference(RowOf({ 0, 90, 180, 270 }));
    list.Add(RowOf({ 60, 90, 300, 330 }));
    list.Add(RowOf({ 0, 30, 0, 45 }));
    list.AutoCompare();
    const char* expected[2][kComparePairs] = {
        { "  4", "  3", "  8", "  6", "  8" }, // Sun-Sun 60, Sun-Moon 90, Moon-Sun 30, ...
        { "  0", "  8", "  3", "  7", "  3" },
    };
    for (int i = 1; i <= 2; ++i)
        for (int p = 0; p < kComparePairs; ++p)
            EXPECT_EQ(list.Row(i).marks[p].glyph, expected[i - 1][p]) << i << " " << p;
}

TEST_F(ComparisonTest, ArthaPairsReadTheirOwnColumns)
{
    // Columns: Sun, Mercury, Jupiter, Uranus. Pairs: Sun-Sun, Sun-Mercury, Mercury-Mercury,
    // Sun-Jupiter, Sun-Uranus.
    Comparison list(ArthaDescription());
    list.SetReference(RowOf({ 0, 180, 0, 0 }));
    list.Add(RowOf({ 120, 90, 300, 180 }));
    list.AutoCompare();
    const char* expected[kComparePairs] = { "  2", "  3", "  3", "  4", "  1" };
    for (int p = 0; p < kComparePairs; ++p)
        EXPECT_EQ(list.Row(1).marks[p].glyph, expected[p]) << p;
    EXPECT_STREQ(ArthaDescription().pairs[2].caption, "C C");
}

// Rows follow at the name cell's height; the list area grows once a row's top passes its
// height less 2 cm: row 5 stands at 2.399 cm (limit 2.480), row 6 at 2.752 cm.
TEST_F(ComparisonTest, ListGrowsFromTheSixthRowAndClearKeepsItsHeight)
{
    Comparison list(KamaDescription());
    list.SetReference(RowOf({ 0, 0, 0, 0 }));
    for (int i = 1; i <= 5; ++i)
        list.Add(RowOf({ 0, 0, 0, 0 }));
    EXPECT_NEAR(list.RowTop(1), 0.635 + 0.3528, 1e-3);
    EXPECT_NEAR(list.RowTop(5), 2.399, 1e-3);
    EXPECT_DOUBLE_EQ(list.ListHeight(), kListDesignHeight);
    list.Add(RowOf({ 0, 0, 0, 0 }));
    EXPECT_NEAR(list.RowTop(6), 2.752, 1e-3);
    EXPECT_DOUBLE_EQ(list.ListHeight(), kListDesignHeight + kRowHeight);
    list.Add(RowOf({ 0, 0, 0, 0 }));
    EXPECT_DOUBLE_EQ(list.ListHeight(), kListDesignHeight + 2 * kRowHeight);

    const double grown = list.ListHeight();
    list.Clear();
    EXPECT_EQ(list.Count(), 1);
    EXPECT_DOUBLE_EQ(list.ListHeight(), grown);
    list.Add(RowOf({ 0, 0, 0, 0 }));
    EXPECT_DOUBLE_EQ(list.RowTop(1), kFirstRowTop + kRowHeight);
}

TEST_F(ComparisonTest, ScrollRangeReachesTheLastRow)
{
    Comparison list(KamaDescription());
    list.SetReference(RowOf({ 0, 0, 0, 0 }));
    EXPECT_EQ(list.ScrollMax(), kDesignScrollMax);
    for (int i = 0; i < 400; ++i)
        list.Add(RowOf({ 0, 0, 0, 0 }));
    // At the maximum the list area's top stands at 1 - max cm, above the last row's bottom.
    const double lastBottom = list.RowTop(list.Count() - 1) + kRowHeight;
    EXPECT_GT(list.ScrollMax(), kDesignScrollMax);
    EXPECT_LE(1 - list.ScrollMax() + lastBottom, 0);
}

} // namespace
