// The menus of the square chart windows, as one table. Items that open windows of other folders
// run the command registered under the window's name and are bound to it, so each is enabled
// exactly while its window exists; the items the windows leave without an action stay disabled.

#include "charts/square/SquareChart.h"

#include "charts/common/WindowsMenu.h"
#include "platform/MenuTable.h"
#include "shell/About.h"
#include "shell/Commands.h"
#include "shell/Main.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <string_view>
#include <vector>

namespace charts {

namespace {

// An item bound to the command of a window: its object name and the command id.
struct CommandRow {
    const char* name;
    const char* id;
};

} // namespace

void SquareChart::BuildMenus()
{
    using platform::kSeparator;
    using Row = platform::MenuEntry;
    std::vector<Row> rows;
    std::vector<CommandRow> commands;
    auto item = [&rows](int depth, const char* name, const char* caption,
                    std::function<void()> handler = {}) {
        rows.push_back({ depth, name, caption, std::move(handler) });
    };
    auto command = [this, &rows, &commands](
                       const char* name, const char* caption, const char* id, bool wait = false) {
        const QString cmd = QString::fromLatin1(id);
        rows.push_back({ 1, name, caption, [this, cmd, wait] { RunCommand(cmd, wait); } });
        commands.push_back({ name, id });
    };
    auto separator = [&rows](int depth = 1) { rows.push_back({ depth, "", kSeparator }); };

    item(0, "mnuChart", "&Гороскоп");
    item(1, "mnuChartNew", "&Новый", [] { shell::MainWindow().mnuChartNew_Click(); });
    command("mnuChartOpen", "&Открыть", "OpenFile");
    command("mnuChartSaveAs", "&Сохранить", "WriteChartFile");
    item(1, "mnuSavePic", "Сохранить о&браз карты", [this] { mnuSavePic_Click(); });
    item(1, "mnuChartClose", "&Закрыть", [this] { mnuChartClose_Click(); });
    separator();
    command("mnuChartChorar", "&Хорар неизвестного момента", "Chorar");
    separator();
    command("mnuChartHelio", "&Гелиоцентрическая схема", "CirHelio");
    command("mnuChartCosmos", "З&вездная карта", "frmCosmos");
    separator();
    command("mnuChartAmsas", "&Амсы (гармоники)", "Amsas");
    command("mnuChartTema", "Т&ематическая карта", "Tema");
    separator();
    command("mnuChartTransit", "&Транзит", "Transit");
    command("mnuChartSolar", "Со&ляр", "Solar");
    command("mnuChartLunar", "Л&унар", "Lunar");
    command("mnuChartLunatio", "Луна&ция", "Lunatio");
    separator();
    command("mnuCharProgress", "П&рогрессия", "Progress");
    command("mnuChartPrefect", "&Префекция", "Prefect");
    command("mnuChartSutDir", "&Дирекция", "SutDir");
    separator();
    item(1, "mnuChartPrint", "Пе&чать", [this] { mnuChartPrint_Click(); });
    separator();
    item(1, "mnuChartExit", "&Выход", [this] { mnuChartExit_Click(); });

    item(0, "mnuSyn", "&Совмещения");
    command("mnuSynSynastry", "&Синастрия", "Synastry");
    command("mnuSynComposit", "&Композит", "Composit");
    command("mnuSynKama", "Кама-&мультивыбор", "MultSel");
    command("mnuSynArtha", "&Артха-мультивыбор", "MultSel2");

    item(0, "mnuTab", "&Таблицы");
    command("mnuTabTocTab", "&Эклиптические координаты планет", "TocTab", true);
    command("mnuTabHelio", "&Гелиоцентрические координаты планет", "frmHelio");
    command("mnuTabAsp", "Ас&пекты натала", "CosAsp", true);
    command("mnuTabCusasp", "Аспе&кты к куспидам", "CusAsp", true);
    command("mnuTabYadro", "&Ядро и статус космограммы", "Status", true);
    item(1, "mnuTabAfet", "&Афетика");
    const std::size_t afetics = rows.size();
    command("mnuTabAfetNormal", "&Стандартная", "Afet", true);
    command("mnuTabAfetBrh", "&По Брахмагупте", "AfetBrh", true);
    command("mnuTabAfetMed", "&Медицинская", "MedAfet", true);
    for (std::size_t k = afetics; k < rows.size(); ++k)
        rows[k].depth = 2;
    command("mnuTabAlmuten", "А&льмутены домов", "Almuten", true);
    command("mnuTabMidpoint", "&Мидпойнты", "MidPoints", true);
    command("mnuTabParsy", "&Парсы", "Parsy", true);
    command("mnuTabStarlist", "Неподвижные &звезды", "StarList", true);
    command("mnuTabNaks", "&Накшатры", "Naksatras", true);
    command("mnuTabEquat", "&Системы координат", "Equator", true);

    item(0, "mnuTools", "&Инструменты");
    command("mnuToolsTownEdit", "&База данных по городам", "TownEdit");
    separator();
    command("mnuEphemer", "&Эфемериды", "NewEph");
    command("mnuReport", "&Создать отчет", "frmBlank");

    item(0, "mnuOptionS", "&Настройки");
    item(1, "mnuOptionOpt", "&Опции", [this] { mnuOptionOpt_Click(); });
    item(1, "mnuOptionAsp", "&Аспекты");
    item(1, "mnuFontSize", "Размер &Значков планет");
    for (const char* size : { "8", "9", "11", "12", "13" })
        rows.push_back({ 2, "mnuSetFont", size, {}, nullptr, true, size == std::string_view("9") });
    separator();
    rows.push_back(
        { 1, "mnuOptionLocalToolbar", "&Местная панель инструментов", {}, nullptr, true, true });
    rows.push_back({ 1, "mnuOptionToolbar", "Основная &панель инструментов",
        [this] { mnuOptionToolbar_Click(); }, nullptr, true, true });

    for (const Row& row : WindowsMenuRows())
        rows.push_back(row);

    item(0, "mnuHelp", "&?");
    item(1, "mnuHelpTopics", "&Содержание", [this] { mnuHelpTopics_Click(); });
    separator();
    command("mnuHelpMagStar", "&Звезда магов", "MagStar");
    separator();
    item(1, "mnuHelpAbout", "&О программе…", [this] { shell::ShowAbout(this); });

    menuBar = new QMenuBar(this);
    platform::BuildMenus(menuBar, rows);
    AttachWindowsList(menuBar);
    for (const CommandRow& c : commands)
        shell::BindCommand(
            platform::MenuItem(menuBar, QString::fromLatin1(c.name)), QString::fromLatin1(c.id));
    // Present, without an action in these windows.
    for (const char* name : { "mnuOptionAsp", "mnuFontSize", "mnuOptionLocalToolbar" })
        platform::MenuItem(menuBar, QString::fromLatin1(name))->setEnabled(false);
    mnuOptionToolbar = platform::MenuItem(menuBar, QStringLiteral("mnuOptionToolbar"));
}

} // namespace charts
