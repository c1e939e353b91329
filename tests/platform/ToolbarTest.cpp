/*
 * Tests that AddMenuButtons puts the menu items themselves on a toolbar, built from a menu table
 * with BuildMenus. Each button row names a menu item and can give it a style picture and a
 * tooltip. A null name stands for a separator, and a name no item has is skipped. The two cases
 * cover the shared picture copies against the style's own, and pictures shown in the menus or left
 * out of them.
 */
#include "platform/Toolbar.h"

#include "platform/Icons.h"
#include "platform/MenuTable.h"

#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ToolbarButton;

// Pictures are compared as 16-pixel images, because a shared copy and the style's icon are
// different objects with different cache keys.
QImage Picture(const QIcon& icon)
{
    return icon.pixmap(16).toImage();
}

// The buttons are the menu items themselves, in the table's order with its separators, a name no
// item has passed over; the pictures are the shared copies or the style's own, shown in the menus
// or not, as asked.
TEST(ToolbarTest, TheButtonsAreTheMenuItemsWithTheirPicturesAndTooltips)
{
    struct Case {
        const char* name;
        platform::ToolbarPictures pictures;
    };
    // The empty options in the first case take the defaults, which the expectations show to be
    // shared pictures that are also shown in the menus.
    for (const Case& c : std::vector<Case> {
             { "shared, in the menus", {} },
             { "the style's own, toolbar only", { .shared = false, .inMenus = false } },
         }) {
        QMenuBar bar;
        const platform::MenuEntry rows[] = {
            { 0, "mnuFile", "&Файл" },
            { 1, "mnuOpen", "&Открыть" },
            { 1, "mnuFind", "&Искать" },
            { 1, "mnuExit", "В&ыход" },
        };
        platform::BuildMenus(&bar, rows);
        // SP_CustomBase stands for no picture. "mnuMissing" names no item, so five rows give four
        // toolbar actions.
        const ToolbarButton buttons[] = {
            { "mnuOpen", QStyle::SP_DialogOpenButton, "Открыть базу" },
            { nullptr, QStyle::SP_CustomBase, nullptr },
            { "mnuMissing", QStyle::SP_TrashIcon, "Нет такого" },
            { "mnuFind", QStyle::SP_CustomBase, "Поиск" },
            { "mnuExit", QStyle::SP_DialogCloseButton, "Выход" },
        };
        QToolBar toolbar;
        platform::AddMenuButtons(&toolbar, &bar, buttons, c.pictures);

        const QList<QAction*> placed = toolbar.actions();
        // Open, the separator, Find and Exit, in table order; the missing name leaves no gap.
        ASSERT_EQ(placed.size(), 4) << c.name;
        QAction* open = platform::MenuItem(&bar, QStringLiteral("mnuOpen"));
        QAction* find = platform::MenuItem(&bar, QStringLiteral("mnuFind"));
        QAction* exit = platform::MenuItem(&bar, QStringLiteral("mnuExit"));
        EXPECT_EQ(placed[0], open) << c.name;
        EXPECT_TRUE(placed[1]->isSeparator()) << c.name;
        EXPECT_EQ(placed[2], find) << c.name;
        EXPECT_EQ(placed[3], exit) << c.name;
        EXPECT_EQ(open->toolTip(), QStringLiteral("Открыть базу")) << c.name;
        EXPECT_EQ(find->toolTip(), QStringLiteral("Поиск")) << c.name;
        // Find asked for no picture, so its icon stays null.
        EXPECT_TRUE(find->icon().isNull()) << c.name << ": no picture, the item's text";
        const QIcon shared = platform::StandardIcon(QStyle::SP_DialogCloseButton);
        // The exit icon is the shared copy, with the same cache key, only when shared pictures are
        // asked for.
        EXPECT_EQ(exit->icon().cacheKey() == shared.cacheKey(), c.pictures.shared) << c.name;
        EXPECT_EQ(Picture(exit->icon()),
            Picture(toolbar.style()->standardIcon(QStyle::SP_DialogCloseButton)))
            << c.name;
        EXPECT_EQ(exit->isIconVisibleInMenu(), c.pictures.inMenus) << c.name;
    }
}

} // namespace
