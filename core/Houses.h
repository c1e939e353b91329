#pragma once

// House cusps of one chart moment. CalcHouses reads the house-system code of the settings and
// the moment and place the caller has just written (GeoLon, GeoLat, GeoLonHours, TimeZone,
// UT in hours, JD, T, SidTime, Eps, RAMC) and writes the twelve cusps, HouseSysName,
// AyanamsaName and AyanamsaDeg; nothing else of the chart state changes.
//
// Ten codes are computed by the Swiss Ephemeris (LibraryHouses.cpp), the equal, whole-sign
// and cosmogram rules here (Houses.cpp), the five systems built on rising and setting times
// or on shifted Ascendants in OwnHouses.cpp. All longitudes inside the systems are tropical;
// the ayanamsa is taken off afterwards.

#include <array>

namespace core {

// Captions written to HouseSysName.
inline constexpr char kHousePlacidus[] = "Плацид";
inline constexpr char kHousePorphyry[] = "Порфирий";
inline constexpr char kHouseJamaspa[] = "Джамаспа";
inline constexpr char kHouseEqualAsc[] = "Равнодомная от Asc";
inline constexpr char kHouseAlcabitius[] = "Алькабиси";
inline constexpr char kHouseRegiomontanus[] = "Региомонтан";
inline constexpr char kHouseMorinus[] = "Моринус";
inline constexpr char kHouseTopocentric[] = "Топоцентрическая";
inline constexpr char kHouseHorizontal[] = "Горизонтальная";
inline constexpr char kHouseLunar[] = "Лунные дома";
inline constexpr char kHouseMedical[] = "Медицинская";
inline constexpr char kHouseCampanus[] = "Кампанус";
inline constexpr char kHouseVedicEqual[] = "Ведическая равнодомная от Asc";
inline constexpr char kHouseParashara[] = "Ведическая равнодомная Парашары";
inline constexpr char kHouseEqualMc[] = "Равнодомная от МС";
inline constexpr char kHouseKutalev[] = "Асимметричная Куталева";
inline constexpr char kHousePodvodny[] = "Авессалома Подводного";
inline constexpr char kHouseCosmogram[] = "Космограмма";
inline constexpr char kHouseKoch[] = "Кох";
inline constexpr char kHouseGauquelin[] = "Сектора Гоклена";

struct HouseSystem {
    int code; // the settings' house-system code
    const char* caption; // HouseSysName
    char letter; // Swiss Ephemeris house letter, 0 for the systems computed here
};

inline constexpr std::array<HouseSystem, 20> kHouseSystems = { {
    { 1, kHousePlacidus, 'P' },
    { 2, kHousePorphyry, 'O' },
    { 3, kHouseJamaspa, 0 },
    { 4, kHouseEqualAsc, 0 },
    { 5, kHouseAlcabitius, 'B' },
    { 6, kHouseRegiomontanus, 'R' },
    { 7, kHouseMorinus, 'M' },
    { 8, kHouseTopocentric, 'T' },
    { 9, kHouseHorizontal, 'H' },
    { 10, kHouseLunar, 0 },
    { 11, kHouseMedical, 0 },
    { 12, kHouseCampanus, 'C' },
    { 13, kHouseVedicEqual, 0 },
    { 14, kHouseParashara, 0 },
    { 15, kHouseEqualMc, 0 },
    { 16, kHouseKutalev, 0 },
    { 17, kHousePodvodny, 0 },
    { 20, kHouseCosmogram, 0 },
    { 30, kHouseKoch, 'K' },
    { 31, kHouseGauquelin, 'G' },
} };

// The cusps of the moment in the chart state, for the settings' code. Raises CalcError for a
// code outside the table, for a Sun or Moon that does not rise or set that day at the chart
// latitude (Jamaspa, medical and lunar houses) and for any value that is not finite.
void CalcHouses();

// MC longitude of a RAMC, degrees 0 <= x < 360, in the same half of the circle as the RAMC.
// Reads Eps.
double CalcMC(double ramc);
// Ascendant of a RAMC, degrees 0 <= x < 360: the eastern intersection of horizon and ecliptic.
// Reads Eps and GeoLat.
double CalcAsc(double ramc);

// Cusps 1..12 from the Swiss Ephemeris for JD, GeoLat, GeoLon (tropical). Returns false when
// the library could not use the letter (Placidus, Koch and Gauquelin inside the polar circles)
// and gave Porphyry cusps instead.
bool LibraryHouses(char letter);

// Xi and Xii divide the arc from mc forward to asc in thirds, Ii and Iii the arc from asc
// forward to ic.
void TrisectCusps(double mc, double asc, double ic);

// The systems computed here. Called by CalcHouses after it has set the astronomical Mc, Ic,
// Asc and Dsc; t in Julian centuries.
void JamaspaHouses(double mc, double t); // writes Asc, Dsc, Xi, Xii, Ii, Iii
void MedicalHouses(double t); // all twelve cusps
void LunarHouses(double t); // all twelve cusps
void KutalevHouses(); // every cusp but 5, 6, 8, 9
void PodvodnyHouses(); // all twelve cusps

} // namespace core
