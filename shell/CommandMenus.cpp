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
#include <QSet>
#include <QVariant>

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

namespace {

// The commands that start another chart rather than work on the window's: the new-chart dialog
// shows its own record, and a chart file is read into it. About and quitting work on no chart.
bool WorksOnNoChart(const QString& id)
{
    return id == QLatin1String(cmd::kNewHoro) || id == QLatin1String(cmd::kOpenFile)
        || id == QLatin1String(cmd::kAbout) || id == QLatin1String(cmd::kExit);
}

// The items that work on no chart of the window they stand in, whatever they run: closing the
// window, quitting, the toolbars, arranging the windows (WindowsMenuRows), help, and the main
// window's tools, whose windows keep bases of their own. Their handlers pass no door, so that a
// window the program brought forward keeps its chart as it took it and no setting is judged for it.
bool ItemOnNoChart(const MenuRow& item)
{
    static const QSet<QString> items {
        QStringLiteral("mnuChartClose"),
        QStringLiteral("mnuRecClose"),
        QStringLiteral("mnuTableClose"),
        QStringLiteral("mnuMapExit"),
        QStringLiteral("mnuFileExit"),
        QStringLiteral("mnuChartExit"),
        QStringLiteral("mnuExit"),
        QStringLiteral("mnuOptionToolbar"),
        QStringLiteral("mnuSettingToolbar"),
        QStringLiteral("mnuOptionLocalToolbar"),
        QStringLiteral("mnuHelpTopics"),
        QStringLiteral("mnuHelpContents"),
        QStringLiteral("mnuHelpHelp"),
        QStringLiteral("mnuHelp"),
        QStringLiteral("mnuRecHelp"),
        QStringLiteral("mnuHelpAbout"),
        QStringLiteral("mnuAbout"),
    };
    return !item.onChart || items.contains(QLatin1String(item.row.name))
        || (item.command && WorksOnNoChart(QString::fromLatin1(item.command)));
}

// Marks an item that works on no chart, for whoever reads the menus (WorksOnNoChart).
constexpr const char* kOnNoChart = "velmarOnNoChart";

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
        onChart && !WorksOnNoChart(id));
    return registered;
}

std::function<void()> CommandHandler(QWidget* window, const MenuRow& item)
{
    const QString id = QString::fromLatin1(item.command);
    return
        [window, id, hourglass = item.hourglass, argument = item.argument,
            onChart = !ItemOnNoChart(item)] { RunBound(window, id, hourglass, argument, onChart); };
}

} // namespace

bool RunBoundCommand(QWidget* window, const QString& id, bool hourglass, const QString& argument)
{
    return RunBound(window, id, hourglass, [&argument] { return argument; });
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
        const bool onChart = !ItemOnNoChart(item);
        if (item.command && !row.handler) {
            row.handler = CommandHandler(window, item);
        } else if (item.hourglass && row.handler) {
            row.handler = Guarded(
                window,
                [handler = row.handler] {
                    platform::WaitCursor wait;
                    handler();
                },
                onChart);
        } else if (row.handler) {
            row.handler = Guarded(window, row.handler, onChart);
        }
        plain.push_back(std::move(row));
    }
    CommandMenuBar made;
    made.bar = bar;
    platform::BuildMenus(made.bar, plain);
    for (const MenuRow& item : rows) {
        if (ItemOnNoChart(item) && item.row.name && *item.row.name)
            if (QAction* action = platform::MenuItem(made.bar, QString::fromLatin1(item.row.name)))
                action->setProperty(kOnNoChart, true);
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

bool WorksOnNoChart(const QObject* item)
{
    return item && item->property(kOnNoChart).toBool();
}

void BindButton(QWidget* window, QAbstractButton* button, const char* command, bool hourglass)
{
    const QString id = QString::fromLatin1(command);
    BindCommand(button, id);
    if (WorksOnNoChart(id))
        button->setProperty(kOnNoChart, true);
    QObject::connect(button, &QAbstractButton::clicked, button,
        [window, id, hourglass] { RunBoundCommand(window, id, hourglass); });
}

void BindAction(QWidget* window, QAction* action, const char* command, bool hourglass)
{
    const QString id = QString::fromLatin1(command);
    BindCommand(action, id);
    if (WorksOnNoChart(id))
        action->setProperty(kOnNoChart, true);
    QObject::connect(action, &QAction::triggered, action,
        [window, id, hourglass] { RunBoundCommand(window, id, hourglass); });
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
        if (caption) {
            MenuRow row = Row({ 1, name, caption, std::move(handler) });
            row.onChart = false;
            rows.push_back(std::move(row));
        }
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
