#pragma once

// The "Окна" menu's list of the windows, as the user reads it.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPoint>

// The line of a window in the "Окна" menu, the menu shown on the screen; null when it has none.
// The list numbers the windows on the screen in the order they were made.
inline QAction* WindowListLine(QMenu* windowMenu, const QMdiSubWindow* frame)
{
    int number = 0;
    for (const QMdiSubWindow* child : frame->mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        if (!child->isHidden())
            ++number;
        if (child == frame)
            break;
    }
    windowMenu->popup(QPoint(0, 0));
    QApplication::processEvents();
    QAction* line = nullptr;
    for (QAction* action : windowMenu->actions())
        if (action->objectName().isEmpty()
            && action->text().startsWith(QStringLiteral("&%1 ").arg(number)))
            line = action;
    return line;
}
