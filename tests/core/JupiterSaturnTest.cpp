#include "common/Fixture.h"
#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/theory/Bodies.h"
#include "core/theory/Frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace core;
using namespace core::theory;

namespace {

struct Body {
    const char* name;
    PlanetPosition (*position)(double m, double t, double bigR, double theta);
    void (*calc)(double m, double t, double bigR);
    void (*calcTran)(double m, double t, double bigR);
    int index; // body order of the chart state
    double fixedEcc; // beyond 50 centuries from 1900
    double eccAt50; // the element polynomial at T = 50
    double eccAtMinus50; // and at T = -50
};

const Body kJupiter { "Jupiter", JupiterPosition, CalcJupiter, CalcTranJupiter, 6, 0.048,
    0.05516225, 0.03916925 };
const Body kSaturn { "Saturn", SaturnPosition, CalcSaturn, CalcTranSaturn, 7, 0.055, 0.03688982,
    0.07125482 };
const Body* const kBodies[] = { &kJupiter, &kSaturn };

// The eccentricity the Kepler solver used, recovered from what it left behind:
// tan(v/2) = sqrt((1 + e) / (1 - e)) tan(E/2).
double KeplerEccentricity()
{
    const double tv = TanD(W().TrueAnom / 2);
    const double te = TanD(W().EccAnom / 2);
    return (tv * tv - te * te) / (tv * tv + te * te);
}

class JupiterSaturnTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        W() = Working {};
    }
};

// The great conjunction of 2020 December 21 fell at 0°29' Aquarius (300.48°). The moment is
// 18h UT (JD 2459205.25); the Sun's apparent longitude and distance are those of that moment.
TEST_F(JupiterSaturnTest, GreatConjunctionOf2020)
{
    const double t = (2459205.25 - 2415020) / 36525;
    const double theta = 270.343;
    const double bigR = 0.98371;
    PlanetArguments(t);
    const PlanetPosition jupiter = JupiterPosition(W().JupiterM, t, bigR, theta);
    const PlanetPosition saturn = SaturnPosition(W().SaturnM, t, bigR, theta);
    EXPECT_NEAR(jupiter.lon, 300.48, 0.15);
    EXPECT_NEAR(saturn.lon, 300.48, 0.15);
    EXPECT_NEAR(jupiter.lon, saturn.lon, 0.15);
    // Jupiter passed 6' (0.1°) south of Saturn, both south of the ecliptic.
    EXPECT_NEAR(saturn.lat - jupiter.lat, 0.1, 0.03);
    EXPECT_LT(saturn.lat, 0);
}

// The polynomial eccentricity holds up to |T| = 50 inclusive; beyond it the fixed value is what
// the Kepler step gets. For Jupiter that is also the value before its radius correction, which
// is large here (ν = 10), so the Kepler step must see the uncorrected e.
TEST_F(JupiterSaturnTest, EccentricityFreezesBeyondFiftyCenturies)
{
    // Arguments held fixed, so that T reaches the Kepler step through e alone.
    PlanetArguments(1.2);
    W().ArgNu = 10;
    const double m = 95;
    for (const Body* body : kBodies) {
        struct Case {
            double t, e;
        } cases[]
            = { { 50, body->eccAt50 }, { -50, body->eccAtMinus50 }, { 50.0001, body->fixedEcc },
                  { -50.0001, body->fixedEcc }, { 300, body->fixedEcc }, { -300, body->fixedEcc } };
        for (const Case& c : cases) {
            body->position(m, c.t, 1, 0);
            EXPECT_NEAR(KeplerEccentricity(), c.e, 1e-12) << body->name << " T=" << c.t;
        }
    }
}

TEST_F(JupiterSaturnTest, AbsurdInputRaisesInsteadOfNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double t, argQ;
    } cases[]
        = { { "T overflows", 1e120, 0 }, { "T not a number", nan, 0 }, { "Q infinite", 1, inf } };
    for (const Body* body : kBodies) {
        for (const Case& c : cases) {
            ResetChart();
            PlanetArguments(1);
            W().ArgQ = c.argQ;
            Chart().NatalLon(body->index) = 77;
            Chart().HelLon(body->index) = 78;
            EXPECT_THROW(body->calc(10, c.t, 1), CalcError) << body->name << ": " << c.what;
            EXPECT_THROW(body->calcTran(10, c.t, 1), CalcError) << body->name << ": " << c.what;
            EXPECT_EQ(Chart().NatalLon(body->index), 77) << body->name << ": " << c.what;
            EXPECT_EQ(Chart().HelLon(body->index), 78) << body->name << ": " << c.what;
        }
    }
}

} // namespace
