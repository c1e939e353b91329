// The natal wheel's whole menu tree as the user sees it: captions with their accelerators,
// nesting, separators, check marks and hidden items, against the window's menu table.

#include "WheelFixture.h"

#include "common/MenuDump.h"

#include "platform/MenuTable.h"
#include "platform/MsgBox.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <iterator>

namespace {

using charts::CirChart;

const char* const kNatalWheelMenus[] = {
    "&Гороскоп",
    "  &Новый",
    "  &Открыть",
    "  &Сохранить",
    "  Сохранить о&браз карты",
    "  &Закрыть",
    "  -",
    "  &Хорар неизвестного момента",
    "  -",
    "  &Гелиоцентрическая схема",
    "  З&вездная карта",
    "  -",
    "  &Амсы (гармоники)",
    "  Т&ематическая карта",
    "  -",
    "  &Транзит",
    "  Со&ляр",
    "  Л&унар",
    "  Луна&ция",
    "  -",
    "  П&рогрессия",
    "  &Префекция",
    "  &Дирекция",
    "  -",
    "  Пе&чать",
    "  -",
    "  &Выход",
    "&Таблицы",
    "  &Эклиптические координаты планет",
    "  &Гелиоцентрические координаты планет",
    "  Ас&пекты натала",
    "  Аспе&кты к куспидам",
    "  &Ядро и статус космограммы",
    "  &Афетика",
    "    &Стандартная",
    "    &По Брахмагупте",
    "    &Медицинская",
    "  А&льмутены домов",
    "  &Мидпойнты",
    "  &Парсы",
    "  Неподвижные &звезды",
    "  &Накшатры",
    "  &Системы координат",
    "&Астрокартография",
    "  &Карта мира",
    "  &Таблица астрокартограммы",
    "&Совмещения",
    "  &Синастрии",
    "  К&омпозит",
    "  &Кама-Мультивыбор (hidden)",
    "  &Артха-Мультивыбор (hidden)",
    "&Инструменты",
    "  &Бланк для печати",
    "    &Создать",
    "  &База данных по городам",
    "  База данных по &Звездам",
    "  -",
    "  &Эфемериды",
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
    "  &Звезда магов",
    "  -",
    "  &О программе…",
};

class WheelMenuTreeTest : public WheelTest { };

TEST_F(WheelMenuTreeTest, NatalWheelMenusFollowTheirTable)
{
    shell::NewHoro& dialog = shell::NewHoro::Instance();
    dialog.SetFields({ QStringLiteral("Иванов"), "1980", "07", "05", "14", "03", "55", "45", "37",
        "30", "3", QStringLiteral("Москва") });
    ASSERT_TRUE(dialog.btnOK_Click());
    const auto wheels = OpenWheels();
    ASSERT_FALSE(wheels.empty());
    CirChart* w = wheels.back();

    QStringList tree;
    DumpMenus(w->menuBar->actions(), 0, tree);
    SameMenuTree(tree, { std::begin(kNatalWheelMenus), std::end(kNatalWheelMenus) },
        QStringLiteral("CirChart"));

    // "&Содержание" opens help topic 10.
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    shell::MainWindow().dlgHelp.SetHelpContext(0);
    QAction* topics = platform::MenuItem(w->menuBar, QStringLiteral("mnuHelpTopics"));
    ASSERT_NE(topics, nullptr);
    topics->trigger();
    EXPECT_EQ(shell::MainWindow().dlgHelp.HelpContext(), 10);
}

} // namespace
