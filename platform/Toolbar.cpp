/*
 * Puts the named menu items themselves on the toolbar in table order, with a separator wherever
 * the name is null.
 */
#include "platform/Toolbar.h"

#include "platform/Icons.h"
#include "platform/MenuTable.h"

#include <QAction>
#include <QToolBar>

namespace platform {

void AddMenuButtons(QToolBar* toolbar, const QWidget* root, std::span<const ToolbarButton> buttons,
    ToolbarPictures pictures)
{
    for (const ToolbarButton& button : buttons) {
        if (!button.item) {
            toolbar->addSeparator();
            continue;
        }
        QAction* item = MenuItem(root, QString::fromLatin1(button.item));
        // A name that no menu under root holds gives no button and is skipped.
        if (!item)
            continue;
        // With SP_CustomBase, the item keeps whatever icon it already has.
        if (button.picture != QStyle::SP_CustomBase) {
            item->setIcon(pictures.shared ? StandardIcon(button.picture)
                                          : toolbar->style()->standardIcon(button.picture));
        }
        if (!pictures.inMenus)
            item->setIconVisibleInMenu(false);
        // The tooltip text is read as UTF-8.
        item->setToolTip(QString::fromUtf8(button.tooltip));
        toolbar->addAction(item);
    }
}

} // namespace platform
