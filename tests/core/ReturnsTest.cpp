#include "core/Returns.h"
#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One minute of the Sun's mean motion, degrees.
constexpr double kSunMinute = 0.9856 / 1440;

double SunAt(double jd)
{
    return core::CalcSun(core::JulCent(jd));
}

double MoonAt(double jd)
{
    core::CalcMoon(core::JulCent(jd));
    return core::Chart().Moon;
}

// Signed difference a - b folded into (-180, 180].
double Gap(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180)
        d -= 360;
    if (d <= -180)
        d += 360;
    return d;
}

class ReturnsTest : public ::testing::Test {
protected:
    void SetUp() override { core::ResetChart(); }
};

TEST_F(ReturnsTest, SolarReturnMeetsTheTargetToAMinuteOfMotion)
{
    // Moscow 5 July 2024 14:03, zone 3.
    const double birth = core::MomentJD(2024, 7, 5, 14, 3, 3);
    const double target = SunAt(birth);
    struct Case {
        double year;
        double maxDaysFromBirth; // how far the found moment may lie from the same date
    };
    for (const Case& c : { Case { 2024, 1.0 / 1440 }, Case { 2029, 2 }, Case { 1990, 2 } }) {
        const double jd = core::SolarReturnJD(target, birth, 2024, c.year);
        EXPECT_LE(std::fabs(Gap(SunAt(jd), target)), kSunMinute) << c.year;
        const double sameDate = birth + (c.year - 2024) * 365.242198781;
        EXPECT_LE(std::fabs(jd - sameDate), c.maxDaysFromBirth + 1.0 / 1440) << c.year;
    }
}

TEST_F(ReturnsTest, LunarReturnAcrossAriesFindsTheMoon)
{
    // A natal Moon a few degrees into Aries.
    double j0 = 2451545.0;
    while (!(MoonAt(j0) > 3.5 && MoonAt(j0) < 4.5))
        j0 += 1.0 / 24;
    const double target = MoonAt(j0);
    // A later month whose start has the Moon between 0 Aries and the target, so that the half-day
    // window around it spans 0 Aries.
    double start = 0;
    for (int n = 1; n < 400 && start == 0; ++n) {
        const double j = j0 + n * 27.3217;
        const double moon = MoonAt(j);
        if (moon > 0 && moon < target && MoonAt(j - 0.5) > 300)
            start = j;
    }
    ASSERT_NE(start, 0) << "no month starts between 0 Aries and the natal Moon";
    const double jd = core::LunarReturnJD(target, start + 0.25, j0);
    EXPECT_LE(std::fabs(Gap(MoonAt(jd), target)), 0.05);
    EXPECT_LE(std::fabs(jd - start), 1.0);
}

TEST_F(ReturnsTest, LunarReturnMomentsToTheSecond)
{
    // The program's moments, frozen after two checks: the theory's Moon there is the natal Moon
    // within 1e-4 degree (a third of a second), and the Swiss Ephemeris's Moon (swe_calc_ut,
    // analytic ephemeris) at the same moments stands 0.011, 0.006 and 0.016 degree from the
    // target, about the theory's own error of the Moon (70, 42 and 102 seconds of motion).
    struct Case {
        double birth[6], chosen[6]; // year, month, day, hour, minute, zone
        double jd;
    } cases[] = {
        { { 1980, 7, 5, 14, 3, 3 }, { 2024, 7, 5, 12, 0, 3 }, 2460490.97071574 },
        { { 1955, 2, 10, 6, 30, 0 }, { 1999, 12, 31, 23, 0, 0 }, 2451541.50760521 },
        { { 2001, 9, 9, 21, 45, 5 }, { 2050, 3, 1, 0, 0, 5 }, 2469838.20765302 },
    };
    constexpr double kSecond = 1.0 / 86400;
    for (const Case& c : cases) {
        const auto& b = c.birth;
        const auto& m = c.chosen;
        const double j0 = core::MomentJD(b[0], b[1], b[2], b[3], b[4], b[5]);
        const double target = MoonAt(j0);
        const double jd
            = core::LunarReturnJD(target, core::MomentJD(m[0], m[1], m[2], m[3], m[4], m[5]), j0);
        EXPECT_NEAR(jd, c.jd, kSecond) << "born " << b[0] << ", chosen " << m[0];
        EXPECT_LE(std::fabs(Gap(MoonAt(jd), target)), 1e-4) << "born " << b[0];
    }
}

TEST_F(ReturnsTest, LunationMatchesTheElongationAfterTwoSteps)
{
    const double j0 = core::MomentJD(1985, 3, 21, 6, 30, 3);
    const double elongation = core::Norm360(MoonAt(j0) - SunAt(j0));
    for (double later : { 400.3, 3000.7, -200.2 }) {
        const double j1 = j0 + later;
        const double jd = core::LunationJD(elongation, j1, j0);
        EXPECT_LE(std::fabs(Gap(core::Norm360(MoonAt(jd) - SunAt(jd)), elongation)), 0.05) << later;
        // Found near the last mean month that starts at or before the chosen moment.
        EXPECT_GT(jd, j1 - 29.6 - 1) << later;
        EXPECT_LT(jd, j1 + 1) << later;
    }
}

TEST_F(ReturnsTest, SearchesKeepTheNatalLightsAndFailWithoutNaN)
{
    core::ChartState& s = core::Chart();
    auto setNatal = [&s] {
        s.Sun = 11;
        s.Moon = 22;
        s.MoonLat = 3;
        s.Rahu = 33;
    };
    auto expectNatal = [&s](const char* what) {
        EXPECT_EQ(s.Sun, 11) << what;
        EXPECT_EQ(s.Moon, 22) << what;
        EXPECT_EQ(s.MoonLat, 3) << what;
        EXPECT_EQ(s.Rahu, 33) << what;
    };
    const double j0 = 2451545.0;
    setNatal();
    core::SolarReturnJD(100, j0, 2000, 2003);
    expectNatal("solar");
    core::LunarReturnJD(100, j0 + 500, j0);
    expectNatal("lunar");
    core::LunationJD(100, j0 + 500, j0);
    expectNatal("lunation");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(core::LunarReturnJD(100, nan, j0), core::CalcError);
    expectNatal("failed lunar");
    EXPECT_THROW(core::LunationJD(100, j0, nan), core::CalcError);
    expectNatal("failed lunation");
    EXPECT_THROW(core::MomentJD(1e300, 1, 1, 0, 0, 0), core::CalcError);
}

TEST_F(ReturnsTest, TargetRaisesTheNatalLongitudeByTheAyanamsa)
{
    struct Case {
        double natal, ayanamsa, target;
    };
    for (const Case& c : { Case { 100, 0, 100 }, Case { 100, 23.5, 123.5 },
             Case { 100, -23.5, 123.5 }, Case { 350, 24, 14 } })
        EXPECT_DOUBLE_EQ(core::ReturnTarget(c.natal, c.ayanamsa), c.target)
            << c.natal << " " << c.ayanamsa;
}

} // namespace
