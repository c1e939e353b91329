/*
 * Keeps one process-wide port, which InstallReportGridPort replaces whole; loading or unloading
 * before both its functions are set throws std::logic_error instead of calling an empty function.
 */
#include "tables/common/ReportGrid.h"

#include <stdexcept>
#include <utility>

namespace tables {

namespace {

ReportGridPort& Installed()
{
    static ReportGridPort port;
    return port;
}

const ReportGridPort& Checked()
{
    if (!Installed().load || !Installed().unload)
        throw std::logic_error("no aspect grid installed for the report");
    return Installed();
}

} // namespace

void InstallReportGridPort(ReportGridPort port)
{
    Installed() = std::move(port);
}

TableWindow& LoadReportGrid()
{
    return Checked().load();
}

void UnloadReportGrid()
{
    Checked().unload();
}

} // namespace tables
