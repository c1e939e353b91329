#include "tables/points/PointWindows.h"

#include "shell/Commands.h"
#include "shell/Dispatch.h"
#include "tables/points/Equator.h"
#include "tables/points/MidPoints.h"
#include "tables/points/Parsy.h"
#include "tables/points/TocTab.h"
#include "tables/points/frmCosmos.h"
#include "tables/points/frmHelio.h"

namespace tables {

void RegisterPointWindows()
{
    shell::SetCommand(QStringLiteral("Parsy"), [](const QString&) { ShowParsy(); });
    shell::SetCommand(QStringLiteral("MidPoints"), [](const QString&) { ShowMidPoints(); });
    shell::SetCommand(QStringLiteral("Equator"), [](const QString&) { ShowEquator(); });
    shell::SetCommand(QStringLiteral("TocTab"), [](const QString&) { ShowTocTab(); });
    shell::SetCommand(QStringLiteral("frmHelio"), ShowFrmHelio);
    shell::SetCommand(QStringLiteral("frmCosmos"), [](const QString&) { ShowFrmCosmos(); });
    shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kSkyMap, ShowFrmCosmos);
}

} // namespace tables
