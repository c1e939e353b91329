#include "common/Fixture.h"
#include "tables/dignity/QStringPrint.h"

#include "core/ChartState.h"
#include "tables/dignity/StatusEngine.h"

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace {

using tables::StatusEngine;
using tables::StatusPositions;
using tables::StatusRecord;

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

StatusPositions All(int n)
{
    StatusPositions p;
    p.fill(n);
    return p;
}

const QString& Cell(const StatusRecord& r, int planet, int column)
{
    return r.planets[static_cast<std::size_t>(planet)][static_cast<std::size_t>(column)];
}

const QString& Total(const StatusRecord& r, tables::StatusGroup g)
{
    return r.groups[g][tables::kStatusTotal];
}

class StatusEngineTest : public VelmarTest { };

// The planet table of the scoring, as a reader of the table writes it down: domicile, detriment,
// exaltation, fall (with the exaltation's own text), good and bad elements, cross, zone numbers.
struct PlanetRow {
    const char* name;
    int domicile, detriment, exaltation, fall;
    const char* exaltationText;
    const char* good;
    const char* bad;
    const char* cross;
    int zoneFirst, zoneLast;
};
const PlanetRow kRows[12] = {
    { "Sun", 5, 11, 1, 7, "3", "Fire", "Earth", "cardinal", 1, 4 },
    { "Moon", 4, 10, 2, 8, "3", "Water", "Fire", "fixed", 5, 8 },
    { "Mercury", 3, 9, 6, 12, "4", "Air", "Earth", "mutable", 9, 12 },
    { "Venus", 2, 8, 12, 6, "3", "Earth", "Fire", "fixed", 5, 8 },
    { "Mars", 1, 7, 10, 4, "3", "Fire", "Water", "cardinal", 1, 1 },
    { "Jupiter", 9, 3, 4, 10, "3", "Fire", "Earth", "mutable", 1, 4 },
    { "Saturn", 10, 4, 7, 1, "3", "Earth", "Air", "fixed", 5, 8 },
    { "Uranus", 11, 5, 8, 2, "3", "Earth Air", "", "mutable", 9, 12 },
    { "Neptune", 12, 6, 11, 5, "3", "Fire Water", "", "fixed", 5, 8 },
    { "Pluto", 8, 2, 5, 11, "3", "Fire", "Earth", "cardinal", 1, 4 },
    { "Proserpina", 6, 12, 3, 9, "3", "Earth Air", "", "fixed", 5, 8 },
    { "Chiron", 7, 1, 9, 3, "3", "Air", "Earth", "mutable", 9, 12 },
};

TEST_F(StatusEngineTest, DignityElementCrossAndZonePointsFollowThePlanetTable)
{
    const char* elements[4] = { "Fire", "Earth", "Air", "Water" };
    const char* crosses[3] = { "cardinal", "fixed", "mutable" };
    for (int n = 1; n <= 12; ++n) {
        StatusEngine e;
        e.Run(All(n));
        for (int i = 0; i < 12; ++i) {
            const PlanetRow& p = kRows[i];
            const QString element = QString::fromLatin1(elements[(n - 1) % 4]);
            const QString exaltation = QString::fromLatin1(p.exaltationText);
            const QString expected[5] = {
                n == p.domicile        ? "3"
                    : n == p.detriment ? "-3"
                                       : "",
                n == p.exaltation ? exaltation
                    : n == p.fall ? "-" + exaltation
                                  : "",
                QString::fromLatin1(p.good).contains(element)      ? "2"
                    : QString::fromLatin1(p.bad).contains(element) ? "-2"
                                                                   : "",
                QString::fromLatin1(p.cross) == QLatin1String(crosses[(n - 1) % 3]) ? "2" : "",
                n >= p.zoneFirst && n <= p.zoneLast ? "1" : "",
            };
            for (int c = 0; c < 5; ++c)
                EXPECT_EQ(Cell(e.Record(), i, c), expected[c])
                    << p.name << " at " << n << ", column " << c;
        }
    }
}

TEST_F(StatusEngineTest, WeightsFollowTheNaturesOfPlanetAndGroup)
{
    // Position 9: Shiva (Den), Fire (Yang), mutable (Den), quadrant 3 (Yang), upper (Yang),
    // western (Yin).
    StatusEngine e;
    e.Run(All(9));
    using namespace tables;
    struct Case {
        int planet;
        const char* shiva;
        const char* fire;
        const char* mutableCross;
        const char* q3;
        const char* upper;
        const char* western;
    };
    const Case cases[] = {
        { 0, "1.5", "2", "1.5", "2", "2", "1" }, // Sun, Yang
        { 1, "1.5", "1", "1.5", "1", "1", "2" }, // Moon, Yin
        { 2, "2", "1.5", "2", "1.5", "1.5", "1.5" }, // Mercury, Den
    };
    for (const Case& c : cases) {
        const auto w = [&](StatusGroup g) {
            return e.Record().groups[g][static_cast<std::size_t>(c.planet)];
        };
        EXPECT_EQ(w(kShiva), c.shiva) << c.planet;
        EXPECT_EQ(w(kFire), c.fire) << c.planet;
        EXPECT_EQ(w(kMutable), c.mutableCross) << c.planet;
        EXPECT_EQ(w(kQuadrant3), c.q3) << c.planet;
        EXPECT_EQ(w(kUpper), c.upper) << c.planet;
        EXPECT_EQ(w(kWestern), c.western) << c.planet;
        // Six weights a planet, and nothing in the other twelve groups.
        int weights = 0;
        for (int g = 0; g < kStatusGroups; ++g)
            weights += w(static_cast<StatusGroup>(g)).isEmpty() ? 0 : 1;
        EXPECT_EQ(weights, 6) << c.planet;
    }
    // Group totals: every planet in Shiva, no one in Brahma.
    EXPECT_EQ(Total(e.Record(), kShiva), "19.5"); // 4 x 1.5 + 5 x 1.5 + 3 x 2
    EXPECT_EQ(Total(e.Record(), kBrahma), "0");
    EXPECT_EQ(Total(e.Record(), kFire), "17.5"); // 4 x 2 + 5 x 1 + 3 x 1.5
}

TEST_F(StatusEngineTest, TheSunInLeoAndMercuryInVirgoBySign)
{
    core::Chart().Sun = 125;
    core::Chart().Mercury = 170;
    StatusEngine e;
    e.Run(tables::StatusMode::Cosmogram);
    const StatusRecord& r = e.Record();
    EXPECT_EQ(Cell(r, 0, 0), "3"); // domicile
    EXPECT_EQ(Cell(r, 0, 1), "");
    EXPECT_EQ(Cell(r, 0, 2), "2"); // Fire
    EXPECT_EQ(Cell(r, 0, 3), ""); // Leo is fixed
    EXPECT_EQ(Cell(r, 0, 4), ""); // Vishnu
    EXPECT_EQ(Cell(r, 2, 0), "");
    EXPECT_EQ(Cell(r, 2, 1), "4"); // exaltation
    EXPECT_EQ(Cell(r, 2, 2), "-2"); // Earth
    EXPECT_EQ(Cell(r, 2, 3), "2"); // mutable
    EXPECT_EQ(Cell(r, 2, 4), "");
}

TEST_F(StatusEngineTest, SharesAreCutToSixCharactersInTheLocaleOfTheUser)
{
    // Elements: Sun, Mars, Moon and Mercury in Taurus, the rest in Aries: Yang 11, Yin 5.5.
    StatusPositions p = All(1);
    p[0] = p[4] = p[1] = p[2] = 2;
    StatusEngine e;
    e.Run(p);
    EXPECT_EQ(e.Record().shares[3], "66.666");
    EXPECT_EQ(e.Record().shares[4], "33.333");
    EXPECT_EQ(e.Record().verdicts[1], U("Ян")); // r = 2

    e.Run(All(1)); // every planet in Brahma
    EXPECT_EQ(e.Record().shares[0], "100");
    EXPECT_EQ(e.Record().shares[1], "0");
    EXPECT_EQ(e.Record().shares[2], "0");

    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    e.Run(p);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(e.Record().shares[4], "33,333");
    // The sums keep their point.
    EXPECT_EQ(Total(e.Record(), tables::kEarth), "5.5");
}

TEST_F(StatusEngineTest, AYinSideOfNothingIsYangAndTheChainGoesOn)
{
    StatusEngine e;
    e.Run(All(1)); // Aries, Fire, quadrant 1: no Earth, Water, quadrant 2 or 4
    const StatusRecord& r = e.Record();
    EXPECT_EQ(r.verdicts[1], U("Ян"));
    EXPECT_EQ(r.verdicts[3], U("Ян"));
    EXPECT_EQ(r.shares[4], "0");
    // The rest of the chain ran: hemispheres judged, karmic status written for all.
    EXPECT_FALSE(r.verdicts[4].isEmpty());
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(Cell(r, i, 12).isEmpty()) << i;
}

TEST_F(StatusEngineTest, EqualHemispheresAwardNothingAndTheGreaterSideAwardsOnlyItsOwn)
{
    // Everything below the horizon and in the east: only the lower planets get "-1" and only
    // the eastern ones "1".
    StatusEngine e;
    e.Run(All(1));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Cell(e.Record(), i, 9), "-1") << i;
        EXPECT_EQ(Cell(e.Record(), i, 10), "1") << i;
    }
    StatusPositions split = All(1);
    split[0] = 10; // the Sun alone above
    e.Run(split);
    EXPECT_EQ(Cell(e.Record(), 0, 9), "");
    EXPECT_EQ(Cell(e.Record(), 1, 9), "-1");

    // Twelve planets never weigh the same above and below (weights 2 and 1 or 1.5 and 1.5 a
    // planet sum to an odd number of halves), so equal totals are written into the fields.
    StatusRecord& r = e.Record();
    for (auto& row : r.planets)
        row[9].clear(), row[10].clear();
    for (tables::StatusGroup g :
        { tables::kUpper, tables::kLower, tables::kEastern, tables::kWestern })
        r.groups[g][tables::kStatusTotal] = QStringLiteral("9");
    e.Polusph1();
    e.Polusph2();
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Cell(r, i, 9), "") << i;
        EXPECT_EQ(Cell(r, i, 10), "") << i;
    }
}

TEST_F(StatusEngineTest, TiesAwardNothingWhateverRanBefore)
{
    // Verdicts two Yang, two Yin, one Den: no predominant nature, Den the least.
    const StatusPositions tie = { 3, 3, 11, 1, 5, 8, 7, 8, 9, 7, 4, 8 };
    const auto check = [](const StatusRecord& r) {
        for (int i : { 0, 4, 5, 9, 1, 3, 6, 8, 10 }) // Yang and Yin
            EXPECT_EQ(Cell(r, i, 11), "") << i;
        for (int i : { 2, 7, 11 }) // Den
            EXPECT_EQ(Cell(r, i, 11), "-1") << i;
    };
    StatusEngine fresh;
    fresh.Run(tie);
    check(fresh.Record());

    // The same engine right after four Yang verdicts and no Den one.
    StatusEngine reused;
    reused.Run({ 7, 12, 7, 9, 11, 1, 10, 8, 7, 7, 7, 9 });
    ASSERT_EQ(Cell(reused.Record(), 0, 11), "1");
    ASSERT_EQ(Cell(reused.Record(), 2, 11), "-1");
    reused.Run(tie);
    check(reused.Record());
    EXPECT_EQ(reused.Record().planets, fresh.Record().planets);

    // Cardinal and fixed totals equal and above mutable: no strongest cross, the mutable
    // planets the weakest.
    reused.Run({ 4, 1, 1, 2, 8, 2, 5, 10, 8, 4, 6, 6 });
    const StatusRecord& r = reused.Record();
    ASSERT_EQ(Total(r, tables::kCardinal), Total(r, tables::kFixed));
    for (int i = 0; i < 12; ++i) {
        const bool isMutable = !r.groups[tables::kMutable][static_cast<std::size_t>(i)].isEmpty();
        EXPECT_EQ(Cell(r, i, 6), isMutable ? "-2" : "") << i;
    }
}

TEST_F(StatusEngineTest, ARatioOfExactlyOneAndAHalfHasNoVerdict)
{
    // Hemispheres: upper and eastern 1.5 times lower and western.
    StatusEngine e;
    e.Run({ 11, 12, 1, 3, 10, 8, 4, 12, 6, 10, 2, 9 });
    const StatusRecord& r = e.Record();
    const double y = StatusEngine::Value(Total(r, tables::kUpper))
        + StatusEngine::Value(Total(r, tables::kEastern));
    const double n = StatusEngine::Value(Total(r, tables::kLower))
        + StatusEngine::Value(Total(r, tables::kWestern));
    ASSERT_EQ(y, 1.5 * n);
    EXPECT_EQ(r.verdicts[4], "");
    EXPECT_EQ(r.shares[10], "60");
    EXPECT_EQ(r.shares[11], "40");
}

TEST_F(StatusEngineTest, KarmicStatusSumsThePointsAndMayBeZeroOrNegative)
{
    StatusEngine e;
    e.Run({ 8, 5, 3, 1, 12, 12, 1, 3, 6, 2, 1, 2 });
    for (int c = 0; c < 12; ++c)
        ASSERT_EQ(Cell(e.Record(), 0, c), "") << c; // the Sun scores nothing
    EXPECT_EQ(Cell(e.Record(), 0, 12), "0");

    // Pluto in Taurus: detriment, bad element, no cross, no zone point, and the weak side of
    // several groupings.
    e.Run({ 6, 12, 12, 5, 4, 9, 6, 5, 8, 2, 8, 12 });
    double sum = 0;
    for (int c = 0; c < 12; ++c)
        sum += StatusEngine::Value(Cell(e.Record(), 9, c));
    EXPECT_EQ(Cell(e.Record(), 9, 12), "-8");
    EXPECT_EQ(sum, -8);
}

TEST_F(StatusEngineTest, SignThenHouseThenSignAgainEqualsAFreshRun)
{
    core::ChartState& s = core::Chart();
    const double lons[12] = { 125, 170, 3, 250, 310, 44, 99, 200, 355, 280, 15, 160 };
    for (int b = 1; b <= 12; ++b)
        s.NatalLon(b) = lons[b - 1];
    for (int n = 1; n <= 12; ++n)
        s.Cusp(n) = 100 + 30 * (n - 1) - (n > 9 ? 360 : 0);
    StatusEngine used;
    used.Run(tables::StatusMode::Cosmogram);
    used.Run(tables::StatusMode::Horoscope);
    used.Run(tables::StatusMode::Cosmogram);
    StatusEngine fresh;
    fresh.Run(tables::StatusMode::Cosmogram);
    EXPECT_EQ(used.Record().planets, fresh.Record().planets);
    EXPECT_EQ(used.Record().groups, fresh.Record().groups);
    EXPECT_EQ(used.Record().shares, fresh.Record().shares);
    EXPECT_EQ(used.Record().verdicts, fresh.Record().verdicts);
    // A longitude of a whole turn is 0 degrees Aries.
    s.Mars = 360;
    fresh.Run(tables::StatusMode::Cosmogram);
    EXPECT_EQ(Cell(fresh.Record(), 4, 0), "3");
}

// The six groups a position number puts a planet into, at every boundary of the groupings.
TEST_F(StatusEngineTest, EachPositionNumberWeighsIntoItsSixGroups)
{
    using namespace tables;
    struct Case {
        int n;
        std::array<StatusGroup, 6> groups;
    };
    const Case cases[] = {
        { 1, { kBrahma, kFire, kCardinal, kQuadrant1, kLower, kEastern } },
        { 2, { kBrahma, kEarth, kFixed, kQuadrant1, kLower, kEastern } },
        { 3, { kBrahma, kAir, kMutable, kQuadrant1, kLower, kEastern } },
        { 4, { kBrahma, kWater, kCardinal, kQuadrant2, kLower, kWestern } },
        { 5, { kVishnu, kFire, kFixed, kQuadrant2, kLower, kWestern } },
        { 6, { kVishnu, kEarth, kMutable, kQuadrant2, kLower, kWestern } },
        { 7, { kVishnu, kAir, kCardinal, kQuadrant3, kUpper, kWestern } },
        { 8, { kVishnu, kWater, kFixed, kQuadrant3, kUpper, kWestern } },
        { 9, { kShiva, kFire, kMutable, kQuadrant3, kUpper, kWestern } },
        { 10, { kShiva, kEarth, kCardinal, kQuadrant4, kUpper, kEastern } },
        { 11, { kShiva, kAir, kFixed, kQuadrant4, kUpper, kEastern } },
        { 12, { kShiva, kWater, kMutable, kQuadrant4, kUpper, kEastern } },
    };
    for (const Case& c : cases) {
        StatusEngine e;
        e.Run(All(c.n));
        for (int g = 0; g < kStatusGroups; ++g) {
            const bool member = std::find(c.groups.begin(), c.groups.end(), g) != c.groups.end();
            int weights = 0;
            for (int i = 0; i < kStatusPlanets; ++i)
                weights += e.Record().groups[g][static_cast<std::size_t>(i)].isEmpty() ? 0 : 1;
            EXPECT_EQ(weights, member ? kStatusPlanets : 0)
                << "position " << c.n << ", " << kStatusGroupArrays[static_cast<std::size_t>(g)];
        }
    }
}

// Shares and verdicts where a rule meets its boundary. Sides: elements Fire + Air against Earth
// + Water, quadrants 1 + 3 against 2 + 4, hemispheres upper + eastern against lower + western.
TEST_F(StatusEngineTest, SharesAndVerdictsAtTheirBoundaries)
{
    struct Case {
        const char* rule;
        StatusPositions positions;
        int grouping; // zones, elements, crosses, quadrants, hemispheres
        std::array<const char*, 3> shares; // Yang, Yin, Den (null: none)
        const char* verdict;
    };
    const Case cases[] = {
        { "quadrants 4.5 + 2 against 5.5 + 7.5: exactly 0.5",
            { 11, 10, 6, 11, 11, 7, 1, 12, 5, 3, 4, 1 }, 3, { "33.333", "66.666", nullptr }, "" },
        { "elements 4.5 + 2 against 4.5 + 8.5: exactly 0.5",
            { 5, 12, 5, 9, 6, 3, 12, 12, 12, 8, 10, 2 }, 1, { "33.333", "66.666", nullptr }, "" },
        { "hemispheres 6 + 7 against 12.5 + 13.5: exactly 0.5",
            { 6, 6, 7, 8, 9, 1, 6, 3, 5, 3, 5, 10 }, 4, { "33.333", "66.666", nullptr }, "" },
        { "elements 1 + 5 against 6 + 6.5: just below 0.5",
            { 3, 10, 2, 5, 2, 8, 8, 8, 11, 7, 4, 2 }, 1, { "32.432", "67.567", nullptr }, "Инь" },
        { "quadrants 7 + 6.5 against 4 + 4: above 1.5", { 3, 10, 2, 5, 2, 8, 8, 8, 11, 7, 4, 2 }, 3,
            { "62.790", "37.209", nullptr }, "Ян" },
        { "zones 4.5, 6.5, 6.5: the greatest two alike", { 8, 9, 7, 10, 1, 8, 4, 12, 7, 7, 11, 3 },
            0, { "25.714", "37.142", "37.142" }, "" },
    };
    static constexpr int kFirstShare[] = { 0, 3, 5, 8, 10 };
    for (const Case& c : cases) {
        StatusEngine e;
        e.Run(c.positions);
        const StatusRecord& r = e.Record();
        for (std::size_t k = 0; k < 3; ++k) {
            if (c.shares[k]) {
                EXPECT_EQ(
                    r.shares[static_cast<std::size_t>(kFirstShare[c.grouping]) + k], c.shares[k])
                    << c.rule << ", share " << k;
            }
        }
        EXPECT_EQ(r.verdicts[static_cast<std::size_t>(c.grouping)], U(c.verdict)) << c.rule;
    }
}

// A three-way grouping whose two greatest sides are alike has no verdict, whichever two they
// are: zones Brahma, Vishnu, Shiva and crosses cardinal, fixed, mutable.
TEST_F(StatusEngineTest, TheTwoGreatestSidesAlikeGiveNoVerdict)
{
    using namespace tables;
    struct Case {
        const char* rule;
        StatusPositions positions;
        int grouping; // 0 zones, 2 crosses
        std::array<double, 3> totals; // Yang, Yin, Den sides
    };
    const Case cases[] = {
        { "Brahma and Vishnu", { 6, 7, 2, 6, 7, 2, 2, 8, 10, 3, 1, 12 }, 0, { 7.5, 7.5, 3.5 } },
        { "Brahma and Shiva", { 8, 3, 1, 1, 6, 8, 1, 10, 10, 6, 1, 11 }, 0, { 5.5, 4, 5.5 } },
        { "Vishnu and Shiva", { 12, 9, 1, 4, 6, 12, 2, 5, 10, 3, 7, 6 }, 0, { 5.5, 6, 6 } },
        { "cardinal and fixed", { 10, 4, 10, 2, 2, 5, 4, 3, 12, 8, 1, 8 }, 2, { 6.5, 6.5, 3.5 } },
        { "cardinal and mutable", { 7, 1, 7, 1, 9, 9, 9, 9, 7, 10, 11, 9 }, 2, { 8.5, 2, 8.5 } },
        { "fixed and mutable", { 8, 1, 7, 11, 3, 8, 4, 3, 6, 5, 6, 11 }, 2, { 3.5, 6.5, 6.5 } },
    };
    for (const Case& c : cases) {
        StatusEngine e;
        e.Run(c.positions);
        const StatusRecord& r = e.Record();
        const StatusGroup first = c.grouping == 0 ? kBrahma : kCardinal;
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(StatusEngine::Value(Total(r, static_cast<StatusGroup>(first + k))),
                c.totals[static_cast<std::size_t>(k)])
                << c.rule << ", side " << k;
        EXPECT_EQ(r.verdicts[static_cast<std::size_t>(c.grouping)], "") << c.rule;
    }
}

// The points of the strongest and the weakest group of a grouping: nothing for a tie, the
// weakest element's planets "-2".
TEST_F(StatusEngineTest, DominanceAtTiesAndOnTheWeakSide)
{
    using namespace tables;
    constexpr int kNone = -1;
    struct Case {
        const char* rule;
        StatusPositions positions;
        int column;
        int strongest, weakest; // groups
        const char* strong;
        const char* weak;
    };
    const StatusPositions spread = { 3, 10, 2, 5, 2, 8, 8, 8, 11, 7, 4, 2 };
    const Case cases[] = {
        { "elements: Water 6.5 the most, Fire 1 the least", spread, 5, kWater, kFire, "2", "-2" },
        { "crosses: fixed 12.5 the most, mutable 1.5 the least", spread, 6, kFixed, kMutable, "2",
            "-2" },
        { "zones: Vishnu and Shiva 6.5 alike above Brahma 4.5",
            { 8, 9, 7, 10, 1, 8, 4, 12, 7, 7, 11, 3 }, 7, kNone, kBrahma, "", "-1" },
        { "quadrants: 1 and 4 alike at 6, 3 the least at 2.5",
            { 10, 6, 8, 10, 1, 4, 11, 3, 9, 10, 3, 2 }, 8, kNone, kQuadrant3, "", "-1" },
    };
    for (const Case& c : cases) {
        StatusEngine e;
        e.Run(c.positions);
        const StatusRecord& r = e.Record();
        const auto in = [&r](int group, int planet) {
            return group != kNone
                && !r.groups[static_cast<std::size_t>(group)][static_cast<std::size_t>(planet)]
                        .isEmpty();
        };
        for (int i = 0; i < kStatusPlanets; ++i) {
            const char* expected = in(c.strongest, i) ? c.strong : in(c.weakest, i) ? c.weak : "";
            EXPECT_EQ(Cell(r, i, c.column), expected) << c.rule << ", planet " << i;
        }
    }
}

TEST_F(StatusEngineTest, OnlyAStrictlyGreatestOrLeastValueIsNamed)
{
    struct Case {
        std::vector<double> values;
        const char* max;
        const char* min;
    };
    const Case cases[] = {
        { { 2, 1, 3 }, "C", "B" },
        { { 3, 3, 1 }, "", "C" }, // the greatest two alike
        { { 1, 3, 3 }, "", "A" },
        { { 3, 1, 3 }, "", "B" },
        { { 1, 1, 3 }, "C", "" },
        { { 2, 2, 2 }, "", "" },
        { { 1, 2, 3, 4 }, "D", "A" },
        { { 5, 5, 1, 2 }, "", "C" }, // the greatest of four alike
        { { 1, 5, 2, 5 }, "", "A" },
        { { 4, 1, 1, 2 }, "A", "" },
        { { 4, 4, 4, 1 }, "", "D" },
        { { 3, 3, 3, 3 }, "", "" },
    };
    StatusEngine e; // one engine: no letter of a comparison outlives it
    for (const Case& c : cases) {
        const std::vector<double>& v = c.values;
        if (v.size() == 3)
            e.GetMaxMin3(v[0], v[1], v[2]);
        else
            e.GetMaxMin4(v[0], v[1], v[2], v[3]);
        EXPECT_EQ(e.MaxComponent, c.max) << ::testing::PrintToString(v);
        EXPECT_EQ(e.MinComponent, c.min) << ::testing::PrintToString(v);
    }
}

} // namespace
