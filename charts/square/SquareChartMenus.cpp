// The menus of the square chart windows, as one table. Items that open windows of other folders
// run the command registered under the window's name and are bound to it, so each is enabled
// exactly while its window exists; the afetics items follow their commands alone. The items these
// windows leave without an action are present and disabled.

#include "charts/square/SquareChart.h"

#include "platform/MenuTable.h"
#include "shell/CommandIds.h"
#include "shell/Help.h"
#include "shell/Options.h"

#include <QAction>

#include <utility>
#include <vector>

namespace charts {

void SquareChart::BuildMenus()
{
    if (window_.list) {
        BuildSecondChartMenus();
        return;
    }
    using platform::kSeparator;
    const shell::MenuRow separator = { { 1, "", kSeparator } };
    std::vector<shell::MenuRow> rows
        = ChartFileRows({ .derivedCharts = true, .print = [this] { mnuChartPrint_Click(); } });
    shell::Append(rows,
        std::vector<shell::MenuRow> {
            { { 0, "mnuSyn", "&Совмещения" } },
            { { 1, "mnuSynSynastry", "&Синастрия" }, shell::cmd::kSynastry },
            { { 1, "mnuSynComposit", "&Композит" }, shell::cmd::kComposit },
            { { 1, "mnuSynKama", "Кама-&мультивыбор" }, shell::cmd::kMultSel },
            { { 1, "mnuSynArtha", "&Артха-мультивыбор" }, shell::cmd::kMultSel2 },
        });
    shell::Append(rows, NatalTableRows());
    shell::Append(rows,
        std::vector<shell::MenuRow> {
            { { 0, "mnuTools", "&Инструменты" } },
            // The tools keep periods and bases of their own: they work on no chart.
            shell::OnNoChart(
                { { 1, "mnuToolsTownEdit", "&База данных по городам" }, shell::cmd::kTownEdit }),
            separator,
            shell::OnNoChart({ { 1, "mnuEphemer", "&Эфемериды" }, shell::cmd::kNewEph }),
            { { 1, "mnuReport", "&Создать отчет", [this] { mnuReport_Click(); } },
                shell::cmd::kFrmBlank },

            { { 0, "mnuOptionS", "&Настройки" } },
            { { 1, "mnuOptionOpt", "&Опции", [] { shell::ShowOptions(); } } },
            { { 1, "mnuOptionAsp", "&Аспекты" } },
            { { 1, "mnuFontSize", "Размер &Значков планет" } },
            { { 2, "mnuSetFont8", "8", {}, nullptr, true } },
            { { 2, "mnuSetFont9", "9", {}, nullptr, true, true } },
            { { 2, "mnuSetFont11", "11", {}, nullptr, true } },
            { { 2, "mnuSetFont12", "12", {}, nullptr, true } },
            { { 2, "mnuSetFont13", "13", {}, nullptr, true } },
            separator,
            shell::OnNoChart({ { 1, "mnuOptionLocalToolbar", "&Местная панель инструментов", {},
                nullptr, true, true } }),
            shell::OnNoChart({ { 1, "mnuOptionToolbar", "Основная &панель инструментов",
                [] { ToggleMainToolbar(); }, nullptr, true, true } }),
        });
    shell::Append(rows, shell::WindowsMenuRows());
    rows.push_back({ { 0, "mnuHelp", "&?" } });
    rows.push_back(shell::OnNoChart(
        { { 1, "mnuHelpTopics", "&Содержание", [] { shell::ShowHelpContents(); } } }));
    rows.push_back(separator);
    rows.push_back({ { 1, "mnuHelpMagStar", "&Звезда магов" }, shell::cmd::kMagStar });
    rows.push_back(separator);
    rows.push_back(
        shell::OnNoChart({ { 1, "mnuHelpAbout", "&О программе…" }, shell::cmd::kAbout }));

    BuildHubMenus(rows);
    FollowMainToolbar(Item("mnuOptionToolbar"));
    // Present, without an action in these windows.
    for (const char* name : { "mnuOptionAsp", "mnuFontSize", "mnuOptionLocalToolbar" })
        Item(name)->setEnabled(false);
}

// The second-chart windows have a narrower bar: the chart file (save only where the design has
// it), the second set's aspect table, the settings, the windows with the two tilings swapped,
// and help as a title without items.
void SquareChart::BuildSecondChartMenus()
{
    ChartFileDesign file { .saveRow = window_.saveItem, .printName = "mnuPrint" };
    file.print = [this] { mnuPrint_Click(); };
    std::vector<shell::MenuRow> rows = ChartFileRows(std::move(file));
    shell::Append(rows,
        std::vector<shell::MenuRow> {
            { { 0, "mnuTab", "&Таблицы" } },
            // The second set of this window, not of the chart computed last.
            LoadedChartRow({ 1, "mnuTabTransAsp", "&Аспекты разворота" }, shell::cmd::kTransAsp),

            { { 0, "mnuOptionS", "&Настройки" } },
            { { 1, "mnuOptionOpt", "&Опции", [] { shell::ShowOptions(); } } },
        });
    shell::Append(rows, shell::WindowsMenuRows(shell::kChartWindowsMenuSwapped));
    rows.push_back(shell::OnNoChart({ { 0, "mnuHelp", "&?", [] { shell::ShowHelpContents(); } } }));
    BuildHubMenus(rows);
}

} // namespace charts
