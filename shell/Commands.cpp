#include "shell/Commands.h"

#include "core/VectorState.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QVariant>

#include <iterator>
#include <map>
#include <vector>

namespace shell {

namespace {

// The id and the window's own rule are kept on the item itself, so a destroyed item takes
// them along and the registry only has to skip its empty pointer.
const char* const kIdProperty = "velmarCommand";
const char* const kAllowedProperty = "velmarCommandAllowed";

std::map<QString, CommandFn>& Commands()
{
    static std::map<QString, CommandFn> commands;
    return commands;
}

std::multimap<QString, QPointer<QObject>>& Bound()
{
    static std::multimap<QString, QPointer<QObject>> bound;
    return bound;
}

bool Allowed(const QObject* item)
{
    const QVariant allowed = item->property(kAllowedProperty);
    return !allowed.isValid() || allowed.toBool();
}

void Apply(QObject* item)
{
    const bool on = HasCommand(BoundCommand(item)) && Allowed(item);
    if (auto* action = qobject_cast<QAction*>(item))
        action->setEnabled(on);
    else if (auto* button = qobject_cast<QAbstractButton*>(item))
        button->setEnabled(on);
}

void Refresh(const QString& id)
{
    auto& bound = Bound();
    const auto [first, last] = bound.equal_range(id);
    for (auto it = first; it != last;) {
        // Items rebound to another id or destroyed since are dropped here.
        if (!it->second || BoundCommand(it->second) != id) {
            it = bound.erase(it);
            continue;
        }
        Apply(it->second);
        ++it;
    }
}

void Bind(QObject* item, const QString& id)
{
    if (!item)
        return;
    item->setProperty(kIdProperty, id);
    auto& bound = Bound();
    const auto [first, last] = bound.equal_range(id);
    for (auto it = first; it != last;)
        it = it->second ? std::next(it) : bound.erase(it);
    bound.emplace(id, item);
    Apply(item);
}

void Allow(QObject* item, bool allowed)
{
    if (!item)
        return;
    item->setProperty(kAllowedProperty, allowed);
    Apply(item);
}

} // namespace

void SetCommand(const QString& id, CommandFn fn)
{
    if (fn)
        Commands()[id] = std::move(fn);
    else
        Commands().erase(id);
    Refresh(id);
}

bool HasCommand(const QString& id)
{
    return !id.isEmpty() && Commands().count(id) != 0;
}

bool RunCommand(const QString& id, const QString& argument)
{
    const auto it = Commands().find(id);
    if (it == Commands().end())
        return false;
    // A copy: the command may replace itself while it runs.
    const CommandFn fn = it->second;
    // What the command computes starts clean of the wide registers' state the event loop left.
    core::ClearUpperVectorState();
    fn(argument);
    return true;
}

void BindCommand(QAction* item, const QString& id)
{
    Bind(item, id);
}

void BindCommand(QAbstractButton* button, const QString& id)
{
    Bind(button, id);
}

void AllowCommand(QAction* item, bool allowed)
{
    Allow(item, allowed);
}

void AllowCommand(QAbstractButton* button, bool allowed)
{
    Allow(button, allowed);
}

QString BoundCommand(const QObject* item)
{
    return item ? item->property(kIdProperty).toString() : QString();
}

void ClearCommands()
{
    std::vector<QString> ids;
    for (const auto& [id, fn] : Commands())
        ids.push_back(id);
    Commands().clear();
    for (const QString& id : ids)
        Refresh(id);
}

} // namespace shell
