#pragma once

// The 15 x 15 table of the parts and the midpoints: a cell for every ordered pair of the fifteen
// bodies, the column glyphs above and the row glyphs on the left. The cell of row body r and
// column body c is element r of the column's array (kFifteenColumns[c]).

#include "tables/common/TableWindow.h"

#include <functional>

namespace tables {

void AddBodyGrid(TableWindow& window);

// Writes every cell: cell(r, c) = the number text of value(L_r, L_c), L the natal longitudes of
// the fifteen bodies.
void FillBodyGrid(TableWindow& window, const std::function<double(double, double)>& value);

} // namespace tables
