#include "tables/aspects/AspectWindows.h"

#include "platform/Forms.h"
#include "shell/CommandIds.h"
#include "shell/FormRegistry.h"
#include "tables/aspects/AspEdit.h"
#include "tables/aspects/CosAsp.h"
#include "tables/aspects/CusAsp.h"
#include "tables/aspects/MultSel.h"
#include "tables/aspects/TransAsp.h"

namespace tables {

void RegisterAspectWindows()
{
    using shell::FormKind;
    using shell::RegisterForm;
    namespace cmd = shell::cmd;
    RegisterForm({ .form = cmd::kAspEdit,
        .open = [](const QString&) { AspEdit::ShowEditor(); },
        .kind = FormKind::Dialog });
    RegisterForm({ .form = cmd::kCosAsp,
        .open = [](const QString&) { ShowCosAsp(); },
        .widthTwips = 9900,
        .heightTwips = 6495,
        .shows = shell::ShowsChart::AsShown });
    RegisterForm({ .form = cmd::kCusAsp,
        .open = [](const QString&) { ShowCusAsp(); },
        .widthTwips = 5820,
        .heightTwips = 6990,
        .shows = shell::ShowsChart::AsShown });
    RegisterForm({ .form = cmd::kTransAsp,
        .open = [](const QString&) { ShowTransAsp(); },
        .widthTwips = 9930,
        .heightTwips = 6810,
        .needs = shell::ChartNeeds::SecondMoment,
        .shows = shell::ShowsChart::AsShown });
    RegisterForm({ .form = cmd::kMultSel,
        .open = [](const QString&) { ShowMultSel(); },
        .size = shell::DesignSize::Client,
        .shows = shell::ShowsChart::Natal,
        .takeChart
        = [](QWidget* window) { static_cast<CompareWindow*>(window)->TakeReference(); } });
    RegisterForm({ .form = cmd::kMultSel2,
        .open = [](const QString&) { ShowMultSel2(); },
        .size = shell::DesignSize::Client,
        .shows = shell::ShowsChart::Natal,
        .takeChart
        = [](QWidget* window) { static_cast<CompareWindow*>(window)->TakeReference(); } });
}

ReportGridPort NatalReportGrid()
{
    return {
        .load = []() -> TableWindow& { return platform::Forms::DefaultInstance<CosAsp>(); },
        .unload =
            [] {
                if (CosAsp* grid = platform::Forms::DefaultIfLoaded<CosAsp>())
                    platform::Forms::Unload(grid);
            },
    };
}

} // namespace tables
