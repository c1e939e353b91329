#include "common/Fixture.h"
#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/TimeScales.h"
#include "core/theory/Frame.h"
#include "core/theory/Planets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace core;

namespace {

constexpr double kMinuteDays = 1.0 / 1440;
constexpr double kMinuteT = kMinuteDays / kDaysPerCentury;

class SunMoonTest : public VelmarTest { };

TEST_F(SunMoonTest, Poly3AndKeplerSolver)
{
    // Power terms only when their coefficient is set; a sum of exactly one turn gives 0.
    EXPECT_DOUBLE_EQ(theory::Poly3(350, 10, 0, 0, 1), 0);
    EXPECT_DOUBLE_EQ(theory::Poly3(10, 1, 1, 1, 2), 24);
    EXPECT_DOUBLE_EQ(theory::Poly3(-30, 0, 0, 0, 5), 330);

    // A circle: E = M after one iteration, and v = M on the whole turn.
    for (double m : { 0.0, 45.0, 180.0, 270.0, 359.0 }) {
        theory::SolveKepler(m, 0);
        EXPECT_DOUBLE_EQ(theory::W().EccAnom, m) << m;
        EXPECT_NEAR(theory::W().TrueAnom, m, 1e-9) << m;
    }
    // An ellipse: E satisfies Kepler's equation to the solver's 0.01° tolerance, and v runs
    // ahead of M on the way out from perihelion.
    theory::SolveKepler(60, 0.2);
    const double e = theory::W().EccAnom;
    EXPECT_NEAR(e - 0.2 * kRadToDeg * SinD(e), 60, 0.01);
    EXPECT_GT(theory::W().TrueAnom, e);
    EXPECT_THROW(theory::SolveKepler(60, 1.0), CalcError);
}

TEST_F(SunMoonTest, SunAtTheEpoch)
{
    const double trueSun = CalcSun(0);
    EXPECT_NEAR(trueSun, 279.641788, 1e-6);
    EXPECT_NEAR(Chart().SunTrop, 279.645924, 1e-6);
    // The apparent place: aberration 0.000569 and nutation 0.00479 sin Ω, Ω at its epoch value.
    EXPECT_NEAR(Chart().SunTrop, trueSun - 0.000569 - 0.00479 * SinD(259.183275), 1e-12);

    const theory::SunTheory s = theory::ComputeSun(0);
    EXPECT_DOUBLE_EQ(s.M, 358.47583);
    EXPECT_DOUBLE_EQ(s.e, 0.01675104);
    EXPECT_DOUBLE_EQ(s.node, 259.183275);
    // The Sun alone touches no body set.
    EXPECT_EQ(Chart().Sun, 0);
    EXPECT_EQ(Chart().SunT, 0);
}

TEST_F(SunMoonTest, SunEccentricityFrozenBeyondFiftyCenturies)
{
    EXPECT_DOUBLE_EQ(theory::ComputeSun(50.5).e, 0.0168);
    EXPECT_DOUBLE_EQ(theory::ComputeSun(-50.0001).e, 0.0168);
    EXPECT_NE(theory::ComputeSun(50).e, 0.0168);
}

// Outside checks against the worked examples of Meeus, Astronomical Algorithms (2nd ed.):
// example 25.a, the Sun on 1992 October 13.0 TD (true longitude 199.90988), and example 47.a,
// the Moon on 1992 April 12.0 TD (geometric longitude 133.162655, latitude -3.229126). This
// older, shorter theory agrees within a few thousandths of a degree.
TEST_F(SunMoonTest, AgreesWithPublishedPositions)
{
    EXPECT_NEAR(CalcSun(JulCent(2448908.5)), 199.90988, 0.005);
    CalcMoon(JulCent(2448724.5));
    EXPECT_NEAR(Chart().Moon, 133.162655, 0.004);
    EXPECT_NEAR(Chart().MoonLat, -3.229126, 0.002);
}

TEST_F(SunMoonTest, MoonNodeAndSecondSet)
{
    // Mean node at the epoch less 0.16 sin M, with M after its long-period correction.
    CalcMoon(0);
    EXPECT_NEAR(Chart().Rahu, 259.187534645, 1e-8);

    // The second-set copy writes its own slots with the same values.
    for (double t : { -3.7, 0.25, 1.2421527493 }) {
        CalcMoon(t);
        CalcTranMoon(t);
        const ChartState& s = Chart();
        EXPECT_EQ(s.MoonT, s.Moon) << t;
        EXPECT_EQ(s.MoonTLat, s.MoonLat) << t;
        EXPECT_EQ(s.RahuT, s.Rahu) << t;
        EXPECT_GE(s.Moon, 0);
        EXPECT_LT(s.Moon, 360);
        EXPECT_LE(std::fabs(s.MoonLat), 6.06507) << t;
    }
    EXPECT_THROW(CalcMoon(std::numeric_limits<double>::quiet_NaN()), CalcError);
}

// The Julian day at which the true Sun crosses target, between t0 and t1 (centuries), by
// bisection on the short-way difference.
double Crossing(double target, double t0, double t1)
{
    auto diff = [target](double t) {
        double d = CalcSun(t) - target;
        d -= 360 * std::round(d / 360);
        return d;
    };
    for (int i = 0; i < 100; ++i) {
        const double mid = (t0 + t1) / 2;
        (diff(mid) < 0 ? t0 : t1) = mid;
    }
    return kEpochJD + kDaysPerCentury * t0;
}

TEST_F(SunMoonTest, SolarReturnFromTheTargetItself)
{
    const double start = JulCent(2460462.0);
    const double target = CalcSun(start);
    double t = start;
    FindSolarReturn(target, t);
    // One backward step meets the stop test at once.
    EXPECT_EQ(t, start);
    EXPECT_NEAR(Chart().JD, kEpochJD + kDaysPerCentury * start - kMinuteDays, 1e-6);
}

TEST_F(SunMoonTest, SolarReturnOneDayLate)
{
    const double jdReturn = 2460462.3;
    const double target = CalcSun(JulCent(jdReturn));
    double t = JulCent(jdReturn + 1);
    FindSolarReturn(target, t);
    // About 1440 backward steps; the first minute at or past the crossing, t one step later.
    EXPECT_LE(Chart().JD, jdReturn + 1e-6);
    EXPECT_GT(Chart().JD, jdReturn - kMinuteDays - 1e-6);
    EXPECT_NEAR(t - JulCent(Chart().JD), kMinuteT, 1e-12);
    // SunTrop belongs to the stop step.
    EXPECT_NEAR(Chart().SunTrop, target, 0.01);
}

// Targets within a minute's motion of 0°/360° around the March 2024 equinox: the search must
// neither run on for a year nor stop in another year.
TEST_F(SunMoonTest, SolarReturnNextToTheZeroPoint)
{
    const double equinox = 2460389.63; // 2024 March 20, 03:07 UT
    struct Case {
        double target;
        double startDays; // start relative to the equinox
    } cases[] = { { 0.0003, 1 }, { 0.0003, -1 }, { 0.0003, 0.2 }, { 359.9997, 1 }, { 359.9997, -1 },
        { 359.9997, -0.2 }, { 0.1, -0.3 }, { 359.9, 0.3 } };
    for (const Case& c : cases) {
        const double expected = Crossing(c.target, JulCent(equinox - 2), JulCent(equinox + 2));
        double t = JulCent(equinox + c.startDays);
        FindSolarReturn(c.target, t);
        const double jd = Chart().JD;
        if (c.startDays > 0) // from after the crossing: the minute at or before it
            EXPECT_TRUE(jd <= expected + 1e-6 && jd > expected - kMinuteDays - 1e-6)
                << c.target << " from " << c.startDays << ": JD " << jd << ", crossing "
                << expected;
        else // from before: the minute at or after it
            EXPECT_TRUE(jd >= expected - 1e-6 && jd < expected + kMinuteDays + 1e-6)
                << c.target << " from " << c.startDays << ": JD " << jd << ", crossing "
                << expected;
    }
}

TEST_F(SunMoonTest, SolarReturnGivesUpAfterFourHundredDays)
{
    double t = JulCent(2460389.63);
    const double start = t;
    EXPECT_THROW(FindSolarReturn(std::numeric_limits<double>::quiet_NaN(), t), CalcError);
    // t was left at the last step before giving up, about 400 days back.
    EXPECT_NEAR((start - t) * kDaysPerCentury, 400, 0.01);
}

} // namespace
