#pragma once

// The printed ephemeris page: the screen layout in centimetres from the corner of the printable
// area. Every text first, each at the top-left corner of its cell, then a black box round every
// cell, 0.05 cm to the left of it so that the text begins just inside its box. Where the
// previous column's box reaches into a cell, the text begins as far right of that box; it ends
// as far before the next rule on its right, narrower or smaller where its face is too wide for
// that, on the line its own face gives it. One page whatever the month; the table is not fitted
// to the printable area.

#include "platform/Printer.h"
#include "tables/points/EphemerisTable.h"

namespace tables {

// Prints the title and every cell, rules the boxes of the header and day rows and ends the
// document. False when nothing could be printed (the printer has said why).
bool PrintEphemer(platform::Printer& printer, const EphemerisTable& table);

// Rules the boxes of the first rowCount rows (the header counts), row by row, in column order.
void Razgrafka(platform::Printer& printer, const EphemerisTable& table, int rowCount);

} // namespace tables
