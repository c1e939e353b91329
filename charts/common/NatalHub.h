#pragma once

// What every natal chart window shares, whatever its picture (the wheel, the square and linear
// charts): the hidden copy of the twelve fields of the birth data, copied in from the new-chart
// dialog at load and written back at every activation, where the natal chart is recomputed so
// that whatever the window's menus open refers to its chart; the menu bar, written as a table of
// items that either run a registered command (enabled exactly while it is registered) or a
// handler of the window, some under the hourglass, with the rows every natal window's menus
// share; the afetics rule on top of the commands. The verbs of every chart window (chart-file
// rows, close, Exit, the main toolbar item) are the picture window's.
//
// A window derives from its picture base and from the hub, builds its table and calls
// BuildHubMenus in its constructor, LoadFields at load and ActivateChart at activation.

#include "shell/CommandMenus.h"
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

class NatalHub : public shell::ChartFieldControls {
public:
    explicit NatalHub(QWidget* window);
    virtual ~NatalHub();
    NatalHub(const NatalHub&) = delete;
    NatalHub& operator=(const NatalHub&) = delete;

    // The copy of the birth data as the hidden frame holds it: Fields() of its controls.
    // Load: the main window's icon, the twelve fields copied in from the new-chart dialog, the
    // caption set to the chart name, and the chart the window shows made its own
    // (shell/OwnChart.h).
    void LoadFields();
    // Activation: the window's chart made current (shell::ActivateOwnChart): the twelve fields
    // written back into the new-chart dialog, the polar rule applied to their latitude, the natal
    // chart recomputed from them under the hourglass and the status bar headed by that natal
    // chart, whatever chart the window drew: a table opened now is headed by the chart whose
    // values it shows. A failure is reported, the window stays usable, and false is returned.
    bool ActivateChart();

    // Runs a command under the hourglass when asked; a failure of the opened window is reported.
    // False when no window is registered for it.
    bool RunHubCommand(const QString& id, bool hourglass, const QString& argument = {});

    // The afetics rule: the submenu "mnuTabAfet" and the items of "Afet", "AfetBrh" and "MedAfet"
    // enabled by the chart's afetics mode, on top of their commands' registration.
    void ApplyAfetikaMode();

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
    // Builds the menu bar from the table (shell::BuildCommandMenus) and keeps its bound items.
    // Every command of the menus works on this window's chart, as every handler of a window that
    // shows a chart does (shell/OwnChart.h).
    void BuildHubMenus(std::span<const shell::MenuRow> rows);
    // The "&Таблицы" menu of every natal window.
    static std::vector<shell::MenuRow> NatalTableRows();

private:
    void BuildFieldFrame();
    void SetFields(const shell::ChartFields& fields);

    QWidget* window_;
};

} // namespace charts
