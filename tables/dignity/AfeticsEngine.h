#pragma once

// The afetics: each of the twelve planets Sun .. Chiron scored by how often it rules the places of
// the planets (the planet table) and of five benefic and five malefic points (the two blocks),
// each column counting with its weight. One engine serves the three tables; a description says
// what differs: the columns and weights, the points of the blocks, the two parts by day and
// night, and which degree rulers apply (the magi's cycle by whole degrees, or the medical rows,
// terms and decans). The medical table adds the almutens of houses VI and XII and a part per
// planet.
//
// Cells hold planet letters "A" .. "L" as text and the counting reads them back. Totals are
// whole numbers with a blank before a value that is not negative (" 23", " 0", "-5").
// Every lookup takes its longitude into 0 <= x < 360 first, so 360 is 0 degrees Aries.

#include "platform/Colors.h"

#include <QString>

#include <array>
#include <span>

namespace tables {

inline constexpr int kAfeticsPlanets = 12;
inline constexpr int kAfeticsBlockRows = 5;
inline constexpr int kAfeticsMaxPlanetColumns = 8;
inline constexpr int kAfeticsMaxBlockColumns = 7;

// What a column shows: one of the lookups' letters.
enum class Dispositor { Signif, UpTr, UpZ, Elevat, Trigon1, Trigon2, UpG, UpT, UpD };

struct AfeticsColumn {
    Dispositor value;
    int weight;
};

// A point of the benefic or malefic block.
enum class PointKind {
    Body, // natal body 1..12
    Cusp, // cusp 1..12
    Part, // 0 the benefic part, 1 the malefic part
    Almuten, // 0 the almuten of VI, 1 that of XII
};
struct BlockPoint {
    PointKind kind;
    int index;
    // A letter that stands in the house columns (Signif, UpTr) of this row in place of a lookup;
    // 0 for none.
    char houseLetter = 0;
};

// A part: by day Asc + first - second, by night Asc + second - first (bodies 1..12).
struct PartFormula {
    int first;
    int second;
};

enum class DegreeRulers {
    MagiCycle, // PoMagStar of the whole degrees
    Medical, // UpGrad and Decan of the longitude with its fraction
};

struct AfeticsDescription {
    std::span<const AfeticsColumn> planetColumns;
    std::span<const AfeticsColumn> blockColumns;
    std::array<BlockPoint, kAfeticsBlockRows> benefic;
    std::array<BlockPoint, kAfeticsBlockRows> malefic;
    std::array<PartFormula, 2> parts; // the benefic part, the malefic part
    DegreeRulers degrees;
    // The almutens of VI and XII from the Ascendant and the part column of the planets.
    bool almutensAndParts;
};

extern const AfeticsDescription kStandardAfetics;
extern const AfeticsDescription kBrahmaguptaAfetics;
extern const AfeticsDescription kMedicalAfetics;

// Colours of the difference column: above 0, below 0, 0.
inline constexpr platform::Color kAfeticsPlusColor = platform::Rgb(255, 0, 0);
inline constexpr platform::Color kAfeticsMinusColor = platform::Rgb(0, 0, 255);
inline constexpr platform::Color kAfeticsZeroColor = platform::Rgb(0, 255, 0);
platform::Color DifferenceColor(double value);

// A whole number as the total columns show it: " 23", " 0", "-5".
QString AfeticsTotalText(int value);

struct AfeticsResult {
    // Cells of the planet table and of the blocks; columns past the description's stay empty.
    std::array<std::array<QString, kAfeticsMaxPlanetColumns>, kAfeticsPlanets> planets;
    std::array<std::array<QString, kAfeticsMaxBlockColumns>, kAfeticsBlockRows> benefic;
    std::array<std::array<QString, kAfeticsMaxBlockColumns>, kAfeticsBlockRows> malefic;
    // txtSum, txtDob, txtZlo, txtSum2, and the value that colours each txtSum2.
    std::array<QString, kAfeticsPlanets> sum, dob, zlo, sum2;
    std::array<double, kAfeticsPlanets> difference {};
    bool day = false;
    std::array<double, 2> parts {}; // the benefic and the malefic part, degrees
    // Medical only: the part of each planet (txtPars) and the texts of lblZdor and lblBol.
    std::array<QString, kAfeticsPlanets> pars;
    QString zdor, bol;
};

class AfeticsEngine {
public:
    explicit AfeticsEngine(const AfeticsDescription& description);

    // Every step below in order, for the chart state of the moment.
    const AfeticsResult& Run();

    // The steps. Sign: day or night, the two parts (with their texts), the house columns of the
    // planets. UprZn: their sign columns. UprGrad: their degree columns. GetAlmuten of the
    // Ascendant (medical). Advansed: the cusp, almuten and part rows of the blocks. Counting:
    // the three tables and the difference. CalcParsy: the part column (medical).
    void Sign();
    void UprZn();
    void UprGrad();
    void GetAlmuten(double asc);
    void Advansed();
    void Counting();
    void CalcParsy();

    // Lookups; each sets its members from the tables.
    void GetSignif(int house); // Signif, UpTr; another value changes nothing
    void Upraviteli(int sign); // UpZ, Elevat, Trigon1, Trigon2; another value changes nothing
    void PoMagStar(int degree); // UpG, UpT, UpD from the magi's cycle, whole degrees 0..359
    void UpGrad(double lon); // UpG, UpT by the medical rows
    void Decan(double lon); // UpD by the decan table
    static double PrivestiKZvezde(double& x); // x reduced by 12 while above 12
    double ParsOrgana(double lon); // Asc + almuten - lon, the almuten by day or night

    QString Signif, UpTr, UpZ, Elevat, Trigon1, Trigon2, UpG, UpT, UpD;
    double AlmVi = 0; // natal longitudes of the almutens of VI and XII
    double AlmXii = 0;

    const AfeticsResult& Result() const { return result_; }

    // Day: the Sun in houses 7..12 among the current cusps.
    static bool IsDay();
    // The first six characters of a longitude in plain decimals with its leading blank.
    static QString PartText(double lon);

private:
    double PointLongitude(const BlockPoint& point) const;
    // Writes `letter` into every column of `columns` that shows `what`.
    template <std::size_t N>
    static void Put(std::array<QString, N>& cells, std::span<const AfeticsColumn> columns,
        Dispositor what, const QString& letter);
    // Writes a lookup's letters into a planet row and the block rows of that body.
    void PutPlanet(int body, std::initializer_list<Dispositor> what);
    void PutPoint(std::array<QString, kAfeticsMaxBlockColumns>& cells,
        std::initializer_list<Dispositor> what);
    void HouseLookup(double lon);
    void SignLookup(double lon);
    void DegreeLookup(double lon);
    const QString& Member(Dispositor what) const;

    const AfeticsDescription& d_;
    AfeticsResult result_;
};

} // namespace tables
