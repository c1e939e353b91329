#pragma once

// The core and status scoring of the twelve planets Sun .. Chiron, without a window: from the
// position number of each planet (its sign 1..12 in the cosmogram, its house 1..12 in the
// horoscope) it fills the planet table (twelve points and the karmic status a planet), the group
// table (each planet's weight in eighteen groups and the group totals), the Yang, Yin and Den
// shares and the verdicts of the five groupings.
//
// Every value is kept as the text its field shows and every step reads the texts the steps before
// it wrote, as the status window does: points "3", "-3", "1.5"; sums in plain decimals with a
// point ("4", "15.5", "-3") whatever the locale; an empty text is no points and reads as 0. The
// shares alone follow the user's locale ("33.333", "33,333").
//
// A run starts from an empty record and from empty comparison letters, so its results depend on
// the positions alone: a tie awards nothing and a verdict that is not clear is written empty.

#include <QString>

#include <array>

namespace tables {

inline constexpr int kStatusPlanets = 12; // Sun .. Chiron, row index = body index - 1
inline constexpr int kStatusColumns = 13; // points 0..11, karmic status 12
inline constexpr int kStatusGroups = 18;
inline constexpr int kStatusShares = 12;
inline constexpr int kStatusVerdicts = 5;
inline constexpr int kStatusTotal = 12; // element of a group array that holds its total

// The groups in the order of their arrays (the window's columns and the report's totals).
enum StatusGroup {
    kBrahma,
    kVishnu,
    kShiva, // zones
    kFire,
    kEarth,
    kAir,
    kWater, // elements
    kCardinal,
    kFixed,
    kMutable, // crosses
    kQuadrant1,
    kQuadrant2,
    kQuadrant3,
    kQuadrant4,
    kUpper,
    kLower,
    kEastern,
    kWestern // hemispheres
};

// Field array names of the planet rows, the groups, the share labels (zones Yang, Yin, Den;
// elements Yang, Yin; crosses Yang, Yin, Den; quadrants Yang, Yin; hemispheres Yang, Yin) and the
// verdict labels (zones, elements, crosses, quadrants, hemispheres).
extern const std::array<const char*, kStatusPlanets> kStatusPlanetArrays;
extern const std::array<const char*, kStatusGroups> kStatusGroupArrays;
extern const std::array<const char*, kStatusShares> kStatusShareLabels;
extern const std::array<const char*, kStatusVerdicts> kStatusVerdictLabels;

// Verdict texts.
extern const char* const kVerdictYang; // "Ян"
extern const char* const kVerdictYin; // "Инь"
extern const char* const kVerdictDen; // "Дэн"

enum class StatusMode { Cosmogram, Horoscope };

using StatusPositions = std::array<int, kStatusPlanets>; // 1..12 each

struct StatusRecord {
    std::array<std::array<QString, kStatusColumns>, kStatusPlanets> planets;
    std::array<std::array<QString, kStatusColumns>, kStatusGroups> groups;
    std::array<QString, kStatusShares> shares;
    std::array<QString, kStatusVerdicts> verdicts;
};

class StatusEngine {
public:
    // Position numbers of the twelve natal planets of the chart state: the sign (SplitLon) or
    // the house among the current cusps (HouseOfPoint) of each longitude taken into one turn.
    static StatusPositions Positions(StatusMode mode);

    // ClearRecs and the whole chain of the mode for the chart state, or for given positions.
    void Run(StatusMode mode);
    void Run(const StatusPositions& positions);

    // The steps, in chain order: ClearRecs, Score (the positions by sign or by house), Stihii,
    // Kresty, Zony, Quadr, Polusph1, Polusph2, CalcYanInDen, KarmicStatus.
    void ClearRecs();
    // Scoring from given position numbers, then the totals, shares and verdicts.
    void Score(const StatusPositions& positions);
    void Stihii();
    void Kresty();
    void Zony();
    void Quadr();
    void Polusph1();
    void Polusph2();
    void CalcYanInDen();
    void KarmicStatus();

    // The letter "A".. of the strictly greatest and of the strictly least value, each empty when
    // there is none.
    void GetMaxMin3(double a, double b, double c);
    void GetMaxMin4(double a, double b, double c, double d);
    QString MaxComponent;
    QString MinComponent;

    // The fields; the steps read what stands in them, also what a caller wrote.
    const StatusRecord& Record() const { return record_; }
    StatusRecord& Record() { return record_; }
    // The number a field text stands for: its leading number, "." the only decimal point.
    static double Value(const QString& text);
    // A sum as the tables write it: "4", "15.5", "-3".
    static QString SumText(double value);

private:
    double Total(StatusGroup group) const;
    void Sides(int grouping, double y, double n, double d);
    void AwardByLetter(std::initializer_list<StatusGroup> groups, int column, const char* strong,
        const char* weak);
    void AwardGroup(StatusGroup group, int column, const char* points);

    StatusRecord record_;
};

} // namespace tables
