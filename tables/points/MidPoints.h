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

    // Norm360((a + b) / 2), degrees.
    static double MidPnt(double a, double b);
};

// A new midpoints table of the current natal chart, shown.
void ShowMidPoints();

} // namespace tables
