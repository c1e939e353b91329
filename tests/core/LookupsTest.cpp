#include "core/Lookups.h"
#include "common/Fixture.h"
#include "core/CalcError.h"
#include "core/ChartState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace core;

namespace {

class LookupsTest : public VelmarTest { };

TEST_F(LookupsTest, SplitLonTruncatesMinutesAndSeconds)
{
    struct {
        double lon;
        int sign, deg, min, sec;
        const char* glyph;
    } cases[] = {
        { 123.5125, 5, 3, 30, 45, "U" },
        { 359.9999, 12, 29, 59, 59, "\\" },
        { 0, 1, 0, 0, 0, "Q" },
        { 30, 2, 0, 0, 0, "R" },
        { 329.99, 11, 29, 59, 24, "{" },
    };
    for (const auto& c : cases) {
        SplitLon(c.lon);
        const ChartState& s = Chart();
        EXPECT_EQ(s.SignNo, c.sign) << c.lon;
        EXPECT_EQ(s.DegInSign, c.deg) << c.lon;
        EXPECT_EQ(s.Minutes, c.min) << c.lon;
        EXPECT_EQ(s.Seconds, c.sec) << c.lon;
        EXPECT_EQ(s.SignGlyph, c.glyph) << c.lon;
    }
}

TEST_F(LookupsTest, SplitLonOutsideOneTurnKeepsTheGlyph)
{
    SplitLon(45);
    SplitLon(-1);
    EXPECT_EQ(Chart().SignNo, 0);
    EXPECT_EQ(Chart().SignGlyph, "R");
    SplitLon(400);
    EXPECT_EQ(Chart().SignNo, 14);
    EXPECT_EQ(Chart().SignGlyph, "R");
    EXPECT_THROW(SplitLon(std::nan("")), CalcError);
}

TEST_F(LookupsTest, HouseOfPointAcrossZeroAries)
{
    const double cusps[12] = { 350, 20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320 };
    for (int n = 1; n <= 12; ++n)
        Chart().Cusp(n) = cusps[n - 1];
    struct {
        double lon;
        int house;
    } cases[] = { { 355, 1 }, { 10, 1 }, { 350, 1 }, { 0, 1 }, { 20, 2 }, { 19.999, 1 }, { 175, 7 },
        { 320, 12 }, { 349.999, 12 }, { 110, 5 } };
    for (const auto& c : cases) {
        HouseOfPoint(c.lon);
        EXPECT_EQ(Chart().HouseNo, c.house) << c.lon;
    }
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(Chart().Cusp(n), cusps[n - 1]);
}

TEST_F(LookupsTest, HouseOfPointWithCuspsThatDoNotIncrease)
{
    // All cusps on one point (a chart not computed yet): no interval holds anything.
    HouseOfPoint(123);
    EXPECT_EQ(Chart().HouseNo, 12);
}

TEST_F(LookupsTest, RulerTables)
{
    for (int body = 1; body <= kBodyCount; ++body)
        Chart().NatalLon(body) = body + 0.25;
    // Sign glyph letters of the rulers, Aries first; the body index is found by its glyph.
    const std::string modern = "EDCBAKLJFGHI";
    const std::string classic = "EDCBACDEFGGF";
    const std::string bodyGlyphs = "ABCDEFGHIJKL";
    for (int sign = 1; sign <= 12; ++sign) {
        const double cusp = 30.0 * (sign - 1) + 10;
        const std::size_t i = static_cast<std::size_t>(sign - 1);
        RulerModern(cusp);
        EXPECT_EQ(Chart().RulerGlyph, std::string(1, modern[i])) << "sign " << sign;
        EXPECT_EQ(Chart().RulerLon, static_cast<double>(bodyGlyphs.find(modern[i]) + 1) + 0.25)
            << "sign " << sign;
        RulerClassic(cusp);
        EXPECT_EQ(Chart().RulerGlyph, std::string(1, classic[i])) << "sign " << sign;
        EXPECT_EQ(Chart().RulerLon, static_cast<double>(bodyGlyphs.find(classic[i]) + 1) + 0.25)
            << "sign " << sign;
    }
}

TEST_F(LookupsTest, RulersShiftFiveDegreesExceptAtMidpoints)
{
    struct {
        void (*lookup)(double);
        double lon;
        const char* glyph;
        int sign;
    } cases[] = {
        { RulerModern, 27, "D", 2 }, // 32°: Taurus
        { RulerModern, 24.9, "E", 1 }, // 29.9°: still Aries
        { RulerModern, 357, "E", 1 }, // 2°: Aries
        { RulerClassic, 200, "D", 7 }, // 205°: Libra
        { RulerClassic, 175, "D", 7 }, // 180°: Libra
    };
    for (const auto& c : cases) {
        c.lookup(c.lon);
        EXPECT_EQ(Chart().RulerGlyph, c.glyph) << c.lon;
        EXPECT_EQ(Chart().SignNo, c.sign) << c.lon;
    }
    RulerOfMidpoint(350, 20); // 5°, no shift
    EXPECT_EQ(Chart().RulerGlyph, "E");
    RulerOfMidpoint(20, 54); // 37°: Taurus
    EXPECT_EQ(Chart().RulerGlyph, "D");
    RulerOfMidpoint(200, 254); // 227°: Scorpio, modern ruler Pluto
    EXPECT_EQ(Chart().RulerGlyph, "J");
}

TEST_F(LookupsTest, LunarMansions)
{
    struct {
        double lon;
        int no;
        double percent;
        const char* name;
    } cases[] = {
        { 0, 1, 0, "Ашвини" },
        { 13.333, 2, 0, "Бхарани" },
        { 100, 8, 50.0188, "Пушья" },
        { 346.658, 27, 0, "Ревати" },
        { 359.995, 27, 100.03, "Ревати" },
    };
    for (const auto& c : cases) {
        CalcNaksatra(c.lon);
        EXPECT_EQ(Chart().NakshatraNo, c.no) << c.lon;
        EXPECT_NEAR(Chart().NakshatraPercent, c.percent, 5e-5) << c.lon;
        EXPECT_EQ(Chart().NakshatraName, c.name) << c.lon;
    }
    EXPECT_THROW(CalcNaksatra(-0.5), CalcError);
}

TEST_F(LookupsTest, EquatorialCoordinates)
{
    struct {
        double eps, lon, lat, ra, decl;
    } cases[] = {
        { 23.44, 90, 0, 90, 23.44 },
        { 23.44, 200, 0, 198.4659, -7.8194 },
        { 23.44, 0, 5, 358.0068, 4.5865 },
    };
    for (const auto& c : cases) {
        EclToEqu(c.eps, c.lon, c.lat);
        EXPECT_NEAR(Chart().RA, c.ra, 5e-5) << c.lon;
        EXPECT_NEAR(Chart().Decl, c.decl, 5e-5) << c.lon;
        const Equatorial e = EclipticToEquatorial(c.eps, c.lon, c.lat);
        EXPECT_EQ(e.ra, Chart().RA);
        EXPECT_EQ(e.decl, Chart().Decl);
    }
}

TEST_F(LookupsTest, StarPrecession)
{
    EXPECT_NEAR(PrecessStar(100, 1), 101.388888888889, 1e-12);
    EXPECT_NEAR(PrecessStar(359.5, 1), 0.888888888889, 1e-12);
}

} // namespace
