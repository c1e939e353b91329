#pragma once

// A window's menu tree as the user sees it, one line per item, for comparing with the window's
// menu table: two blanks per level, "-" for a separator, then the caption with its "&"; "[x]" for
// a checked item, "[ ]" for an unchecked checkable one, "(hidden)" for an item not shown and, when
// asked, "(off)" for a disabled one; last, after an arrow, the command the item is bound to, so
// that an item bound to another command's id fails as a wrong caption does. The window list the
// platform appends to a window menu is left out (its items have no name).

#include "shell/Commands.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

enum class MenuDumpEnabled { Ignore, Show };

inline const QString kBoundTo = QStringLiteral(" → ");

// One line of a menu table: the item as DumpMenus writes it without its command, and the command
// it is bound to (null for an item bound to none).
struct MenuLine {
    constexpr MenuLine(const char* line, const char* boundTo = nullptr)
        : text(line)
        , command(boundTo)
    {
    }
    const char* text;
    const char* command;
};

inline void DumpMenus(const QList<QAction*>& actions, int depth, QStringList& out,
    MenuDumpEnabled enabled = MenuDumpEnabled::Ignore)
{
    for (QAction* a : actions) {
        if (!a->isSeparator() && a->objectName().isEmpty() && !a->menu())
            continue;
        QString line = QString(depth * 2, QLatin1Char(' '));
        line += a->isSeparator() ? QStringLiteral("-") : a->text();
        if (a->isCheckable())
            line += a->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        if (!a->isVisible())
            line += QStringLiteral(" (hidden)");
        if (enabled == MenuDumpEnabled::Show && !a->isSeparator() && !a->isEnabled())
            line += QStringLiteral(" (off)");
        const QString command = shell::BoundCommand(a);
        if (!command.isEmpty())
            line += kBoundTo + command;
        out << line;
        if (a->menu())
            DumpMenus(a->menu()->actions(), depth + 1, out, enabled);
    }
}

// Reports the first line where the tree and the table part, readably; true when they agree.
inline bool SameMenuTree(
    const QStringList& tree, const std::vector<MenuLine>& table, const QString& window)
{
    QStringList expected;
    for (const MenuLine& line : table)
        expected << QString::fromUtf8(line.text)
                + (line.command ? kBoundTo + QString::fromLatin1(line.command) : QString());
    for (qsizetype n = 0; n < std::max(tree.size(), expected.size()); ++n) {
        const QString got = tree.value(n, QStringLiteral("(none)"));
        const QString want = expected.value(n, QStringLiteral("(none)"));
        if (got != want) {
            ADD_FAILURE() << window.toStdString() << ", line " << n + 1 << ": \""
                          << got.toStdString() << "\", expected \"" << want.toStdString() << "\"";
            return false;
        }
    }
    return true;
}
