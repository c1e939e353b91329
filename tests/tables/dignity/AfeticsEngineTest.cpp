#include "common/Fixture.h"
#include "tables/dignity/QStringPrint.h"

#include "core/ChartState.h"
#include "tables/dignity/AfeticsEngine.h"

#include <QString>
#include <QStringList>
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

// A part just past 0° Aries: its number text has an exponent, and six characters of that would
// read as another longitude (" 5.000" of 5E-05); the cut is made from the plain decimals.
TEST_F(AfeticsEngineTest, APartTextNearZeroIsCutFromItsPlainDecimals)
{
    const struct {
        double lon;
        const char* text;
    } cases[] = { { 5.00001519352145e-05, " .0000" }, { 0.000987654, " .0009" }, { 1e-20, " 0" } };
    for (const auto& c : cases)
        EXPECT_EQ(AfeticsEngine::PartText(c.lon), QString::fromLatin1(c.text)) << c.lon;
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

// The twelve totals of a table as "letter:value" for the planets that score, in letter order.
QString Scores(const std::array<QString, tables::kAfeticsPlanets>& totals)
{
    QStringList scores;
    for (std::size_t i = 0; i < totals.size(); ++i)
        if (totals[i] != " 0")
            scores << QChar(u'A' + static_cast<char16_t>(i)) + QLatin1Char(':')
                    + totals[i].trimmed();
    return scores.join(QLatin1Char(' '));
}

// Every planet at Libra 20.5 in house 4 of equal houses from 100, by night: both parts fall on
// the Ascendant. A planet row reads Moon (house 4), Chiron (ruler), Saturn (exaltation), Uranus
// and Mercury (triplicities), Moon, Proserpina, Jupiter (degree, term and decan of 200); the
// medical row Pluto (row n = 8 of an even sign), Proserpina (term of 200.5), Mercury (decan 21)
// and Pluto (triplicity of house 4). The blocks add Cancer 10 (Asc), Aries 10 (MC), Capricorn 10
// (Dsc), Libra 10 (IC); the medical ones Sagittarius 10 (cusp VI, Saturn in the house column),
// Gemini 10 (cusp XII, the Moon) and Jupiter and Mercury as almutens, both at 200.5. Each score
// is the sum of the weights of the columns that hold the planet's letter; Chiron "L" counts as
// any other.
TEST_F(AfeticsEngineTest, EachColumnCountsWithTheWeightOfItsTable)
{
    for (int b = 1; b <= 12; ++b)
        core::Chart().NatalLon(b) = 200.5;
    EqualHouses(100);
    struct Case {
        const tables::AfeticsDescription* description;
        const char* sum;
        const char* dob;
        const char* zlo;
    };
    const Case cases[] = {
        // Planet table 7 6 5 4 3 2 1 1: Moon 12 x (7 + 2), Jupiter 12 x 1 (the decan).
        { &tables::kStandardAfetics, "B:108 C:36 F:12 G:60 H:48 K:12 L:72",
            "A:10 B:22 C:2 D:20 E:4 F:29 G:6 H:21 I:2 J:4 K:12 L:8",
            "A:7 B:18 C:3 D:9 E:21 F:19 G:18 H:17 I:1 J:2 K:13 L:12" },
        // No triplicities; 6 5 4 3 2 1: Jupiter 12 x 1 as the decan ruler alone.
        { &tables::kBrahmaguptaAfetics, "B:108 F:12 G:48 K:24 L:60",
            "A:5 B:16 D:8 E:5 F:14 G:8 H:5 K:4 L:10", "A:3 B:11 D:3 E:10 F:8 G:18 H:3 K:4 L:15" },
        // 7 6 5 4 3 2 1: Pluto 12 x (6 + 1), degree ruler and house triplicity.
        { &tables::kMedicalAfetics, "B:84 C:48 G:24 J:84 K:60 L:36",
            "A:6 B:9 C:12 E:4 F:10 G:13 J:25 K:15 L:11",
            "A:1 B:10 C:15 E:5 F:7 G:12 J:25 K:17 L:13" },
    };
    for (const Case& c : cases) {
        AfeticsEngine e(*c.description);
        const AfeticsResult& r = e.Run();
        EXPECT_FALSE(r.day);
        EXPECT_EQ(Scores(r.sum), QString::fromLatin1(c.sum));
        EXPECT_EQ(Scores(r.dob), QString::fromLatin1(c.dob)) << c.sum;
        EXPECT_EQ(Scores(r.zlo), QString::fromLatin1(c.zlo)) << c.sum;
    }
}

} // namespace
