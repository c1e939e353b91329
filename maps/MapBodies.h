#pragma once

// The twelve bodies of the astro-cartography map and table, Sun to Chiron, and the ecliptic
// points the lines are computed from.
//
// Every longitude is made tropical before it is turned into right ascension: a sidereal chart
// holds its sets lowered by an ayanamsa, but the lines of a body stand where the sky puts it,
// so tropical and sidereal settings give the same map. The natal Sun is SunTrop, which is never
// reduced.

#include "core/ChartState.h"

#include <array>

namespace maps {

inline constexpr int kMapBodyCount = 12;

struct MapBody {
    const char* code; // the labels are code + "-MC" and code + "-IC"
    const char* heading; // the table's column heading
    double step; // degrees of latitude between the points of the rising and setting curves
};

inline constexpr std::array<MapBody, kMapBodyCount> kMapBodies { {
    { "SU", "СОЛ", 0.01 },
    { "MO", "ЛУН", 0.1 },
    { "ME", "МЕР", 0.1 },
    { "VE", "ВЕН", 0.1 },
    { "MA", "МАР", 0.1 },
    { "JU", "ЮПИ", 0.1 },
    { "SA", "САТ", 0.1 },
    { "UR", "УРА", 0.1 },
    { "NE", "НЕП", 0.1 },
    { "PL", "ПЛУ", 0.1 },
    { "PR", "ПРО", 0.1 },
    { "CH", "ХИР", 0.1 },
} };

// Ecliptic longitude and latitude, degrees.
struct EclipticPoint {
    double lon = 0;
    double lat = 0;
};
using MapPoints = std::array<EclipticPoint, kMapBodyCount>;

// The natal set of the chart state, tropical.
MapPoints NatalPoints(core::ChartState& s);

// How the second set of the state was made, which says what it was reduced by and where its
// latitudes are.
enum class SecondSet {
    Ephemeris, // computed for a second moment (transit, return, lunation, direction)
    ArcMoved, // natal longitudes moved by an arc: natal ayanamsa and natal latitudes
};
MapPoints SecondPoints(core::ChartState& s, SecondSet kind);

// The natal MC, tropical (under the house code that leaves cusps unreduced it is as it stands).
double TropicalMc(const core::ChartState& s);
double TropicalMcNat(const core::ChartState& s);

} // namespace maps
