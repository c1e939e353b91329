#include "tables/dignity/StatusEngine.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Lookups.h"
#include "platform/Text.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace tables {

const std::array<const char*, kStatusPlanets> kStatusPlanetArrays
    = { "txtSun", "txtMoon", "txtMercury", "txtVenus", "txtMars", "txtJupiter", "txtSaturn",
          "txtUran", "txtNeptun", "txtPluton", "txtProserpina", "txtChiron" };
const std::array<const char*, kStatusGroups> kStatusGroupArrays
    = { "txtBrh", "txtVis", "txtShiv", "txtOg", "txtZm", "txtVz", "txtVd", "txtCrd", "txtFix",
          "txtMut", "txtQ1", "txtQ2", "txtQ3", "txtQ4", "txtVerh", "txtNiz", "txtVost", "txtZap" };
const std::array<const char*, kStatusShares> kStatusShareLabels
    = { "lblYanZo", "lblInZo", "lblDenZo", "lblYanStih", "lblInStih", "lblYanKr", "lblInKr",
          "lblDenKr", "lblYanQuadr", "lblInQuadr", "lblYanSphere", "lblInSphere" };
const std::array<const char*, kStatusVerdicts> kStatusVerdictLabels
    = { "lblPreobZon", "lblPreobStih", "lblPrKrest", "lblPreobQuadr", "lblPreobSphere" };

const char* const kVerdictYang = "Ян";
const char* const kVerdictYin = "Инь";
const char* const kVerdictDen = "Дэн";

namespace {

enum Nature { kYang, kYin, kDen };

// Nature of each group, in the order of StatusGroup.
constexpr std::array<Nature, kStatusGroups> kGroupNature = { kYang, kYin, kDen, kYang, kYin, kYang,
    kYin, kYang, kYin, kDen, kYang, kYin, kYang, kYin, kYang, kYin, kYang, kYin };

// Position numbers as bit sets (bit n for number n).
constexpr unsigned Numbers(std::initializer_list<int> numbers)
{
    unsigned set = 0;
    for (int n : numbers)
        set |= 1u << n;
    return set;
}
constexpr unsigned kBrahmaNumbers = Numbers({ 1, 2, 3, 4 });
constexpr unsigned kVishnuNumbers = Numbers({ 5, 6, 7, 8 });
constexpr unsigned kShivaNumbers = Numbers({ 9, 10, 11, 12 });

// Elements as bit sets (bit 0 Fire, 1 Earth, 2 Air, 3 Water).
constexpr unsigned kF = 1, kE = 2, kA = 4, kW = 8;

// The points a planet takes by its position number: rulership (column 0), exaltation (column 1,
// with its own texts for Mercury), its element bonus and malus (column 2), its cross (column 3)
// and the numbers of its zone point (column 4; Mars at 1 only).
struct PlanetPoints {
    Nature nature;
    int domicile, detriment, exaltation, fall;
    const char* exaltationText;
    const char* fallText;
    unsigned goodElements, badElements;
    StatusGroup cross;
    unsigned zonePoint;
};

constexpr std::array<PlanetPoints, kStatusPlanets> kPoints = { {
    { kYang, 5, 11, 1, 7, "3", "-3", kF, kE, kCardinal, kBrahmaNumbers }, // Sun
    { kYin, 4, 10, 2, 8, "3", "-3", kW, kF, kFixed, kVishnuNumbers }, // Moon
    { kDen, 3, 9, 6, 12, "4", "-4", kA, kE, kMutable, kShivaNumbers }, // Mercury
    { kYin, 2, 8, 12, 6, "3", "-3", kE, kF, kFixed, kVishnuNumbers }, // Venus
    { kYang, 1, 7, 10, 4, "3", "-3", kF, kW, kCardinal, Numbers({ 1 }) }, // Mars
    { kYang, 9, 3, 4, 10, "3", "-3", kF, kE, kMutable, kBrahmaNumbers }, // Jupiter
    { kYin, 10, 4, 7, 1, "3", "-3", kE, kA, kFixed, kVishnuNumbers }, // Saturn
    { kDen, 11, 5, 8, 2, "3", "-3", kE | kA, 0, kMutable, kShivaNumbers }, // Uranus
    { kYin, 12, 6, 11, 5, "3", "-3", kF | kW, 0, kFixed, kVishnuNumbers }, // Neptune
    { kYang, 8, 2, 5, 11, "3", "-3", kF, kE, kCardinal, kBrahmaNumbers }, // Pluto
    { kYin, 6, 12, 3, 9, "3", "-3", kE | kA, 0, kFixed, kVishnuNumbers }, // Proserpina
    { kDen, 7, 1, 9, 3, "3", "-3", kA, kE, kMutable, kShivaNumbers }, // Chiron
} };

const char* Weight(Nature planet, Nature group)
{
    if (planet == group)
        return "2";
    if (planet == kDen || group == kDen)
        return "1.5";
    return "1";
}

// Column of the dominance points.
constexpr int kColElement = 5, kColCross = 6, kColZone = 7, kColQuadrant = 8, kColUpperLower = 9,
              kColEastWest = 10, kColNature = 11, kColKarmic = 12;

// The texts the steps write, made once: a cell takes a shared copy, not a new string.
const QString& Text(const char* utf8)
{
    static const auto* texts = new std::array<std::pair<const char*, QString>, 16> {
        { { "", QString() }, { "1", QStringLiteral("1") }, { "-1", QStringLiteral("-1") },
            { "1.5", QStringLiteral("1.5") }, { "2", QStringLiteral("2") },
            { "-2", QStringLiteral("-2") }, { "3", QStringLiteral("3") },
            { "-3", QStringLiteral("-3") }, { "4", QStringLiteral("4") },
            { "-4", QStringLiteral("-4") }, { kVerdictYang, QString::fromUtf8(kVerdictYang) },
            { kVerdictYin, QString::fromUtf8(kVerdictYin) },
            { kVerdictDen, QString::fromUtf8(kVerdictDen) } }
    };
    for (const auto& [key, text] : *texts)
        if (key && std::strcmp(key, utf8) == 0)
            return text;
    static const QString none;
    return none;
}

} // namespace

double StatusEngine::Value(const QString& text)
{
    // The texts the steps write ("", "-3", "1.5", "15.5") are read here without the general
    // reader; anything else takes it.
    if (text.isEmpty())
        return 0;
    double value = 0;
    double scale = 0;
    qsizetype k = text.at(0) == u'-' ? 1 : 0;
    if (k == text.size())
        return platform::TextValue(text);
    for (; k < text.size(); ++k) {
        const char16_t c = text.at(k).unicode();
        if (c >= u'0' && c <= u'9') {
            if (scale == 0) {
                value = 10 * value + (c - u'0');
            } else {
                value += scale * (c - u'0');
                scale /= 10;
            }
        } else if (c == u'.' && scale == 0) {
            scale = 0.1;
        } else {
            return platform::TextValue(text);
        }
    }
    return text.at(0) == u'-' ? -value : value;
}

QString StatusEngine::SumText(double value)
{
    // Sums of halves and whole points: exact in binary, so 15 digits never show a rounding tail.
    return platform::DecimalText(value);
}

StatusPositions StatusEngine::Positions(StatusMode mode)
{
    core::ChartState& s = core::Chart();
    StatusPositions positions {};
    for (int i = 0; i < kStatusPlanets; ++i) {
        const double lon = core::Norm360(s.NatalLon(i + 1));
        if (mode == StatusMode::Cosmogram) {
            core::SplitLon(lon);
            positions[static_cast<std::size_t>(i)] = s.SignNo;
        } else {
            core::HouseOfPoint(lon);
            positions[static_cast<std::size_t>(i)] = s.HouseNo;
        }
    }
    return positions;
}

void StatusEngine::Run(StatusMode mode)
{
    Run(Positions(mode));
}

void StatusEngine::Run(const StatusPositions& positions)
{
    ClearRecs();
    Score(positions);
    Stihii();
    Kresty();
    Zony();
    Quadr();
    Polusph1();
    Polusph2();
    CalcYanInDen();
    KarmicStatus();
}

void StatusEngine::ClearRecs()
{
    record_ = StatusRecord {};
    MaxComponent.clear();
    MinComponent.clear();
}

void StatusEngine::Score(const StatusPositions& positions)
{
    for (int i = 0; i < kStatusPlanets; ++i) {
        const int n = positions[static_cast<std::size_t>(i)];
        const PlanetPoints& p = kPoints[static_cast<std::size_t>(i)];
        auto& row = record_.planets[static_cast<std::size_t>(i)];
        const auto weigh = [&](StatusGroup g) {
            record_.groups[g][static_cast<std::size_t>(i)]
                = Text(Weight(p.nature, kGroupNature[g]));
        };
        if (n == p.domicile)
            row[0] = Text("3");
        if (n == p.detriment)
            row[0] = Text("-3");
        if (n == p.exaltation)
            row[1] = Text(p.exaltationText);
        if (n == p.fall)
            row[1] = Text(p.fallText);

        weigh(n >= 1 && n <= 4 ? kBrahma : n >= 5 && n <= 8 ? kVishnu : kShiva);
        if (n >= 1 && n <= 12 && (p.zonePoint & (1u << n)) != 0)
            row[4] = Text("1");
        weigh(n >= 1 && n <= 3     ? kQuadrant1
                : n >= 4 && n <= 6 ? kQuadrant2
                : n >= 7 && n <= 9 ? kQuadrant3
                                   : kQuadrant4);
        weigh(n >= 1 && n <= 6 ? kLower : kUpper);
        weigh((n >= 10 && n <= 12) || (n >= 1 && n <= 3) ? kEastern : kWestern);
        if (n >= 1 && n <= 12) {
            const int element = (n - 1) % 4; // Fire, Earth, Air, Water
            weigh(static_cast<StatusGroup>(kFire + element));
            if ((p.goodElements & (1u << element)) != 0)
                row[2] = Text("2");
            if ((p.badElements & (1u << element)) != 0)
                row[2] = Text("-2");
            const auto cross = static_cast<StatusGroup>(kCardinal + (n - 1) % 3);
            weigh(cross);
            if (cross == p.cross)
                row[3] = Text("2");
        }
    }

    for (auto& group : record_.groups) {
        double total = 0;
        for (int i = 0; i < kStatusPlanets; ++i)
            total += Value(group[static_cast<std::size_t>(i)]);
        group[kStatusTotal] = SumText(total);
    }
    Sides(0, Total(kBrahma), Total(kVishnu), Total(kShiva));
    Sides(1, Total(kFire) + Total(kAir), Total(kEarth) + Total(kWater), -1);
    Sides(2, Total(kCardinal), Total(kFixed), Total(kMutable));
    Sides(3, Total(kQuadrant1) + Total(kQuadrant3), Total(kQuadrant2) + Total(kQuadrant4), -1);
    Sides(4, Total(kUpper) + Total(kEastern), Total(kLower) + Total(kWestern), -1);
}

double StatusEngine::Total(StatusGroup group) const
{
    return Value(record_.groups[group][kStatusTotal]);
}

// Shares and verdict of grouping 0..4; d < 0 for the groupings without a Den side.
void StatusEngine::Sides(int grouping, double y, double n, double d)
{
    static constexpr std::array<int, kStatusVerdicts> kFirstShare = { 0, 3, 5, 8, 10 };
    const bool threeWay = d >= 0;
    const double sum = y + n + (threeWay ? d : 0);
    const auto share = [sum](double side) {
        if (sum == 0)
            return QStringLiteral("0");
        // The first six characters of the plain decimal text: cut, not rounded.
        return platform::DisplayNumberText(100 * side / sum).left(6);
    };
    std::size_t k = static_cast<std::size_t>(kFirstShare[static_cast<std::size_t>(grouping)]);
    record_.shares[k++] = share(y);
    record_.shares[k++] = share(n);
    if (threeWay)
        record_.shares[k] = share(d);

    const char* verdict = "";
    if (threeWay) {
        if (y > n && y > d)
            verdict = kVerdictYang;
        else if (n > y && n > d)
            verdict = kVerdictYin;
        else if (d > y && d > n)
            verdict = kVerdictDen;
    } else if (n == 0) {
        // No ratio: a Yang side alone is Yang; nothing on either side has no verdict.
        verdict = y > 0 ? kVerdictYang : "";
    } else {
        const double r = y / n;
        if (r > 1.5)
            verdict = kVerdictYang;
        else if (r < 0.5)
            verdict = kVerdictYin;
        else if (r > 0.5 && r < 1.5)
            verdict = kVerdictDen;
    }
    record_.verdicts[static_cast<std::size_t>(grouping)] = Text(verdict);
}

void StatusEngine::GetMaxMin3(double a, double b, double c)
{
    MaxComponent.clear();
    MinComponent.clear();
    if (a > b && a > c)
        MaxComponent = QStringLiteral("A");
    else if (b > a && b > c)
        MaxComponent = QStringLiteral("B");
    else if (c > a && c > b)
        MaxComponent = QStringLiteral("C");
    if (a < b && a < c)
        MinComponent = QStringLiteral("A");
    else if (b < a && b < c)
        MinComponent = QStringLiteral("B");
    else if (c < a && c < b)
        MinComponent = QStringLiteral("C");
}

void StatusEngine::GetMaxMin4(double a, double b, double c, double d)
{
    MaxComponent.clear();
    MinComponent.clear();
    const std::array<double, 4> v = { a, b, c, d };
    for (std::size_t k = 0; k < v.size(); ++k) {
        bool greatest = true;
        bool least = true;
        for (std::size_t j = 0; j < v.size(); ++j) {
            if (j == k)
                continue;
            greatest = greatest && v[k] > v[j];
            least = least && v[k] < v[j];
        }
        if (greatest)
            MaxComponent = QChar(u'A' + static_cast<char16_t>(k));
        if (least)
            MinComponent = QChar(u'A' + static_cast<char16_t>(k));
    }
}

void StatusEngine::AwardGroup(StatusGroup group, int column, const char* points)
{
    for (int i = 0; i < kStatusPlanets; ++i) {
        if (!record_.groups[group][static_cast<std::size_t>(i)].isEmpty())
            record_.planets[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)]
                = Text(points);
    }
}

void StatusEngine::AwardByLetter(
    std::initializer_list<StatusGroup> groups, int column, const char* strong, const char* weak)
{
    const auto award = [&](const QString& letter, const char* points) {
        if (letter.size() != 1)
            return;
        const qsizetype k = letter.at(0).unicode() - u'A';
        if (k >= 0 && k < static_cast<qsizetype>(groups.size()))
            AwardGroup(groups.begin()[k], column, points);
    };
    award(MaxComponent, strong);
    award(MinComponent, weak);
}

void StatusEngine::Stihii()
{
    GetMaxMin4(Total(kFire), Total(kEarth), Total(kAir), Total(kWater));
    AwardByLetter({ kFire, kEarth, kAir, kWater }, kColElement, "2", "-2");
}

void StatusEngine::Kresty()
{
    GetMaxMin3(Total(kCardinal), Total(kFixed), Total(kMutable));
    AwardByLetter({ kCardinal, kFixed, kMutable }, kColCross, "2", "-2");
}

void StatusEngine::Zony()
{
    GetMaxMin3(Total(kBrahma), Total(kVishnu), Total(kShiva));
    AwardByLetter({ kBrahma, kVishnu, kShiva }, kColZone, "1", "-1");
}

void StatusEngine::Quadr()
{
    GetMaxMin4(Total(kQuadrant1), Total(kQuadrant2), Total(kQuadrant3), Total(kQuadrant4));
    AwardByLetter({ kQuadrant1, kQuadrant2, kQuadrant3, kQuadrant4 }, kColQuadrant, "1", "-1");
}

void StatusEngine::Polusph1()
{
    const double upper = Total(kUpper);
    const double lower = Total(kLower);
    if (upper > lower)
        AwardGroup(kUpper, kColUpperLower, "1");
    else if (upper < lower)
        AwardGroup(kLower, kColUpperLower, "-1");
}

void StatusEngine::Polusph2()
{
    const double east = Total(kEastern);
    const double west = Total(kWestern);
    if (east > west)
        AwardGroup(kEastern, kColEastWest, "1");
    else if (east < west)
        AwardGroup(kWestern, kColEastWest, "-1");
}

void StatusEngine::CalcYanInDen()
{
    std::array<double, 3> count {};
    for (const QString& verdict : record_.verdicts) {
        if (verdict == Text(kVerdictYang))
            ++count[kYang];
        else if (verdict == Text(kVerdictYin))
            ++count[kYin];
        else if (verdict == Text(kVerdictDen))
            ++count[kDen];
    }
    GetMaxMin3(count[kYang], count[kYin], count[kDen]);
    const auto award = [this](const QString& letter, const char* points) {
        if (letter.size() != 1)
            return;
        const int nature = letter.at(0).unicode() - u'A';
        for (int i = 0; i < kStatusPlanets; ++i) {
            if (kPoints[static_cast<std::size_t>(i)].nature == nature)
                record_.planets[static_cast<std::size_t>(i)][kColNature] = Text(points);
        }
    };
    award(MaxComponent, "1");
    award(MinComponent, "-1");
}

void StatusEngine::KarmicStatus()
{
    for (auto& row : record_.planets) {
        double sum = 0;
        for (int c = 0; c < kColKarmic; ++c)
            sum += Value(row[static_cast<std::size_t>(c)]);
        row[kColKarmic] = SumText(sum);
    }
}

} // namespace tables
