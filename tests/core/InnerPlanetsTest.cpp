#include "core/theory/InnerPlanets.h"
#include "common/Fixture.h"
#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/theory/Bodies.h"

#include <gtest/gtest.h>

#include <limits>

using namespace core;
using namespace core::theory;
using namespace core::theory::inner;

namespace {

using OrbitFn = InnerOrbit (*)(double m, double t);
using PositionFn = PlanetPosition (*)(double m, double t, double bigR, double theta);

// The driver's values for a moment, as it sets them before the planets.
void SetDriverValues(double t)
{
    PlanetArguments(t);
    W().SunR = 0.9912;
}

class InnerPlanetsTest : public VelmarTest {
protected:
    static constexpr double kT = 0.9; // late 1989
    void SetUp() override
    {
        VelmarTest::SetUp();
        SetDriverValues(kT);
    }
};

TEST_F(InnerPlanetsTest, EccentricityIsFrozenOnlyStrictlyBeyondFiftyCenturies)
{
    struct Case {
        const char* body;
        OrbitFn orbit;
        double t, e;
    } cases[] = {
        { "Mercury", MercuryOrbit, 50, 0.20656221 },
        { "Mercury", MercuryOrbit, -50, 0.20451621 },
        { "Mercury", MercuryOrbit, 50.0001, 0.206 },
        { "Mercury", MercuryOrbit, -50.0001, 0.206 },
        { "Venus", VenusOrbit, 50, 0.00466119 },
        { "Venus", VenusOrbit, -50, 0.00943519 },
        { "Venus", VenusOrbit, 50.0001, 0.006 },
        { "Venus", VenusOrbit, -50.0001, 0.006 },
        { "Mars", MarsOrbit, 50, 0.0977236 },
        { "Mars", MarsOrbit, -50, 0.0885172 },
        { "Mars", MarsOrbit, 50.0001, 0.093 },
        { "Mars", MarsOrbit, -50.0001, 0.093 },
    };
    for (const Case& c : cases) {
        SetDriverValues(c.t);
        EXPECT_NEAR(c.orbit(W().MercuryM, c.t).ecc, c.e, 1e-12) << c.body << " T=" << c.t;
    }
}

// Longitude terms come after the Kepler step: a driver anomaly that only they (and radius
// terms) read must leave the copy of M and v exactly as they were.
TEST_F(InnerPlanetsTest, TermsAfterKeplerDoNotReachKeplersEquation)
{
    struct Case {
        const char* what;
        OrbitFn orbit;
        double Working::*input;
        double Working::*ownAnomaly;
        bool anomalyMoves, radiusMoves;
    } cases[] = {
        { "Mercury/VenusM", MercuryOrbit, &Working::VenusM, &Working::MercuryM, false, false },
        { "Mercury/JupiterM", MercuryOrbit, &Working::JupiterM, &Working::MercuryM, false, false },
        { "Venus/SunM", VenusOrbit, &Working::SunM, &Working::VenusM, false, true },
        { "Venus/JupiterM", VenusOrbit, &Working::JupiterM, &Working::VenusM, false, true },
        { "Mars/VenusM", MarsOrbit, &Working::VenusM, &Working::MarsM, false, false },
        // The long-period term of Mars reads the Sun's anomaly: here the anomaly moves too.
        { "Mars/SunM", MarsOrbit, &Working::SunM, &Working::MarsM, true, true },
    };
    for (const Case& c : cases) {
        SetDriverValues(kT);
        const double m = W().*c.ownAnomaly;
        const InnerOrbit before = c.orbit(m, kT);
        W().*c.input += 37;
        const InnerOrbit after = c.orbit(m, kT);
        EXPECT_NE(after.meanLon, before.meanLon) << c.what;
        EXPECT_EQ(after.anomaly != before.anomaly, c.anomalyMoves) << c.what;
        EXPECT_EQ(after.trueAnom != before.trueAnom, c.anomalyMoves) << c.what;
        EXPECT_EQ(after.radius != before.radius, c.radiusMoves) << c.what;
    }
}

TEST_F(InnerPlanetsTest, LongPeriodTermCorrectsTheAnomalyCopy)
{
    constexpr double kM = 123.0;
    // Mercury has none.
    EXPECT_EQ(MercuryOrbit(kM, kT).anomaly, kM);

    // Venus: 0.00077 sin(273.24 + 150.27 T), arguments 90 and 270 degrees.
    EXPECT_NEAR(VenusOrbit(kM, (90 - 273.24) / 150.27).anomaly - kM, 0.00077, 1e-12);
    EXPECT_NEAR(VenusOrbit(kM, (270 - 273.24) / 150.27).anomaly - kM, -0.00077, 1e-12);

    // Mars: 0.01133 sin x - 0.00933 cos x with x = 4 M0 - 8 M4 + 3 M5, M4 as received.
    struct Case {
        double sunM, marsM, jupiterM, a;
    } cases[] = {
        { 0, 0, 0, -0.00933 }, // x = 0
        { 22.5, 0, 0, 0.01133 }, // x = 90
        { 0, 11.25, 0, -0.01133 }, // x = -90
        { 0, 0, 60, 0.00933 }, // x = 180
    };
    for (const Case& c : cases) {
        W().SunM = c.sunM;
        W().JupiterM = c.jupiterM;
        EXPECT_NEAR(MarsOrbit(c.marsM, kT).anomaly - c.marsM, c.a, 1e-12)
            << c.sunM << " " << c.marsM << " " << c.jupiterM;
    }
}

TEST_F(InnerPlanetsTest, AbsurdInputsRaiseCalcErrorInsteadOfNaN)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double m, t, bigR, theta;
    } cases[] = {
        { "T overflows", 10, 1e300, 1, 0 },
        { "M not a number", kNaN, kT, 1, 0 },
        { "R not a number", 10, kT, kNaN, 0 },
        { "Sun not a number", 10, kT, 1, kNaN },
    };
    for (PositionFn position : { MercuryPosition, VenusPosition, MarsPosition })
        for (const Case& c : cases)
            EXPECT_THROW(position(c.m, c.t, c.bigR, c.theta), CalcError) << c.what;
}

} // namespace
