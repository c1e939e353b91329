#include "core/theory/OuterBodies.h"
#include "common/Fixture.h"
#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/TimeScales.h"
#include "core/theory/Bodies.h"
#include "core/theory/Frame.h"
#include "core/theory/Planets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace core;
using namespace core::theory;

namespace {

// What the driver leaves in the working values before the planets of the moment T, with the
// Earth's distance chosen.
void SetDriverValues(double t, double bigR)
{
    PlanetArguments(t);
    W().SunR = bigR;
}

double CenturiesOfYear(int year)
{
    JulDay(year, 1, 1, 0.5, true);
    return JulCent(Chart().JD);
}

// The message of the refusal of a date beyond the theory, from the Kepler solver itself.
std::string RangeMessage()
{
    try {
        SolveKepler(0, 1.5);
    } catch (const CalcError& e) {
        return e.what();
    }
    return {};
}

struct Body {
    const char* name;
    std::function<PlanetPosition(double t, double theta)> position;
};

constexpr double kR = 0.99;

const Body kBodies[] = {
    { "Uranus", [](double t, double th) { return UranusPosition(t, kR, th); } },
    { "Neptune", [](double t, double th) { return NeptunePosition(t, kR, th); } },
    { "Pluto", [](double t, double th) { return PlutoPosition(123.0, t, kR, th); } },
    // Proserpina takes the Earth's distance from the working values (set to kR below).
    { "Proserpina", [](double t, double th) { return ProserpinaPosition(t, th); } },
    { "Chiron", [](double t, double th) { return ChironPosition(t, kR, th); } },
};

class OuterBodiesTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        W() = Working {};
    }
};

TEST_F(OuterBodiesTest, EccentricityFreezesOnlyStrictlyBeyondFiftyCenturies)
{
    struct Case {
        const char* body;
        double (*ecc)(double);
        double t, expected;
    } cases[] = {
        // At ±50 the polynomial holds (values worked by hand from the mean elements).
        { "Uranus", outer::UranusEccentricity, 50, 0.04520794 },
        { "Uranus", outer::UranusEccentricity, -50, 0.04786594 },
        { "Neptune", outer::NeptuneEccentricity, 50, 0.00897869 },
        { "Neptune", outer::NeptuneEccentricity, -50, 0.00891539 },
        { "Pluto", outer::PlutoEccentricity, 50, 1.68112212 },
        { "Pluto", outer::PlutoEccentricity, -50, 1.63141392 },
        { "Uranus", outer::UranusEccentricity, 50.0001, 0.046 },
        { "Uranus", outer::UranusEccentricity, -50.0001, 0.046 },
        { "Neptune", outer::NeptuneEccentricity, 50.0001, 0.009 },
        { "Neptune", outer::NeptuneEccentricity, -50.0001, 0.009 },
        { "Pluto", outer::PlutoEccentricity, 50.0001, 0.25 },
        { "Pluto", outer::PlutoEccentricity, -50.0001, 0.25 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.ecc(c.t), c.expected, 1e-12) << c.body << " T = " << c.t;
}

TEST_F(OuterBodiesTest, PeriodicCorrectionsAtChosenH)
{
    // Neptune's correction carries cos 2H twice.
    EXPECT_NEAR(outer::NeptuneCorrectedEccentricity(0, 0), 4.262e-8 + 1.129e-8 + 1.089e-8, 1e-20);
    EXPECT_NEAR(outer::NeptuneCorrectedEccentricity(0.009, 90),
        0.009 + 4.389e-8 - 1.129e-8 - 1.089e-8, 1e-18);
    // Uranus's correction: the sin H amplitude grows with ν.
    EXPECT_NEAR(outer::UranusCorrectedEccentricity(0, 90, 0), -3.349e-8 - 1.311e-8, 1e-20);
    EXPECT_NEAR(
        outer::UranusCorrectedEccentricity(0, 90, 1), -3.349e-8 + 1.63e-8 - 1.311e-8, 1e-20);
    EXPECT_NEAR(outer::UranusCorrectedEccentricity(0, 0, 0), 2.0981e-8 + 1.311e-8, 1e-20);
    // Uranus's series B keeps a constant without a trigonometric factor, so it does not vanish
    // where every sine does; its cos H term scales with ν.
    EXPECT_NEAR(outer::UranusSeriesB(0, 0), 0.019472, 1e-15);
    EXPECT_NEAR(outer::UranusSeriesB(0, 2), 0.019472 - 2 * 0.000947, 1e-15);
    EXPECT_NEAR(outer::UranusSeriesB(180, 0), 0.019472, 1e-15);
    EXPECT_NEAR(outer::UranusSeriesB(90, 0), 0.120303 + 0.019472, 1e-15);
}

TEST_F(OuterBodiesTest, FixedElementMeanMotions)
{
    EXPECT_NEAR(outer::MeanMotion(outer::ProserpinaElements()), 52.33445, 5e-6);
    EXPECT_NEAR(outer::MeanMotion(outer::ChironElements()), 708.67853, 5e-6);

    // An inclination above 90 is a retrograde orbit: the same rate, backwards.
    outer::OrbitElements retro = outer::ChironElements();
    retro.i = 170;
    EXPECT_NEAR(outer::MeanMotion(retro), -708.67853, 5e-6);
    retro.i = 90;
    EXPECT_NEAR(outer::MeanMotion(retro), 708.67853, 5e-6);
}

TEST_F(OuterBodiesTest, FixedElementBodiesAtTheEpochUseTheUnreducedPerihelion)
{
    // At T = 0 the mean anomaly is M0 and the longitude of perihelion ω0 + Ω0 (548.54694444 for
    // Chiron, beyond one turn), so l = Norm360(ϖ + v) and u = l - Ω0.
    struct Case {
        const char* body;
        const outer::OrbitElements& el;
        double perihelion;
        PlanetPosition (*position)(double t);
    } cases[] = {
        { "Proserpina", outer::ProserpinaElements(), 382.0788373333333,
            [](double t) { return ProserpinaPosition(t, 280); } },
        { "Chiron", outer::ChironElements(), 548.54694444,
            [](double t) { return ChironPosition(t, kR, 280); } },
    };
    W().SunR = kR;
    for (const Case& c : cases) {
        SolveKepler(c.el.m0, c.el.e);
        const double v = W().TrueAnom;
        const double l = Norm360(c.perihelion + v);
        const PlanetPosition p = c.position(0);
        EXPECT_NEAR(p.helLon, l, 1e-7) << c.body;
        EXPECT_NEAR(p.helLat, ArcSinD(SinD(l - c.el.node0) * SinD(c.el.i)), 1e-7) << c.body;
    }
}

TEST_F(OuterBodiesTest, PlutoBeyondItsEccentricityRangeIsRefused)
{
    const std::string message = RangeMessage();
    ASSERT_FALSE(message.empty());
    struct Case {
        const char* moment;
        double t;
        bool refused;
    } cases[] = {
        { "year 6000", CenturiesOfYear(6000), true },
        { "year -2500", CenturiesOfYear(-2500), true },
        { "T = 50", 50, true },
        { "T = -50", -50, true },
        { "year 5400", CenturiesOfYear(5400), false },
        { "year -1700", CenturiesOfYear(-1700), false },
        { "T = 50.0001", 50.0001, false },
        { "T = -50.0001", -50.0001, false },
    };
    for (const Case& c : cases) {
        ResetChart();
        Chart().Pluton = Chart().PlutonHel = -1;
        if (c.refused) {
            try {
                CalcPluto(0, c.t, kR);
                ADD_FAILURE() << c.moment << ": no CalcError";
            } catch (const CalcError& e) {
                EXPECT_EQ(e.what(), message) << c.moment;
            }
            EXPECT_EQ(Chart().Pluton, -1) << c.moment;
            EXPECT_EQ(Chart().PlutonHel, -1) << c.moment;
        } else {
            CalcPluto(0, c.t, kR);
            EXPECT_GE(Chart().Pluton, 0) << c.moment;
            EXPECT_LT(Chart().Pluton, 360) << c.moment;
            EXPECT_TRUE(std::isfinite(Chart().PlutonLat)) << c.moment;
        }
    }
}

TEST_F(OuterBodiesTest, DatesWithoutAFiniteCenturyCountAreRefused)
{
    const std::string message = RangeMessage();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The driver itself refuses a T without finite mean anomalies; here the arguments are those
    // of an ordinary moment and the T under test reaches the body alone.
    SetDriverValues(0.87, kR);
    for (const double t : { 1e200, -1e200, inf, nan }) {
        for (const Body& b : kBodies) {
            try {
                b.position(t, 280);
                ADD_FAILURE() << b.name << " T = " << t << ": no CalcError";
            } catch (const CalcError& e) {
                EXPECT_EQ(e.what(), message) << b.name << " T = " << t;
            }
        }
    }
}

} // namespace

// The bodies after Pluto far from the epoch (1550 and 2375), with the Earth's distance and the
// Sun given. The expected values were worked by hand from the element sets and the formulas
// (Kepler's equation iterated to the same 0.01 degree, the quadrant rule, the geocentric step)
// in Python's double-precision math library, independently of this code.
TEST_F(OuterBodiesTest, BodiesAfterPlutoFarFromTheEpoch)
{
    struct Case {
        double t, bigR, theta;
        double proserpina[4], chiron[4]; // geocentric lon, lat, heliocentric lon, lat
        double vaksya[3]; // lon, heliocentric lat, geocentric lat
        double lilith, selena;
    } cases[] = {
        { -3.5, 0.9833, 281.25, { 330.7441072045, 0.8520389561, 331.3308965828, 0.8594473624 },
            { 312.2559169688, 6.4328712573, 314.2485879657, 6.7978083890 },
            { 252.9914969319, 5.0761004066, 4.8881778024 }, 313.7997430000, 139.35 },
        { 4.75, 1.0167, 100.5, { 67.4945057004, 2.9122017905, 67.0562335336, 2.9463515965 },
            { 359.3113434293, 3.3346661405, 356.2754921681, 3.2951413340 },
            { 12.7972541639, 20.9078655331, 20.8491734619 }, 41.1646345000, 88.275 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ChartState& s = Chart();
        s.SunTrop = c.theta;
        W().SunR = c.bigR;
        CalcProserpina(c.t);
        CalcChiron(c.t, c.bigR);
        CalcVakshya(c.t);
        const double got[][4]
            = { { s.Proserpina, s.ProserpinaLat, s.ProserpinaHel, s.ProserpinaHelLat },
                  { s.Chiron, s.ChironLat, s.ChironHel, s.ChironHelLat } };
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(got[0][k], c.proserpina[k], 1e-9) << "Proserpina, value " << k;
            EXPECT_NEAR(got[1][k], c.chiron[k], 1e-9) << "Chiron, value " << k;
        }
        EXPECT_NEAR(s.Vaksya, c.vaksya[0], 1e-9);
        EXPECT_NEAR(s.VaksyaHelLat, c.vaksya[1], 1e-9);
        EXPECT_NEAR(s.VaksyaLat, c.vaksya[2], 1e-9);
        EXPECT_NEAR(CalcLilith(c.t), c.lilith, 1e-9);
        EXPECT_NEAR(CalcSelena(c.t), c.selena, 1e-9);

        // The second set gives the same places when its Sun is the natal one.
        s.SunT = c.theta;
        CalcTranProserpina(c.t);
        CalcTranChiron(c.t, c.bigR);
        EXPECT_EQ(s.ProserpinaT, s.Proserpina);
        EXPECT_EQ(s.ChironTLat, s.ChironLat);
    }
}
