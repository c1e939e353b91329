#pragma once

// The midpoints of the natal chart: for every pair of the fifteen bodies the plain mean of the
// two longitudes, Norm360((a + b) / 2), so two bodies more than 180 degrees apart show the far
// midpoint (350 and 10 give 180). Filled once, at load, from the chart computed last. A new
// window per request.

#include "tables/common/TableWindow.h"

namespace tables {

class MidPoints : public TableWindow {
    Q_OBJECT

public:
    MidPoints();

    // Caption, cells and outer size from the chart computed last; false (reported, to be
    // discarded) when the fill failed.
    bool Load();

    // Norm360((a + b) / 2), degrees.
    static double MidPnt(double a, double b);
};

// A new midpoints table of the current natal chart, shown; nothing stays open when its load
// fails.
void ShowMidPoints();

} // namespace tables
