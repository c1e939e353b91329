#pragma once

// Toolbars whose buttons are menu items: each button is the item itself, with a picture and a
// tooltip, so that it runs, and is enabled, exactly as the item is. The main window's toolbar and
// the database windows' are written as tables of these buttons and built by one loop here.

#include <QStyle>

#include <span>

class QToolBar;
class QWidget;

namespace platform {

struct ToolbarButton {
    const char* item; // object name of the menu item; nullptr for a separator
    QStyle::StandardPixmap picture; // SP_CustomBase: the item's text, no picture
    const char* tooltip;
};

// Where the buttons' pictures come from and where they show.
struct ToolbarPictures {
    // The process-wide copies (StandardIcon) for a toolbar built with every opening of its
    // window; the style's own pictures for a toolbar built once.
    bool shared = true;
    // The menu items show the pictures as well.
    bool inMenus = true;
};

// Appends the buttons to the toolbar in the order given: each the item of its name among the
// menus of root (a bar or a window), a name that no item has passed over.
void AddMenuButtons(QToolBar* toolbar, const QWidget* root, std::span<const ToolbarButton> buttons,
    ToolbarPictures pictures = {});

} // namespace platform
