#include "common/Fixture.h"
#include "tables/dignity/QStringPrint.h"

#include "core/ChartState.h"
#include "tables/dignity/AfeticsEngine.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstddef>

namespace {

using tables::AfeticsEngine;
using tables::AfeticsResult;

class AfeticsEngineTest : public VelmarTest {
protected:
    // Equal houses of 30 degrees from the Ascendant.
    static void EqualHouses(double asc)
    {
        for (int n = 1; n <= 12; ++n) {
            double c = asc + 30 * (n - 1);
            core::Chart().Cusp(n) = c >= 360 ? c - 360 : c;
        }
    }
    // Body b at 10 b degrees, so that a longitude names its body.
    static void BodiesByTen()
    {
        for (int b = 1; b <= 12; ++b)
            core::Chart().NatalLon(b) = 10.0 * b;
    }
};

TEST_F(AfeticsEngineTest, DegreeRulersOfTheMagiCycleRoundTheQuotientHalfToEven)
{
    struct Case {
        int degree;
        const char* g;
        const char* t;
        const char* d;
    };
    const Case cases[] = {
        { 0, "E", "E", "E" }, { 8, "A", "D", "A" }, { 15, "A", "C", "D" }, // decan index R(1.5) = 2
        { 25, "B", "G", "D" }, // decan index R(2.5) = 2
        { 359, "I", "D", "A" }, { 5, "G", "A", "E" }, // decan index R(0.5) = 0
        { 3, "C", "A", "E" }, // term index R(0.6) = 1
    };
    AfeticsEngine e(tables::kStandardAfetics);
    for (const Case& c : cases) {
        e.PoMagStar(c.degree);
        EXPECT_EQ(e.UpG, c.g) << c.degree;
        EXPECT_EQ(e.UpT, c.t) << c.degree;
        EXPECT_EQ(e.UpD, c.d) << c.degree;
    }
}

TEST_F(AfeticsEngineTest, TheSunAcrossTheDescendantSwapsBothParts)
{
    core::ChartState& s = core::Chart();
    s.Sun = 100;
    s.Moon = 40;
    s.Mars = 200;
    s.Saturn = 250;
    struct Case {
        double asc; // the Descendant just above or below the Sun
        bool day;
        double fortune;
        double malefic;
    };
    const Case cases[] = {
        { 280.5, false, 280.5 + 40 - 100, 280.5 + 200 - 250 }, // house 6: night
        { 279.5, true, 279.5 + 100 - 40, 279.5 + 250 - 200 }, // house 7: day
    };
    for (const Case& c : cases) {
        EqualHouses(c.asc);
        AfeticsEngine e(tables::kStandardAfetics);
        const AfeticsResult& r = e.Run();
        EXPECT_EQ(r.day, c.day) << c.asc;
        EXPECT_DOUBLE_EQ(r.parts[0], c.fortune) << c.asc;
        EXPECT_DOUBLE_EQ(r.parts[1], c.malefic) << c.asc;
    }
}

TEST_F(AfeticsEngineTest, EachTableIsCountedByItself)
{
    // Every planet at 0 degrees Aries in house 1: the planet table holds Mars (house, sign,
    // degree, term, decan), the Sun (exaltation, first triplicity) and Jupiter (second).
    EqualHouses(0);
    // The MC alone in Cancer 10 degrees: Venus rules degree 100 and stands nowhere else.
    core::Chart().Mc = 100;
    AfeticsEngine e(tables::kStandardAfetics);
    const AfeticsResult& r = e.Run();
    EXPECT_EQ(r.planets[0][0], "E");
    EXPECT_EQ(r.sum[4], QString::number(12 * (7 + 6 + 2 + 1 + 1)).prepend(' ')); // Mars
    EXPECT_EQ(r.sum[0], QString::number(12 * (5 + 4)).prepend(' ')); // Sun
    EXPECT_EQ(r.sum[5], QString::number(12 * 3).prepend(' ')); // Jupiter
    EXPECT_EQ(r.benefic[3][0], "D"); // the MC's degree ruler
    EXPECT_EQ(r.sum[3], " 0"); // Venus: nowhere in the planet table
    EXPECT_EQ(r.dob[3], " 7");
    EXPECT_EQ(r.zlo[3], " 0");
    EXPECT_EQ(r.sum2[3], " 7");
    EXPECT_EQ(tables::DifferenceColor(r.difference[3]), tables::kAfeticsPlusColor);
}

TEST_F(AfeticsEngineTest, EqualScoresShowZeroInGreen)
{
    // Everything at 0 degrees: the benefic and the malefic block hold the same letters.
    AfeticsEngine e(tables::kStandardAfetics);
    const AfeticsResult& r = e.Run();
    EXPECT_EQ(r.dob[4], r.zlo[4]);
    EXPECT_NE(r.dob[4], " 0");
    EXPECT_EQ(r.sum2[4], " 0");
    EXPECT_EQ(tables::DifferenceColor(r.difference[4]), tables::kAfeticsZeroColor);
    EXPECT_EQ(tables::DifferenceColor(-3), tables::kAfeticsMinusColor);
    EXPECT_EQ(tables::AfeticsTotalText(-5), "-5");
    EXPECT_EQ(tables::AfeticsTotalText(23), " 23");
}

TEST_F(AfeticsEngineTest, WithoutTriplicitiesAPlanetThatIsOnlyATriplicityRulerScoresNothing)
{
    // Every planet at 0 degrees Aries in house 1: Jupiter is only the second triplicity ruler.
    EqualHouses(0);
    AfeticsEngine standard(tables::kStandardAfetics);
    AfeticsEngine brahmagupta(tables::kBrahmaguptaAfetics);
    EXPECT_EQ(standard.Run().sum[5], " 36");
    EXPECT_EQ(brahmagupta.Run().sum[5], " 0");

    // On a spread chart both show the same house, ruler, exaltation, degree, term and decan.
    const double lons[12] = { 125.3, 170.9, 3.2, 250, 310.5, 44.4, 99.9, 200, 355.1, 280, 15, 160 };
    for (int b = 1; b <= 12; ++b)
        core::Chart().NatalLon(b) = lons[b - 1];
    EqualHouses(77.7);
    const AfeticsResult a = standard.Run();
    const AfeticsResult b = brahmagupta.Run();
    const int standardColumn[6] = { 0, 1, 2, 5, 6, 7 };
    for (std::size_t i = 0; i < 12; ++i)
        for (std::size_t c = 0; c < 6; ++c)
            EXPECT_EQ(b.planets[i][c], a.planets[i][static_cast<std::size_t>(standardColumn[c])])
                << i << ", " << c;
    // Block columns: ruler, exaltation, degree, term, decan of the standard's 4, 5, 1, 2, 3.
    const int blockColumn[5] = { 3, 4, 0, 1, 2 };
    for (std::size_t r = 0; r < 5; ++r)
        for (std::size_t c = 0; c < 5; ++c) {
            EXPECT_EQ(b.benefic[r][c], a.benefic[r][static_cast<std::size_t>(blockColumn[c])]);
            EXPECT_EQ(b.malefic[r][c], a.malefic[r][static_cast<std::size_t>(blockColumn[c])]);
        }
    EXPECT_TRUE(b.planets[0][6].isEmpty());
}

TEST_F(AfeticsEngineTest, MedicalAlmutensFollowTheRangesOfTheAscendant)
{
    BodiesByTen();
    struct Case {
        double asc;
        int sixth; // bodies
        int twelfth;
    };
    const Case cases[] = {
        { 26.5, 11, 9 }, // Proserpina, Neptune
        { 27, 12, 5 }, // Chiron, Mars
        { 0.5, 11, 9 }, { 355.5, 1, 8 }, // Sun, Uranus
        { 356, 11, 9 }, { 100, 6, 3 }, // Jupiter, Mercury
        { 360, 11, 9 }, // a whole turn is 0 degrees
    };
    AfeticsEngine e(tables::kMedicalAfetics);
    for (const Case& c : cases) {
        e.GetAlmuten(c.asc);
        EXPECT_DOUBLE_EQ(e.AlmVi, 10.0 * c.sixth) << c.asc;
        EXPECT_DOUBLE_EQ(e.AlmXii, 10.0 * c.twelfth) << c.asc;
    }
}

TEST_F(AfeticsEngineTest, MedicalDegreeTermAndDecanRulers)
{
    struct Case {
        double lon;
        const char* g;
        const char* t;
    };
    const Case cases[] = {
        { 12.5, "E", nullptr }, // n = 0 takes n = 1
        { 12, "I", nullptr }, // n = 12 on the even row
        { 13.2, "E", nullptr },
        { 42, "L", nullptr }, // Taurus 12: n = 12 on the odd row is Chiron again
        { 30.5, "L", nullptr }, { 2.5, nullptr, "E" }, // R(0.5) = 0
        { 2.6, nullptr, "A" }, // R(0.52) = 1
        { 360, "E", "E" }, // 0 degrees Aries
    };
    AfeticsEngine e(tables::kMedicalAfetics);
    for (const Case& c : cases) {
        e.UpGrad(c.lon);
        if (c.g) {
            EXPECT_EQ(e.UpG, c.g) << c.lon;
        }
        if (c.t) {
            EXPECT_EQ(e.UpT, c.t) << c.lon;
        }
    }
    e.Decan(179.9);
    EXPECT_EQ(e.UpD, "C"); // decan 18
    e.Decan(289);
    EXPECT_EQ(e.UpD, "C"); // decan 29
    e.Decan(360);
    EXPECT_EQ(e.UpD, "E"); // decan 1
    double x = 37.5;
    EXPECT_DOUBLE_EQ(AfeticsEngine::PrivestiKZvezde(x), 1.5);
    EXPECT_DOUBLE_EQ(x, 1.5);
}

TEST_F(AfeticsEngineTest, PartTextsKeepSixCharacters)
{
    EXPECT_EQ(AfeticsEngine::PartText(123.4567), " 123.4");
    EXPECT_EQ(AfeticsEngine::PartText(45.678), " 45.67");
}

TEST_F(AfeticsEngineTest, MedicalTheSunAcrossTheDescendantSwapsThePartsAndTheirAlmuten)
{
    BodiesByTen(); // Sun 10, Jupiter 60, Saturn 70, Neptune 90, Proserpina 110
    core::Chart().Moon = 30;
    struct Case {
        double asc; // the Descendant just above or below the Sun
        bool day;
        double health;
        double illness;
        double almuten; // of the part column: VI by night, XII by day
    };
    // Both Ascendants lie in the range whose almutens are Neptune (VI) and Proserpina (XII).
    const Case cases[] = {
        { 190.5, false, 190.5 + 60 - 10, 190.5 + 70 - 30, 90 }, // house 6
        { 189.5, true, 189.5 + 10 - 60, 189.5 + 30 - 70, 110 }, // house 7
    };
    for (const Case& c : cases) {
        EqualHouses(c.asc);
        AfeticsEngine e(tables::kMedicalAfetics);
        const AfeticsResult& r = e.Run();
        EXPECT_EQ(r.day, c.day) << c.asc;
        EXPECT_DOUBLE_EQ(r.parts[0], c.health) << c.asc;
        EXPECT_DOUBLE_EQ(r.parts[1], c.illness) << c.asc;
        EXPECT_EQ(r.zdor, AfeticsEngine::PartText(c.health)) << c.asc;
        EXPECT_EQ(r.bol, AfeticsEngine::PartText(c.illness)) << c.asc;
        EXPECT_EQ(r.pars[0], AfeticsEngine::PartText(c.asc + c.almuten - 10)) << c.asc;
    }
}

} // namespace
