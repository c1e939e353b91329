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
#include <vector>

using namespace core;

namespace {

using Member = double ChartState::*;

// Everything of the natal moment except the longitudes: tropical whatever the ayanamsa.
const std::vector<Member> kTropicalNatal = { &ChartState::SunTrop, &ChartState::MoonLat,
    &ChartState::MercuryLat, &ChartState::VenusLat, &ChartState::MarsLat, &ChartState::JupiterLat,
    &ChartState::SaturnLat, &ChartState::UranLat, &ChartState::NeptunLat, &ChartState::PlutonLat,
    &ChartState::ProserpinaLat, &ChartState::ChironLat, &ChartState::VaksyaLat,
    &ChartState::EarthHel, &ChartState::MoonHel, &ChartState::MercuryHel, &ChartState::VenusHel,
    &ChartState::MarsHel, &ChartState::JupiterHel, &ChartState::SaturnHel, &ChartState::UranHel,
    &ChartState::NeptunHel, &ChartState::PlutonHel, &ChartState::ProserpinaHel,
    &ChartState::ChironHel, &ChartState::VaksyaHel, &ChartState::MercuryHelLat,
    &ChartState::VenusHelLat, &ChartState::MarsHelLat, &ChartState::JupiterHelLat,
    &ChartState::SaturnHelLat, &ChartState::UranHelLat, &ChartState::NeptunHelLat,
    &ChartState::PlutonHelLat, &ChartState::ProserpinaHelLat, &ChartState::ChironHelLat,
    &ChartState::VaksyaHelLat };

// Natal and second-set latitude pairs.
const std::vector<std::pair<Member, Member>> kLatitudes = {
    { &ChartState::MoonLat, &ChartState::MoonTLat },
    { &ChartState::MercuryLat, &ChartState::MercuryTLat },
    { &ChartState::VenusLat, &ChartState::VenusTLat },
    { &ChartState::MarsLat, &ChartState::MarsTLat },
    { &ChartState::JupiterLat, &ChartState::JupiterTLat },
    { &ChartState::SaturnLat, &ChartState::SaturnTLat },
    { &ChartState::UranLat, &ChartState::UranTLat },
    { &ChartState::NeptunLat, &ChartState::NeptunTLat },
    { &ChartState::PlutonLat, &ChartState::PlutonTLat },
    { &ChartState::ProserpinaLat, &ChartState::ProserpinaTLat },
    { &ChartState::ChironLat, &ChartState::ChironTLat },
};

// Moments: J2000.0, a date in 1985, one around the year 100 (negative Lahiri) and one beyond
// the fifty centuries where the eccentricities are frozen.
constexpr double kMoments[] = { 1.0, 0.855, -18.0, 52.0 };

class DriversTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetChart();
        ResetDesignStores();
    }
    void TearDown() override { ResetDesignStores(); }
};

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
        for (Member m : kTropicalNatal)
            EXPECT_EQ(s.*m, tropical.*m) << "T " << t;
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
        for (Member m : kTropicalNatal)
            EXPECT_EQ(after.*m, natal.*m) << "T " << t;
        EXPECT_DOUBLE_EQ(after.KetuT, Norm360(after.RahuT + 180));

        CalcTranPlanets(t);
        after = Chart();
        for (int body = 1; body <= kBodyCount; ++body)
            EXPECT_EQ(after.SecondLon(body), natal.NatalLon(body))
                << "body " << body << " at T " << t;
        for (const auto& [nat, second] : kLatitudes)
            EXPECT_EQ(after.*second, natal.*nat) << "T " << t;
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

TEST_F(DriversTest, NonFiniteMomentRaises)
{
    EXPECT_THROW(CalcPlanets(std::numeric_limits<double>::quiet_NaN()), CalcError);
    EXPECT_THROW(CalcTranPlanets(std::numeric_limits<double>::infinity()), CalcError);
}

} // namespace
