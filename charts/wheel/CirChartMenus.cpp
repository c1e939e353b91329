// The menus of the natal wheel, as a table: items that open windows of other folders name the
// command of that window and stay disabled while none is registered.

#include "charts/wheel/CirChart.h"

#include "charts/common/WindowsMenu.h"
#include "shell/About.h"

#include <QAction>
#include <QMenuBar>

namespace charts {

void CirChart::BuildMenus()
{
    using platform::kSeparator;
    std::vector<HubItem> rows
        = ChartFileRows([this] { mnuSavePic_Click(); }, [this] { mnuChartClose_Click(); });
    Append(rows, DerivedChartRows());
    Append(rows,
        std::vector<HubItem> {
            { { 1, "mnuChartPrint", "Пе&чать", [this] { mnuChartPrint_Click(); } } },
            { { 1, "", kSeparator } },
            { { 1, "mnuChartExit", "&Выход", [this] { mnuChartExit_Click(); } } },
        });
    Append(rows, NatalTableRows());
    Append(rows,
        std::vector<HubItem> {
            { { 0, "mnuMap", "&Астрокартография" } },
            { { 1, "mnuMapMap", "&Карта мира" }, "frmMap", true },
            { { 1, "mnuMapTable", "&Таблица астрокартограммы" }, "frmMapTable" },

            { { 0, "mnuSyn", "&Совмещения" } },
            { { 1, "mnuSynSynastry", "&Синастрии" }, "Synastry" },
            { { 1, "mnuSynComposit", "К&омпозит" }, "Composit" },
            { { .depth = 1,
                  .name = "mnuSynKama",
                  .caption = "&Кама-Мультивыбор",
                  .visible = false },
                "MultSel" },
            { { .depth = 1,
                  .name = "mnuSynArtha",
                  .caption = "&Артха-Мультивыбор",
                  .visible = false },
                "MultSel2" },

            { { 0, "mnuTools", "&Инструменты" } },
            { { 1, "mnuBlank", "&Бланк для печати" } },
            { { 2, "mnuBlankCreate", "&Создать", [this] { mnuBlankCreate_Click(); } },
                kBlankCommand },
            { { 1, "mnuToolsTownEdit", "&База данных по городам" }, "TownEdit" },
            { { 1, "mnuStarEdit", "База данных по &Звездам" }, "StarEdit" },
            { { 1, "", kSeparator } },
            { { 1, "mnuEphemer", "&Эфемериды" }, "NewEph" },

            { { 0, "mnuOptionS", "&Настройки" } },
            { { 1, "mnuOptionOpt", "&Опции", [] { ShowOptions(true); } } },
            { { 1, "mnuOptionAsp", "&Аспекты", [this] { ShowAspectPanel(); } } },
        });
    Append(rows, GlyphSizeRows(1, "Размер &Значков планет"));
    Append(rows,
        std::vector<HubItem> {
            { { 1, "", kSeparator } },
            { { 1, "mnuOptionLocalToolbar", "&Местная панель инструментов",
                [this] { mnuOptionLocalToolbar_Click(); }, nullptr, true, true } },
            { { 1, "mnuOptionToolbar", "Основная &панель инструментов", [] { ToggleMainToolbar(); },
                nullptr, true, true } },
        });
    Append(rows, WindowsMenuRows());
    Append(rows,
        std::vector<HubItem> {
            { { 0, "mnuHelp", "&?" } },
            { { 1, "mnuHelpTopics", "&Содержание", [this] { mnuHelpTopics_Click(); } } },
            { { 1, "", kSeparator } },
            { { 1, "mnuHelpMagStar", "&Звезда магов" }, "MagStar" },
            { { 1, "", kSeparator } },
            { { 1, "mnuHelpAbout", "&О программе…", [this] { shell::ShowAbout(this); } } },
        });
    BuildHubMenus(rows);

    AdoptGlyphSizeItems(menuBar);
    mnuOptionLocalToolbar = Item("mnuOptionLocalToolbar");
    SetLocalToolbarItem(mnuOptionLocalToolbar);
    mnuOptionToolbar = Item("mnuOptionToolbar");
    FollowMainToolbar(mnuOptionToolbar);
    mnuBlankCreate = Item("mnuBlankCreate");
}

} // namespace charts
