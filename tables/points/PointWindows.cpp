#include "tables/points/PointWindows.h"

#include "shell/CommandIds.h"
#include "shell/FormRegistry.h"
#include "tables/points/Equator.h"
#include "tables/points/LivPoint.h"
#include "tables/points/MidPoints.h"
#include "tables/points/Parsy.h"
#include "tables/points/StarList.h"
#include "tables/points/TocTab.h"
#include "tables/points/TransTab.h"
#include "tables/points/frmCosmos.h"
#include "tables/points/frmHelio.h"

namespace tables {

// The windows of a fixed border are as large as their client area and frame make them: their
// records give the client area. The parts and midpoints are sized as a whole.
void RegisterPointWindows()
{
    using shell::RegisterForm;
    namespace cmd = shell::cmd;
    RegisterForm({ .form = cmd::kParsy,
        .open = [](const QString&) { ShowParsy(); },
        .widthTwips = 9600,
        .heightTwips = 5910,
        .shows = shell::ShowsChart::AsShown });
    RegisterForm({ .form = cmd::kMidPoints,
        .open = [](const QString&) { ShowMidPoints(); },
        .widthTwips = 9600,
        .heightTwips = 5910,
        .shows = shell::ShowsChart::AsShown });
    RegisterForm({ .form = cmd::kEquator,
        .open = [](const QString&) { ShowEquator(); },
        .widthTwips = 3750,
        .heightTwips = 5610,
        .size = shell::DesignSize::Client,
        .shows = shell::ShowsChart::AsShown });
    // No command of the program opens the life points.
    RegisterForm({ .form = cmd::kLivPoint,
        .open = [](const QString&) { ShowLivPoint(); },
        .widthTwips = 2640,
        .heightTwips = 4845,
        .size = shell::DesignSize::Client,
        .shows = shell::ShowsChart::AsShown,
        .command = false });
    RegisterForm({ .form = cmd::kTocTab,
        .open = [](const QString&) { ShowTocTab(); },
        .widthTwips = 5535,
        .heightTwips = 5370,
        .size = shell::DesignSize::Client,
        .shows = shell::ShowsChart::AsShown });
    // No command of the program opens the second set's positions; they are read from the chart
    // state of the moment, which a second-moment chart leaves.
    RegisterForm({ .form = cmd::kTransTab,
        .open = [](const QString&) { ShowTransTab(); },
        .widthTwips = TransTab::kClientWidth,
        .heightTwips = TransTab::kClientHeight,
        .size = shell::DesignSize::Client,
        .needs = shell::ChartNeeds::SecondMoment,
        .shows = shell::ShowsChart::AsShown,
        .command = false });
    RegisterForm({ .form = cmd::kFrmHelio,
        .open = ShowFrmHelio,
        .widthTwips = 3870,
        .heightTwips = 6615,
        .size = shell::DesignSize::Client,
        .shows = shell::ShowsChart::AsShown });
    RegisterForm({ .form = cmd::kStarList,
        .open = [](const QString&) { ShowStarList(); },
        .widthTwips = 8140,
        .heightTwips = 5145,
        .size = shell::DesignSize::Client,
        .shows = shell::ShowsChart::AsShown });
    // The sky map: the natal chart window of picture code 6, and the natal windows' command.
    RegisterForm({ .form = cmd::kFrmCosmos,
        .open = [](const QString&) { ShowFrmCosmos(); },
        .widthTwips = 10560,
        .heightTwips = 7320,
        .size = shell::DesignSize::Client,
        .shows = shell::ShowsChart::AsShown,
        .chartKind = shell::ChartKind::Natal,
        .pictureCode = shell::kSkyMap });
}

} // namespace tables
