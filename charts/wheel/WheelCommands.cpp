/*
 * Keeps one process-wide map from each wheel command to the function that opens its window.
 * SetWheelCommand stores an entry or, for an empty function, erases it; HasWheelCommand tests for
 * one; RunWheelCommand calls it with its argument.
 */
#include "charts/wheel/WheelCommands.h"

#include <map>

namespace charts {

namespace {

std::map<WheelCommand, WheelCommandFn>& Commands()
{
    // A function-local static is built on first use, so a registration made while another file's
    // statics are being initialised still finds the map.
    static std::map<WheelCommand, WheelCommandFn> commands;
    return commands;
}

} // namespace

void SetWheelCommand(WheelCommand command, WheelCommandFn fn)
{
    if (fn)
        Commands()[command] = std::move(fn);
    else
        Commands().erase(command);
}

bool HasWheelCommand(WheelCommand command)
{
    return Commands().count(command) != 0;
}

bool RunWheelCommand(WheelCommand command, const QString& argument)
{
    auto it = Commands().find(command);
    if (it == Commands().end())
        return false;
    // A copy: the command may replace itself while it runs.
    const WheelCommandFn fn = it->second;
    fn(argument);
    return true;
}

void ClearWheelCommandsForTests()
{
    Commands().clear();
}

} // namespace charts
