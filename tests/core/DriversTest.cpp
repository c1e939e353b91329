#include "common/Fixture.h"
#include "core/Ayanamsa.h"
#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Stores.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

using namespace core;

namespace {

// Everything of the natal moment except the longitudes: tropical whatever the ayanamsa.
std::vector<double> TropicalNatal(ChartState& s)
{
    std::vector<double> values = { s.SunTrop };
    for (int body = 1; body <= kBodyCount; ++body) {
        if (ChartState::HasNatalLat(body))
            values.push_back(s.NatalLat(body));
        if (ChartState::HasHelLon(body))
            values.push_back(s.HelLon(body));
        if (ChartState::HasHelLat(body))
            values.push_back(s.HelLat(body));
    }
    return values;
}

// Moments: J2000.0, a date in 1985, one around the year 100 (negative Lahiri) and one beyond
// the fifty centuries where the eccentricities are frozen.
constexpr double kMoments[] = { 1.0, 0.855, -18.0, 52.0 };

class DriversTest : public VelmarTest { };

TEST_F(DriversTest, AyanamsaLowersLongitudesOnly)
{
    for (double t : kMoments) {
        DesignStores().ayanamsa = AyanamsaChoice::Tropical;
        CalcPlanets(t);
        ChartState tropical = Chart();
        EXPECT_EQ(tropical.AyanamsaDeg, 0);
        EXPECT_NEAR(tropical.Sun, Norm360(tropical.SunTrop), 1e-12) << t;
        EXPECT_NEAR(tropical.EarthHel, Norm360(tropical.SunTrop - 180), 1e-12) << t;

        DesignStores().ayanamsa = AyanamsaChoice::Lahiri;
        CalcPlanets(t);
        const ChartState& s = Chart();
        const double a = CalcAyanamsa(t);
        EXPECT_EQ(s.AyanamsaDeg, a);
        for (int body = 1; body <= kBodyCount; ++body) {
            const double expected = Norm360(tropical.NatalLon(body) - std::fabs(a));
            const double diff = std::remainder(Chart().NatalLon(body) - expected, 360.0);
            EXPECT_NEAR(diff, 0, 1e-9) << "body " << body << " at T " << t;
        }
        EXPECT_EQ(TropicalNatal(Chart()), TropicalNatal(tropical)) << "T " << t;
        EXPECT_DOUBLE_EQ(s.Ketu, Norm360(s.Rahu + 180)) << t;
    }
}

TEST_F(DriversTest, SecondSetMatchesNatalSetAndLeavesItAlone)
{
    DesignStores().ayanamsa = AyanamsaChoice::FaganBradley;
    for (double t : kMoments) {
        CalcPlanets(t);
        ChartState natal = Chart();
        // Another moment first, so that every second-set slot is overwritten below.
        CalcTranPlanets(t + 0.3);
        ChartState after = Chart();
        for (int body = 2; body <= kBodyCount; ++body)
            EXPECT_EQ(after.NatalLon(body), natal.NatalLon(body))
                << "body " << body << " at T " << t;
        EXPECT_EQ(TropicalNatal(after), TropicalNatal(natal)) << "T " << t;
        EXPECT_DOUBLE_EQ(after.KetuT, Norm360(after.RahuT + 180));

        CalcTranPlanets(t);
        after = Chart();
        for (int body = 1; body <= kBodyCount; ++body)
            EXPECT_EQ(after.SecondLon(body), natal.NatalLon(body))
                << "body " << body << " at T " << t;
        for (int body = 1; body <= kBodyCount; ++body) {
            if (ChartState::HasSecondLat(body)) {
                EXPECT_EQ(after.SecondLat(body), natal.NatalLat(body))
                    << "body " << body << " at T " << t;
            }
        }
    }
}

// Each set keeps the ayanamsa it was reduced by, whatever was computed after it, and raising a
// set by it gives the tropical longitudes back (to the rounding of one subtraction and one
// addition), the nodes included.
TEST_F(DriversTest, EachSetTellsItsAyanamsa)
{
    for (double t : kMoments) {
        DesignStores().ayanamsa = AyanamsaChoice::Tropical;
        CalcPlanets(t);
        CalcTranPlanets(t + 0.5);
        const ChartState tropical = Chart();
        EXPECT_EQ(tropical.NatalAyanamsaDeg, 0);

        DesignStores().ayanamsa = AyanamsaChoice::Lahiri;
        CalcPlanets(t);
        CalcTranPlanets(t + 0.5);
        EXPECT_EQ(Chart().NatalAyanamsaDeg, CalcAyanamsa(t)) << t;
        EXPECT_EQ(Chart().SecondAyanamsaDeg, CalcAyanamsa(t + 0.5)) << t;
        EXPECT_EQ(Chart().AyanamsaDeg, Chart().SecondAyanamsaDeg) << t;
        for (int body = 1; body <= kBodyCount; ++body) {
            const double natal = std::remainder(
                TropicalNatalLon(body) - ChartState(tropical).NatalLon(body), 360.0);
            const double second = std::remainder(
                TropicalSecondLon(body) - ChartState(tropical).SecondLon(body), 360.0);
            EXPECT_NEAR(natal, 0, 1e-11) << "body " << body << " at T " << t;
            EXPECT_NEAR(second, 0, 1e-11) << "body " << body << " at T " << t;
        }
    }
}

// Just after the March 2024 equinox the nutation term is negative: with the true Sun at 0.001
// the apparent Sun lies below 0 and stays there, while Sun and EarthHel are brought into one
// turn.
TEST_F(DriversTest, ApparentSunIsNotWrapped)
{
    double t = JulCent(2460389.7);
    FindSolarReturn(0.001, t);
    const double atCrossing = JulCent(Chart().JD);
    ASSERT_NEAR(CalcSun(atCrossing), 0.001, 0.001);
    CalcPlanets(atCrossing);
    const ChartState& s = Chart();
    EXPECT_LT(s.SunTrop, 0);
    EXPECT_GT(s.SunTrop, -0.005);
    EXPECT_NEAR(s.Sun, 360 + s.SunTrop, 1e-9);
    EXPECT_LT(s.Sun, 360);
    EXPECT_NEAR(s.EarthHel, 180 + s.SunTrop, 1e-9);
}

// The per-body accessors reach one member each, for the bodies that have the value: natal
// latitudes for Moon .. Chiron and Vaksya, second-set ones for Moon .. Chiron, heliocentric
// longitudes for all but the four mean points, heliocentric latitudes from Mercury on.
TEST_F(DriversTest, BodyAccessorsReachOneMemberEach)
{
    ChartState& s = Chart();
    struct Accessor {
        const char* name;
        bool (*has)(int);
        double& (ChartState::*get)(int);
        std::vector<int> bodies;
    } accessors[] = {
        { "NatalLat", ChartState::HasNatalLat, &ChartState::NatalLat,
            { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17 } },
        { "SecondLat", ChartState::HasSecondLat, &ChartState::SecondLat,
            { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 } },
        { "HelLon", ChartState::HasHelLon, &ChartState::HelLon,
            { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17 } },
        { "HelLat", ChartState::HasHelLat, &ChartState::HelLat,
            { 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17 } },
    };
    std::set<const double*> seen;
    for (const Accessor& a : accessors) {
        std::vector<int> bodies;
        for (int body = 0; body <= kBodyCount + 1; ++body) {
            if (!a.has(body)) {
                EXPECT_THROW((s.*a.get)(body), std::out_of_range) << a.name << " " << body;
                continue;
            }
            bodies.push_back(body);
            EXPECT_TRUE(seen.insert(&(s.*a.get)(body)).second) << a.name << " " << body;
        }
        EXPECT_EQ(bodies, a.bodies) << a.name;
    }
    EXPECT_EQ(&s.HelLon(1), &s.EarthHel);
    EXPECT_EQ(&s.HelLon(2), &s.MoonHel);
    EXPECT_EQ(&s.NatalLat(17), &s.VaksyaLat);
}

TEST_F(DriversTest, NonFiniteMomentRaises)
{
    EXPECT_THROW(CalcPlanets(std::numeric_limits<double>::quiet_NaN()), CalcError);
    EXPECT_THROW(CalcTranPlanets(std::numeric_limits<double>::infinity()), CalcError);
}

} // namespace
