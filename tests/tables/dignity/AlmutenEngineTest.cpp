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

} // namespace
