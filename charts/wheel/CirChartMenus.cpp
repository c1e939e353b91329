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
    std::vector<HubItem> rows = {
        { { 0, "mnuChart", "&Гороскоп" } },
        { { 1, "mnuChartNew", "&Новый", [] { NewChart(); } } },
        { { 1, "mnuChartOpen", "&Открыть" }, "OpenFile" },
        { { 1, "mnuChartSaveAs", "&Сохранить" }, "WriteChartFile" },
        { { 1, "mnuSavePic", "Сохранить о&браз карты", [this] { mnuSavePic_Click(); } } },
        { { 1, "mnuChartClose", "&Закрыть", [this] { mnuChartClose_Click(); } } },
        { { 1, "", kSeparator } },
        { { 1, "mnuChartChorar", "&Хорар неизвестного момента" }, "Chorar" },
        { { 1, "", kSeparator } },
        { { 1, "mnuChartHelio", "&Гелиоцентрическая схема" }, "CirHelio" },
        { { 1, "mnuChartCosmos", "З&вездная карта" }, "frmCosmos" },
        { { 1, "", kSeparator } },
        { { 1, "mnuChartAmsas", "&Амсы (гармоники)" }, "Amsas" },
        { { 1, "mnuChartTema", "Т&ематическая карта" }, "Tema" },
        { { 1, "", kSeparator } },
        { { 1, "mnuChartTransit", "&Транзит" }, "Transit" },
        { { 1, "mnuChartSolar", "Со&ляр" }, "Solar" },
        { { 1, "mnuChartLunar", "Л&унар" }, "Lunar" },
        { { 1, "mnuChartLunatio", "Луна&ция" }, "Lunatio" },
        { { 1, "", kSeparator } },
        { { 1, "mnuCharProgress", "П&рогрессия" }, "Progress" },
        { { 1, "mnuChartPrefect", "&Префекция" }, "Prefect" },
        { { 1, "mnuChartSutDir", "&Дирекция" }, "SutDir" },
        { { 1, "", kSeparator } },
        { { 1, "mnuChartPrint", "Пе&чать", [this] { mnuChartPrint_Click(); } } },
        { { 1, "", kSeparator } },
        { { 1, "mnuChartExit", "&Выход", [this] { mnuChartExit_Click(); } } },

        { { 0, "mnuTab", "&Таблицы" } },
        { { 1, "mnuTabTocTab", "&Эклиптические координаты планет" }, "TocTab", true },
        { { 1, "mnuTabHelio", "&Гелиоцентрические координаты планет" }, kHelioTableCommand },
        { { 1, "mnuTabAsp", "Ас&пекты натала" }, "CosAsp", true },
        { { 1, "mnuTabCusasp", "Аспе&кты к куспидам" }, "CusAsp", true },
        { { 1, "mnuTabYadro", "&Ядро и статус космограммы" }, "Status", true },
        { { 1, "mnuTabAfet", "&Афетика" } },
        { { 2, "mnuTabAfetNormal", "&Стандартная" }, "Afet", true },
        { { 2, "mnuTabAfetBrh", "&По Брахмагупте" }, "AfetBrh", true },
        { { 2, "mnuTabAfetMed", "&Медицинская" }, "MedAfet", true },
        { { 1, "mnuTabAlmuten", "А&льмутены домов" }, "Almuten", true },
        { { 1, "mnuTabMidpoint", "&Мидпойнты" }, "MidPoints", true },
        { { 1, "mnuTabParsy", "&Парсы" }, "Parsy", true },
        { { 1, "mnuTabStarlist", "Неподвижные &звезды" }, "StarList", true },
        { { 1, "mnuTabNaks", "&Накшатры" }, "Naksatras", true },
        { { 1, "mnuTabEquat", "&Системы координат" }, "Equator", true },

        { { 0, "mnuMap", "&Астрокартография" } },
        { { 1, "mnuMapMap", "&Карта мира" }, "frmMap", true },
        { { 1, "mnuMapTable", "&Таблица астрокартограммы" }, "frmMapTable" },

        { { 0, "mnuSyn", "&Совмещения" } },
        { { 1, "mnuSynSynastry", "&Синастрии" }, "Synastry" },
        { { 1, "mnuSynComposit", "К&омпозит" }, "Composit" },
        { { .depth = 1, .name = "mnuSynKama", .caption = "&Кама-Мультивыбор", .visible = false },
            "MultSel" },
        { { .depth = 1, .name = "mnuSynArtha", .caption = "&Артха-Мультивыбор", .visible = false },
            "MultSel2" },

        { { 0, "mnuTools", "&Инструменты" } },
        { { 1, "mnuBlank", "&Бланк для печати" } },
        { { 2, "mnuBlankCreate", "&Создать", [this] { mnuBlankCreate_Click(); } }, kBlankCommand },
        { { 1, "mnuToolsTownEdit", "&База данных по городам" }, "TownEdit" },
        { { 1, "mnuStarEdit", "База данных по &Звездам" }, "StarEdit" },
        { { 1, "", kSeparator } },
        { { 1, "mnuEphemer", "&Эфемериды" }, "NewEph" },

        { { 0, "mnuOptionS", "&Настройки" } },
        { { 1, "mnuOptionOpt", "&Опции", [] { ShowOptions(true); } } },
        { { 1, "mnuOptionAsp", "&Аспекты", [this] { ShowAspectPanel(); } } },
    };
    Append(rows, GlyphSizeRows(1, "Размер &Значков планет"));
    const std::vector<HubItem> toolbars = {
        { { 1, "", kSeparator } },
        { { 1, "mnuOptionLocalToolbar", "&Местная панель инструментов",
            [this] { mnuOptionLocalToolbar_Click(); }, nullptr, true, true } },
        { { 1, "mnuOptionToolbar", "Основная &панель инструментов", [] { ToggleMainToolbar(); },
            nullptr, true, true } },
    };
    rows.insert(rows.end(), toolbars.begin(), toolbars.end());
    Append(rows, WindowsMenuRows());
    const std::vector<HubItem> help = {
        { { 0, "mnuHelp", "&?" } },
        { { 1, "mnuHelpTopics", "&Содержание", [this] { mnuHelpTopics_Click(); } } },
        { { 1, "", kSeparator } },
        { { 1, "mnuHelpMagStar", "&Звезда магов" }, "MagStar" },
        { { 1, "", kSeparator } },
        { { 1, "mnuHelpAbout", "&О программе…", [this] { shell::ShowAbout(this); } } },
    };
    rows.insert(rows.end(), help.begin(), help.end());
    BuildHubMenus(rows);

    AdoptGlyphSizeItems(menuBar);
    mnuOptionLocalToolbar = Item("mnuOptionLocalToolbar");
    SetLocalToolbarItem(mnuOptionLocalToolbar);
    mnuOptionToolbar = Item("mnuOptionToolbar");
    FollowMainToolbar(mnuOptionToolbar);
    mnuBlankCreate = Item("mnuBlankCreate");
}

} // namespace charts
