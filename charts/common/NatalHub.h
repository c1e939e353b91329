#pragma once

// What every natal chart window shares, whatever its picture (the wheel, the square and linear
// charts): the hidden copy of the twelve fields of the birth data, copied in from the new-chart
// dialog at load and written back at every activation, where the natal chart is recomputed so
// that whatever the window's menus open refers to its chart; the menu bar, written as a table of
// items that either run a registered command (enabled exactly while it is registered) or a
// handler of the window, some under the hourglass; the afetics rule on top of the commands; the
// check mark of the main toolbar item; the chart windows' exit with its question.
//
// A window derives from its picture base and from the hub, builds its table and calls
// BuildHubMenus in its constructor, LoadFields at load and ActivateChart at activation.

#include "platform/MenuTable.h"
#include "shell/NewHoro.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace charts {

// One row of a natal window's menu table: the menu row itself (name, caption, handler, shortcut,
// check mark, visibility) and, for an item that opens a window of another folder, the command id
// it is bound to. An item with a command and no handler runs the command, with the argument the
// hub hands it; a handler takes over the running (it adds its own argument). The hourglass is
// shown while the item runs.
struct HubItem {
    platform::MenuEntry row;
    const char* command = nullptr;
    bool hourglass = false;
};

// Which afetics items a mode enables: the submenu and its three tables. No value: the mode
// leaves the items as they are.
struct AfetikaItems {
    bool menu = false;
    bool normal = false;
    bool brahmagupta = false;
    bool medical = false;
    bool operator==(const AfetikaItems&) const = default;
};
std::optional<AfetikaItems> AfetikaEnableStates(int mode);

// Command ids the hub gives an argument of its own.
inline constexpr const char* kHelioTableCommand = "frmHelio"; // the table's caption
inline constexpr const char* kBlankCommand = "frmBlank"; // the chart picture's path (the window)

class NatalHub : public shell::ChartFieldControls {
public:
    explicit NatalHub(QWidget* window);
    virtual ~NatalHub();
    NatalHub(const NatalHub&) = delete;
    NatalHub& operator=(const NatalHub&) = delete;

    // The copy of the birth data as the hidden frame holds it: Fields() of its controls.
    // Load: the main window's icon, the twelve fields copied in from the new-chart dialog and
    // the caption set to the chart name.
    void LoadFields();
    // Activation: the twelve fields written back into the new-chart dialog (its polar rule runs
    // when the latitude changes) and the natal chart recomputed under the hourglass; a failure is
    // reported and the window stays usable.
    void ActivateChart();

    // Runs a command with the argument the hub gives it, under the hourglass when asked; a
    // failure of the opened window is reported. False when no window is registered for it.
    bool RunHubCommand(const QString& id, bool hourglass, const QString& argument = {});

    // The afetics rule: the submenu "mnuTabAfet" and the items of "Afet", "AfetBrh" and "MedAfet"
    // enabled by the chart's afetics mode, on top of their commands' registration.
    void ApplyAfetikaMode();
    // The main toolbar item: its check mark copied from the main window now, and kept in step
    // whichever window toggles the toolbar.
    void FollowMainToolbar(QAction* item);
    void CopyToolbarState();
    static void ToggleMainToolbar();

    // Shared handlers.
    static void NewChart(); // the new-chart dialog
    static void ShowOptions(bool firstPage); // the settings window, on its first page if asked
    void CloseChart(); // unloads the window
    void ExitProgram(); // three beeps, the quit question; No shows the window again
    static void HelpContents(); // help topic 10

    // "Гелиоцентрические координаты [" name "]".
    static QString HelioTableCaption(const QString& chartName);

    QAction* Item(const char* name) const;

    // The hidden frame with the copy of the birth data, in the controls of the twelve fields
    // (its summer box is neither filled nor read).
    QWidget* NewHorContr = nullptr;

    QMenuBar* menuBar = nullptr;
    QMenu* mnuTabAfet = nullptr; // null when the table has no afetics submenu
    // The items bound to commands, by command id.
    std::map<QString, QAction*> commandItems;

protected:
    // Builds the menu bar from the table, binds the command items, attaches the list of open
    // windows to "&Окна" and declares the bar as the window's menus.
    void BuildHubMenus(std::span<const HubItem> rows);
    // Rows of a plain menu table (the "&Окна" menu, a glyph-size submenu) as hub rows.
    static void Append(std::vector<HubItem>& rows, const std::vector<platform::MenuEntry>& more);
    static void Append(std::vector<HubItem>& rows, const std::vector<HubItem>& more);
    // The head of every natal window's "&Гороскоп" menu: new, open, save, save the picture, close.
    static std::vector<HubItem> ChartFileRows(
        std::function<void()> savePicture, std::function<void()> close);
    // The rows every natal window's "&Гороскоп" menu has from the horary chart to the direction,
    // each group opened by a separator, and the separator after them.
    static std::vector<HubItem> DerivedChartRows();
    // The "&Таблицы" menu of every natal window.
    static std::vector<HubItem> NatalTableRows();

private:
    void BuildFieldFrame();
    void SetFields(const shell::ChartFields& fields);

    QWidget* window_;
    QAction* toolbarItem_ = nullptr;
};

} // namespace charts
