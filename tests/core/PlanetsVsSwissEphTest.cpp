// The natal set against the Swiss Ephemeris's analytic ephemeris at twelve moments of
// 1900..2050 (tests/data/swe_planets.txt, made by tests/tools/swefixture). The bounds sit a
// little above what the theory itself reaches over that range, so a slipped coefficient, sign
// or argument in a body's series shows here while the theory's own error does not. The theory
// takes T from UT without ΔT, which costs the Moon about 0.01° by 2050. The latitudes and the
// node likewise (tests/data/swe_latitudes.txt); each comparison then holds the program's own
// values of the same moments to 1e-9, frozen once it passed.

#include "common/Fixture.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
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

// One line of a fixture: the moment (UT), then its values in the fixture's column order.
struct Row {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double jd = 0; // only in the Swiss Ephemeris files
    std::vector<double> values;
};

std::vector<Row> ReadTable(const char* file, bool withJd, std::size_t columns)
{
    std::ifstream in(std::string(VELMAR_TEST_DATA) + "/" + file);
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Row r;
        fields >> r.year >> r.month >> r.day >> r.hour >> r.minute;
        if (withJd)
            fields >> r.jd;
        r.values.resize(columns);
        for (double& x : r.values)
            fields >> x;
        if (fields.fail())
            ADD_FAILURE() << file << ": unreadable line: " << line;
        else
            rows.push_back(r);
    }
    if (rows.empty())
        ADD_FAILURE() << "no moments in " << file;
    return rows;
}

std::vector<Row> ReadFixture()
{
    return ReadTable("swe_planets.txt", true, kBodies.size());
}

// The chart state of the row's moment at Greenwich, natal set computed.
ChartState& ComputeAt(const Row& r)
{
    ChartState& s = Chart();
    s.GeoLon = 0;
    s.GeoLat = 0;
    s.TimeZone = 0; // the fixtures' clock times are UT
    SetMoment(r.year, r.month, r.day, r.hour, r.minute);
    CalcPlanets(s.T);
    return s;
}

std::string When(const Row& r)
{
    return std::to_string(r.year) + "-" + std::to_string(r.month) + "-" + std::to_string(r.day)
        + " " + std::to_string(r.hour) + ":" + std::to_string(r.minute) + " UT";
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
    for (const Row& r : rows) {
        ChartState& s = ComputeAt(r);
        ASSERT_NEAR(s.JD, r.jd, 1e-6) << When(r);
        for (std::size_t i = 0; i < kBodies.size(); ++i) {
            const Body& b = kBodies[i];
            EXPECT_LE(std::fabs(AngleDiff(s.NatalLon(b.index), r.values[i])), b.bound)
                << b.name << " at " << When(r) << ": " << s.NatalLon(b.index) << " against "
                << r.values[i];
        }
    }
}

// The same moments against this program's own values, frozen once the comparison above passed
// (tests/data/frozen_planets.txt): a slipped term far below the bounds above, such as a Moon
// term of half a minute of arc or a perturbation argument read as zero, shows here.
TEST_F(PlanetsVsSwissEphTest, LongitudesKeepTheirFrozenValues)
{
    for (const Row& r : ReadTable("frozen_planets.txt", false, kBodies.size())) {
        ChartState& s = ComputeAt(r);
        for (std::size_t i = 0; i < kBodies.size(); ++i)
            EXPECT_NEAR(s.NatalLon(kBodies[i].index), r.values[i], 1e-9)
                << kBodies[i].name << " at " << When(r);
    }
}

// The latitudes of the Moon and the planets, and Rahu, which the theory takes from the mean
// node less 0.16 sin M (so up to 0.16 degree from the mean node the reference gives).
struct Latitude {
    const char* name;
    double ChartState::*value;
    double bound; // degrees
    bool longitude; // compared modulo a turn
};

// In the column order of swe_latitudes.txt and frozen_latitudes.txt.
const std::array<Latitude, 10> kLatitudes = { {
    { "Moon", &ChartState::MoonLat, 0.02, false },
    { "Mercury", &ChartState::MercuryLat, 0.005, false },
    { "Venus", &ChartState::VenusLat, 0.005, false },
    { "Mars", &ChartState::MarsLat, 0.005, false },
    { "Jupiter", &ChartState::JupiterLat, 0.01, false },
    { "Saturn", &ChartState::SaturnLat, 0.05, false },
    { "Uranus", &ChartState::UranLat, 0.01, false },
    { "Neptune", &ChartState::NeptunLat, 0.05, false },
    { "Pluto", &ChartState::PlutonLat, 0.3, false },
    { "Rahu", &ChartState::Rahu, 0.17, true },
} };

TEST_F(PlanetsVsSwissEphTest, LatitudesAndTheNodeStayWithinTheTheorysAccuracy)
{
    for (const Row& r : ReadTable("swe_latitudes.txt", true, kLatitudes.size())) {
        ChartState& s = ComputeAt(r);
        for (std::size_t i = 0; i < kLatitudes.size(); ++i) {
            const Latitude& b = kLatitudes[i];
            const double diff
                = b.longitude ? AngleDiff(s.*b.value, r.values[i]) : s.*b.value - r.values[i];
            EXPECT_LE(std::fabs(diff), b.bound)
                << b.name << " at " << When(r) << ": " << s.*b.value << " against " << r.values[i];
        }
    }
}

// Frozen once the comparison above passed (tests/data/frozen_latitudes.txt): a doubled latitude
// term of a few thousandths of a degree shows here.
TEST_F(PlanetsVsSwissEphTest, LatitudesAndTheNodeKeepTheirFrozenValues)
{
    for (const Row& r : ReadTable("frozen_latitudes.txt", false, kLatitudes.size())) {
        ChartState& s = ComputeAt(r);
        for (std::size_t i = 0; i < kLatitudes.size(); ++i)
            EXPECT_NEAR(s.*kLatitudes[i].value, r.values[i], 1e-9)
                << kLatitudes[i].name << " at " << When(r);
        EXPECT_NEAR(s.Ketu, Norm360(r.values.back() + 180), 1e-9) << "Ketu at " << When(r);
    }
}

} // namespace
