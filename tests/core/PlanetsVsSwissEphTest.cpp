// The natal set against the Swiss Ephemeris's analytic ephemeris at twelve moments of
// 1900..2050 (tests/data/swe_planets.txt, made by tests/tools/swefixture). The bounds sit a
// little above what the theory itself reaches over that range, so a slipped coefficient, sign
// or argument in a body's series shows here while the theory's own error does not. The theory
// takes T from UT without ΔT, which costs the Moon about 0.01° by 2050.

#include "common/Fixture.h"
#include "core/ChartState.h"
#include "core/Stores.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace core;

namespace {

struct Body {
    const char* name;
    int index; // body order of the chart state
    double bound; // degrees
};

// In the column order of the fixture.
constexpr std::array<Body, 10> kBodies = { {
    { "Sun", 1, 0.01 },
    { "Moon", 2, 0.05 },
    { "Mercury", 3, 0.05 },
    { "Venus", 4, 0.05 },
    { "Mars", 5, 0.1 },
    { "Jupiter", 6, 0.2 },
    { "Saturn", 7, 1.0 },
    { "Uranus", 8, 0.2 },
    { "Neptune", 9, 0.1 },
    { "Pluto", 10, 3.0 },
} };

struct Row {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double jd = 0;
    std::array<double, kBodies.size()> lon {};
};

std::vector<Row> ReadFixture()
{
    std::ifstream file(std::string(VELMAR_TEST_DATA) + "/swe_planets.txt");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream in(line);
        Row r;
        in >> r.year >> r.month >> r.day >> r.hour >> r.minute >> r.jd;
        for (double& x : r.lon)
            in >> x;
        if (in.fail())
            ADD_FAILURE() << "unreadable fixture line: " << line;
        else
            rows.push_back(r);
    }
    return rows;
}

// Signed difference a - b folded into -180..180.
double AngleDiff(double a, double b)
{
    return std::remainder(a - b, 360.0);
}

class PlanetsVsSwissEphTest : public VelmarTest { };

TEST_F(PlanetsVsSwissEphTest, TropicalLongitudesStayWithinTheTheorysAccuracy)
{
    const std::vector<Row> rows = ReadFixture();
    ASSERT_FALSE(rows.empty()) << "no moments in swe_planets.txt";
    for (const Row& r : rows) {
        ChartState& s = Chart();
        s.GeoLon = 0;
        s.GeoLat = 0;
        s.TimeZone = 0; // the fixture's clock times are UT
        SetMoment(r.year, r.month, r.day, r.hour, r.minute);
        const std::string when = std::to_string(r.year) + "-" + std::to_string(r.month) + "-"
            + std::to_string(r.day) + " " + std::to_string(r.hour) + ":" + std::to_string(r.minute)
            + " UT";
        ASSERT_NEAR(s.JD, r.jd, 1e-6) << when;
        CalcPlanets(s.T);
        for (std::size_t i = 0; i < kBodies.size(); ++i) {
            const Body& b = kBodies[i];
            EXPECT_LE(std::fabs(AngleDiff(s.NatalLon(b.index), r.lon[i])), b.bound)
                << b.name << " at " << when << ": " << s.NatalLon(b.index) << " against "
                << r.lon[i];
        }
    }
}

// The same moments against this program's own values, frozen once the comparison above passed
// (tests/data/frozen_planets.txt): a slipped term far below the bounds above, such as a Moon
// term of half a minute of arc or a perturbation argument read as zero, shows here.
TEST_F(PlanetsVsSwissEphTest, LongitudesKeepTheirFrozenValues)
{
    std::ifstream file(std::string(VELMAR_TEST_DATA) + "/frozen_planets.txt");
    std::string line;
    int rows = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream in(line);
        int year = 0, month = 0, day = 0, hour = 0, minute = 0;
        std::array<double, kBodies.size()> lon {};
        in >> year >> month >> day >> hour >> minute;
        for (double& x : lon)
            in >> x;
        ASSERT_FALSE(in.fail()) << "unreadable line: " << line;
        ChartState& s = Chart();
        s.GeoLon = 0;
        s.GeoLat = 0;
        s.TimeZone = 0;
        SetMoment(year, month, day, hour, minute);
        CalcPlanets(s.T);
        for (std::size_t i = 0; i < kBodies.size(); ++i)
            EXPECT_NEAR(s.NatalLon(kBodies[i].index), lon[i], 1e-9)
                << kBodies[i].name << " at " << year << "-" << month << "-" << day;
        ++rows;
    }
    EXPECT_GT(rows, 0) << "no moments in frozen_planets.txt";
}

} // namespace
