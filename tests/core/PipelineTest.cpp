#include "core/Pipeline.h"
#include "common/Fixture.h"
#include "core/Ayanamsa.h"
#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/Stores.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace core;

namespace {

const MomentFields kMoscow = { "2024", "07", "05", "14", "03", "55", "45", "37", "30", "3" };
const MomentFields kSydney = { "2031", "11", "30", "02", "17", "-33", "52", "151", "13", "11" };

class PipelineTest : public VelmarTest { };

// The second moment's cusps and body set are those a natal chart of the same fields gets, while
// the natal set stays and its cusps are saved; for a system of the library and one of our own.
TEST_F(PipelineTest, SecondMomentIsTheNatalChartOfItsFieldsBesideTheNatalOne)
{
    for (const char* code : { "1", "3" }) {
        DesignStores().houseCode = code;
        ComputeNatal(kSydney);
        ChartState alone = Chart();
        ComputeNatal(kMoscow);
        ChartState natal = Chart();
        ComputeSecondMoment(kSydney);
        ChartState& s = Chart();
        for (int n = 1; n <= 12; ++n) {
            EXPECT_EQ(s.CuspNat(n), natal.Cusp(n)) << code << " cusp " << n;
            EXPECT_EQ(s.Cusp(n), alone.Cusp(n)) << code << " cusp " << n;
        }
        for (int body = 1; body <= kBodyCount; ++body) {
            EXPECT_EQ(s.NatalLon(body), natal.NatalLon(body)) << code << " " << body;
            EXPECT_EQ(s.SecondLon(body), alone.NatalLon(body)) << code << " " << body;
        }
        EXPECT_EQ(s.JD, alone.JD);
        EXPECT_EQ(s.RAMC, alone.RAMC);
        EXPECT_EQ(s.HouseSysName, alone.HouseSysName);
    }
}

// A field that gives no finite place or moment is refused before anything is written: the
// moment of the chart before stays, and nothing infinite reaches the chart state.
TEST_F(PipelineTest, PlaceOrMomentBeyondADoubleIsRefused)
{
    struct Case {
        const char* name;
        MomentFields fields;
        bool calcError; // otherwise std::overflow_error
    };
    auto with = [](std::string MomentFields::*field, const char* text) {
        MomentFields f = kMoscow;
        f.*field = text;
        return f;
    };
    MomentFields latitude = with(&MomentFields::latDeg, "1.79e308");
    latitude.latMin = "1.79e308";
    MomentFields clock = with(&MomentFields::hour, "1.7e308");
    clock.zone = "-1.7e308";
    const Case cases[] = {
        { "latitude degrees and minutes", latitude, true },
        { "longitude minutes", with(&MomentFields::lonMin, "-1e999"), false },
        { "hour and zone", clock, true },
        { "zone the time scales cannot carry", with(&MomentFields::zone, "1e300"), true },
        { "year beyond a whole number", with(&MomentFields::year, "1e10"), false },
    };
    ComputeNatal(kMoscow);
    const ChartState before = Chart();
    for (const Case& c : cases) {
        Chart() = before;
        for (auto compute : { &ComputeSecondMoment, &SetPlaceAndMoment }) {
            if (c.calcError)
                EXPECT_THROW(compute(c.fields), CalcError) << c.name;
            else
                EXPECT_THROW(compute(c.fields), std::overflow_error) << c.name;
        }
        EXPECT_EQ(Chart().Sun, before.Sun) << c.name;
        // The natal pipeline may have cleared the natal Sun first; that is its first step.
        EXPECT_THROW(ComputeNatal(c.fields), std::exception) << c.name;
        const ChartState& s = Chart();
        for (double v : { s.GeoLon, s.GeoLat, s.GeoLonHours, s.TimeZone, s.UT, s.JD, s.T, s.SidTime,
                 s.Eps, s.RAMC })
            EXPECT_TRUE(std::isfinite(v)) << c.name;
        EXPECT_EQ(s.GeoLat, before.GeoLat) << c.name;
        EXPECT_EQ(s.JD, before.JD) << c.name;
        EXPECT_EQ(s.RAMC, before.RAMC) << c.name;
        EXPECT_EQ(s.Asc, before.Asc) << c.name;
    }
}

// The second set works on the natal Sun; a failing second set still gives it back.
TEST_F(PipelineTest, FailedSecondSetKeepsTheNatalSun)
{
    ComputeNatal(kMoscow);
    const double sun = Chart().Sun;
    MomentFields far = kMoscow;
    far.year = "6000";
    EXPECT_THROW(ComputeSecondMoment(far), CalcError);
    EXPECT_EQ(Chart().Sun, sun);
}

} // namespace

namespace {

// Each set and each cusp set keeps the ayanamsa it was lowered by, so that a reader can make it
// tropical again: a sidereal chart then gives the tropical chart's longitudes, the second set by
// its own moment's ayanamsa, the saved natal cusps by the natal one; house code 14 keeps its
// cusps unreduced and says so.
TEST_F(PipelineTest, EachSetKeepsTheAyanamsaItWasReducedBy)
{
    for (const char* code : { "1", "14" }) {
        DesignStores().houseCode = code;
        DesignStores().ayanamsa = AyanamsaChoice::Tropical;
        ComputeNatal(kMoscow);
        ComputeSecondMoment(kSydney);
        ChartState tropical = Chart();

        DesignStores().ayanamsa = AyanamsaChoice::Lahiri;
        ComputeNatal(kMoscow);
        ComputeSecondMoment(kSydney);
        ChartState& s = Chart();
        ASSERT_GT(s.NatalAyanamsaDeg, 23);
        ASSERT_GT(s.SecondAyanamsaDeg, s.NatalAyanamsaDeg); // seven years later
        for (int body = 1; body <= kBodyCount; ++body) {
            EXPECT_NEAR(RaiseByAyanamsa(s.NatalLon(body), s.NatalAyanamsaDeg),
                tropical.NatalLon(body), 1e-9)
                << code << " natal " << body;
            EXPECT_NEAR(RaiseByAyanamsa(s.SecondLon(body), s.SecondAyanamsaDeg),
                tropical.SecondLon(body), 1e-9)
                << code << " second " << body;
        }
        EXPECT_NEAR(RaiseByAyanamsa(s.Mc, s.CuspAyanamsa), tropical.Mc, 1e-9) << code;
        EXPECT_NEAR(RaiseByAyanamsa(s.McNat, s.CuspNatAyanamsa), tropical.McNat, 1e-9) << code;
        EXPECT_EQ(s.CuspAyanamsa == 0, std::string(code) == "14") << code;
    }
}

} // namespace
