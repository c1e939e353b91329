// The natal wheel's whole menu tree as the user sees it: captions with their accelerators,
// nesting, separators, check marks, hidden items and the command each item runs, against the
// window's menu table.

#include "WheelFixture.h"

#include "common/MenuDump.h"

#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "shell/CommandIds.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <iterator>

namespace {

using charts::CirChart;
namespace cmd = shell::cmd;

// One entry per menu item in the order the bar shows them, two leading spaces per nesting level,
// as the four-space items under Афетика show. "-" is a separator, "[x]" and "[ ]" give the check
// mark, and "(hidden)" marks an item the user does not see. Entries paired with a command id also
// name the command that item runs; bare strings carry only the caption.
const MenuLine kNatalWheelMenus[] = {
    "&Гороскоп",
    { "  &Новый", cmd::kNewHoro },
    { "  &Открыть", cmd::kOpenFile },
    { "  &Сохранить", cmd::kWriteChartFile },
    "  Сохранить о&браз карты",
    "  &Закрыть",
    "  -",
    { "  &Хорар неизвестного момента", cmd::kChorar },
    "  -",
    { "  &Гелиоцентрическая схема", cmd::kCirHelio },
    { "  З&вездная карта", cmd::kFrmCosmos },
    "  -",
    { "  &Амсы (гармоники)", cmd::kAmsas },
    { "  Т&ематическая карта", cmd::kTema },
    "  -",
    { "  &Транзит", cmd::kTransit },
    { "  Со&ляр", cmd::kSolar },
    { "  Л&унар", cmd::kLunar },
    { "  Луна&ция", cmd::kLunatio },
    "  -",
    { "  П&рогрессия", cmd::kProgress },
    { "  &Префекция", cmd::kPrefect },
    { "  &Дирекция", cmd::kSutDir },
    "  -",
    "  Пе&чать",
    "  -",
    "  &Выход",
    "&Таблицы",
    { "  &Эклиптические координаты планет", cmd::kTocTab },
    { "  &Гелиоцентрические координаты планет", cmd::kFrmHelio },
    { "  Ас&пекты натала", cmd::kCosAsp },
    { "  Аспе&кты к куспидам", cmd::kCusAsp },
    { "  &Ядро и статус космограммы", cmd::kStatus },
    "  &Афетика",
    { "    &Стандартная", cmd::kAfet },
    { "    &По Брахмагупте", cmd::kAfetBrh },
    { "    &Медицинская", cmd::kMedAfet },
    { "  А&льмутены домов", cmd::kAlmuten },
    { "  &Мидпойнты", cmd::kMidPoints },
    { "  &Парсы", cmd::kParsy },
    { "  Неподвижные &звезды", cmd::kStarList },
    { "  &Накшатры", cmd::kNaksatras },
    { "  &Системы координат", cmd::kEquator },
    "&Астрокартография",
    { "  &Карта мира", cmd::kFrmMap },
    { "  &Таблица астрокартограммы", cmd::kFrmMapTable },
    "&Совмещения",
    { "  &Синастрии", cmd::kSynastry },
    { "  К&омпозит", cmd::kComposit },
    { "  &Кама-Мультивыбор (hidden)", cmd::kMultSel },
    { "  &Артха-Мультивыбор (hidden)", cmd::kMultSel2 },
    "&Инструменты",
    "  &Бланк для печати",
    { "    &Создать", cmd::kFrmBlank },
    { "  &База данных по городам", cmd::kTownEdit },
    { "  База данных по &Звездам", cmd::kStarEdit },
    "  -",
    { "  &Эфемериды", cmd::kNewEph },
    "&Настройки",
    "  &Опции",
    "  &Аспекты",
    "  Размер &Значков планет",
    "    8 [ ]",
    "    9 [x]",
    "    11 [ ]",
    "    12 [ ]",
    "    13 [ ]",
    "  -",
    "  &Местная панель инструментов [x]",
    "  Основная &панель инструментов [x]",
    "&Окна",
    "  &Каскад",
    "  Мозаика &Горизонтальная",
    "  Мозаика &Вертикальная",
    "  -",
    "  &Свернуть все",
    "  В&ыровнять иконки",
    "&?",
    "  &Содержание",
    "  -",
    { "  &Звезда магов", cmd::kMagStar },
    "  -",
    { "  &О программе…", cmd::kAbout },
};

// Adds nothing to WheelTest; it only groups this file's tests under their own name.
class WheelMenuTreeTest : public WheelTest { };

TEST_F(WheelMenuTreeTest, NatalWheelMenusFollowTheirTable)
{
    // NewHoro is a single shared dialog, so filling its fields here sets up the same birth record
    // that the other wheel tests use.
    shell::NewHoro& dialog = shell::NewHoro::Instance();
    dialog.SetFields({ QStringLiteral("Иванов"), "1980", "07", "05", "14", "03", "55", "45", "37",
        "30", "3", QStringLiteral("Москва") });
    // btnOK_Click reports whether the chart was made; stopping here keeps the wheel lookup below
    // from running on nothing.
    ASSERT_TRUE(dialog.btnOK_Click());
    const auto wheels = OpenWheels();
    ASSERT_FALSE(wheels.empty());
    // Takes the last wheel in the list of open wheels.
    CirChart* w = wheels.back();

    QStringList tree;
    // Walks the menu bar's actions from depth 0, adding one line per item to tree, so the whole
    // tree is compared in one go.
    DumpMenus(w->menuBar->actions(), 0, tree);
    // The table is passed as a begin/end range, so adding or removing an entry needs no count to
    // change.
    SameMenuTree(tree, { std::begin(kNatalWheelMenus), std::end(kNatalWheelMenus) },
        QStringLiteral("CirChart"));

    // "&Содержание" opens help topic 10.
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    // The context starts at 0, so a 10 afterwards can only come from the menu item. The responder
    // above answers OK to any message box that help might raise, so nothing blocks.
    shell::MainWindow().dlgHelp.SetHelpContext(0);
    // Looks the item up by its object name; the assert stops the test if no item has that name.
    QAction* topics = platform::MenuItem(w->menuBar, QStringLiteral("mnuHelpTopics"));
    ASSERT_NE(topics, nullptr);
    // Triggering runs whatever is connected to the action, so an item left unconnected leaves the
    // context at 0.
    topics->trigger();
    EXPECT_EQ(shell::MainWindow().dlgHelp.HelpContext(), 10);
}

} // namespace
