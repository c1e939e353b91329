#pragma once

// The commands a window offers the user, read from the window itself rather than listed by hand:
// every item of its menu bar that does something when chosen (no menu, no separator, not the
// list of open windows the platform hangs below the "Окна" menu, whose items have no name), and
// every button of a toolbar. A test that takes its commands from here covers an item added to a
// menu later without a row of its own. The items that by design work on no chart of the window
// are listed once, each with its reason; and a command chosen is read back by what it left on
// the screen, so that one runner serves every item no test has a runner of its own for.

#include "common/ComposedProgram.h"

#include "charts/common/NatalHub.h"
#include "charts/common/PictureWindow.h"
#include "platform/FlexGrid.h"
#include "platform/Forms.h"
#include "platform/HelpViewer.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Commands.h"
#include "shell/FormRegistry.h"
#include "shell/Main.h"
#include "shell/Messages.h"
#include "tables/common/CellSheet.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct MenuCommand {
    // The item's object name; a toolbar's button is named "<toolbar>/<item>".
    QString name;
    // The captions from the bar down, without their "&", for a reader of a failure.
    QString path;
    QAction* item = nullptr;
    // The toolbar's button that triggers the item; null for a menu item.
    QAbstractButton* button = nullptr;
    // A command of another control (an entry chosen in a list, a move over a picture): the control
    // and what the user does with it; null for an item or a button.
    QWidget* control = nullptr;
    std::function<void()> act = {};

    // Whether the user can choose it now: enabled, and for a menu item in an enabled menu.
    bool Enabled() const
    {
        if (control)
            return control->isEnabled();
        if (button)
            return button->isEnabled();
        for (const QObject* at = item; at; at = at->parent())
            if (const auto* menu = qobject_cast<const QMenu*>(at);
                menu && !menu->menuAction()->isEnabled())
                return false;
        return item->isEnabled();
    }
    // The window the user chooses it in: the button's, or the one whose bar holds the menu.
    QWidget* Window() const
    {
        if (control)
            return control->window();
        if (button)
            return button->window();
        for (QObject* at = item->parent(); at; at = at->parent())
            if (auto* bar = qobject_cast<QMenuBar*>(at))
                return bar->window();
        return nullptr;
    }
    // Chooses it as the user does: the button clicked, the item chosen in its menu, the control
    // acted on.
    void Run() const
    {
        if (act)
            act();
        else if (button)
            button->click();
        else
            item->trigger();
    }
};

inline QString PlainCaption(const QAction* item)
{
    QString text = item->text();
    return text.remove(QLatin1Char('&'));
}

inline void AddMenuCommands(
    const QList<QAction*>& actions, const QString& path, std::vector<MenuCommand>& out)
{
    for (QAction* a : actions) {
        // A hidden item is none the user can choose.
        if (a->isSeparator() || a->objectName().isEmpty() || !a->isVisible())
            continue;
        const QString here
            = path.isEmpty() ? PlainCaption(a) : path + QStringLiteral(" → ") + PlainCaption(a);
        if (QMenu* menu = a->menu()) {
            AddMenuCommands(menu->actions(), here, out);
            continue;
        }
        out.push_back({ a->objectName(), here, a });
    }
}

// Every item of the bar that does something, in the order of its menus.
inline std::vector<MenuCommand> MenuCommands(const QMenuBar* bar)
{
    std::vector<MenuCommand> commands;
    if (bar)
        AddMenuCommands(bar->actions(), {}, commands);
    return commands;
}

// Every button of the toolbar, in its order.
inline std::vector<MenuCommand> ToolbarCommands(const QToolBar* toolbar)
{
    std::vector<MenuCommand> commands;
    if (!toolbar)
        return commands;
    for (QAction* a : toolbar->actions()) {
        if (a->isSeparator())
            continue;
        auto* button = qobject_cast<QAbstractButton*>(toolbar->widgetForAction(a));
        if (!button)
            continue;
        commands.push_back({ toolbar->objectName() + QLatin1Char('/') + a->objectName(),
            toolbar->objectName() + QStringLiteral(" → ") + PlainCaption(a), a, button });
    }
    return commands;
}

// An item that by design works on no chart of the window it stands in, and why. While disabled
// only: an item the window's design leaves without an action, which runs where it is enabled.
struct NotOnTheChart {
    const char* item;
    const char* reason;
    bool whileDisabled = false;
};

inline const std::vector<NotOnTheChart>& ItemsNotOnTheChart()
{
    static const std::vector<NotOnTheChart> items = {
        { "mnuChartNew", "starts another chart: the new-chart dialog shows its own record" },
        { "mnuChartOpen", "starts another chart: a chart file is read into the new-chart dialog" },
        { "tlbMain/mnuChartNew", "starts another chart, as «Новая» of the menu" },
        { "tlbMain/mnuChartOpen", "starts another chart, as «Открыть» of the menu" },
        { "mnuChartClose", "closes the window" },
        { "mnuRecClose", "closes the window" },
        { "mnuTableClose", "closes the window" },
        { "mnuMapExit", "closes the window" },
        { "mnuFileExit", "closes the window" },
        { "mnuChartExit", "asks whether to quit the program" },
        { "mnuExit", "asks whether to quit the program" },
        { "tlbMain/mnuExit", "asks whether to quit the program" },
        { "mnuOptionToolbar", "shows or hides the main toolbar" },
        { "mnuSettingToolbar", "shows or hides the main toolbar" },
        { "mnuOptionLocalToolbar", "shows or hides the window's tool strip" },
        { "mnuOptionLcalToolbar", "shows or hides the window's tool strip" },
        { "mnuEphemer", "a tool: the ephemerides of dates of their own" },
        { "mnuTownEdit", "a tool: the town base" },
        { "mnuToolsTownEdit", "a tool: the town base" },
        { "mnuStarEdit", "a tool: the star base" },
        { "mnuAspEdit", "a tool: the aspect base" },
        { "tlbMain/mnuTownEdit", "a tool: the town base" },
        { "tlbMain/mnuStarEdit", "a tool: the star base" },
        { "tlbMain/mnuAspEdit", "a tool: the aspect base" },
        { "mnuWindowCascade", "arranges the windows" },
        { "mnuWindowTileHorizontal", "arranges the windows" },
        { "mnuWindowTileVertical", "arranges the windows" },
        { "mnuWindowMinAll", "minimises the windows" },
        { "mnuWindowArrangeIcon", "lines up the icons" },
        { "mnuHelpTopics", "help" },
        { "mnuHelpContents", "help" },
        { "mnuHelpHelp", "help" },
        { "mnuHelp", "help" },
        { "mnuRecHelp", "help" },
        { "mnuHelpAbout", "the About box" },
        { "mnuAbout", "the About box" },
        { "mnuOptionAsp", "left without an action in the square's design", true },
        { "mnuSetFont8", "left without an action in the square's design", true },
        { "mnuSetFont9", "left without an action in the square's design", true },
        { "mnuSetFont11", "left without an action in the square's design", true },
        { "mnuSetFont12", "left without an action in the square's design", true },
        { "mnuSetFont13", "left without an action in the square's design", true },
    };
    return items;
}

// Why the command is not run on the window's chart; null when it is.
inline const char* NotRunBecause(const MenuCommand& command)
{
    for (const NotOnTheChart& not_ : ItemsNotOnTheChart())
        if (command.name == QLatin1String(not_.item) && (!not_.whileDisabled || !command.Enabled()))
            return not_.reason;
    return nullptr;
}

// Whether an entry of the list excuses the item in any state, not only while it is disabled.
inline bool ExcusedInAnyState(const MenuCommand& command)
{
    return std::any_of(ItemsNotOnTheChart().begin(), ItemsNotOnTheChart().end(),
        [&command](const NotOnTheChart& excused) {
            return !excused.whileDisabled && command.name == QLatin1String(excused.item);
        });
}

// Whether the program runs the item with no door to the window's chart (a toolbar's button runs
// the menu item it shows).
inline bool ProgramRunsOnNoChart(const MenuCommand& command)
{
    return shell::WorksOnNoChart(command.item) || shell::WorksOnNoChart(command.button);
}

// Where the list of excused items and the program's own mark disagree on the item: an item excused
// that the program runs on the window's chart, or one the program runs on no chart that is neither
// excused nor checked by a runner of its own (checked: whether a test's runner chooses it). Empty
// when they agree.
inline std::string ExcusedOtherwiseThanRun(const MenuCommand& command, bool checked = false)
{
    const std::string item
        = "«" + command.path.toStdString() + "» (" + command.name.toStdString() + ")";
    if (ExcusedInAnyState(command) && !ProgramRunsOnNoChart(command))
        return item + " is excused as working on no chart, and the program runs it on the chart";
    if (ProgramRunsOnNoChart(command) && !NotRunBecause(command) && !checked)
        return item
            + " runs on no chart in the program, and it is neither excused nor checked by a "
              "runner of its own";
    return {};
}

// Whether the item arranges the windows (the "Окна" menu): what it does shows on the screen in no
// way a test can tell in every case (lining up the icons while there are none changes nothing).
// Every other item that works on no chart shows it when chosen (ShowsItWorksOnNoChart).
inline bool ArrangesTheWindows(const MenuCommand& command)
{
    return command.path.section(QStringLiteral(" → "), 0, 0) == QStringLiteral("Окна");
}

// The question every way of quitting asks, as the program asks it.
inline platform::MsgBoxRequest QuitQuestion()
{
    platform::MsgBoxRequest asked;
    const platform::ScopedMsgBoxResponder no([&asked](const platform::MsgBoxRequest& box) {
        asked = box;
        return platform::MsgResult::No;
    });
    shell::AskQuit();
    return asked;
}

// The windows of the program's forms on the screen, the main one aside, that show no chart as
// their registration says: the new-chart dialog, the one that asks where a chart comes from, the
// tools (the ephemerides, the town, star and aspect bases). The settings are none of them here:
// they show the polar state of the chart of the window they were asked from.
inline QList<QPointer<QWidget>> NoChartWindowsOnScreen()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : platform::Forms::Loaded())
        if (const shell::FormRecord* form = shell::FindForm(w->objectName()); form
            && form->shows == shell::ShowsChart::None && w != &shell::MainWindow()
            && qstrcmp(form->form, shell::cmd::kOptions) != 0 && w->isVisible())
            windows << QPointer<QWidget>(w);
    return windows;
}

// Whether the help viewer is on the screen.
inline bool HelpShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
        return qobject_cast<const platform::HelpViewer*>(w) && w->isVisible();
    });
}

// The window's own tool buttons on the screen (the wheel's tool strip).
inline qsizetype ToolButtonsShown(const QWidget* window)
{
    if (!window)
        return 0;
    const auto buttons = window->findChildren<QToolButton*>();
    return std::count_if(
        buttons.begin(), buttons.end(), [](const QToolButton* b) { return b->isVisible(); });
}

// Whether the item, chosen in the window, did what an item that works on no chart of it does:
// closed the window, opened a window that shows no chart (the new-chart dialog, the one that asks
// where a chart comes from, a tool), asked whether to quit (answered no), called help (its page
// shown, or its missing file reported), showed the About box, or showed or hid the main toolbar or
// the window's tool strip. What it opened or changed is put back.
inline bool ShowsItWorksOnNoChart(QWidget* window, const MenuCommand& command)
{
    const platform::MsgBoxRequest quit = QuitQuestion();
    const QPointer<QWidget> kept = window;
    const QList<QPointer<QWidget>> noChartBefore = NoChartWindowsOnScreen();
    const bool helpShown = HelpShown();
    const bool toolbarHidden = shell::MainWindow().tlbMain->isHidden();
    const qsizetype toolButtons = ToolButtonsShown(window);
    platform::ClearHelpContextLog();
    bool quitAsked = false;
    bool helpAsked = false;
    bool aboutShown = false;
    {
        const platform::ScopedDialogResponder cancel(
            [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
        const platform::ScopedMsgBoxResponder no([&](const platform::MsgBoxRequest& box) {
            quitAsked = quitAsked || (box.prompt == quit.prompt && box.title == quit.title);
            helpAsked = helpAsked || box.title == QString::fromUtf8(platform::kHelpTitle);
            return platform::MsgResult::No;
        });
        // A modal window the item shows (the About box) is closed as soon as it stands.
        QTimer modal;
        QObject::connect(&modal, &QTimer::timeout, [&aboutShown] {
            if (QWidget* shown = QApplication::activeModalWidget()) {
                aboutShown = aboutShown || shown->objectName() == QLatin1String("frmAbout");
                shown->close();
            }
        });
        modal.start(20);
        command.Run();
        Settle();
    }
    helpAsked = helpAsked || !platform::HelpContextLog().empty() || (!helpShown && HelpShown());
    const bool closed = !kept || !platform::Forms::WindowOf(kept)->isVisible();
    bool toolbar = shell::MainWindow().tlbMain->isHidden() != toolbarHidden;
    if (toolbar)
        shell::MainWindow().ToggleToolbar();
    if (!closed && ToolButtonsShown(kept) != toolButtons) {
        toolbar = true;
        command.Run();
        Settle();
    }
    bool opened = false;
    for (const QPointer<QWidget>& w : NoChartWindowsOnScreen())
        if (!noChartBefore.contains(w)) {
            opened = true;
            w->close();
        }
    Settle();
    return closed || opened || quitAsked || helpAsked || aboutShown || toolbar;
}

// Why an excused item fails: it works on a chart as far as choosing it shows.
inline std::string ExcusedYetOnAChart(const QString& path, const QString& name, const char* reason)
{
    return "«" + path.toStdString() + "» (" + name.toStdString()
        + ") is excused as working on no chart («" + (reason ? reason : "")
        + "»), and chosen it neither closes the window, opens a window that shows no chart, quits, "
          "calls help, shows the About box nor shows or hides a toolbar";
}

// A digest of the picture a window shows.
inline QString PictureDigest(const charts::PictureWindow& window)
{
    const QImage& image = window.Surface()->Image();
    return QString::fromLatin1(QCryptographicHash::hash(
        QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Md5)
                                   .toHex());
}

// A digest of a file written; for a PDF file, which carries the moment it was made, its pages.
inline QString FileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("%PDF"))
        return QStringLiteral("PDF, pages: %1").arg(PdfPageCount(path));
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Whether a widget is one of the window's own controls, not a part a Qt widget makes for itself
// (a list's or a spin box's line, a grid's editor, named "qt_..." or not).
inline bool OwnPart(const QWidget* part)
{
    if (part->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (const QObject* at = part->parent(); at; at = at->parent())
        if (qobject_cast<const QComboBox*>(at) || qobject_cast<const QAbstractSpinBox*>(at)
            || qobject_cast<const QAbstractItemView*>(at)
            || qobject_cast<const platform::FlexGrid*>(at))
            return false;
    return true;
}

// A control as a line of what a window shows: its name (its kind when it has none), then what it
// shows.
inline QString Named(const QWidget* part)
{
    const QString name = part->objectName();
    return (name.isEmpty() ? QString::fromLatin1(part->metaObject()->className()) : name)
        + QLatin1Char('=');
}

// What a window shows: its caption, its cells, its picture, the texts of its grids, its fields,
// choices and labels.
inline QStringList ShownBy(const QWidget* window)
{
    QStringList shown { window->objectName() + QStringLiteral(": ") + window->windowTitle() };
    const auto* sheet = dynamic_cast<const tables::CellSheet*>(window);
    if (sheet)
        shown += sheet->CellTexts();
    if (const auto* picture = qobject_cast<const charts::PictureWindow*>(window))
        shown << PictureDigest(*picture);
    for (const platform::FlexGrid* grid : window->findChildren<platform::FlexGrid*>())
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                shown << grid->TextMatrix(r, c);
    // A table's fields are its cells, read above: an editor stands over one while it has the focus.
    for (const QLineEdit* field : window->findChildren<QLineEdit*>())
        if (!sheet && OwnPart(field))
            shown << Named(field) + field->text();
    for (const QComboBox* list : window->findChildren<QComboBox*>())
        if (OwnPart(list))
            shown << Named(list) + list->currentText();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (OwnPart(button) && button->isCheckable())
            shown << Named(button) + button->text()
                    + (button->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"))
                    + (button->isEnabled() ? QString() : QStringLiteral(" (off)"));
    // A label the window keeps hidden (the new-chart dialog's Julian day) is none the user reads.
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (OwnPart(label) && !label->text().isEmpty() && label->isVisibleTo(window))
            shown << Named(label) + label->text();
    return shown;
}

// The windows on the screen but the main one.
inline QList<QPointer<QWidget>> WindowsOnScreen()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : platform::Forms::Loaded())
        if (w != &shell::MainWindow() && w->isVisible())
            windows << QPointer<QWidget>(w);
    return windows;
}

// What a command left on the screen.
struct CommandShown {
    QString panel; // status panel 1
    // What each window it opened or brought forward shows, a window a line (its caption, then
    // what it shows, a part a line within), in the order of their captions.
    QStringList windows;
    QStringList boxes; // the message boxes it raised
    QStringList files; // digests of the files it wrote: a picture saved, a page printed
    bool operator==(const CommandShown&) const = default;
};

// Chooses the command of the window as the user does, with a file to save answered by a file of
// the folder, a file to open by the first of those given whose kind the dialog offers (none: the
// dialog cancelled) and printing going to a PDF file there; calls meanwhile with the window it
// opened (the newest, null when none) before reading what it left; then cancels the dialogs it
// opened. The window itself is not read.
inline CommandShown ChooseAndRead(const QWidget* window, const MenuCommand& command,
    const QString& folder, const std::function<void(QWidget* opened)>& meanwhile = {},
    const QStringList& toOpen = {})
{
    const QString picture = folder + QStringLiteral("/chosen.jpg");
    const QString printed = folder + QStringLiteral("/printed.pdf");
    QFile::remove(picture);
    QFile::remove(printed);
    platform::Printer::SetOutputPdfForTests(printed);
    platform::ClearMsgBoxLog();
    // The user chooses it in the window it lies in (a child window's menus lie in the main
    // window's bar): another window that is the active one is left for it.
    if (QWidget* in = command.Window();
        in && QApplication::activeWindow() && QApplication::activeWindow() != in) {
        in->activateWindow();
        Settle();
    }
    const QList<QPointer<QWidget>> before = WindowsOnScreen();
    QWidget* activeBefore = QApplication::activeWindow();
    const QMdiSubWindow* childBefore = platform::Forms::MdiArea()->currentSubWindow();
    {
        // One file a command: a command that asks again after a file it cannot read (the star
        // list's) is answered "Отмена" then; a file to open is given only where its kind is
        // offered.
        bool answered = false;
        const platform::ScopedDialogResponder files(
            [&](const platform::DialogRequest& request) -> platform::DialogAnswer {
                if (std::exchange(answered, true))
                    return {};
                if (request.kind != platform::DialogRequest::Kind::Open)
                    return { true, picture, 0 };
                for (const QString& file : toOpen)
                    if (request.filter.contains(
                            QStringLiteral("*.") + QFileInfo(file).suffix(), Qt::CaseInsensitive))
                        return { true, file, 0 };
                return {};
            });
        command.Run();
        Settle();
    }
    // Opened, or brought forward: a window kept for another chart comes forward with it. (A chart
    // window of the area that comes forward is one the focus went back to.)
    QList<QPointer<QWidget>> opened;
    for (const QPointer<QWidget>& w : WindowsOnScreen()) {
        const bool wasOnScreen = std::any_of(
            before.begin(), before.end(), [&w](const QPointer<QWidget>& b) { return b == w; });
        const QWidget* frame = platform::Forms::WindowOf(w);
        const bool cameForward = (frame == QApplication::activeWindow() && frame != activeBefore)
            || (frame == platform::Forms::MdiArea()->currentSubWindow() && frame != childBefore
                && !dynamic_cast<const charts::NatalHub*>(w.data()));
        if (w != window && (!wasOnScreen || cameForward))
            opened << w;
    }
    CommandShown shown;
    shown.panel = shell::MainWindow().Panel(1);
    if (meanwhile)
        meanwhile(opened.isEmpty() ? nullptr : opened.last().data());
    for (const QPointer<QWidget>& kept : opened)
        if (const QWidget* w = kept.data())
            shown.windows << ShownBy(w).join(QLatin1Char('\n'));
    shown.windows.sort();
    for (const platform::MsgBoxRequest& box : platform::MsgBoxLog())
        shown.boxes << box.prompt;
    platform::ClearMsgBoxLog();
    shown.files << FileDigest(picture) << QString::number(PdfPageCount(printed));
    platform::Printer::SetOutputPdfForTests({});
    for (const QPointer<QWidget>& kept : opened) {
        QWidget* w = kept.data();
        if (!w || !w->isVisible() || qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(w)))
            continue;
        const auto buttons = w->findChildren<QPushButton*>();
        const auto cancel = std::find_if(buttons.begin(), buttons.end(), [](const QPushButton* b) {
            return b->objectName() == QLatin1String("btnCancel")
                || b->text().remove(QLatin1Char('&')) == QStringLiteral("Отмена");
        });
        if (cancel != buttons.end())
            (*cancel)->click();
        else
            w->close();
    }
    Settle();
    return shown;
}
