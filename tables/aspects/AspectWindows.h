#pragma once

// The commands of the aspect tables: "AspEdit" (the orb editor), "CosAsp", "CusAsp" and
// "TransAsp" (a new grid each), "MultSel" and "MultSel2" (the comparison windows); and the
// default natal grid as the printable report's calculator.

#include "tables/common/ReportGrid.h"

namespace tables {

void RegisterAspectWindows();
// The printable report's grid: the default natal grid, loaded hidden and filled.
ReportGridPort NatalReportGrid();

} // namespace tables
