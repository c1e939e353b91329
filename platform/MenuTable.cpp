/*
 * Builds a menu bar from a flat table of rows whose depth field encodes nesting. A stack of the
 * menus still open lets each row land in the menu one level above it. Items and menus get the
 * row's name as their object name, which MenuItem and SubMenu search for under any widget.
 * AttachWindowList hooks a menu's aboutToShow so that the list of visible MDI children is torn
 * down and rebuilt each time the menu opens.
 */
#include "platform/MenuTable.h"

#include "platform/Forms.h"
#include "platform/Mdi.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

void Connect(QAction* item, std::function<void()> handler)
{
    // Qt flips a checkable action before it emits triggered, so flipping it back here leaves the
    // mark to the handler.
    QObject::connect(item, &QAction::triggered, item, [item, handler = std::move(handler)] {
        if (item->isCheckable())
            item->setChecked(!item->isChecked());
        handler();
    });
}

} // namespace

// Trace with the rows File(0), Open(1), Recent(1), Last(2), Exit(1). File is followed by a deeper
// row, so it becomes a bar menu and open is [File]. Open lands in File. Recent is followed by
// Last, so it becomes a submenu and open is [File, Recent]. Last lands in Recent. Exit cuts open
// back to [File] and lands there.
int BuildMenus(QMenuBar* bar, std::span<const MenuEntry> rows)
{
    // open[d] is the menu that takes the rows of depth d + 1.
    std::vector<QMenu*> open;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const MenuEntry& row = rows[k];
        // A row may sit at most one level below the previous one, since only open.size() parents
        // exist.
        if (row.depth < 0 || row.depth > static_cast<int>(open.size()))
            throw std::invalid_argument(std::string("menu row too deep: ") + row.name);
        // Given the check above, this only shrinks or keeps the stack: a shallower row closes the
        // menus deeper than itself.
        open.resize(static_cast<std::size_t>(row.depth));
        const QString caption = QString::fromUtf8(row.caption);
        // The last row of the table is never a menu.
        const bool isMenu = k + 1 < rows.size() && rows[k + 1].depth > row.depth;
        if (row.depth == 0 && !isMenu && row.handler) {
            QAction* item = bar->addAction(caption);
            item->setObjectName(QString::fromUtf8(row.name));
            item->setVisible(row.visible);
            Connect(item, row.handler);
            continue;
        }
        // A depth-0 row with no handler and no deeper row after it still becomes an empty bar
        // menu.
        if (isMenu || row.depth == 0) {
            QMenu* menu = row.depth == 0 ? bar->addMenu(caption) : open.back()->addMenu(caption);
            menu->setObjectName(QString::fromUtf8(row.name));
            // A menu's visibility is set through its action, which also carries the row's name.
            menu->menuAction()->setObjectName(QString::fromUtf8(row.name));
            menu->menuAction()->setVisible(row.visible);
            open.push_back(menu);
            continue;
        }
        // Reached only at depth 1 or more, so open.back() exists here.
        if (caption == QLatin1String(kSeparator)) {
            open.back()->addSeparator();
            continue;
        }
        QAction* item = open.back()->addAction(caption);
        item->setObjectName(QString::fromUtf8(row.name));
        item->setCheckable(row.checkable);
        item->setChecked(row.checked);
        item->setVisible(row.visible);
        if (row.shortcut)
            item->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        if (row.handler)
            Connect(item, row.handler);
    }
    // Every row is counted, separators included.
    return static_cast<int>(rows.size());
}

QAction* MenuItem(const QWidget* root, const QString& name)
{
    if (!root)
        return nullptr;
    for (QAction* item : root->findChildren<QAction*>(name)) {
        // Actions that open a submenu are skipped, so a plain item of that name is preferred and a
        // submenu is found next.
        if (!item->menu())
            return item;
    }
    if (QMenu* menu = SubMenu(root, name))
        return menu->menuAction();
    return nullptr;
}

QMenu* SubMenu(const QWidget* root, const QString& name)
{
    return root ? root->findChild<QMenu*>(name) : nullptr;
}

void AttachWindowList(QMenu* menu)
{
    // Shared with the slot, so each opening removes exactly what the previous opening added.
    auto listed = std::make_shared<std::vector<QAction*>>();
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, listed] {
        for (QAction* a : *listed) {
            menu->removeAction(a);
            a->deleteLater();
        }
        listed->clear();
        QMdiArea* area = Forms::MdiArea();
        if (!area)
            return;
        // A caption holds a chart's name, which may be of any length: listed whole, a very long
        // one made the menu wider than the screen and slow to open. Half the screen's free width
        // shows every caption of an ordinary length whole.
        const QFontMetrics metrics(menu->font());
        // For example, with a free area 1920 pixels wide, captions are cut with an ellipsis beyond
        // 960 pixels.
        const int room = menu->screen()->availableGeometry().width() / 2;
        int number = 0;
        // Hidden children neither show nor take a number, so the numbers run without gaps over the
        // listed windows.
        for (QMdiSubWindow* child : area->subWindowList(QMdiArea::CreationOrder)) {
            if (child->isHidden())
                continue;
            // The separator is kept in listed too, so it is removed together with the items.
            if (number == 0)
                listed->push_back(menu->addSeparator());
            ++number;
            QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(
                metrics.elidedText(child->widget()->windowTitle(), Qt::ElideRight, room)));
            item->setCheckable(true);
            item->setChecked(child == area->activeSubWindow());
            QWidget* form = child->widget();
            // A window chosen from the list comes back from its icon, as in any window list.
            QObject::connect(item, &QAction::triggered, form, [form] {
                const UserChoosesWindow choosing;
                if (QWidget* window = Forms::WindowOf(form); window->isMinimized())
                    window->showNormal();
                Forms::Show(form);
            });
            listed->push_back(item);
        }
    });
}

} // namespace platform
