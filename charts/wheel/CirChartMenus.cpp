// The menus of the natal wheel, as a table: items that open windows of other folders name the
// command of that window and stay disabled while none is registered.

#include "charts/wheel/CirChart.h"

#include "shell/CommandIds.h"
#include "shell/Help.h"
#include "shell/Options.h"

#include <QAction>
#include <QMenuBar>

namespace charts {

// Builds the whole menu bar from one flat list of rows, in order: chart-file rows, natal table
// rows, the wheel's own menus, the glyph-size submenu, the toolbar items, the window list and
// help. BuildHubMenus turns the list into the bar. Every lookup by name below runs after it,
// because before that call no item exists yet.
void CirChart::BuildMenus()
{
    using platform::kSeparator;
    // The chart-file rows here include the derived charts, and their print item runs this wheel's
    // mnuChartPrint_Click.
    std::vector<shell::MenuRow> rows
        = ChartFileRows({ .derivedCharts = true, .print = [this] { mnuChartPrint_Click(); } });
    shell::Append(rows, NatalTableRows());
    // Depth 0 opens a top-level menu, 1 is an item in it and 2 an item of a submenu
    // (mnuBlankCreate under mnuBlank). The two multi-select rows are built with visible = false,
    // so they exist and can be found but are not shown.
    shell::Append(rows,
        std::vector<shell::MenuRow> {
            { { 0, "mnuMap", "&Астрокартография" } },
            { { 1, "mnuMapMap", "&Карта мира" }, shell::cmd::kFrmMap, true },
            { { 1, "mnuMapTable", "&Таблица астрокартограммы" }, shell::cmd::kFrmMapTable },

            { { 0, "mnuSyn", "&Совмещения" } },
            { { 1, "mnuSynSynastry", "&Синастрии" }, shell::cmd::kSynastry },
            { { 1, "mnuSynComposit", "К&омпозит" }, shell::cmd::kComposit },
            { { .depth = 1,
                  .name = "mnuSynKama",
                  .caption = "&Кама-Мультивыбор",
                  .visible = false },
                shell::cmd::kMultSel },
            { { .depth = 1,
                  .name = "mnuSynArtha",
                  .caption = "&Артха-Мультивыбор",
                  .visible = false },
                shell::cmd::kMultSel2 },

            { { 0, "mnuTools", "&Инструменты" } },
            { { 1, "mnuBlank", "&Бланк для печати" } },
            { { 2, "mnuBlankCreate", "&Создать", [this] { mnuBlankCreate_Click(); } },
                shell::cmd::kFrmBlank },
            // The tools keep periods and bases of their own: they work on no chart.
            shell::OnNoChart(
                { { 1, "mnuToolsTownEdit", "&База данных по городам" }, shell::cmd::kTownEdit }),
            shell::OnNoChart(
                { { 1, "mnuStarEdit", "База данных по &Звездам" }, shell::cmd::kStarEdit }),
            { { 1, "", kSeparator } },
            shell::OnNoChart({ { 1, "mnuEphemer", "&Эфемериды" }, shell::cmd::kNewEph }),

            { { 0, "mnuOptionS", "&Настройки" } },
            { { 1, "mnuOptionOpt", "&Опции",
                [] { shell::ShowOptions(shell::OptionsPage::Houses); } } },
            { { 1, "mnuOptionAsp", "&Аспекты", [this] { ShowAspectPanel(); } } },
        });
    // These rows start at depth 1, so the glyph-size submenu falls into the Настройки menu opened
    // just above. Appending them anywhere else in the list would move it to another menu.
    shell::Append(rows, GlyphSizeRows(1, "Размер &Значков планет"));
    // Both toolbar items are wrapped in OnNoChart, as the tools are, since they change only the
    // window's layout.
    shell::Append(rows,
        std::vector<shell::MenuRow> {
            { { 1, "", kSeparator } },
            shell::OnNoChart({ { 1, "mnuOptionLocalToolbar", "&Местная панель инструментов",
                [this] { ToggleLocalToolbar(); }, nullptr, true, true } }),
            shell::OnNoChart({ { 1, "mnuOptionToolbar", "Основная &панель инструментов",
                [] { ToggleMainToolbar(); }, nullptr, true, true } }),
        });
    shell::Append(rows, shell::WindowsMenuRows());
    shell::Append(rows,
        std::vector<shell::MenuRow> {
            { { 0, "mnuHelp", "&?" } },
            shell::OnNoChart(
                { { 1, "mnuHelpTopics", "&Содержание", [] { shell::ShowHelpContents(); } } }),
            { { 1, "", kSeparator } },
            { { 1, "mnuHelpMagStar", "&Звезда магов" }, shell::cmd::kMagStar },
            { { 1, "", kSeparator } },
            shell::OnNoChart({ { 1, "mnuHelpAbout", "&О программе…" }, shell::cmd::kAbout }),
        });
    BuildHubMenus(rows);

    // Must follow BuildHubMenus. AdoptGlyphSizeItems finds the five size items in menuBar by name
    // and wires them, and an item it cannot find leaves its mnuSetFont slot null.
    AdoptGlyphSizeItems(menuBar);
    mnuOptionLocalToolbar = Item("mnuOptionLocalToolbar");
    // The stored item is the one PrintChart reads to decide whether the tool strip returns after
    // printing, and the one ToggleLocalToolbar flips.
    SetLocalToolbarItem(mnuOptionLocalToolbar);
    mnuOptionToolbar = Item("mnuOptionToolbar");
    FollowMainToolbar(mnuOptionToolbar);
    mnuBlankCreate = Item("mnuBlankCreate");
}

} // namespace charts
