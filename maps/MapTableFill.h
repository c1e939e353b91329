#pragma once

// The content of the table of lines: for each of the twelve bodies its MC and IC meridians and,
// for every latitude of the range, where it rises and sets. Longitudes read "00.00", latitudes
// "00.0", with the regional decimal separator.

#include "maps/MapBodies.h"

#include <QString>

namespace platform {
class FlexGrid;
}

namespace maps {

inline constexpr int kTableCols = 25; // the latitude, then ASC and DSC of each body
inline constexpr int kTableHeaderRows = 4;

struct TableSource {
    double eps = 0; // obliquity, degrees
    double g = 0; // Greenwich angle (GreenwichAngle)
    MapPoints points; // the natal set, tropical
    double north = 80; // latitude bounds, degrees; the table runs from north down to south
    double south = -80;
    double step = 1; // degrees, above 0
};

// Fills a grid of 4 rows and 25 columns: the headings, MC and IC rows, the ASC and DSC row and
// one appended row a latitude; the first four rows become fixed. Where a body has no line at a
// latitude its two cells stay empty.
void FillMapTable(platform::FlexGrid& grid, const TableSource& source);

} // namespace maps
