#include "core/Aspects.h"
#include "common/Fixture.h"
#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/Stores.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

class AspectsTest : public VelmarTest { };

constexpr std::int32_t kRed = 255, kBlack = 0, kGreen = 65280, kBlue = 16711680, kWhite = 16777215;

TEST_F(AspectsTest, AngularDistance)
{
    struct {
        double a, b;
        float sep;
    } cases[] = { { 10, 350, 20 }, { 350, 10, 20 }, { 0, 180, 180 }, { 123.4, 123.4, 0 },
        { 0, 360, 0 }, { -30, 400, 70 }, { 90, 269.5, 179.5 } };
    for (const auto& c : cases) {
        AngDist(c.a, c.b);
        EXPECT_EQ(Chart().AngSep, c.sep) << c.a << " → " << c.b;
    }
}

// The pure separation gives what AngDist stores, to the last bit and in the pair's order, and
// leaves the chart state's AngSep alone.
TEST_F(AspectsTest, AngularSeparationIsAngDistWithoutTheChartState)
{
    const std::pair<double, double> pairs[]
        = { { 10, 350 }, { 0, 180 }, { -30, 400 }, { 0, 10.1 }, { 10.1, 0 }, { 0, 125.000001 } };
    for (const auto& [a, b] : pairs) {
        AngDist(a, b);
        const float stored = Chart().AngSep;
        Chart().AngSep = -1;
        EXPECT_EQ(AngularSeparation(a, b), stored) << a << " → " << b;
        EXPECT_EQ(Chart().AngSep, -1) << a << " → " << b;
    }
}

TEST_F(AspectsTest, AngularDistanceRoundsBeforeTheFold)
{
    AngDist(0, 10.1);
    const float forward = Chart().AngSep;
    AngDist(10.1, 0);
    const float backward = Chart().AngSep;
    EXPECT_NEAR(forward, 10.1000004, 1e-7);
    EXPECT_NEAR(backward, 10.100006, 1e-6);
    EXPECT_NE(forward, backward);
    // 125.000001 is 125 in 32 bits, inside the trine's window of 5°.
    AngDist(0, 125.000001);
    EXPECT_EQ(Chart().AngSep, 125.0f);
    AspectInOrb(Chart().AngSep);
    EXPECT_EQ(Chart().AspGlyph, "  2");
}

// The windows of the orbs at start, in test order: every bound is included, and where two
// windows touch the smaller angle wins.
TEST_F(AspectsTest, OrbWindowsOfTheStartOrbs)
{
    DesignStores().colors = { kRed, kBlack, kGreen, kBlue }; // the swatches' design colours
    struct {
        double lower, upper;
        const char* glyph;
        std::int32_t color;
    } rows[] = {
        { 0, 7, "  0", kRed },
        { 18.5, 21.5, "   @", kBlue },
        { 28, 32, "  8", kRed },
        { 34.5, 37.5, "  ?", kGreen },
        { 37.5, 42.5, "  9", kBlue },
        { 42.5, 47.5, "  5", kBlack },
        { 57, 63, "  4", kRed },
        { 69.5, 74.5, "  :", kGreen },
        { 78, 82, "  >", kBlue },
        { 85, 95, "  3", kBlack },
        { 98, 102, "  <", kBlue },
        { 106, 110, "  ;", kGreen },
        { 115, 125, "  2", kRed },
        { 132.5, 137.5, "  7", kBlack },
        { 142, 146, "  =", kGreen },
        { 147, 153, "  6", kRed },
        { 174, 180, "  1", kBlack },
    };
    for (const auto& r : rows) {
        for (double sep : { r.lower, (r.lower + r.upper) / 2, r.upper }) {
            AspectInOrb(sep);
            // 37.5 belongs to 36°, 42.5 to 40°.
            if ((sep == 37.5 && r.lower == 37.5) || (sep == 42.5 && r.lower == 42.5))
                continue;
            EXPECT_EQ(Chart().AspGlyph, r.glyph) << sep;
            EXPECT_EQ(Chart().AspColor, r.color) << sep;
        }
    }
    for (double sep : { 7.25, 18.49, 32.01, 47.51, 125.0001, 153.2, 173.99, 180.5, -0.1 }) {
        Chart().AspColor = 1;
        AspectInOrb(sep);
        EXPECT_EQ(Chart().AspGlyph, "") << sep;
        EXPECT_EQ(Chart().AspColor, kWhite) << sep;
    }
    AspectInOrb(37.5);
    EXPECT_EQ(Chart().AspGlyph, "  ?");
    AspectInOrb(42.5);
    EXPECT_EQ(Chart().AspGlyph, "  9");
}

TEST_F(AspectsTest, OrbTestReadsTheStoresAtEveryCall)
{
    DefaultStores& st = DesignStores();
    st.colors = { 11, 22, 33, 44 };
    AspectInOrb(90);
    EXPECT_EQ(Chart().AspColor, 22);
    st.colors[1] = 99;
    AspectInOrb(90);
    EXPECT_EQ(Chart().AspColor, 99);

    st.orbs[3] = "30"; // 150°: its window now reaches 180 and comes first
    AspectInOrb(180);
    EXPECT_EQ(Chart().AspGlyph, "  6");
    st.orbs[3] = std::string("3");

    st.orbs[1] = ""; // 120°: an empty orb leaves the exact angle only
    AspectInOrb(120);
    EXPECT_EQ(Chart().AspGlyph, "  2");
    AspectInOrb(120.01);
    EXPECT_EQ(Chart().AspGlyph, "");

    st.orbs[8] = " 7,5"; // 90°: the comma ends the number, orb 7
    AspectInOrb(97);
    EXPECT_EQ(Chart().AspGlyph, "  3");
    AspectInOrb(97.1);
    EXPECT_EQ(Chart().AspGlyph, "");

    st.orbs[0] = "-1"; // a negative orb empties the window
    AspectInOrb(0);
    EXPECT_EQ(Chart().AspGlyph, "");
}

TEST_F(AspectsTest, OrbTooLargeForANumberIsACalcErrorWhenReached)
{
    DesignStores().orbs[9] = "1e999"; // 180°, the last row
    AspectInOrb(90); // found before the 180° row is reached
    EXPECT_EQ(Chart().AspGlyph, "  3");
    EXPECT_THROW(AspectInOrb(170), CalcError);
}

TEST_F(AspectsTest, ExactTest)
{
    struct {
        double sep;
        const char* glyph;
        std::int32_t color;
    } cases[] = { { 0.5, "  0", kRed }, { 0, "  0", kRed }, { 19.5, "   @", kBlue },
        { 179.5, "  1", kBlack }, { 180, "  1", kBlack }, { 72.3, "  :", kGreen },
        { 120.5, "  2", kRed } };
    for (const auto& c : cases) {
        AspectExact(c.sep);
        EXPECT_EQ(Chart().AspGlyph, c.glyph) << c.sep;
        EXPECT_EQ(Chart().AspColor, c.color) << c.sep;
    }
    // The exact test ignores the orb store and the settings' colours.
    DesignStores().colors = { 1, 2, 3, 4 };
    DesignStores().orbs[0] = "";
    AspectExact(0.4);
    EXPECT_EQ(Chart().AspColor, kRed);

    AspectExact(19.5);
    for (double sep : { 0.51, 100.6, 179.49, 181.0 }) {
        AspectExact(sep);
        EXPECT_EQ(Chart().AspGlyph, "") << sep;
        EXPECT_EQ(Chart().AspColor, kBlue) << sep; // left from the last find
    }
}

} // namespace
