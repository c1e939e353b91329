#include "core/Composite.h"
#include "core/ChartState.h"
#include "core/NumberText.h"
#include "core/Pipeline.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace core;

namespace {

class CompositeTest : public ::testing::Test {
protected:
    void SetUp() override { ResetChart(); }
};

TEST_F(CompositeTest, FloorSplitReadsBackAsTheAngleRoundedDownToTheMinute)
{
    struct Case {
        double angle;
        double degrees, minutes;
    };
    const Case cases[] = {
        { -33.5, -34, 30 },
        { 57.85, 57, 51 },
        // A whole minute that the binary fraction misses by a hair stays that minute.
        { 55 + 44.0 / 60, 55, 44 },
        { -(37 + 59.0 / 60), -38, 1 },
        { 0, 0, 0 },
        { -0.001, -1, 59 },
    };
    for (const Case& c : cases) {
        const DegreesMinutes split = FloorDegreesMinutes(c.angle);
        EXPECT_EQ(split.degrees, c.degrees) << c.angle;
        EXPECT_EQ(split.minutes, c.minutes) << c.angle;
    }
}

// Each case gives two charts and the fields of their composite: the date, hour and minute of
// the mean universal time with the mean zone added to the hour, the place by floor, the zone
// truncated toward zero.
TEST_F(CompositeTest, MeansOfMomentPlaceAndZone)
{
    struct Case {
        const char* name;
        MomentFields a, b;
        MomentFields composite;
    };
    const Case cases[] = {
        { "10:00 and 14:00 UT", { "2024", "07", "05", "10", "00", "0", "0", "0", "0", "0" },
            { "2024", "07", "05", "14", "00", "0", "0", "0", "0", "0" },
            { " 2024", " 7", " 5", " 12", " 0", " 0", " 0", " 0", " 0", " 0" } },
        { "zones 3 and 4", { "2024", "07", "05", "13", "00", "0", "0", "0", "0", "3" },
            { "2024", "07", "05", "14", "00", "0", "0", "0", "0", "4" },
            { " 2024", " 7", " 5", " 13", " 0", " 0", " 0", " 0", " 0", " 3" } },
        { "zones -3 and -4", { "2024", "07", "05", "7", "00", "0", "0", "0", "0", "-3" },
            { "2024", "07", "05", "6", "00", "0", "0", "0", "0", "-4" },
            { " 2024", " 7", " 5", " 7", " 0", " 0", " 0", " 0", " 0", "-3" } },
        { "latitudes 55°45' and 59°57'",
            { "2024", "07", "05", "12", "00", "55", "45", "0", "0", "0" },
            { "2024", "07", "05", "12", "00", "59", "57", "0", "0", "0" },
            { " 2024", " 7", " 5", " 12", " 0", " 57", " 51", " 0", " 0", " 0" } },
        { "mean longitude -33.5", { "2024", "07", "05", "12", "00", "0", "0", "-30", "0", "0" },
            { "2024", "07", "05", "12", "00", "0", "0", "-37", "0", "0" },
            { " 2024", " 7", " 5", " 12", " 0", " 0", " 0", "-34", " 30", " 0" } },
        // The hour keeps the zone without a carry into the day; across midnight UT the date is
        // that of the mean moment.
        { "hour beyond 24", { "2024", "07", "05", "23", "50", "0", "0", "0", "0", "10" },
            { "2024", "07", "05", "23", "50", "0", "0", "0", "0", "10" },
            { " 2024", " 7", " 5", " 23", " 50", " 0", " 0", " 0", " 0", " 10" } },
        { "mean across the new year", { "2024", "12", "31", "22", "00", "0", "0", "0", "0", "0" },
            { "2025", "01", "01", "04", "00", "0", "0", "0", "0", "0" },
            { " 2025", " 1", " 1", " 1", " 0", " 0", " 0", " 0", " 0", " 0" } },
        // A with itself is A, to the minute, whatever the binary fractions of its minutes.
        { "A and itself", { "2024", "07", "05", "14", "03", "55", "44", "-37", "59", "3" },
            { "2024", "07", "05", "14", "03", "55", "44", "-37", "59", "3" },
            { " 2024", " 7", " 5", " 14", " 3", " 55", " 44", "-37", " 59", " 3" } },
        { "half zone truncated", { "1990", "3", "1", "0", "59", "-10", "30", "20", "15", "5.5" },
            { "1990", "3", "1", "0", "59", "-10", "30", "20", "15", "5.5" },
            { " 1990", " 2", " 28", " 24", " 29", "-10", " 30", " 20", " 15", " 5" } },
    };
    for (const Case& c : cases) {
        const MomentFields m = CompositeMoment(c.a, c.b);
        const MomentFields& e = c.composite;
        EXPECT_EQ(m.year + "-" + m.month + "-" + m.day + " " + m.hour + ":" + m.minute,
            e.year + "-" + e.month + "-" + e.day + " " + e.hour + ":" + e.minute)
            << c.name;
        EXPECT_EQ(m.latDeg + ":" + m.latMin + " " + m.lonDeg + ":" + m.lonMin,
            e.latDeg + ":" + e.latMin + " " + e.lonDeg + ":" + e.lonMin)
            << c.name;
        EXPECT_EQ(m.zone, e.zone) << c.name;
    }
}

// The composite, built by the natal pipeline, stands at the mean Julian day and the mean place,
// and computing it changes nothing of the current chart.
TEST_F(CompositeTest, NatalPipelineReadsTheCompositeBackAtTheMeans)
{
    const MomentFields a = { "1980", "02", "29", "06", "40", "55", "45", "37", "30", "3" };
    const MomentFields b = { "1991", "10", "12", "21", "16", "-33", "52", "151", "13", "11" };
    ComputeNatal(a);
    const double jdA = Chart().JD;
    ComputeNatal(b);
    const double jdB = Chart().JD;
    const ChartState before = Chart();
    const MomentFields m = CompositeMoment(a, b);
    EXPECT_EQ(Chart().JD, before.JD);
    EXPECT_EQ(Chart().CalYear, before.CalYear);
    ComputeNatal(m);
    // Rounded down to the minute.
    const double mean = (jdA + jdB) / 2;
    EXPECT_LE(Chart().JD, mean + 1e-9);
    EXPECT_GT(Chart().JD, mean - 1.0 / 1440);
    const double lat = (55.75 + (-33 + 52.0 / 60)) / 2, lon = (37.5 + (151 + 13.0 / 60)) / 2;
    EXPECT_LE(Chart().GeoLat, lat + 1e-12);
    EXPECT_GT(Chart().GeoLat, lat - 1.0 / 60);
    EXPECT_LE(Chart().GeoLon, lon + 1e-12);
    EXPECT_GT(Chart().GeoLon, lon - 1.0 / 60);
    EXPECT_EQ(Chart().TimeZone, 7);
}

TEST_F(CompositeTest, UnreadableFieldsAreRaised)
{
    const MomentFields good = { "2024", "07", "05", "12", "00", "0", "0", "0", "0", "0" };
    MomentFields huge = good;
    huge.year = "1e400";
    EXPECT_THROW(CompositeMoment(good, huge), std::overflow_error);
    huge = good;
    huge.year = "1e12";
    EXPECT_THROW(CompositeMoment(huge, good), std::overflow_error);
}

} // namespace
