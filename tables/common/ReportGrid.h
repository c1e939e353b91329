#pragma once

// The natal aspect grid as the printable report's calculator: its default instance, loaded
// hidden and filled for the chart of the moment, whose cells the report paints on the grid's own
// surface before unloading it again. The composition root installs the aspect-grid folder's two
// operations as a port, so the report reaches the grid without including that folder.

#include <functional>

namespace tables {

class TableWindow;

struct ReportGridPort {
    std::function<TableWindow&()> load; // the default instance, loaded (and filled) if need be
    std::function<void()> unload; // ends it; the next load fills a fresh one
};

void InstallReportGridPort(ReportGridPort port);

// Throw std::logic_error when nothing is installed.
TableWindow& LoadReportGrid();
void UnloadReportGrid();

} // namespace tables
