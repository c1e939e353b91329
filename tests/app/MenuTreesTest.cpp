// The menu trees of the main window, the aspect grids, the bi-wheels and the square windows as
// the composed program opens them: captions with their "&", nesting, separators, check marks,
// disabled items, the command each item runs, and the help topic the help item opens, each
// against the window's menu table.
// Every help topic that any window, dialog or menu item of the program opens has its page.

#include "common/Fixture.h"
#include "common/MenuDump.h"

#include "SampleChart.h"
#include "app/Composition.h"
#include "core/ChartState.h"
#include "core/Pipeline.h"
#include "databases/TownEdit.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/HelpViewer.h"
#include "platform/Mdi.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Commands.h"
#include "shell/Door.h"
#include "shell/FormRegistry.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace cmd = shell::cmd;

class MenuTreesTest : public SampleChartTest { };

// The help topic the item opens; -1 when it opens none.
int HelpTopic(const QMenuBar* bar, const char* item)
{
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    shell::MainWindow().dlgHelp.SetHelpContext(-1);
    QAction* action = platform::MenuItem(bar, QString::fromLatin1(item));
    if (!action)
        return -1;
    action->trigger();
    return shell::MainWindow().dlgHelp.HelpContext();
}

using Tree = std::vector<MenuLine>;

const Tree kMain = { "&Карта", { "  &Новая", cmd::kNewHoro }, { "  &Открыть", cmd::kOpenFile },
    "  -", { "  &Хорар неизвестного момента", cmd::kChorar }, "  -", "  В&ыход", "&Инструменты",
    { "  &Эфемериды", cmd::kNewEph }, "  -", { "  &Базы данных по городам", cmd::kTownEdit },
    { "  Базы данных по &звездам", cmd::kStarEdit }, { "  Редактор &аспектов", cmd::kAspEdit },
    "&Настройки", { "  &Опции", cmd::kOptions }, "  -", "  &Панель инструментов [x]", "&?",
    "  &Содержание", "  -", { "  &О программе", cmd::kAbout } };

const Tree kCosAsp
    = { "&Таблица", { "  &Редактор аспектов", cmd::kAspEdit }, "  -", "  &Аспекты в орбисе",
          "  &Точные аспекты", "  -", "  &Печать", "&Окна", "  Мозаика &горизонтальная",
          "  &Мозаика вертикальная", "  &Каскад", "  &Свернуть все", "  &Выровнять иконки" };

// One menu; the window list hangs below its items.
const Tree kCusAsp
    = { "&Таблица", { "  &Редактор аспектов", cmd::kAspEdit }, "  -", "  П&оказать знаки аспектов",
          "  &Точные аспекты", "  &Численные значения", "  -", "  &Печать" };

const Tree kTransAsp = { "&Таблица", { "  &Редактор аспектов", cmd::kAspEdit }, "  -",
    "  П&оказать знаки аспектов", "  &Точные аспекты", "  &Численные значения", "  -", "  &Печать",
    "&Окна", "  &Каскад", "  Мозаика &горизонтальная", "  &Мозаика вертикальная", "  &Свернуть все",
    "  &Выровнять иконки" };

// The bi-wheels: the chart menu (the arc-moved one spells its picture item differently, and the
// second-moment window's "&Сохранить" saves its picture, not the chart), the tables, the map, the
// tools (not in the second-moment window), the settings, the windows, and help as an item (a title
// alone in the directed window).
Tree BiWheel(const char* savePicture, bool saveChart, bool tools, bool helpItem)
{
    Tree t = { "&Гороскоп", { "  &Новый", cmd::kNewHoro }, { "  &Открыть", cmd::kOpenFile },
        { "  &Сохранить", saveChart ? cmd::kWriteChartFile : nullptr }, savePicture, "  &Закрыть",
        "  -", "  Пе&чать", "  -", "  &Выход", "&Таблицы",
        { "  &Аспекты разворота", cmd::kTransAsp }, "&Астрокартография",
        { "  &Карта мира", cmd::kFrmTranMap } };
    if (tools)
        t.insert(t.end(),
            { "&Инструменты", { "  База данных по &Городам", cmd::kTownEdit },
                { "  База данных по &Звездам", cmd::kStarEdit } });
    t.insert(t.end(),
        { "&Настройки", "  &Опции", "  &Аспекты", { "  &Редактор аспектов", cmd::kAspEdit },
            "  Размер &значков планет", "    8 [ ]", "    9 [x]", "    11 [ ]", "    12 [ ]",
            "    13 [ ]", "  -", "  &Панель инструментов [x]", "  &Местная панель инструментов [x]",
            "&Окна", "  &Каскад", "  Мозаика &Горизонтальная", "  Мозаика &Вертикальная", "  -",
            "  &Свернуть все", "  В&ыровнять иконки", "&?" });
    if (helpItem)
        t.push_back("  &Индекс");
    return t;
}

// The natal square and linear windows. The items these windows leave without an action are
// present and disabled; the report's item is enabled exactly while its window is registered.
Tree NatalSquare()
{
    const char* report = shell::HasCommand(QString::fromLatin1(cmd::kFrmBlank))
        ? "  &Создать отчет"
        : "  &Создать отчет (off)";
    return { "&Гороскоп", { "  &Новый", cmd::kNewHoro }, { "  &Открыть", cmd::kOpenFile },
        { "  &Сохранить", cmd::kWriteChartFile }, "  Сохранить о&браз карты", "  &Закрыть", "  -",
        { "  &Хорар неизвестного момента", cmd::kChorar }, "  -",
        { "  &Гелиоцентрическая схема", cmd::kCirHelio }, { "  З&вездная карта", cmd::kFrmCosmos },
        "  -", { "  &Амсы (гармоники)", cmd::kAmsas }, { "  Т&ематическая карта", cmd::kTema },
        "  -", { "  &Транзит", cmd::kTransit }, { "  Со&ляр", cmd::kSolar },
        { "  Л&унар", cmd::kLunar }, { "  Луна&ция", cmd::kLunatio }, "  -",
        { "  П&рогрессия", cmd::kProgress }, { "  &Префекция", cmd::kPrefect },
        { "  &Дирекция", cmd::kSutDir }, "  -", "  Пе&чать", "  -", "  &Выход", "&Совмещения",
        { "  &Синастрия", cmd::kSynastry }, { "  &Композит", cmd::kComposit },
        { "  Кама-&мультивыбор", cmd::kMultSel }, { "  &Артха-мультивыбор", cmd::kMultSel2 },
        "&Таблицы", { "  &Эклиптические координаты планет", cmd::kTocTab },
        { "  &Гелиоцентрические координаты планет", cmd::kFrmHelio },
        { "  Ас&пекты натала", cmd::kCosAsp }, { "  Аспе&кты к куспидам", cmd::kCusAsp },
        { "  &Ядро и статус космограммы", cmd::kStatus }, "  &Афетика",
        { "    &Стандартная", cmd::kAfet }, { "    &По Брахмагупте", cmd::kAfetBrh },
        { "    &Медицинская", cmd::kMedAfet }, { "  А&льмутены домов", cmd::kAlmuten },
        { "  &Мидпойнты", cmd::kMidPoints }, { "  &Парсы", cmd::kParsy },
        { "  Неподвижные &звезды", cmd::kStarList }, { "  &Накшатры", cmd::kNaksatras },
        { "  &Системы координат", cmd::kEquator }, "&Инструменты",
        { "  &База данных по городам", cmd::kTownEdit }, "  -", { "  &Эфемериды", cmd::kNewEph },
        { report, cmd::kFrmBlank }, "&Настройки", "  &Опции", "  &Аспекты (off)",
        "  Размер &Значков планет (off)", "    8 [ ]", "    9 [x]", "    11 [ ]", "    12 [ ]",
        "    13 [ ]", "  -", "  &Местная панель инструментов [x] (off)",
        "  Основная &панель инструментов [x]", "&Окна", "  &Каскад", "  Мозаика &Горизонтальная",
        "  Мозаика &Вертикальная", "  -", "  &Свернуть все", "  В&ыровнять иконки", "&?",
        "  &Содержание", "  -", { "  &Звезда магов", cmd::kMagStar }, "  -",
        { "  &О программе…", cmd::kAbout } };
}

// The second-chart square windows; only some carry "&Сохранить". Help is a title alone.
Tree SecondSquare(bool save)
{
    Tree t = { "&Гороскоп", { "  &Новый", cmd::kNewHoro }, { "  &Открыть", cmd::kOpenFile } };
    if (save)
        t.push_back({ "  &Сохранить", cmd::kWriteChartFile });
    t.insert(t.end(),
        { "  Сохранить о&браз карты", "  &Закрыть", "  -", "  Пе&чать", "  -", "  &Выход",
            "&Таблицы", { "  &Аспекты разворота", cmd::kTransAsp }, "&Настройки", "  &Опции",
            "&Окна", "  &Каскад", "  Мозаика &Горизонтальная", "  Мозаика &Вертикальная", "  -",
            "  &Свернуть все", "  В&ыровнять иконки", "&?" });
    return t;
}

struct Window {
    const char* form;
    Tree menus;
    const char* helpItem; // null: the window has no help item
};

TEST_F(MenuTreesTest, WindowsMenusFollowTheirTables)
{
    // The frame's own bar, before a child window lends it its menus.
    QStringList mainTree;
    DumpMenus(shell::MainWindow().menuBar()->actions(), 0, mainTree, MenuDumpEnabled::Show);
    SameMenuTree(mainTree, kMain, QStringLiteral("Main"));
    EXPECT_EQ(HelpTopic(shell::MainWindow().menuBar(), "mnuHelpContents"), 10);

    const Window windows[] = {
        { "CosAsp", kCosAsp, nullptr },
        { "CusAsp", kCusAsp, nullptr },
        { "TransAsp", kTransAsp, nullptr },
        { "CirChar2", BiWheel("  Сохранить о&браз карты", false, false, true), "mnuHelpHelp" },
        { "CirChar3", BiWheel("  Сохранить &образ карты", true, true, true), "mnuHelpHelp" },
        { "CirChar4", BiWheel("  Сохранить о&браз карты", true, true, false), "mnuHelp" },
        { "frmLin1", NatalSquare(), "mnuHelpTopics" },
        { "frmEuro1", NatalSquare(), "mnuHelpTopics" },
        { "frmRasi1", NatalSquare(), "mnuHelpTopics" },
        { "frmRasiS1", NatalSquare(), "mnuHelpTopics" },
        { "frmEuro2", SecondSquare(false), "mnuHelp" },
        { "frmRasi2", SecondSquare(false), "mnuHelp" },
        { "frmRasiS2", SecondSquare(false), "mnuHelp" },
        { "frmEuro3", SecondSquare(true), "mnuHelp" },
        { "frmRasi3", SecondSquare(false), "mnuHelp" },
        { "frmRasiS3", SecondSquare(true), "mnuHelp" },
        { "frmEuro4", SecondSquare(true), "mnuHelp" },
        { "frmRasi4", SecondSquare(true), "mnuHelp" },
        { "frmRasiS4", SecondSquare(true), "mnuHelp" },
    };
    for (const Window& w : windows) {
        QWidget* form = Opened(w.form);
        ASSERT_NE(form, nullptr) << w.form;
        const QMenuBar* bar = platform::ChildMenuBar(form);
        ASSERT_NE(bar, nullptr) << w.form;
        QStringList tree;
        DumpMenus(bar->actions(), 0, tree, MenuDumpEnabled::Show);
        SameMenuTree(tree, w.menus, QString::fromLatin1(w.form));
        if (w.helpItem) {
            EXPECT_EQ(HelpTopic(bar, w.helpItem), 10) << w.form;
        }
    }
}

// The help controls of a window: the items of its menus and tool strips named for help (the "&?"
// menu's and "Справка" items, whatever their caption) with every item of a menu named for help,
// and its buttons named for help or captioned "?".
void AddHelpActions(const QList<QAction*>& actions, bool inHelpMenu, std::vector<QAction*>& out)
{
    for (QAction* a : actions) {
        const bool help = inHelpMenu || a->objectName().contains(QLatin1String("Help"));
        if (help && !a->isSeparator())
            out.push_back(a);
        if (QMenu* menu = a->menu())
            AddHelpActions(menu->actions(), help, out);
    }
}

bool IsHelpButton(const QAbstractButton* b)
{
    const QString text = b->text();
    return b->objectName().contains(QLatin1String("Help")) || text == QLatin1String("?")
        || text == QLatin1String("&?");
}

// Presses every help control of the window. A modal box that one of them opens (the About box
// of the help menus) gets the same treatment, its links clicked too, and is then closed.
void PressHelpControls(QWidget* form);

void AnswerModalBoxes()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    PressHelpControls(modal);
    // A link: a label with the pointing hand (the author's line of the About box).
    for (QLabel* link : modal->findChildren<QLabel*>()) {
        if (link->cursor().shape() != Qt::PointingHandCursor)
            continue;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), link->mapToGlobal(QPointF(1, 1)),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(link, &press);
    }
    if (modal->isVisible())
        modal->close();
}

// Runs the step with every modal box it opens answered as above.
template <class Step> void WithModalBoxesAnswered(Step step)
{
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [] { AnswerModalBoxes(); });
    timer.start();
    step();
}

void PressHelpControls(QWidget* form)
{
    std::vector<QAction*> actions;
    if (const QMenuBar* bar = platform::ChildMenuBar(form))
        AddHelpActions(bar->actions(), false, actions);
    for (const QMenuBar* bar : form->findChildren<QMenuBar*>())
        AddHelpActions(bar->actions(), false, actions);
    for (const QToolBar* bar : form->findChildren<QToolBar*>())
        AddHelpActions(bar->actions(), false, actions);
    std::vector<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (IsHelpButton(b))
            buttons.emplace_back(b);
    for (QAction* a : actions)
        WithModalBoxesAnswered([a] { a->trigger(); });
    for (const QPointer<QAbstractButton>& b : buttons)
        if (b)
            WithModalBoxesAnswered([&b] { b->click(); });
}

// The topics are collected from the program, not listed here: the main window's menus and every
// registered window and dialog, opened as its command opens it for the sample chart, with all
// their help controls pressed. A window added later whose help has no page fails here.
TEST_F(MenuTreesTest, EveryHelpTopicTheProgramOpensHasAPage)
{
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    platform::ScopedDialogResponder cancel(
        [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
    std::map<int, std::set<std::string>> openers; // topic -> the windows whose help opens it
    auto collect = [&openers](const std::string& window) {
        for (int topic : platform::HelpContextLog())
            openers[topic].insert(window);
        platform::ClearHelpContextLog();
    };
    platform::ClearHelpContextLog();
    PressHelpControls(&shell::MainWindow());
    collect("Main");
    for (const shell::FormRecord& record : shell::RegisteredForms()) {
        SCOPED_TRACE(record.form);
        QWidget* form = nullptr;
        WithModalBoxesAnswered([&] { form = Opened(record.form); });
        ASSERT_NE(form, nullptr);
        PressHelpControls(form);
        collect(record.form);
    }

    const QString resources = QStringLiteral(VELMAR_SOURCE_DIR "/resources");
    platform::HelpContextMap map;
    ASSERT_TRUE(map.Load(resources + "/velmar30.hlp"));
    ASSERT_FALSE(openers.empty());
    EXPECT_TRUE(openers.count(10)) << "the contents of the main window's help menu";
    QFile index(resources + "/help/index.htm");
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString contents = QString::fromUtf8(index.readAll());
    for (const auto& [topic, windows] : openers) {
        std::string from;
        for (const std::string& w : windows)
            from += " " + w;
        const std::optional<QString> page = map.PagePath(topic);
        if (!page) {
            ADD_FAILURE() << "topic " << topic << " has no page; opened by" << from;
            continue;
        }
        EXPECT_TRUE(QFile::exists(*page))
            << "topic " << topic << ": " << page->toStdString() << " is missing; opened by" << from;
        const QString link = QStringLiteral("href=\"%1\"").arg(QFileInfo(*page).fileName());
        EXPECT_TRUE(contents.contains(link)) << "the contents page has no link to topic " << topic;
    }
}

// The map windows' settings item opens the settings on their page, and each help item its topic.
TEST_F(MenuTreesTest, MapWindowsOpenTheirSettingsPageAndHelpTopics)
{
    struct Case {
        const char* form;
        const char* settingsItem;
        const char* helpItem;
        int topic;
    };
    for (const Case& c : {
             Case { "frmMap", "mnuPlanOpt", "mnuHelpAbout", 71 },
             Case { "frmTranMap", "mnuPlanOpt", "mnuHelpAbout", 10 },
             Case { "frmMapTable", "mnuSetOptions", "mnuHelpTable", 78 },
         }) {
        QWidget* form = Opened(c.form);
        ASSERT_NE(form, nullptr) << c.form;
        const QMenuBar* bar = platform::ChildMenuBar(form);
        if (!bar)
            bar = form->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr) << c.form;
        shell::Options& options = shell::Options::Instance();
        options.hide();
        options.SetPage(shell::OptionsPage::Houses);
        platform::MenuItem(bar, QString::fromLatin1(c.settingsItem))->trigger();
        EXPECT_TRUE(options.isVisible()) << c.form;
        EXPECT_EQ(options.Page(), static_cast<int>(shell::OptionsPage::Map)) << c.form;
        EXPECT_EQ(HelpTopic(bar, c.helpItem), c.topic) << c.form;
    }
}

// "&Окна" of each chart window: the design's "horizontal" item lays the windows one above the
// other, unless the design swaps the two tilings, when it lays them side by side.
TEST_F(MenuTreesTest, TheTilingsOfEachWindowsMenu)
{
    shell::Main& main = shell::MainWindow();
    main.resize(1000, 800);
    main.show();
    ASSERT_NE(Opened("CosAsp"), nullptr); // a second window to lay out
    struct Case {
        const char* form;
        bool swapped;
    };
    for (const Case& c :
        { Case { "CirChar2", true }, Case { "CirChar3", true }, Case { "CirChar4", false },
            Case { "frmEuro1", false }, Case { "frmEuro2", true }, Case { "frmRasiS4", true } }) {
        QWidget* form = Opened(c.form);
        ASSERT_NE(form, nullptr) << c.form;
        const QMenuBar* bar = platform::ChildMenuBar(form);
        for (const char* item : { "mnuWindowTileHorizontal", "mnuWindowTileVertical" }) {
            platform::MenuItem(bar, QString::fromLatin1(item))->trigger();
            const bool horizontal = QByteArray(item).endsWith("Horizontal");
            const bool sideBySide = c.swapped == horizontal;
            QList<QMdiSubWindow*> shown;
            for (QMdiSubWindow* child : platform::Forms::MdiArea()->subWindowList())
                if (child->isVisible() && !child->isMinimized())
                    shown.push_back(child);
            ASSERT_GE(shown.size(), 2) << c.form;
            for (const QMdiSubWindow* child : shown)
                EXPECT_EQ(sideBySide ? child->y() : child->x(), 0) << c.form << " " << item;
        }
    }
}

// A window whose opening fails on the chart (here a Moon, cusps and heliocentric places that are no
// number) is reported once and not left loaded half made, whether its load or its fill fails: the
// map windows, the comparison window and the aspect grids as much as the tables, the sky map, the
// wheels, the chart windows and the dialogs that compute from the chart at load. Its frame goes
// with it: the main window's area holds no more windows than before.
TEST_F(MenuTreesTest, AWindowWhoseOpeningFailsIsReportedAndNotLeftLoaded)
{
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    core::Chart().Moon = std::numeric_limits<double>::quiet_NaN();
    for (int n = 1; n <= 12; ++n)
        core::Chart().Cusp(n) = std::numeric_limits<double>::quiet_NaN();
    for (int body = 1; body <= 17; ++body)
        if (core::ChartState::HasHelLon(body))
            core::Chart().HelLon(body) = std::numeric_limits<double>::quiet_NaN();
    const QMdiArea* area = platform::Forms::MdiArea();
    ASSERT_NE(area, nullptr);
    for (const char* form :
        { "frmMap", "frmTranMap", "frmMapTable", "MultSel", "CosAsp", "CusAsp", "TransAsp",
            "CirChart", "CirChar2", "Naksatras", "Status", "Afet", "AfetBrh", "MedAfet", "Parsy",
            "MidPoints", "Equator", "LivPoint", "frmCosmos", "frmHelio", "Lunar", "Lunatio" }) {
        platform::ClearMsgBoxLog();
        const qsizetype frames = area->subWindowList().size();
        const shell::FormRecord* record = shell::FindForm(QString::fromLatin1(form));
        ASSERT_NE(record, nullptr) << form;
        // A wheel has no command of its own: the chart-window dispatch opens it, under the
        // guard of the dialog that asked.
        if (record->command)
            EXPECT_TRUE(
                shell::RunBoundCommand(&shell::MainWindow(), QString::fromLatin1(form), false))
                << form;
        else
            shell::RunGuarded(&shell::MainWindow(), [record] { record->open(QString()); });
        EXPECT_EQ(platform::MsgBoxLog().size(), 1u) << form;
        QStringList loaded;
        for (const QWidget* w : platform::Forms::Loaded())
            loaded << w->objectName();
        EXPECT_FALSE(loaded.contains(QLatin1String(form))) << form;
        EXPECT_EQ(area->subWindowList().size(), frames) << form;
    }
}

// Every window the program opens for a chart is shown and made the active window of the main
// window's area once its command has run: loaded and never shown, it would be there for no one.
TEST_F(MenuTreesTest, EveryWindowOpensShownAndActive)
{
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    // The star list asks for its file when it finds none; no answer leaves it empty.
    const platform::ScopedDialogResponder none(
        [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
    shell::MainWindow().show();
    core::ComputeSecondMoment({ "2025", "1", "10", "9", "30", "55", "45", "37", "30", "3" });
    core::Chart().ProgArc = 24.5;
    const QMdiArea* area = platform::Forms::MdiArea();
    ASSERT_NE(area, nullptr);
    for (const shell::FormRecord& record : shell::RegisteredForms()) {
        if (record.kind != shell::FormKind::Window || record.needs == shell::ChartNeeds::Direction)
            continue;
        QWidget* form = Opened(record.form);
        ASSERT_NE(form, nullptr) << record.form;
        QWidget* window = platform::Forms::WindowOf(form);
        EXPECT_TRUE(window->isVisible()) << record.form;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window))
            EXPECT_EQ(area->activeSubWindow(), frame) << record.form;
        else
            EXPECT_EQ(QApplication::activeWindow(), window) << record.form;
    }
}

// The program's verbs run the commands registered for them, whichever window's item asks: the new
// chart, the settings, the About window and the main window's Exit.
TEST_F(MenuTreesTest, ItemsOfTheProgramsVerbsRunTheirCommands)
{
    std::map<std::string, int> ran;
    for (const char* id : { cmd::kNewHoro, cmd::kOptions, cmd::kAbout, cmd::kExit })
        shell::SetCommand(QString::fromLatin1(id), [&ran, id](const QString&) { ++ran[id]; });
    struct Case {
        const char* form; // null: the main window
        const char* item;
        const char* command;
    };
    for (const Case& c : {
             Case { nullptr, "mnuChartNew", cmd::kNewHoro },
             Case { nullptr, "mnuOptions", cmd::kOptions },
             Case { nullptr, "mnuAbout", cmd::kAbout },
             Case { "CirChart", "mnuChartNew", cmd::kNewHoro },
             Case { "CirChart", "mnuHelpAbout", cmd::kAbout },
             Case { "CirChar2", "mnuChartNew", cmd::kNewHoro },
             Case { "frmEuro1", "mnuChartNew", cmd::kNewHoro },
             Case { "frmEuro1", "mnuHelpAbout", cmd::kAbout },
             Case { "frmEuro2", "mnuChartNew", cmd::kNewHoro },
             Case { "frmLP", "mnuHelpAbout", cmd::kAbout },
             Case { "Ephemer", "mnuEphemerExit", cmd::kExit },
         }) {
        const QWidget* bar = shell::MainWindow().menuBar();
        if (c.form) {
            QWidget* form = Opened(c.form);
            ASSERT_NE(form, nullptr) << c.form;
            bar = platform::ChildMenuBar(form);
            if (!bar)
                bar = form->findChild<QMenuBar*>();
        }
        ASSERT_NE(bar, nullptr) << c.item;
        QAction* item = platform::MenuItem(bar, QString::fromLatin1(c.item));
        ASSERT_NE(item, nullptr) << c.item;
        const int before = ran[c.command];
        item->trigger();
        EXPECT_EQ(ran[c.command], before + 1) << (c.form ? c.form : "Main") << " " << c.item;
    }
}

// The natal chart dialog's OK under picture code 6 shows the sky map.
TEST_F(MenuTreesTest, PictureCodeSixShowsTheSkyMap)
{
    shell::Options::Instance().txtChar->setText(QStringLiteral("6"));
    shell::NewHoro& dialog = shell::NewHoro::Instance();
    dialog.SetFields(
        { "Иванов", "1980", "07", "05", "14", "03", "55", "45", "37", "30", "3", "Москва" });
    ASSERT_TRUE(dialog.btnOK_Click());
    ASSERT_FALSE(platform::Forms::Loaded().isEmpty());
    EXPECT_EQ(platform::Forms::Loaded().back()->objectName(), QStringLiteral("frmCosmos"));
}

// The list of open windows hangs below the items of "&Окна" after one separator, the same at
// every showing.
TEST_F(MenuTreesTest, TheWindowListFollowsOneSeparator)
{
    Opened("CosAsp");
    QWidget* wheel = Opened("CirChar4");
    QMenu* menu = platform::SubMenu(platform::ChildMenuBar(wheel), QStringLiteral("mnuWindowS"));
    ASSERT_NE(menu, nullptr);
    const int items = static_cast<int>(menu->actions().size());
    for (int showing = 0; showing < 2; ++showing) {
        emit menu->aboutToShow();
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), items + 3) << showing;
        EXPECT_TRUE(actions[items]->isSeparator());
        EXPECT_TRUE(actions[items + 1]->text().startsWith(QStringLiteral("&1 ")));
        EXPECT_TRUE(actions[items + 2]->text().startsWith(QStringLiteral("&2 ")));
        EXPECT_TRUE(actions[items + 2]->isChecked()) << "the active window";
    }
}

// A chart of a very long name lists its window in "&Окна" under a caption cut to a sensible
// width: the menu opens at once and stays within the screen.
TEST_F(MenuTreesTest, TheWindowListCutsAVeryLongCaption)
{
    shell::MainWindow().show();
    const QString name(20000, QChar(u'я'));
    shell::NewHoro::Instance().txtName->setText(name);
    ASSERT_TRUE(shell::NewHoro::Instance().btnOK_Click());
    QApplication::processEvents();
    QMdiSubWindow* chart = platform::Forms::MdiArea()->activeSubWindow();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->widget()->windowTitle().contains(name));
    QMenu* menu = nullptr;
    for (QAction* item : shell::MainWindow().menuBar()->actions())
        if (item->menu() && item->text() == QStringLiteral("&Окна"))
            menu = item->menu();
    ASSERT_NE(menu, nullptr);
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    const QList<QAction*> actions = menu->actions();
    ASSERT_FALSE(actions.isEmpty());
    const QString listed = actions.back()->text();
    EXPECT_TRUE(listed.startsWith(QStringLiteral("&1 ") + name.left(10)));
    EXPECT_LT(listed.size(), 1000);
    EXPECT_LE(menu->width(), menu->screen()->availableGeometry().width());
    menu->close();
}

} // namespace

// The frame's menus follow the active visible child: the town base opened from the main window
// and closed unchanged (unloaded), then a chart window opened and closed, each leave the main
// window's own menus, never the base's nor an empty bar.
TEST_F(MenuTreesTest, TheFramesMenusComeBackAfterTheBaseAndAChartGo)
{
    shell::Main& main = shell::MainWindow();
    main.show();
    const QList<QAction*> own = main.menuBar()->actions();
    ASSERT_FALSE(own.isEmpty());
    QWidget* base = Opened("TownEdit");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(main.menuBar()->actions(), own) << "the base's menus are in the frame";
    auto* exit = base->findChild<QAction*>(QStringLiteral("mnuDatabaseExit"));
    ASSERT_NE(exit, nullptr);
    exit->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(main.menuBar()->actions(), own) << "after the base";

    ASSERT_TRUE(shell::NewHoro::Instance().btnOK_Click());
    QApplication::processEvents();
    QMdiSubWindow* chart = platform::Forms::MdiArea()->activeSubWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_NE(main.menuBar()->actions(), own) << "the chart's menus are in the frame";
    chart->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(main.menuBar()->actions(), own) << "after the chart";

    // A changed base answered "Нет" is hidden; a chart opened and closed after it likewise.
    auto* changed = qobject_cast<databases::TownEdit*>(Opened("TownEdit"));
    ASSERT_NE(changed, nullptr);
    changed->SetField(0, databases::kTownName, QStringLiteral("Б"));
    ASSERT_TRUE(changed->Modified());
    {
        const platform::ScopedMsgBoxResponder no(
            [](const platform::MsgBoxRequest&) { return platform::MsgResult::No; });
        changed->mnuDatabaseExit->trigger();
    }
    QApplication::processEvents();
    EXPECT_EQ(main.menuBar()->actions(), own) << "after the changed base";
    ASSERT_TRUE(shell::NewHoro::Instance().btnOK_Click());
    QApplication::processEvents();
    chart = platform::Forms::MdiArea()->activeSubWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->widget()->objectName(), QStringLiteral("CirChart"));
    chart->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(main.menuBar()->actions(), own) << "after the second chart";
}
