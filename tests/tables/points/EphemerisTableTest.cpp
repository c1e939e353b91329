// The table of a monthly ephemeris window: month lengths, the rows of a month at 0h UT, the
// title, the sidereal-time column, latitudes, the ayanamsa, the geometry and the chart state.

#include "tables/points/EphemerisTable.h"
#include "common/Fixture.h"

#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/Pipeline.h"
#include "core/Stores.h"
#include "core/theory/Planets.h"
#include "platform/Glyphs.h"
#include "platform/Text.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using tables::BuildEphemerisTable;
using tables::EphemerisKind;
using tables::EphemerisTable;

// Builds under a given locale and puts the previous one back.
class EphemerisTableTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        saved_ = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        QLocale::setDefault(saved_);
        VelmarTest::TearDown();
    }

    static EphemerisTable Build(EphemerisKind kind, int month, int year)
    {
        return BuildEphemerisTable(kind, platform::NumberText(month), platform::NumberText(year));
    }
    static double Value(const EphemerisTable& table, int day, int column)
    {
        return table.rows[day][column].text.toDouble();
    }

    QLocale saved_;
};

TEST_F(EphemerisTableTest, MonthLengths)
{
    struct Case {
        double month, year;
        int days;
    };
    const Case cases[] = { { 1, 1950, 31 }, { 2, 1950, 28 }, { 2, 2000, 29 }, { 2, 1900, 28 },
        { 2, 2100, 28 }, { 2, 2024, 29 }, { 4, 1950, 30 }, { 11, 1999, 30 }, { 12, 32767, 31 },
        { 0, 1950, 0 }, { 13, 1950, 0 }, { -1, 1950, 0 }, { 1.5, 1950, 0 } };
    for (const Case& c : cases)
        EXPECT_EQ(tables::DaysInMonth(c.month, c.year), c.days)
            << "month " << c.month << " of " << c.year;
}

TEST_F(EphemerisTableTest, RowsFollowTheMonthLength)
{
    struct Case {
        int month, year;
        int days;
    };
    for (const Case& c : { Case { 1, 1950, 31 }, Case { 2, 1950, 28 }, Case { 2, 2000, 29 },
             Case { 2, 1900, 28 }, Case { 2, 2100, 28 }, Case { 13, 1950, 0 } }) {
        const EphemerisTable table = Build(EphemerisKind::Longitudes, c.month, c.year);
        EXPECT_EQ(table.Days(), c.days) << c.month << "/" << c.year;
        EXPECT_EQ(table.rowCount, platform::NumberText(c.days)) << c.month << "/" << c.year;
    }
}

// 1950 January 1, 0h UT is JD 2433282.5, half a century after the epoch: the sidereal time is
// that of T = 0.5 exactly and the bodies are those of CalcPlanets(0.5).
TEST_F(EphemerisTableTest, FirstDayOf1950IsHalfACenturyAfterTheEpoch)
{
    const EphemerisTable table = Build(EphemerisKind::Longitudes, 1, 1950);
    EXPECT_EQ(table.title, QStringLiteral("Эфемериды  1- 1950  [Долготы]"));
    EXPECT_EQ(table.rows[1][0].text, QStringLiteral(" 1"));
    EXPECT_EQ(table.rows[1][1].text, QStringLiteral("6.6717"));
    EXPECT_EQ(table.rows[2][1].text, QStringLiteral("6.7374"));

    core::CalcPlanets(0.5);
    const core::ChartState& s = core::Chart();
    const double bodies[] = { s.Sun, s.Moon, s.Mercury, s.Venus, s.Mars, s.Jupiter, s.Saturn,
        s.Uran, s.Neptun, s.Pluton, s.Proserpina, s.Chiron, s.Rahu, s.Vaksya };
    for (int b = 0; b < 14; ++b)
        EXPECT_EQ(table.rows[1][2 + b].text, platform::FormatFixed(bodies[b], 1, 4))
            << "column " << tables::EphemerisColumns()[2 + b].cellList;
}

// Consecutive days gain 0.0657 h of sidereal time; late in September the column wraps from just
// below 24 to just above 0, once.
TEST_F(EphemerisTableTest, SiderealTimeGrowsAndWrapsOnce)
{
    const EphemerisTable table = Build(EphemerisKind::Longitudes, 9, 1950);
    int wraps = 0;
    for (int d = 1; d < table.Days(); ++d) {
        const double today = Value(table, d, 1);
        const double tomorrow = Value(table, d + 1, 1);
        if (tomorrow < today) {
            ++wraps;
            EXPECT_GT(today, 23.93) << "day " << d;
            EXPECT_LT(tomorrow, 0.07) << "day " << d;
            EXPECT_NEAR(tomorrow + 24 - today, 0.0657, 0.00015) << "day " << d;
        } else {
            EXPECT_NEAR(tomorrow - today, 0.0657, 0.00015) << "day " << d;
        }
    }
    EXPECT_EQ(wraps, 1);
}

TEST_F(EphemerisTableTest, LatitudesShowZeroForTheSunAndTheNodeWithTheRegionalSeparator)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const EphemerisTable table = Build(EphemerisKind::Latitudes, 3, 1987);
    EXPECT_EQ(table.title, QStringLiteral("Эфемериды  3- 1987  [Деклинации]"));
    ASSERT_EQ(table.Days(), 31);
    for (int d = 1; d <= table.Days(); ++d) {
        EXPECT_EQ(table.rows[d][2].text, QStringLiteral("0,0000")) << "Sun, day " << d;
        EXPECT_EQ(table.rows[d][14].text, QStringLiteral("0,0000")) << "Rahu, day " << d;
        EXPECT_TRUE(table.rows[d][3].text.contains(u',')) << "Moon, day " << d;
    }
    // The Moon's latitude stays within its orbit's tilt and is not always zero.
    bool moved = false;
    for (int d = 1; d <= table.Days(); ++d) {
        const double moon = QString(table.rows[d][3].text).replace(u',', u'.').toDouble();
        EXPECT_LE(std::abs(moon), 5.4) << "day " << d;
        moved = moved || moon != 0;
    }
    EXPECT_TRUE(moved);
}

TEST_F(EphemerisTableTest, AnAyanamsaLowersLongitudesAndLeavesLatitudes)
{
    const EphemerisTable tropicalLon = Build(EphemerisKind::Longitudes, 6, 1975);
    const EphemerisTable tropicalLat = Build(EphemerisKind::Latitudes, 6, 1975);
    core::DesignStores().ayanamsa = core::AyanamsaChoice::Lahiri;
    const EphemerisTable siderealLon = Build(EphemerisKind::Longitudes, 6, 1975);
    const EphemerisTable siderealLat = Build(EphemerisKind::Latitudes, 6, 1975);

    for (int d = 1; d <= 30; ++d) {
        EXPECT_EQ(siderealLon.rows[d][1].text, tropicalLon.rows[d][1].text) << "ST, day " << d;
        for (int c = 2; c < tables::kEphemerisColumns; ++c) {
            // The Lahiri ayanamsa was a little above 23 degrees in 1975.
            double shift = Value(tropicalLon, d, c) - Value(siderealLon, d, c);
            if (shift < 0)
                shift += 360;
            EXPECT_NEAR(shift, 23.5, 0.3) << "column " << c << ", day " << d;
        }
        for (int c = 1; c < tables::kEphemerisColumns; ++c)
            EXPECT_EQ(siderealLat.rows[d][c].text, tropicalLat.rows[d][c].text)
                << "column " << c << ", day " << d;
    }
}

TEST_F(EphemerisTableTest, CellsStandInTheirColumnsOneRowHeightApart)
{
    const EphemerisTable table = Build(EphemerisKind::Longitudes, 1, 1950);
    ASSERT_EQ(table.rows.size(), 32u);
    for (int r = 0; r <= 31; ++r) {
        for (int c = 0; c < tables::kEphemerisColumns; ++c) {
            const tables::EphemerisColumn& column = tables::EphemerisColumns()[c];
            const tables::EphemerisCell& cell = table.rows[r][c];
            EXPECT_DOUBLE_EQ(cell.place.left, column.left) << r << "/" << c;
            EXPECT_DOUBLE_EQ(cell.place.width, column.width) << r << "/" << c;
            EXPECT_NEAR(cell.place.top, 0.529 + 0.801 * r, 1e-9) << r << "/" << c;
            EXPECT_DOUBLE_EQ(cell.place.height, 0.801) << r << "/" << c;
            // Body letters of the header in the glyph font; dates, times and day rows in text.
            const QString font
                = r == 0 && c >= 2 ? platform::kGlyphFont : QStringLiteral("MS Sans Serif");
            EXPECT_EQ(cell.fontName, font) << r << "/" << c;
            EXPECT_DOUBLE_EQ(cell.fontSize, 8.25) << r << "/" << c;
            if (r == 0) {
                EXPECT_EQ(cell.text, QString::fromUtf8(column.header)) << c;
            }
        }
    }
    // The title centred over the 21 cm page area, on its top edge.
    EXPECT_GT(table.titlePlace.width, 2.0);
    EXPECT_NEAR(table.titlePlace.left + table.titlePlace.width / 2, 10.5, 1e-9);
    EXPECT_EQ(table.titlePlace.top, 0);
}

TEST_F(EphemerisTableTest, MonthOutsideTheYearGivesTheHeaderOnly)
{
    for (const char* month : { " 0", " 13", "abc", " 2.5" }) {
        const EphemerisTable table
            = BuildEphemerisTable(EphemerisKind::Longitudes, QString::fromLatin1(month), " 1950");
        EXPECT_EQ(table.rows.size(), 1u) << month;
        EXPECT_EQ(table.rowCount, QStringLiteral(" 0")) << month;
        EXPECT_EQ(table.title,
            QStringLiteral("Эфемериды ") + QString::fromLatin1(month) + "- 1950  [Долготы]");
    }
}

// Building a table computes 0h UT of every day, then puts back the chart that was there, so the
// tables and maps opened afterwards see that chart; also when the theory gives up on a date.
TEST_F(EphemerisTableTest, TheChartStateIsPutBack)
{
    core::ComputeNatal({ "1984", "7", "15", "10", "30", "55", "45", "37", "30", "3" });
    const core::ChartState natal = core::Chart();
    ASSERT_NE(natal.Sun, 0);

    Build(EphemerisKind::Longitudes, 12, 2030);
    EXPECT_TRUE(core::Chart() == natal);
    Build(EphemerisKind::Latitudes, 2, 2000);
    EXPECT_TRUE(core::Chart() == natal);

    EXPECT_THROW(Build(EphemerisKind::Longitudes, 1, 6000), core::CalcError);
    EXPECT_TRUE(core::Chart() == natal);
}

} // namespace
