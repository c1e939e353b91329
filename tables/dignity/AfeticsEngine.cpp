/*
 * Fills the afetics tables for the current chart, as an AfeticsDescription sets them up: one row
 * of ruler letters per planet and one per benefic or malefic point, then weighted totals per
 * planet and the benefic-minus-malefic difference. Each lookup method asks core for a house or
 * sign and leaves letters in the engine's own string members (Signif, UpZ, UpG and the rest).
 * PutPlanet and PutPoint then copy the members that a column list names into result cells, so
 * every lookup must come right before its Put. Run fixes the order: planet rows, almutens, point
 * rows, counts, then part texts for the medical description.
 */
#include "tables/dignity/AfeticsEngine.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Lookups.h"
#include "platform/Text.h"
#include "tables/dignity/AfeticsTables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tables {

namespace {

using D = Dispositor;

// Each column pairs a dispositor with the weight that Counting adds to a planet for every cell of
// that column holding the planet's letter; the array order is the column order of the result rows.
constexpr AfeticsColumn kStandardPlanetColumns[]
    = { { D::Signif, 7 }, { D::UpZ, 6 }, { D::Elevat, 5 }, { D::Trigon1, 4 }, { D::Trigon2, 3 },
          { D::UpG, 2 }, { D::UpT, 1 }, { D::UpD, 1 } };
constexpr AfeticsColumn kStandardBlockColumns[] = { { D::UpG, 7 }, { D::UpT, 6 }, { D::UpD, 5 },
    { D::UpZ, 4 }, { D::Elevat, 3 }, { D::Trigon1, 2 }, { D::Trigon2, 1 } };

constexpr AfeticsColumn kBrahmaguptaPlanetColumns[] = { { D::Signif, 6 }, { D::UpZ, 5 },
    { D::Elevat, 4 }, { D::UpG, 3 }, { D::UpT, 2 }, { D::UpD, 1 } };
constexpr AfeticsColumn kBrahmaguptaBlockColumns[]
    = { { D::UpZ, 5 }, { D::Elevat, 4 }, { D::UpG, 3 }, { D::UpT, 2 }, { D::UpD, 1 } };

constexpr AfeticsColumn kMedicalPlanetColumns[] = { { D::Signif, 7 }, { D::UpG, 6 }, { D::UpT, 5 },
    { D::UpD, 4 }, { D::UpZ, 3 }, { D::Elevat, 2 }, { D::UpTr, 1 } };
constexpr AfeticsColumn kMedicalBlockColumns[] = { { D::UpG, 6 }, { D::UpT, 5 }, { D::UpD, 4 },
    { D::UpZ, 3 }, { D::Elevat, 2 }, { D::UpTr, 1 } };

// Body numbers run from 1 to kAfeticsPlanets, as the engine loops them; PutPlanet matches block
// rows by them, and planet rows sit at body - 1.
constexpr int kSun = 1, kMoon = 2, kMars = 5, kJupiter = 6, kSaturn = 7;

// Sun, Moon, Asc, MC, fortune part against Mars, Saturn, Dsc, IC, malefic part.
constexpr std::array<BlockPoint, kAfeticsBlockRows> kClassicBenefic
    = { { { PointKind::Body, kSun }, { PointKind::Body, kMoon }, { PointKind::Cusp, 1 },
        { PointKind::Cusp, 10 }, { PointKind::Part, 0 } } };
constexpr std::array<BlockPoint, kAfeticsBlockRows> kClassicMalefic
    = { { { PointKind::Body, kMars }, { PointKind::Body, kSaturn }, { PointKind::Cusp, 7 },
        { PointKind::Cusp, 4 }, { PointKind::Part, 1 } } };
// Fortune part: by day Asc + Sun - Moon; malefic part: by day Asc + Saturn - Mars.
constexpr std::array<PartFormula, 2> kClassicParts = { { { kSun, kMoon }, { kSaturn, kMars } } };

} // namespace

// Standard and Brahmagupta share points, parts and magi-cycle degree rulers and differ only in
// columns and weights; neither fills almutens or part texts.
const AfeticsDescription kStandardAfetics = {
    .planetColumns = kStandardPlanetColumns,
    .blockColumns = kStandardBlockColumns,
    .benefic = kClassicBenefic,
    .malefic = kClassicMalefic,
    .parts = kClassicParts,
    .degrees = DegreeRulers::MagiCycle,
    .almutensAndParts = false,
};

const AfeticsDescription kBrahmaguptaAfetics = {
    .planetColumns = kBrahmaguptaPlanetColumns,
    .blockColumns = kBrahmaguptaBlockColumns,
    .benefic = kClassicBenefic,
    .malefic = kClassicMalefic,
    .parts = kClassicParts,
    .degrees = DegreeRulers::MagiCycle,
    .almutensAndParts = false,
};

// Sun, Moon, cusp VI (its house column always Saturn), almuten of VI, part of health against
// Mars, Saturn, cusp XII (always the Moon), almuten of XII, part of illness. Part of health: by
// day Asc + Sun - Jupiter; part of illness: by day Asc + Moon - Saturn.
const AfeticsDescription kMedicalAfetics = {
    .planetColumns = kMedicalPlanetColumns,
    .blockColumns = kMedicalBlockColumns,
    .benefic = { { { PointKind::Body, kSun }, { PointKind::Body, kMoon },
        { PointKind::Cusp, 6, 'G' }, { PointKind::Almuten, 0 }, { PointKind::Part, 0 } } },
    .malefic = { { { PointKind::Body, kMars }, { PointKind::Body, kSaturn },
        { PointKind::Cusp, 12, 'B' }, { PointKind::Almuten, 1 }, { PointKind::Part, 1 } } },
    .parts = { { { kSun, kJupiter }, { kMoon, kSaturn } } },
    .degrees = DegreeRulers::Medical,
    .almutensAndParts = true,
};

namespace {

// Counting reads only one-character cells, so every ruler goes into a cell as a single letter.
QString Letter(char letter)
{
    return QString(QChar(letter));
}

// Nearest whole number, an exact half to the even neighbour (0.5 → 0, 1.5 → 2, 2.5 → 2).
double RoundHalfEven(double x)
{
    // Example: 2.5 gives below 2 and rest 0.5, an exact half, so the even 2 is kept; 3.5 gives 4.
    const double below = std::floor(x);
    const double rest = x - below;
    if (rest > 0.5)
        return below + 1;
    if (rest < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

char CycleEntry(double index)
{
    // The cast truncates and the remainder wraps into 0..13: index 30 gives entry 2, index -1
    // gives entry 13.
    const auto k = static_cast<long long>(index) % 14;
    return kMagiCycle[static_cast<std::size_t>(k < 0 ? k + 14 : k)];
}

// True when any column holds a house ruler (Signif or UpTr), which is when Advansed must look up
// the house of a point.
bool ShowsHouse(std::span<const AfeticsColumn> columns)
{
    return std::any_of(columns.begin(), columns.end(),
        [](const AfeticsColumn& c) { return c.value == D::Signif || c.value == D::UpTr; });
}

} // namespace

platform::Color DifferenceColor(double value)
{
    if (value > 0)
        return kAfeticsPlusColor;
    if (value < 0)
        return kAfeticsMinusColor;
    return kAfeticsZeroColor;
}

QString AfeticsTotalText(int value)
{
    return platform::NumberText(value);
}

AfeticsEngine::AfeticsEngine(const AfeticsDescription& description)
    : d_(description)
{
}

// Each call starts from an empty result, so a second run leaves no cells from the first.
const AfeticsResult& AfeticsEngine::Run()
{
    result_ = AfeticsResult {};
    Sign();
    UprZn();
    UprGrad();
    // Almutens must be known before Advansed, whose medical point rows read AlmVi and AlmXii, and
    // before CalcParsy; the Ascendant chooses them.
    if (d_.almutensAndParts)
        GetAlmuten(core::Chart().Asc);
    Advansed();
    Counting();
    if (d_.almutensAndParts)
        CalcParsy();
    return result_;
}

bool AfeticsEngine::IsDay()
{
    // HouseOfPoint writes the Sun's house into the chart's HouseNo, read right after; houses 7 to
    // 12 count as day.
    core::HouseOfPoint(core::Norm360(core::Chart().Sun));
    return core::Chart().HouseNo >= 7;
}

QString AfeticsEngine::PartText(double lon)
{
    // From the plain decimals: six characters of an exponent form read as another longitude.
    return platform::PlainNumberText(lon).left(6);
}

void AfeticsEngine::Sign()
{
    core::ChartState& s = core::Chart();
    result_.day = IsDay();
    for (std::size_t k = 0; k < 2; ++k) {
        const double first = s.NatalLon(d_.parts[k].first);
        const double second = s.NatalLon(d_.parts[k].second);
        // Example: Asc 100, Sun 200, Moon 50 give a fortune part of 250 by day and 100 + 50 - 200
        // = -50, normalised to 310, by night.
        result_.parts[k]
            = core::Norm360(result_.day ? s.Asc + first - second : s.Asc + second - first);
    }
    if (d_.almutensAndParts) {
        result_.zdor = PartText(result_.parts[0]);
        result_.bol = PartText(result_.parts[1]);
    }
    for (int body = 1; body <= kAfeticsPlanets; ++body) {
        // The lookup must run before PutPlanet, which copies the members the lookup has just set;
        // it also fills the block rows of the same body.
        HouseLookup(s.NatalLon(body));
        PutPlanet(body, { D::Signif, D::UpTr });
    }
}

void AfeticsEngine::UprZn()
{
    for (int body = 1; body <= kAfeticsPlanets; ++body) {
        SignLookup(core::Chart().NatalLon(body));
        PutPlanet(body, { D::UpZ, D::Elevat, D::Trigon1, D::Trigon2 });
    }
}

void AfeticsEngine::UprGrad()
{
    for (int body = 1; body <= kAfeticsPlanets; ++body) {
        DegreeLookup(core::Chart().NatalLon(body));
        PutPlanet(body, { D::UpG, D::UpT, D::UpD });
    }
}

void AfeticsEngine::GetAlmuten(double asc)
{
    const double a = core::Norm360(asc);
    // Each range runs from its start to the next range's start; the last one ends at the first
    // start.
    for (std::size_t k = 0; k < kAlmutenRanges.size(); ++k) {
        const double start = kAlmutenRanges[k].start;
        const double end = kAlmutenRanges[(k + 1) % kAlmutenRanges.size()].start;
        // A range whose end is below its start crosses 0°: with start 350 and end 10, both 355 and
        // 5 fall inside.
        const bool inside = start <= end ? start <= a && a < end : a >= start || a < end;
        if (inside) {
            AlmVi = core::Chart().NatalLon(BodyOfLetter(kAlmutenRanges[k].sixth));
            AlmXii = core::Chart().NatalLon(BodyOfLetter(kAlmutenRanges[k].twelfth));
            return;
        }
    }
}

double AfeticsEngine::PointLongitude(const BlockPoint& point) const
{
    core::ChartState& s = core::Chart();
    switch (point.kind) {
    case PointKind::Body:
        return s.NatalLon(point.index);
    case PointKind::Cusp:
        return s.Cusp(point.index);
    case PointKind::Part:
        return result_.parts[static_cast<std::size_t>(point.index)];
    case PointKind::Almuten:
        // Index 0 is the almuten of VI, any other index that of XII.
        return point.index == 0 ? AlmVi : AlmXii;
    }
    return 0;
}

void AfeticsEngine::Advansed()
{
    const bool house = ShowsHouse(d_.blockColumns);
    const auto fill = [&](const std::array<BlockPoint, kAfeticsBlockRows>& points, auto& rows) {
        for (std::size_t r = 0; r < points.size(); ++r) {
            const BlockPoint& point = points[r];
            // Body rows were already filled by PutPlanet during the planet passes.
            if (point.kind == PointKind::Body)
                continue;
            const double lon = PointLongitude(point);
            DegreeLookup(lon);
            PutPoint(rows[r], { D::UpG, D::UpT, D::UpD });
            SignLookup(lon);
            PutPoint(rows[r], { D::UpZ, D::Elevat, D::Trigon1, D::Trigon2 });
            // A cusp with a fixed letter writes it into both house columns instead of looking its
            // house up.
            if (point.houseLetter != 0) {
                Put(rows[r], d_.blockColumns, D::Signif, Letter(point.houseLetter));
                Put(rows[r], d_.blockColumns, D::UpTr, Letter(point.houseLetter));
            } else if (house) {
                HouseLookup(lon);
                PutPoint(rows[r], { D::Signif, D::UpTr });
            }
        }
    };
    fill(d_.benefic, result_.benefic);
    fill(d_.malefic, result_.malefic);
}

void AfeticsEngine::Counting()
{
    // Each table by itself: a planet's counter starts at 0 for every table.
    const auto count = [](const auto& rows, std::span<const AfeticsColumn> columns,
                           std::array<QString, kAfeticsPlanets>& totals) {
        // Example: a standard planet row holding 'A' in Signif (weight 7) and in UpT (weight 1)
        // adds 8 to counter[0].
        std::array<int, kAfeticsPlanets> counter {};
        for (const auto& row : rows) {
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const QString& text = row[c];
                // Letters A to L map to counters 0 up; empty cells and any other text add nothing.
                if (text.size() == 1 && text.at(0) >= u'A' && text.at(0) <= u'L')
                    counter[static_cast<std::size_t>(text.at(0).unicode() - u'A')]
                        += columns[c].weight;
            }
        }
        for (std::size_t i = 0; i < totals.size(); ++i)
            totals[i] = AfeticsTotalText(counter[i]);
    };
    count(result_.planets, d_.planetColumns, result_.sum);
    count(result_.benefic, d_.blockColumns, result_.dob);
    count(result_.malefic, d_.blockColumns, result_.zlo);
    // The totals are read back from their texts, so the difference is taken from the numbers as
    // shown.
    for (std::size_t i = 0; i < kAfeticsPlanets; ++i) {
        const double v = platform::TextValue(result_.dob[i]) - platform::TextValue(result_.zlo[i]);
        result_.difference[i] = v;
        result_.sum2[i] = AfeticsTotalText(static_cast<int>(v));
    }
}

void AfeticsEngine::CalcParsy()
{
    // Each planet's part: Asc plus the almuten of XII by day, of VI by night, less the planet's
    // longitude.
    for (int body = 1; body <= kAfeticsPlanets; ++body)
        result_.pars[static_cast<std::size_t>(body - 1)]
            = PartText(ParsOrgana(core::Chart().NatalLon(body)));
}

void AfeticsEngine::GetSignif(int house)
{
    // A house outside 1 to 12 leaves Signif and UpTr as the previous lookup set them; Upraviteli
    // does the same for signs.
    if (house < 1 || house > 12)
        return;
    Signif = Letter(kHouseSignificators[static_cast<std::size_t>(house - 1)]);
    UpTr = Letter(kHouseTriplicityRulers[static_cast<std::size_t>(house - 1)]);
}

void AfeticsEngine::Upraviteli(int sign)
{
    if (sign < 1 || sign > 12)
        return;
    const SignRulers& r = kSignRulers[static_cast<std::size_t>(sign - 1)];
    UpZ = Letter(r.ruler);
    Elevat = Letter(r.exaltation);
    Trigon1 = Letter(r.trigon1);
    Trigon2 = Letter(r.trigon2);
}

void AfeticsEngine::PoMagStar(int degree)
{
    // Example: degree 25 gives cycle entries 11, 5 (25 / 5 = 5) and 2 (2.5 rounds to the even 2).
    UpG = Letter(CycleEntry(degree));
    UpT = Letter(CycleEntry(RoundHalfEven(degree / 5.0)));
    UpD = Letter(CycleEntry(RoundHalfEven(degree / 10.0)));
}

double AfeticsEngine::PrivestiKZvezde(double& x)
{
    // Takes 12 off until x is at most 12, in place: 17.3 becomes 5.3, and 24 becomes 12, not 0.
    while (x > 12)
        x -= 12;
    return x;
}

void AfeticsEngine::UpGrad(double lon)
{
    const double l = core::Norm360(lon);
    // Example: lon 47.3 gives sign index 1 and 17.3° in sign, reduced to 5.3, so row 5 of the odd
    // table; UpT is cycle entry 9 (47.3 / 5 = 9.46 rounds to 9).
    const int s = static_cast<int>(std::floor(l / 30));
    double m = l - 30 * s;
    PrivestiKZvezde(m);
    // The clamp keeps the index within 0..12, as 12 can remain after the reduction.
    const auto n = static_cast<std::size_t>(std::clamp(static_cast<int>(m), 0, 12));
    UpG = Letter(s % 2 == 0 ? kMedicalDegreesEven[n] : kMedicalDegreesOdd[n]);
    UpT = Letter(CycleEntry(RoundHalfEven(l / 5)));
}

void AfeticsEngine::Decan(double lon)
{
    // Ten-degree decans numbered from 1: 47.3° is decan 5; the range check keeps a 360 out of the
    // table.
    const int n = static_cast<int>(std::floor(core::Norm360(lon) / 10)) + 1;
    if (n >= 1 && n <= 36)
        UpD = Letter(kDecanRulers[static_cast<std::size_t>(n - 1)]);
}

double AfeticsEngine::ParsOrgana(double lon)
{
    const double almuten = IsDay() ? AlmXii : AlmVi;
    return core::Norm360(core::Chart().Asc + almuten - lon);
}

void AfeticsEngine::HouseLookup(double lon)
{
    core::HouseOfPoint(core::Norm360(lon));
    GetSignif(core::Chart().HouseNo);
}

void AfeticsEngine::SignLookup(double lon)
{
    core::SplitLon(core::Norm360(lon));
    Upraviteli(core::Chart().SignNo);
}

void AfeticsEngine::DegreeLookup(double lon)
{
    const double l = core::Norm360(lon);
    // The magi cycle reads all three degree rulers off the whole degree; the medical rules take
    // UpG and UpT from UpGrad and UpD from the decan.
    if (d_.degrees == DegreeRulers::MagiCycle) {
        PoMagStar(static_cast<int>(l));
    } else {
        UpGrad(l);
        Decan(l);
    }
}

// Maps a column's dispositor to the member the last lookup set; Put copies from here.
const QString& AfeticsEngine::Member(Dispositor what) const
{
    switch (what) {
    case D::Signif:
        return Signif;
    case D::UpTr:
        return UpTr;
    case D::UpZ:
        return UpZ;
    case D::Elevat:
        return Elevat;
    case D::Trigon1:
        return Trigon1;
    case D::Trigon2:
        return Trigon2;
    case D::UpG:
        return UpG;
    case D::UpT:
        return UpT;
    case D::UpD:
        return UpD;
    }
    return Signif;
}

template <std::size_t N>
void AfeticsEngine::Put(std::array<QString, N>& cells, std::span<const AfeticsColumn> columns,
    Dispositor what, const QString& letter)
{
    // Every column holding this dispositor gets the letter, and columns past the row's size N are
    // skipped.
    for (std::size_t c = 0; c < columns.size() && c < N; ++c) {
        if (columns[c].value == what)
            cells[c] = letter;
    }
}

void AfeticsEngine::PutPlanet(int body, std::initializer_list<Dispositor> what)
{
    auto& row = result_.planets[static_cast<std::size_t>(body - 1)];
    for (Dispositor w : what)
        Put(row, d_.planetColumns, w, Member(w));
    // Block rows that stand for this body get the same letters as its planet row, in the block
    // columns.
    const auto blocks = [&](const std::array<BlockPoint, kAfeticsBlockRows>& points, auto& rows) {
        for (std::size_t r = 0; r < points.size(); ++r) {
            if (points[r].kind == PointKind::Body && points[r].index == body) {
                for (Dispositor w : what)
                    Put(rows[r], d_.blockColumns, w, Member(w));
            }
        }
    };
    blocks(d_.benefic, result_.benefic);
    blocks(d_.malefic, result_.malefic);
}

void AfeticsEngine::PutPoint(
    std::array<QString, kAfeticsMaxBlockColumns>& cells, std::initializer_list<Dispositor> what)
{
    for (Dispositor w : what)
        Put(cells, d_.blockColumns, w, Member(w));
}

} // namespace tables
