#include "shell/CommandMenus.h"

#include "platform/Fields.h"
#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "shell/CommandIds.h"
#include "shell/Commands.h"
#include "shell/Door.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <memory>

namespace shell {

MenuRow Row(platform::MenuEntry entry)
{
    return { std::move(entry) };
}

void Append(std::vector<MenuRow>& rows, const std::vector<platform::MenuEntry>& more)
{
    for (const platform::MenuEntry& row : more)
        rows.push_back(Row(row));
}

void Append(std::vector<MenuRow>& rows, const std::vector<MenuRow>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
}

MenuRow OnNoChart(MenuRow row)
{
    row.onChart = false;
    return row;
}

namespace {

// Runs the command behind the door: its argument too is worked out there, so that a caption made
// of the chart's name names the window's own chart.
bool RunBound(QWidget* window, const QString& id, bool hourglass,
    const std::function<QString()>& argument, bool onChart = true)
{
    bool registered = true;
    RunGuarded(
        window,
        [&] {
            std::unique_ptr<platform::WaitCursor> wait;
            if (hourglass)
                wait = std::make_unique<platform::WaitCursor>();
            registered = RunCommand(id, argument ? argument() : QString());
        },
        onChart);
    return registered;
}

std::function<void()> CommandHandler(QWidget* window, const MenuRow& item)
{
    const QString id = QString::fromLatin1(item.command);
    return [window, id, hourglass = item.hourglass, argument = item.argument,
               onChart = item.onChart] { RunBound(window, id, hourglass, argument, onChart); };
}

} // namespace

bool RunBoundCommand(
    QWidget* window, const QString& id, bool hourglass, const QString& argument, bool ownChart)
{
    return RunBound(
        window, id, hourglass, [&argument] { return argument; }, ownChart);
}

CommandMenuBar BuildCommandMenus(
    QWidget* window, std::span<const MenuRow> rows, MenuAdoption adoption)
{
    CommandMenuBar made = BuildCommandMenus(window, new QMenuBar(window), rows);
    if (adoption == MenuAdoption::ChildMenus)
        platform::SetChildMenuBar(window, made.bar);
    return made;
}

CommandMenuBar BuildCommandMenus(QWidget* window, QMenuBar* bar, std::span<const MenuRow> rows)
{
    std::vector<platform::MenuEntry> plain;
    plain.reserve(rows.size());
    for (const MenuRow& item : rows) {
        platform::MenuEntry row = item.row;
        if (item.command && !row.handler) {
            row.handler = CommandHandler(window, item);
        } else if (item.hourglass && row.handler) {
            row.handler = [window, handler = row.handler, onChart = item.onChart] {
                RunGuarded(
                    window,
                    [&handler] {
                        platform::WaitCursor wait;
                        handler();
                    },
                    onChart);
            };
        } else if (row.handler) {
            row.handler = [window, handler = row.handler, onChart = item.onChart] {
                RunGuarded(window, handler, onChart);
            };
        }
        plain.push_back(std::move(row));
    }
    CommandMenuBar made;
    made.bar = bar;
    platform::BuildMenus(made.bar, plain);
    for (const MenuRow& item : rows) {
        // The item carries the mark its row was given, which its handler's door reads above.
        if (!item.onChart && item.row.name && *item.row.name)
            if (QAction* action = platform::MenuItem(made.bar, QString::fromLatin1(item.row.name)))
                MarkOnNoChart(action);
        if (item.command) {
            QAction* action = platform::MenuItem(made.bar, QString::fromLatin1(item.row.name));
            const QString id = QString::fromLatin1(item.command);
            BindCommand(action, id);
            made.commandItems[id] = action;
        }
        if (item.windowList)
            if (QMenu* menu = platform::SubMenu(made.bar, QString::fromLatin1(item.row.name)))
                platform::AttachWindowList(menu);
    }
    platform::FollowItemStates(made.bar);
    return made;
}

void BindButton(
    QWidget* window, QAbstractButton* button, const char* command, bool hourglass, bool ownChart)
{
    const QString id = QString::fromLatin1(command);
    BindCommand(button, id);
    if (!ownChart)
        MarkOnNoChart(button);
    QObject::connect(button, &QAbstractButton::clicked, button, [window, button, id, hourglass] {
        RunBoundCommand(window, id, hourglass, {}, !WorksOnNoChart(button));
    });
}

void BindAction(
    QWidget* window, QAction* action, const char* command, bool hourglass, bool ownChart)
{
    const QString id = QString::fromLatin1(command);
    BindCommand(action, id);
    if (!ownChart)
        MarkOnNoChart(action);
    QObject::connect(action, &QAction::triggered, action, [window, action, id, hourglass] {
        RunBoundCommand(window, id, hourglass, {}, !WorksOnNoChart(action));
    });
}

std::vector<MenuRow> WindowsMenuRows(const WindowsMenuDesign& design)
{
    using platform::Forms;
    std::function<void()> stacked = [] { platform::TileHorz(Forms::MdiArea()); };
    std::function<void()> sideBySide = [] { platform::TileVert(Forms::MdiArea()); };
    if (design.tilingsSwapped)
        std::swap(stacked, sideBySide);
    std::vector<MenuRow> rows;
    MenuRow menu = Row({ 0, design.menuName, design.caption });
    menu.windowList = true;
    rows.push_back(menu);
    auto add = [&rows](const char* name, const char* caption, std::function<void()> handler) {
        if (caption)
            rows.push_back(OnNoChart(Row({ 1, name, caption, std::move(handler) })));
    };
    auto cascade = [&] {
        add("mnuWindowCascade", design.cascade, [] { platform::Cascade(Forms::MdiArea()); });
    };
    if (design.cascadeFirst)
        cascade();
    if (design.verticalFirst)
        add("mnuWindowTileVertical", design.tileVertical, sideBySide);
    add("mnuWindowTileHorizontal", design.tileHorizontal, stacked);
    if (!design.verticalFirst)
        add("mnuWindowTileVertical", design.tileVertical, sideBySide);
    if (!design.cascadeFirst)
        cascade();
    if (design.separatorBeforeMinimize)
        rows.push_back(Row({ 1, "", platform::kSeparator }));
    add("mnuWindowMinAll", design.minimizeAll, [] { Forms::MinimizeAll(); });
    add("mnuWindowArrangeIcon", design.arrangeIcons,
        [] { platform::ArrangeIcons(Forms::MdiArea()); });
    return rows;
}

} // namespace shell
