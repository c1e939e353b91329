#pragma once

// Menus written as tables: one row per menu, item or separator, built by one loop, instead of a
// hundred lines of calls. The rows keep the object names of the design, so tests and other
// windows find an item by its name.

#include <QString>

#include <functional>
#include <span>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

// One row. Depth 0 is a menu of the bar, depth 1 an item of the menu above it, depth 2 an item
// of the submenu above it, and so on; a row followed by a deeper one is a submenu. A row of depth
// 0 with a handler and no deeper row after it is a command on the bar itself. The caption "-"
// makes a separator.
struct MenuEntry {
    int depth = 0;
    const char* name = ""; // object name of the item or menu
    const char* caption = "";
    // What choosing the item does; an item without a handler does nothing. A checkable item's
    // mark is left to its handler (the platform's own flip is undone before it runs).
    std::function<void()> handler = {};
    const char* shortcut = nullptr; // portable text, e.g. "Ctrl+P"
    bool checkable = false;
    bool checked = false;
    bool visible = true;
};

inline constexpr const char* kSeparator = "-";

// Appends the rows to the bar. Returns the number of rows built; throws std::invalid_argument for
// a row deeper than one level below the row before it.
int BuildMenus(QMenuBar* bar, std::span<const MenuEntry> rows);

// The item or submenu of that object name under root (a bar, a menu or a window); null if none.
QAction* MenuItem(const QWidget* root, const QString& name);
QMenu* SubMenu(const QWidget* root, const QString& name);

// Appends the list of the open MDI children to the menu each time it opens: "&1 caption", ...,
// the active one checked; choosing one shows it, restored when it is minimised.
void AttachWindowList(QMenu* menu);

} // namespace platform
