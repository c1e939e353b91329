#pragma once

// The one way a window's menus are made: a table of rows, each a plain menu row (its own handler,
// or none for a menu or separator) or a row bound to a registered command. The builder makes the
// bar, binds every command row to its id (enabled exactly while the command is registered),
// connects it to run the command under the hourglass when asked, with a failure of the opened
// window reported on the window that ran it, attaches the list of open windows to the "&Окна"
// menu and, when asked, declares the bar as the window's menus in the MDI frame.
//
// The "&Окна" menu of every window comes from WindowsMenuRows: its variants are data.

#include "platform/MenuTable.h"
#include "shell/Door.h"

#include <QString>

#include <functional>
#include <map>
#include <span>
#include <vector>

class QAbstractButton;
class QAction;
class QMenuBar;
class QObject;
class QWidget;

namespace shell {

// One row. An item with a command and no handler runs the command with the argument the row
// gives (none by default); a handler of its own takes over the running. The hourglass is shown
// while the item runs, handler or command.
struct MenuRow {
    platform::MenuEntry row;
    const char* command = nullptr;
    bool hourglass = false;
    std::function<QString()> argument = {};
    // The menu that lists the open windows below its own items (set by WindowsMenuRows).
    bool windowList = false;
    // False for an item that works on no chart of its window: it runs with no door to the
    // window's chart (see Door.h), judging nothing, and its item carries the mark. Given by
    // OnNoChart.
    bool onChart = true;
};

// A plain menu row as a command-less row.
MenuRow Row(platform::MenuEntry entry);
// The row of an item that works on no chart of its window: it closes the window, quits, shows or
// hides a toolbar, arranges the windows, calls help or the About box, starts another chart or
// opens a tool, whose window keeps bases of its own.
MenuRow OnNoChart(MenuRow row);
// Appends rows, plain or bound.
void Append(std::vector<MenuRow>& rows, const std::vector<platform::MenuEntry>& more);
void Append(std::vector<MenuRow>& rows, const std::vector<MenuRow>& more);

// What the builder made: the bar and the items bound to commands, by command id.
struct CommandMenuBar {
    QMenuBar* bar = nullptr;
    std::map<QString, QAction*> commandItems;
};

enum class MenuAdoption {
    ChildMenus, // the bar becomes the window's menus in the MDI frame (shown while it is active)
    None, // the caller places the bar itself (a top-level window's layout, the main frame)
};

// Builds window's menu bar from rows (see platform::BuildMenus for the row rules).
CommandMenuBar BuildCommandMenus(QWidget* window, std::span<const MenuRow> rows,
    MenuAdoption adoption = MenuAdoption::ChildMenus);
// The same into a bar the window already has (the main frame's); the bar is not adopted.
CommandMenuBar BuildCommandMenus(QWidget* window, QMenuBar* bar, std::span<const MenuRow> rows);

// Runs a bound command as a menu item or button does: under the hourglass when asked, a failure
// of the opened window reported on window; with kNoChart, for a control that works on no chart,
// with no door to the window's chart. False when no command is registered under id.
bool RunBoundCommand(QWidget* window, const QString& id, bool hourglass,
    const QString& argument = {}, bool ownChart = true);

// Binds a button (a toolbar's, a dialog's) to a command and connects its click to run it as a
// menu item would; with kNoChart the button is marked as working on no chart of its window
// (WorksOnNoChart, Door.h).
void BindButton(QWidget* window, QAbstractButton* button, const char* command,
    bool hourglass = false, bool ownChart = true);
// The same for an action outside a menu table (a toolbar's).
void BindAction(QWidget* window, QAction* action, const char* command, bool hourglass = false,
    bool ownChart = true);

// The "&Окна" menu: cascade, the two tilings, minimise all and line up the icons, then the list of
// open windows. The designs differ in the menu's object name, captions, order and separator; a
// caption of null leaves its item out.
struct WindowsMenuDesign {
    const char* menuName = "mnuWindowS";
    const char* caption = "&Окна";
    const char* cascade = "&Каскад";
    const char* tileHorizontal = "Мозаика &Горизонтальная";
    const char* tileVertical = "Мозаика &Вертикальная";
    const char* minimizeAll = "&Свернуть все";
    const char* arrangeIcons = "В&ыровнять иконки";
    bool cascadeFirst = true; // false: the two tilings, then cascade
    bool verticalFirst = false; // the vertical tiling's item before the horizontal one's
    bool separatorBeforeMinimize = true;
    // The design's "horizontal" item puts the windows side by side and "vertical" one above the
    // other (the usual meaning is the other way round).
    bool tilingsSwapped = false;
};

// The chart windows' menu.
inline constexpr WindowsMenuDesign kChartWindowsMenu {};
// The same with the two tilings swapped.
inline constexpr WindowsMenuDesign kChartWindowsMenuSwapped { .tilingsSwapped = true };
// The aspect grids' menus: lower-case captions, no separator, cascade first or last.
inline constexpr WindowsMenuDesign kGridWindowsMenu { .menuName = "mnuWindow",
    .tileHorizontal = "Мозаика &горизонтальная",
    .tileVertical = "&Мозаика вертикальная",
    .arrangeIcons = "&Выровнять иконки",
    .separatorBeforeMinimize = false };
inline constexpr WindowsMenuDesign kGridWindowsMenuTileFirst { .menuName = "mnuWindow",
    .tileHorizontal = "Мозаика &горизонтальная",
    .tileVertical = "&Мозаика вертикальная",
    .arrangeIcons = "&Выровнять иконки",
    .cascadeFirst = false,
    .separatorBeforeMinimize = false };

// The rows of the menu, the menu itself at depth 0.
std::vector<MenuRow> WindowsMenuRows(const WindowsMenuDesign& design = kChartWindowsMenu);

} // namespace shell
