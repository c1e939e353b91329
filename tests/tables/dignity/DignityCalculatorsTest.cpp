#include "common/Fixture.h"
#include "tables/dignity/QStringPrint.h"

#include "core/ChartState.h"
#include "shell/DignityPort.h"
#include "tables/dignity/DignityCalculators.h"

#include <gtest/gtest.h>

namespace {

class DignityCalculatorsTest : public VelmarTest { };

TEST_F(DignityCalculatorsTest, EachCallComputesAfreshFromTheChartState)
{
    shell::InstallDignityPort({ tables::StatusFiguresOfChart, tables::StandardAfeticsOfChart });
    core::ChartState& s = core::Chart();
    for (int n = 1; n <= 12; ++n)
        s.Cusp(n) = 30.0 * (n - 1) + 15; // every planet at 0 degrees stands in house 12

    // Every planet at 0 degrees Aries: all of them in Brahma, Fire, cardinal, quadrant 1, lower
    // and eastern by sign.
    const shell::StatusFigures bySign = shell::CalculateStatus(shell::StatusBasis::Sign);
    EXPECT_EQ(bySign.totals[0], "17.5"); // Brahma: 4 Yang x 2 + 5 Yin x 1 + 3 Den x 1.5
    EXPECT_EQ(bySign.totals[1], "0");
    EXPECT_EQ(bySign.verdicts[0], QString::fromUtf8("Ян"));
    EXPECT_EQ(bySign.karmic[4], "15"); // Mars: domicile, element, cross, zone, dominances
    EXPECT_EQ(bySign.karmicValue[4], 15);

    // By house the same planets stand in house 12: Shiva, Water, mutable, quadrant 4.
    const shell::StatusFigures byHouse = shell::CalculateStatus(shell::StatusBasis::House);
    EXPECT_EQ(byHouse.totals[0], "0");
    EXPECT_NE(byHouse.totals[2], "0");

    const shell::AfeticsFigures first = shell::CalculateStandardAfetics();
    // Mars rules the sign (6), the degree (2), term (1) and decan (1) of all twelve; house 12
    // is Neptune's.
    EXPECT_EQ(first.strength[4], " 120");
    EXPECT_EQ(first.strength[8], " 84");
    s.Sun = 100;
    const shell::AfeticsFigures second = shell::CalculateStandardAfetics();
    EXPECT_NE(first.strength, second.strength);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(second.goodnessValue[static_cast<std::size_t>(i)],
            second.goodness[static_cast<std::size_t>(i)].trimmed().toDouble())
            << i;
}

} // namespace
