// The menus of the square chart windows, as one table. Items that open windows of other folders
// run the command registered under the window's name and are bound to it, so each is enabled
// exactly while its window exists; the afetics items follow their commands alone. The items these
// windows leave without an action are present and disabled.

#include "charts/square/SquareChart.h"

#include "charts/common/WindowsMenu.h"
#include "platform/MenuTable.h"
#include "shell/About.h"

#include <QAction>

#include <string_view>
#include <vector>

namespace charts {

void SquareChart::BuildMenus()
{
    if (window_.list) {
        BuildSecondChartMenus();
        return;
    }
    using platform::kSeparator;
    const HubItem separator = { { 1, "", kSeparator } };
    std::vector<HubItem> rows
        = ChartFileRows([this] { mnuSavePic_Click(); }, [this] { CloseChart(); });
    Append(rows, DerivedChartRows());
    Append(rows,
        std::vector<HubItem> {
            { { 1, "mnuChartPrint", "Пе&чать", [this] { mnuChartPrint_Click(); } } },
            separator,
            { { 1, "mnuChartExit", "&Выход", [this] { ExitProgram(); } } },

            { { 0, "mnuSyn", "&Совмещения" } },
            { { 1, "mnuSynSynastry", "&Синастрия" }, "Synastry" },
            { { 1, "mnuSynComposit", "&Композит" }, "Composit" },
            { { 1, "mnuSynKama", "Кама-&мультивыбор" }, "MultSel" },
            { { 1, "mnuSynArtha", "&Артха-мультивыбор" }, "MultSel2" },
        });
    Append(rows, NatalTableRows());
    Append(rows,
        std::vector<HubItem> {
            { { 0, "mnuTools", "&Инструменты" } },
            { { 1, "mnuToolsTownEdit", "&База данных по городам" }, "TownEdit" },
            separator,
            { { 1, "mnuEphemer", "&Эфемериды" }, "NewEph" },
            { { 1, "mnuReport", "&Создать отчет", [this] { mnuReport_Click(); } }, kBlankCommand },

            { { 0, "mnuOptionS", "&Настройки" } },
            { { 1, "mnuOptionOpt", "&Опции", [] { ShowOptions(false); } } },
            { { 1, "mnuOptionAsp", "&Аспекты" } },
            { { 1, "mnuFontSize", "Размер &Значков планет" } },
            { { 2, "mnuSetFont8", "8", {}, nullptr, true } },
            { { 2, "mnuSetFont9", "9", {}, nullptr, true, true } },
            { { 2, "mnuSetFont11", "11", {}, nullptr, true } },
            { { 2, "mnuSetFont12", "12", {}, nullptr, true } },
            { { 2, "mnuSetFont13", "13", {}, nullptr, true } },
            separator,
            { { 1, "mnuOptionLocalToolbar", "&Местная панель инструментов", {}, nullptr, true,
                true } },
            { { 1, "mnuOptionToolbar", "Основная &панель инструментов", [] { ToggleMainToolbar(); },
                nullptr, true, true } },
        });
    Append(rows, WindowsMenuRows());
    rows.push_back({ { 0, "mnuHelp", "&?" } });
    rows.push_back({ { 1, "mnuHelpTopics", "&Содержание", [] { HelpContents(); } } });
    rows.push_back(separator);
    rows.push_back({ { 1, "mnuHelpMagStar", "&Звезда магов" }, "MagStar" });
    rows.push_back(separator);
    rows.push_back({ { 1, "mnuHelpAbout", "&О программе…", [this] { shell::ShowAbout(this); } } });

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
    using platform::kSeparator;
    const HubItem separator = { { 1, "", kSeparator } };
    std::vector<HubItem> rows
        = ChartFileRows([this] { mnuSavePic_Click(); }, [this] { CloseChart(); });
    if (!window_.saveItem)
        std::erase_if(rows,
            [](const HubItem& r) { return std::string_view(r.row.name) == "mnuChartSaveAs"; });
    Append(rows,
        std::vector<HubItem> {
            separator,
            { { 1, "mnuPrint", "Пе&чать", [this] { mnuPrint_Click(); } } },
            separator,
            { { 1, "mnuChartExit", "&Выход", [this] { ExitProgram(); } } },

            { { 0, "mnuTab", "&Таблицы" } },
            { { 1, "mnuTabTransAsp", "&Аспекты разворота" }, "TransAsp", true },

            { { 0, "mnuOptionS", "&Настройки" } },
            { { 1, "mnuOptionOpt", "&Опции", [] { ShowOptions(false); } } },
        });
    Append(rows, WindowsMenuRows(true));
    rows.push_back({ { 0, "mnuHelp", "&?", [] { HelpContents(); } } });
    BuildHubMenus(rows);
}

} // namespace charts
