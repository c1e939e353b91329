// The solar-return search against a walk minute by minute, and the repeated sum it lands on the
// walk's moments with.

#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/RepeatedSum.h"
#include "core/TimeScales.h"
#include "core/theory/Frame.h"
#include "core/theory/Planets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

using namespace core;

namespace {

constexpr double kMinute = (1.0 / kDaysPerCentury) / 24 / 60;

// The search as a plain walk: one Sun a minute from the start until the stop test holds, at most
// 400 days of minutes. The reference every search result is held against.
struct Outcome {
    double t = 0; // the start variable afterwards
    double jd = 0; // JD written on success
    double sunTrop = 0; // SunTrop afterwards
    theory::Working working; // the Sun theory's working values afterwards
    std::optional<std::string> error;
};

Outcome Walk(double target, double t)
{
    auto difference = [target](double sun) {
        const double d = sun - target;
        return d - 360 * std::ceil((d - 180) / 360);
    };
    Outcome out;
    const double d0 = difference(CalcSun(t));
    const bool backwards = !(d0 < -0.00001);
    double t1 = t;
    for (long step = 0;; ++step) {
        if (step == 400L * 24 * 60) {
            out.t = t;
            out.sunTrop = Chart().SunTrop;
            out.working = theory::W();
            out.error = "not found";
            return out;
        }
        t1 = backwards ? t - kMinute : t + kMinute;
        const double d = difference(CalcSun(t1));
        if (backwards ? d <= 0.00000001 : d >= -0.00000001)
            break;
        t = t1;
    }
    out.t = t;
    out.jd = kEpochJD + kDaysPerCentury * t1;
    out.sunTrop = Chart().SunTrop;
    out.working = theory::W();
    return out;
}

Outcome Search(double target, double t)
{
    Outcome out;
    Chart().JD = 0;
    try {
        FindSolarReturn(target, t);
        out.jd = Chart().JD;
    } catch (const CalcError&) {
        out.error = "not found";
    }
    out.t = t;
    out.sunTrop = Chart().SunTrop;
    out.working = theory::W();
    return out;
}

// Bit for bit: the same minute reached by the same arithmetic.
bool Same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSameAsWalk(double target, double start, const std::string& label)
{
    const Outcome walk = Walk(target, start);
    const Outcome search = Search(target, start);
    EXPECT_EQ(search.error, walk.error) << label;
    EXPECT_TRUE(Same(search.t, walk.t)) << label << ": t " << search.t << ", walk " << walk.t;
    EXPECT_TRUE(Same(search.jd, walk.jd))
        << label << ": JD " << std::to_string(search.jd) << ", walk " << std::to_string(walk.jd);
    // The Sun state left behind belongs to the minute found, not to the last one tried.
    EXPECT_TRUE(Same(search.sunTrop, walk.sunTrop)) << label;
    EXPECT_EQ(std::memcmp(&search.working, &walk.working, sizeof walk.working), 0) << label;
}

class SolarReturnTest : public ::testing::Test {
protected:
    void SetUp() override { ResetChart(); }
};

TEST_F(SolarReturnTest, RepeatedSumLandsWhereRepeatedAdditionDoes)
{
    // Starts inside binades, just beside their edges (1, 0.5, 2, the epoch 0) and on both sides
    // of zero, so runs stop at edges and the sum walks through zero and the finer binades
    // around it.
    const double starts[] = { 1.2421527493, 1.0 + 3 * kMinute, 1.0, 0.5 + 1e-9, 2.0 - 2.5 * kMinute,
        0.004, -0.004, 2e-7, -3.3e-8, 0.0, -1.0000001, 50.3, -48.75 };
    for (double start : starts) {
        for (double step : { kMinute, -kMinute }) {
            double x = start;
            for (long k = 1; k <= 400L * 1440; ++k) {
                x = x + step;
                if (k <= 3000 || k % 997 == 0) {
                    ASSERT_TRUE(Same(RepeatedSum(start, step, k), x))
                        << start << " + " << k << " x " << step;
                }
            }
        }
    }
    EXPECT_EQ(RepeatedSum(0.75, kMinute, 0), 0.75);
}

// Targets next to 0°/360° and elsewhere, from starts up to half a year on both sides of the
// crossing; also a start exactly on the target, starts next to the epoch (T = 0) and J2000
// (T = 1), where the moments cross into binades of another spacing, and an unreachable target.
TEST_F(SolarReturnTest, SameMinuteAsTheWalk)
{
    const double equinox = 2460389.63; // 2024 March 20, 03:07 UT
    const double targets[] = { 0.0003, 359.9997, 0.0, 359.99999, 180.0, 45.25 };
    const double startDays[] = { -182, -1, -0.2, 0, 0.2, 1, 182 };
    for (double target : targets)
        for (double days : startDays)
            ExpectSameAsWalk(target, JulCent(equinox + days),
                std::to_string(target) + " from " + std::to_string(days) + " days");

    const double onTarget = JulCent(2460462.0);
    ExpectSameAsWalk(CalcSun(onTarget), onTarget, "start on the target");

    struct Case {
        double target;
        double jd;
    } const nearEdges[] = { { 280.5, kEpochJD + 3 }, { 278.9, kEpochJD - 2 }, { 100, kEpochJD },
        { 280.9, 2451545.0 + 1.5 }, { 279.2, 2451545.0 - 0.7 }, { 10, 2451545.0 } };
    for (const Case& c : nearEdges)
        ExpectSameAsWalk(
            c.target, JulCent(c.jd), std::to_string(c.target) + " from JD " + std::to_string(c.jd));

    ExpectSameAsWalk(std::numeric_limits<double>::quiet_NaN(), JulCent(equinox), "NaN target");
}

TEST_F(SolarReturnTest, SameMinuteAsTheWalkForRandomCases)
{
    std::mt19937_64 random(1404);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 300; ++i) {
        // Moments from 1600 to 2200, targets anywhere, starts up to three weeks off the return.
        const double jdReturn = 2305448.0 + unit(random) * 219150;
        const double target = 360 * unit(random);
        const double crossing = jdReturn + (target - CalcSun(JulCent(jdReturn))) / 0.9856;
        const double start = crossing + (unit(random) - 0.5) * 42;
        ExpectSameAsWalk(target, JulCent(start), "case " + std::to_string(i));
    }
}

} // namespace
