#include "common/Fixture.h"
#include "core/Ayanamsa.h"
#include "core/ChartState.h"
#include "core/Stores.h"
#include "core/theory/Frame.h"
#include "core/theory/Planets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace core;

namespace {

class AyanamsaMeanPointsTest : public VelmarTest { };

TEST_F(AyanamsaMeanPointsTest, ValuesAndCaptions)
{
    struct Case {
        AyanamsaChoice choice;
        double atEpoch, atJ2000;
        std::string caption;
    } cases[] = {
        { AyanamsaChoice::Tropical, 0, 0, kAyanamsaTropicalName },
        { AyanamsaChoice::Lahiri, 22.42777777778, 23.816666666669, kAyanamsaLahiriName },
        { AyanamsaChoice::Raman, 21.2, 22.588888888889, kAyanamsaRamanName },
        { AyanamsaChoice::FaganBradley, 23.75, 25.138888888889, kAyanamsaFaganBradleyName },
    };
    for (const Case& c : cases) {
        DesignStores().ayanamsa = c.choice;
        EXPECT_DOUBLE_EQ(CalcAyanamsa(0), c.atEpoch) << c.caption;
        EXPECT_NEAR(CalcAyanamsa(1), c.atJ2000, 1e-12) << c.caption;
        Chart().T = 1;
        EXPECT_NEAR(StoreAyanamsa(), c.atJ2000, 1e-12) << c.caption;
        EXPECT_NEAR(Chart().AyanamsaDeg, c.atJ2000, 1e-12) << c.caption;
        EXPECT_EQ(Chart().AyanamsaName, c.caption);
        EXPECT_EQ(c.caption.front(), ' ');
    }
}

TEST_F(AyanamsaMeanPointsTest, NoOptionOnKeepsCaptionAndValue)
{
    Chart().AyanamsaName = kAyanamsaRamanName;
    Chart().AyanamsaDeg = 22.5;
    Chart().T = 1;
    DesignStores().ayanamsa = AyanamsaChoice::None;
    EXPECT_EQ(CalcAyanamsa(1), 0);
    EXPECT_EQ(StoreAyanamsa(), 22.5);
    EXPECT_EQ(Chart().AyanamsaDeg, 22.5);
    EXPECT_EQ(Chart().AyanamsaName, kAyanamsaRamanName);
}

TEST_F(AyanamsaMeanPointsTest, ReductionMovesBackByTheMagnitude)
{
    // Around the year 100 Lahiri is negative; it lowers positions all the same.
    DesignStores().ayanamsa = AyanamsaChoice::Lahiri;
    const double early = CalcAyanamsa(-18);
    ASSERT_LT(early, 0);
    struct Case {
        double x, a, reduced;
    } cases[] = { { 100, 23.5, 76.5 }, { 10, 23.5, 346.5 }, { 10, -2.5, 7.5 }, { 1, -2.5, 358.5 },
        { 359.999, 0, 359.999 }, { 360.002, 0, 0.002 }, { -0.003, 0, 359.997 } };
    for (const Case& c : cases)
        EXPECT_NEAR(ReduceByAyanamsa(c.x, c.a), c.reduced, 1e-9) << c.x << " by " << c.a;
    EXPECT_NEAR(ReduceByAyanamsa(50, early), 50 + early, 1e-12);
}

TEST_F(AyanamsaMeanPointsTest, MeanPoints)
{
    struct Case {
        double t, lilith, selena, vaksya;
    } cases[] = { { 0, 154.5, 139.5, 162 }, { 1, 263.271502, 242.4, 187.4310008766 } };
    for (const Case& c : cases) {
        EXPECT_NEAR(CalcLilith(c.t), c.lilith, 1e-9) << c.t;
        EXPECT_NEAR(CalcSelena(c.t), c.selena, 1e-9) << c.t;
        EXPECT_EQ(CalcTranLilith(c.t), CalcLilith(c.t));
        EXPECT_EQ(CalcTranSelena(c.t), CalcSelena(c.t));
        CalcTranVakshya(c.t);
        EXPECT_NEAR(Chart().VaksyaT, c.vaksya, 1e-9) << c.t;
    }
}

TEST_F(AyanamsaMeanPointsTest, VakshyaLatitudes)
{
    // T = 0: node 239.88, u = -77.88, heliocentric latitude about -31.2054.
    Chart().SunTrop = 279.645924;
    theory::W().SunR = 0.983;
    CalcVakshya(0);
    const ChartState& s = Chart();
    EXPECT_DOUBLE_EQ(s.Vaksya, 162);
    EXPECT_DOUBLE_EQ(s.VaksyaHel, 162);
    EXPECT_NEAR(s.VaksyaHelLat, -31.205382853, 1e-8);
    // Seen from the Earth the latitude changes by the ratio of the distances only.
    EXPECT_NE(s.VaksyaLat, s.VaksyaHelLat);
    EXPECT_NEAR(s.VaksyaLat, s.VaksyaHelLat, 2.5);

    // Over a long stretch of time |b| stays within 180 - 148 degrees.
    for (double t = -20; t <= 20; t += 0.37) {
        const theory::PlanetPosition p = theory::VakshyaPosition(t, 1, 100);
        EXPECT_LE(std::fabs(p.helLat), 32) << t;
        EXPECT_LE(std::fabs(p.lat), 35) << t;
    }
}

} // namespace
