#include "platform/MenuTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using platform::MenuEntry;

TEST(MenuTableTest, RowsBecomeMenusSubmenusSeparatorsAndItems)
{
    QMenuBar bar;
    int chosen = 0;
    bool markSeenByHandler = true;
    QAction* toggle = nullptr;
    const MenuEntry rows[] = {
        { 0, "mnuTab", "&Таблицы" }, { 1, "mnuTabAsp", "Ас&пекты", [&] { ++chosen; } },
        { 1, "mnuTabAfet", "&Афетика" },
        { 2, "mnuTabAfetNormal", "&Стандартная", [&] { chosen += 10; } },
        { 1, "", platform::kSeparator },
        { 1, "mnuHidden", "Скрытый", {}, nullptr, false, false, false },
        { 0, "mnuOptions", "&Настройки" },
        { 1, "mnuToolbar", "Панель", [&] { markSeenByHandler = toggle->isChecked(); }, "Ctrl+T",
            true, true },
        { 0, "mnuHelp", "&?", [&] { chosen += 100; } }, // a command on the bar itself
        { 0, "mnuEmpty", "&Пусто" }, // a menu still, though empty
    };
    EXPECT_EQ(platform::BuildMenus(&bar, rows), 10);
    ASSERT_EQ(bar.actions().size(), 4);
    QAction* help = platform::MenuItem(&bar, QStringLiteral("mnuHelp"));
    ASSERT_EQ(help, bar.actions()[2]);
    EXPECT_EQ(help->menu(), nullptr);
    help->trigger();
    EXPECT_EQ(chosen, 100);
    chosen = 0;
    EXPECT_NE(platform::SubMenu(&bar, QStringLiteral("mnuEmpty")), nullptr);
    QMenu* tab = platform::SubMenu(&bar, QStringLiteral("mnuTab"));
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->actions().size(), 4); // item, submenu, separator, hidden item
    EXPECT_TRUE(tab->actions()[2]->isSeparator());
    EXPECT_FALSE(tab->actions()[3]->isVisible());
    QMenu* afet = platform::SubMenu(&bar, QStringLiteral("mnuTabAfet"));
    ASSERT_NE(afet, nullptr);
    EXPECT_EQ(afet->menuAction(), platform::MenuItem(&bar, QStringLiteral("mnuTabAfet")));
    EXPECT_EQ(afet->actions().size(), 1);

    platform::MenuItem(&bar, QStringLiteral("mnuTabAsp"))->trigger();
    platform::MenuItem(&bar, QStringLiteral("mnuTabAfetNormal"))->trigger();
    EXPECT_EQ(chosen, 11);

    toggle = platform::MenuItem(&bar, QStringLiteral("mnuToolbar"));
    ASSERT_TRUE(toggle->isChecked());
    EXPECT_EQ(toggle->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    toggle->trigger();
    EXPECT_TRUE(markSeenByHandler) << "the handler, not the platform, moves the mark";
    EXPECT_TRUE(toggle->isChecked());
    // An item without a handler does nothing and raises nothing.
    platform::MenuItem(&bar, QStringLiteral("mnuHidden"))->trigger();
}

TEST(MenuTableTest, ARowTwoLevelsBelowTheOneBeforeIsRejected)
{
    QMenuBar bar;
    const MenuEntry rows[] = { { 0, "mnuA", "&A" }, { 2, "mnuB", "&B" } };
    EXPECT_THROW(platform::BuildMenus(&bar, rows), std::invalid_argument);
    const MenuEntry first[] = { { 1, "mnuC", "&C" } };
    EXPECT_THROW(platform::BuildMenus(&bar, first), std::invalid_argument);
}

} // namespace
