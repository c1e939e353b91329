#pragma once

// The command registry: every window that other windows open is reached through a command
// registered under its form name ("AspEdit", "OpenFile", "CirHelio", …), or, for an action that
// is not a window, the procedure's name ("WriteChartFile"). A folder registers its commands in
// its RegisterXxx() function, which the program's start calls. Menu items and buttons bound to
// a command are enabled exactly while the command is registered, so an item whose window is not
// part of the program is present and disabled, and registering the window is all it takes to
// enable it.

#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QObject;

namespace shell {

// The argument is empty unless the command says otherwise (a caption to set, a picture path).
using CommandFn = std::function<void(const QString& argument)>;

// Registers the command under id, replacing any earlier one; an empty fn unregisters it. Every
// item bound to id follows at once.
void SetCommand(const QString& id, CommandFn fn);
bool HasCommand(const QString& id);
// Runs the command; false when none is registered. The command may replace or unregister itself
// while it runs.
bool RunCommand(const QString& id, const QString& argument = {});

// Keeps the item's enabled state in step with the registration of id, now and after every later
// SetCommand. Binding does not connect the item's trigger: the window connects it to whatever
// runs the command (RunCommand(id), or its own handler when it adds an argument or the
// hourglass). An item is bound to one command; binding it again moves it.
void BindCommand(QAction* item, const QString& id);
void BindCommand(QAbstractButton* button, const QString& id);

// A window's own rule on top of the registration (the natal chart's afetics modes): a bound item
// is enabled while its command is registered and its window allows it. Items start allowed.
void AllowCommand(QAction* item, bool allowed);
void AllowCommand(QAbstractButton* button, bool allowed);

// The command an item is bound to; empty for an unbound item.
QString BoundCommand(const QObject* item);

// Unregisters every command (tests start from an empty registry); bound items are disabled.
void ClearCommands();

} // namespace shell
