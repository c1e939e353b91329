#include "common/Fixture.h"
#include "tables/dignity/QStringPrint.h"

#include "core/ChartState.h"
#include "tables/dignity/AlmutenEngine.h"

#include <gtest/gtest.h>

namespace {

using tables::AlmutenMethod;

class AlmutenEngineTest : public VelmarTest { };

TEST_F(AlmutenEngineTest, ThirdsOfAHouse)
{
    struct Case {
        double cusp, next;
        const char* first;
        const char* second;
        const char* third;
    };
    const Case cases[] = {
        { 350, 20, "I", "E", "B" }, // across 0 Aries: the midpoint 365 is 5 degrees
        { 10, 25, "E", "A", "F" }, // one sign: 130 degrees on, then 250
        { 200, 290, "L", "F", "H" }, // Libra; midpoint 245, Sagittarius; 320, Aquarius
    };
    for (const Case& c : cases) {
        const QString first = tables::FirstThird(c.cusp);
        const QString second = tables::SecondThird(c.cusp, c.next, first);
        EXPECT_EQ(first, c.first) << c.cusp;
        EXPECT_EQ(second, c.second) << c.cusp;
        EXPECT_EQ(tables::ThirdThird(c.cusp, second), c.third) << c.cusp;
    }
}

TEST_F(AlmutenEngineTest, TheFirstHouseByEachMethod)
{
    core::ChartState& s = core::Chart();
    for (int n = 1; n <= 12; ++n)
        s.Cusp(n) = 30.0 * (n - 1) + 10;
    struct Case {
        double asc;
        const char* globa;
        const char* modern;
        const char* medieval;
    };
    const Case cases[] = {
        { 357, "E", "E", "E" }, // the last five degrees of Pisces count as Aries
        { 24.9, "E", "E", "E" }, { 25, "D", "D", "D" }, // Taurus
        { 205, "J", "J", "E" }, // Scorpio: Pluto, or Mars of old
    };
    for (const Case& c : cases) {
        s.Asc = c.asc;
        EXPECT_EQ(tables::HouseAlmutens(AlmutenMethod::Globa)[0], c.globa) << c.asc;
        EXPECT_EQ(tables::HouseAlmutens(AlmutenMethod::Modern)[0], c.modern) << c.asc;
        EXPECT_EQ(tables::HouseAlmutens(AlmutenMethod::Medieval)[0], c.medieval) << c.asc;
    }
    // House II after Globa: the midpoint of its cusp (40) and the next (70) is 55, Taurus;
    // by its cusp alone it is also Taurus; house XII from 340 to the Ascendant at 205 + 360:
    // midpoint 92.5, Cancer.
    EXPECT_EQ(tables::HouseAlmutens(AlmutenMethod::Globa)[11], "B");
    EXPECT_EQ(tables::HouseAlmutens(AlmutenMethod::Modern)[11], "I");
}

// Globa takes the angles I, IV, VII and X by their cusps and every other house by the midpoint to
// the next cusp. The cusps stand so that the two ways differ in every house: 27, 29 and 30.5
// degrees, and the same 90, 180 and 270 degrees on (a cusp from 25 degrees of a sign on counts in
// the next sign; a midpoint does not shift).
TEST_F(AlmutenEngineTest, EachMethodTakesEachHouseItsOwnWay)
{
    const double cusps[12] = { 27, 29, 30.5, 117, 119, 120.5, 207, 209, 210.5, 297, 299, 300.5 };
    for (int n = 1; n <= 12; ++n)
        core::Chart().Cusp(n) = cusps[n - 1];
    struct Case {
        AlmutenMethod method;
        const char* houses; // I .. XII
    };
    const Case cases[] = {
        // Angles: Taurus, Leo, Scorpio, Aquarius by the shifted cusp; the midpoints 28, 73.75,
        // 119.75, 163.75, 209.75, 253.75, 299.75 and 343.75 for the others.
        { AlmutenMethod::Globa, "DECABKJLFHGI" }, { AlmutenMethod::Modern, "DDDAAAJJJHHH" },
        { AlmutenMethod::Medieval, "DDDAAAEEEGGG" }, // Scorpio Mars, Aquarius Saturn of old
    };
    for (const Case& c : cases) {
        QString houses;
        for (const QString& glyph : tables::HouseAlmutens(c.method))
            houses += glyph;
        EXPECT_EQ(houses, c.houses) << static_cast<int>(c.method);
    }
}

} // namespace
