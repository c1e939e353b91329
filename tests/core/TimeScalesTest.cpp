#include "core/TimeScales.h"
#include "common/Fixture.h"
#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace core;

namespace {

class TimeScalesTest : public VelmarTest { };

TEST_F(TimeScalesTest, Norm360KeepsEveryResultInsideOneTurn)
{
    struct Case {
        double in, out;
    } cases[] = { { 360, 0 }, { -30, 330 }, { 725, 5 }, { -720, 0 }, { -360, 0 }, { -370, 350 },
        { 0, 0 }, { 359.5, 359.5 }, { -1e-14, 0 }, { -1e-300, 0 } };
    for (const auto& c : cases) {
        const double r = Norm360(c.in);
        EXPECT_GE(r, 0) << c.in;
        EXPECT_LT(r, 360) << c.in;
        EXPECT_NEAR(r, c.out, 1e-9) << c.in;
    }
}

TEST_F(TimeScalesTest, DegreeTrigonometry)
{
    EXPECT_NEAR(AtnD(1), 45, 1e-12);
    EXPECT_NEAR(AtnD(-1), 135, 1e-12);
    EXPECT_DOUBLE_EQ(AtnD(0), 0);
    // A slope just below zero: the line lies just short of 180, never at it.
    for (double tiny : { -1e-300, -1e-17, -std::numeric_limits<double>::denorm_min() }) {
        EXPECT_LT(AtnD(tiny), 180) << tiny;
        EXPECT_GT(AtnD(tiny), 179.9999) << tiny;
    }
    EXPECT_NEAR(ArcSinD(0.5), 30, 1e-12);
    EXPECT_NEAR(ArcCosD(0.5), 60, 1e-12);
    EXPECT_NEAR(ArcCosD(-0.5), 120, 1e-12);
    EXPECT_THROW(ArcCosD(1.0), CalcError);
    EXPECT_THROW(ArcSinD(-1.2), CalcError);
}

TEST_F(TimeScalesTest, QuadrantRule)
{
    struct Case {
        double y, x, angle;
    } cases[] = { { 0, -1, 0 }, { -1, -1, 225 }, { 1, -1, 135 }, { -1, 1, 315 }, { 1, 1, 45 } };
    for (const auto& c : cases)
        EXPECT_NEAR(QuadrantAngle(c.y, c.x), c.angle, 1e-12) << c.y << "," << c.x;
    EXPECT_THROW(QuadrantAngle(1, 0), CalcError);
}

TEST_F(TimeScalesTest, JulianDayAndCenturies)
{
    JulDay(2000, 1, 1, 0.5, true);
    EXPECT_DOUBLE_EQ(Chart().JD, 2451545.0);
    JulDay(1900, 1, 0, 0.5, true);
    EXPECT_DOUBLE_EQ(Chart().JD, 2415020.0);
    EXPECT_DOUBLE_EQ(JulCent(2415020.0), 0);
    JulDay(1582, 10, 15, 0, true);
    const double gregorianStart = Chart().JD;
    JulDay(1582, 10, 4, 0, true);
    EXPECT_DOUBLE_EQ(gregorianStart - Chart().JD, 11);
    // Year 0 and before: Int is the floor.
    JulDay(-100, 3, 1, 0, true);
    EXPECT_DOUBLE_EQ(Chart().JD, 1684594.5);
}

TEST_F(TimeScalesTest, JulianCalendarDatesGiveMeeussDays)
{
    // Worked examples of Meeus, Astronomical Algorithms, chapter 7 (Julian calendar).
    struct Case {
        int year, month, day;
        double fraction, jd;
    } cases[] = {
        { 333, 1, 27, 0.5, 1842713.0 }, { 837, 4, 10, 0.3, 2026871.8 },
        { -1000, 7, 12, 0.5, 1356001.0 }, { -4712, 1, 1, 0.5, 0.0 },
        { 1582, 10, 4, 0, 2299159.5 }, // the eve of the Gregorian 15 October
    };
    for (const Case& c : cases) {
        JulDay(c.year, c.month, c.day, c.fraction, false);
        EXPECT_NEAR(Chart().JD, c.jd, 1e-9) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(TimeScalesTest, ArcSineRefusesEveryValueOutsideTheOpenInterval)
{
    for (double x : { 1.0, -1.0, 1.2, -1.2, 1e300, std::numeric_limits<double>::quiet_NaN() })
        EXPECT_THROW(ArcSinD(x), CalcError) << x;
    EXPECT_NEAR(ArcSinD(std::nextafter(1.0, 0.0)), 90, 1e-6);
    EXPECT_NEAR(ArcSinD(-std::sqrt(3.0) / 2), -60, 1e-12);
}

TEST_F(TimeScalesTest, JDToDateTruncatesClockTime)
{
    JDToDate(2415020.0);
    EXPECT_EQ(Chart().CalYear, 1899);
    EXPECT_EQ(Chart().CalMonth, 12);
    EXPECT_EQ(Chart().CalDay, 31);
    EXPECT_EQ(Chart().CalHour, 12);
    EXPECT_EQ(Chart().CalMin, 0);
    JDToDate(2451545.0);
    EXPECT_EQ(Chart().CalYear, 2000);
    EXPECT_EQ(Chart().CalMonth, 1);
    EXPECT_EQ(Chart().CalDay, 1);
    EXPECT_EQ(Chart().CalHour, 12);
}

TEST_F(TimeScalesTest, SiderealTimeObliquityAndRamc)
{
    Chart().T = 0;
    EXPECT_DOUBLE_EQ(SidTime0(), 6.6460656);
    Chart().T = 1;
    EXPECT_NEAR(SidTime0(), 6.69735341, 1e-9);
    EXPECT_NEAR(Chart().SidTime, 6.69735341, 1e-9);
    EXPECT_NEAR(Obliquity(1), 23.43927586, 1e-9);
    EXPECT_NEAR(Obliquity(50), 22.797565, 1e-9);
    EXPECT_DOUBLE_EQ(Obliquity(50.0001), 23.5);
    EXPECT_DOUBLE_EQ(Obliquity(-50.0001), 23.5);
    EXPECT_NEAR(CalcRAMC(23, 2, 1), 30, 1e-12);
    EXPECT_NEAR(CalcRAMC(0.5, -2, 0), 337.5, 1e-12);
}

TEST_F(TimeScalesTest, SetMomentFollowsThePipelineOrder)
{
    Chart().TimeZone = 3;
    Chart().GeoLon = 37.5;
    SetMoment(2024, 7, 5, 14, 3);
    EXPECT_NEAR(Chart().UT, 11.05, 1e-12);
    EXPECT_NEAR(Chart().JD, 2460496.960416667, 1e-8);
    EXPECT_NEAR(Chart().GeoLonHours, 2.5, 1e-15);
    EXPECT_GE(Chart().RAMC, 0);
    EXPECT_LT(Chart().RAMC, 360);
}

} // namespace
