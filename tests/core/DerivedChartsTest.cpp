#include "core/DerivedCharts.h"
#include "core/ChartState.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

using namespace core;

namespace {

class DerivedChartsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetChart(); }
};

std::array<double, 12> Cusps()
{
    std::array<double, 12> c {};
    for (int k = 1; k <= 12; ++k)
        c[static_cast<std::size_t>(k - 1)] = Chart().Cusp(k);
    return c;
}

void ExpectEqualHousesFrom(double first, double mc)
{
    const auto c = Cusps();
    for (int k = 1; k <= 12; ++k)
        EXPECT_NEAR(
            c[static_cast<std::size_t>(k - 1)], std::fmod(first + 30.0 * (k - 1), 360.0), 1e-9)
            << "cusp " << k;
    EXPECT_NEAR(Chart().Mc, mc, 1e-9);
}

} // namespace

TEST_F(DerivedChartsTest, MovedSetIsTheNatalSetPlusTheArcInOneTurn)
{
    ChartState& s = Chart();
    for (int body = 1; body <= kBodyCount; ++body)
        s.NatalLon(body) = 20.0 * body + 0.25;
    s.Sun = 350;

    s.ProgArc = 0;
    MoveNatalByArc();
    for (int body = 1; body <= kBodyCount; ++body)
        EXPECT_EQ(s.SecondLon(body), s.NatalLon(body)) << body;

    s.ProgArc = 15;
    s.NatalAyanamsaDeg = 23.5;
    MoveNatalByArc();
    EXPECT_DOUBLE_EQ(s.SunT, 5);
    // The moved set keeps the natal set's ayanamsa.
    EXPECT_EQ(s.SecondAyanamsaDeg, 23.5);

    // Forty years of profection: 1200 degrees, 120 on from the natal places.
    s.ProgArc = 1200;
    MoveNatalByArc();
    for (int body = 1; body <= kBodyCount; ++body) {
        EXPECT_NEAR(s.SecondLon(body), std::fmod(s.NatalLon(body) + 120, 360.0), 1e-9) << body;
        EXPECT_LT(s.SecondLon(body), 360) << body;
    }
}

TEST_F(DerivedChartsTest, HarmonicTextRangeAndRounding)
{
    struct Case {
        const char* text;
        bool accepted;
        int n; // when accepted
    };
    const Case cases[] = {
        { "9", true, 9 }, { "2", true, 2 }, { "60", true, 60 }, { "60.4", false, 0 },
        { "59.6", true, 60 }, { "2.5", true, 2 }, { "3.5", true, 4 }, { "12abc", true, 12 },
        { "1", false, 0 }, { "1.99", false, 0 }, { "-5", false, 0 }, { "", false, 0 },
        { "abc", false, 0 }, { "1e999", false, 0 }, // beyond a double: out of range, not a failure
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HarmonicTextInRange(c.text), c.accepted) << '"' << c.text << '"';
        if (c.accepted) {
            EXPECT_EQ(HarmonicNumber(c.text), c.n) << '"' << c.text << '"';
        }
    }
}

TEST_F(DerivedChartsTest, HarmonicChartMultipliesBodiesAndAscendantKetuOppositeRahu)
{
    ChartState& s = Chart();
    s.Sun = 200;
    s.Moon = 130;
    s.Rahu = 100.5;
    s.Ketu = 280.5;
    s.Asc = 100;
    s.MoonLat = 4.5;
    s.SunT = 77;
    HarmonicChart(2);
    EXPECT_DOUBLE_EQ(s.Sun, 40);
    EXPECT_DOUBLE_EQ(s.Moon, 260);
    EXPECT_DOUBLE_EQ(s.Rahu, 201);
    // Not twice Ketu, which would stand on the harmonic Rahu.
    EXPECT_DOUBLE_EQ(s.Ketu, 21);
    ExpectEqualHousesFrom(200, 110);
    // Latitudes and the second set stay.
    EXPECT_EQ(s.MoonLat, 4.5);
    EXPECT_EQ(s.SunT, 77);

    ResetChart();
    s.Moon = 130;
    HarmonicChart(3);
    EXPECT_DOUBLE_EQ(s.Moon, 30);

    ResetChart();
    s.Asc = 100;
    HarmonicChart(4);
    ExpectEqualHousesFrom(40, 310);
}

TEST_F(DerivedChartsTest, ThematicHousesStartAtTheChosenBody)
{
    ChartState& s = Chart();
    s.Venus = 75;
    s.Sun = 10;
    s.Vaksya = 123.5;

    ThematicChart(s.NatalLon(BodyOfGlyph("D")));
    ExpectEqualHousesFrom(75, 345);

    ThematicChart(s.NatalLon(BodyOfGlyph("A")));
    EXPECT_DOUBLE_EQ(s.Mc, 280);
    EXPECT_DOUBLE_EQ(s.Xii, 340);

    EXPECT_EQ(BodyOfGlyph("}"), 17);
    for (const char* unknown : { "", "Q", "AA", "a" })
        EXPECT_EQ(BodyOfGlyph(unknown), 0) << '"' << unknown << '"';
    ThematicChart(0);
    ExpectEqualHousesFrom(0, 270);
    // The bodies keep their places.
    EXPECT_EQ(s.Venus, 75);
}
