#include "tables/common/ReportGrid.h"

#include <stdexcept>
#include <utility>

namespace tables {

namespace {

ReportGridAccess& Installed()
{
    static ReportGridAccess access;
    return access;
}

const ReportGridAccess& Checked()
{
    if (!Installed().load || !Installed().unload)
        throw std::logic_error("no aspect grid installed for the report");
    return Installed();
}

} // namespace

void InstallReportGrid(ReportGridAccess access)
{
    Installed() = std::move(access);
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
