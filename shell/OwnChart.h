#pragma once

// Every window that shows a chart owns it, and everything it does works on that chart.
//
// The program keeps one record (the new-chart dialog's twelve fields) and one chart state, which
// every dialog, hand-off, search and window activation rewrites. A window that shows a chart
// (chart windows, tables, maps, the report form, the comparison) therefore keeps its own copy:
// the record's fields with their carries, the chart state, the chart mode and the two status
// panels as they stood when it was opened for them. A derived-chart dialog keeps the chart of the
// window it was last asked from.
//
// The copy is made current at the one door every control's handler passes (RunGuarded, and so
// every menu row, bound button and tool strip): while the handler runs, the record, the chart
// state and the panels are the window's own. What the user is typing into the open new-chart
// dialog is put back when the handler ends; nothing else writes over it. A window declares that
// it shows a chart in its registration record (FormRecord::shows); opening it through its
// command gives it the chart of the window that asked for it.

#include "core/ChartState.h"
#include "shell/MomentFrames.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace shell {

// How a window's chart is made current again.
enum class ChartUse {
    // As a natal window's activation does it: the record written, the polar rule judging its
    // latitude, the natal chart recomputed with the settings of the moment, the status panels
    // headed by it.
    Natal,
    // The chart state, chart mode and panels put back as the window took them, the record
    // written: a second chart, a moved chart, a table's or map's chart.
    AsShown,
};

// How a window's handlers make its chart current.
enum class MadeCurrent {
    // A window that shows it: whatever the user does there works on it, as ChartUse says.
    ByEveryHandler,
    // A derived-chart dialog: every handler (its search, its town button, typing, Cancel) works on
    // the chart as the dialog took it, judging no latitude and computing nothing; its OK builds
    // from it made current as ChartUse says (Door::Build, through ChangeChart).
    AsTaken,
};

// A chart as a window shows it.
struct ShownChart {
    ChartFields fields;
    Carries carries;
    core::ChartState state;
    QString chartMode, title, place;
    ChartUse use = ChartUse::AsShown;
    MadeCurrent made = MadeCurrent::ByEveryHandler;
    // The settings a natal chart state was computed with: changed since, the state no longer
    // holds the chart (a house system picked for it is what its tables show next).
    QString computedWith = {};
};

// The record, chart state, chart mode and panels as they stand now.
ShownChart LiveChart(ChartUse use);
// Whether two charts are the same chart: record and carries alike, and for a chart shown as taken
// the chart mode, panels and chart state too (the lookups' result slots, which every drawing
// rewrites, do not count).
bool SameChart(const ShownChart& a, const ShownChart& b);

// Gives the window this chart as its own (replacing one it had).
void OwnChart(QWidget* window, const ShownChart& chart);
// The chart the window (or the nearest window it lies in) owns; null when none does.
const ShownChart* OwnedChart(const QWidget* window);

// Makes the chart current as ChartUse says, now. Raises when the natal chart cannot be computed
// (the record is left holding the fields). Returns the fields the user was typing into the open
// new-chart dialog when they had to be written over, to be put back with PutBackTyped.
struct TypedFields {
    ChartFields fields;
    Carries carries;
};
std::optional<TypedFields> MakeChartCurrent(ShownChart& chart);
// Puts back what the user was typing, unless something wrote the record on purpose meanwhile
// (it no longer holds the fields written).
void PutBackTyped(const ChartFields& written, const std::optional<TypedFields>& typed);

// The main window's chart mode and its two status panels: the chart's title and its place and
// moment.
struct ChartPanels {
    QString chartMode, title, place;
};

// What a window's own chart reaches of the windows that keep the chart: the record (the
// new-chart dialog's fields), the main window's chart mode and panels, the polar rule and the
// settings. They pass every handler through the door, so the door reaches them through this port,
// which the composition installs (ChartRecordOfTheShell); while none is installed, no window's
// chart is made current.
struct ChartRecordPort {
    // Whether the window is the main window, whose menus and toolbar work on a chart window's
    // chart.
    std::function<bool(const QWidget*)> isMainWindow;
    // The record, made when it is not yet; whether it is made; its fields written.
    std::function<TypedFields()> record;
    std::function<bool()> recordLoaded;
    std::function<void(const ChartFields&, const Carries&)> writeRecord;
    // Whether the new-chart dialog is on the screen, its fields the user's typing.
    std::function<bool()> typing;
    std::function<ChartPanels()> panels;
    std::function<void(const ChartPanels&)> showPanels;
    // The record's natal chart built as a natal window's activation builds it: the panels headed
    // by it, its latitude judged by the polar rule, the chart computed with the settings of the
    // moment. Raises when it cannot be computed.
    std::function<void()> buildNatal;
    // The latitude degrees the polar rule judged last (without blanks).
    std::function<std::optional<QString>()> judgedLatitude;
    // The settings a natal chart is computed with (houses, ayanamsa, chart picture code) as one
    // text; empty while the settings are not read.
    std::function<QString()> computingSettings;
};
void InstallChartRecordPort(ChartRecordPort port);

// While it lives, the chart of the window's owner (if any) is the current one; for the main
// window's menus and toolbar, the chart of the MDI area's current child, or of the chart window in
// front last while a window that holds no chart is in front. At the door of every
// handler (EveryHandler) it is made current as the owner's MadeCurrent says; a handler run from
// inside another's (a control changed by the running command) changes nothing. A dialog's OK
// (Build, through ChangeChart) makes its chart current as ChartUse says in any case. Raises as
// MakeChartCurrent does.
class [[nodiscard]] OwnChartScope {
public:
    enum class Door { EveryHandler, Build };
    explicit OwnChartScope(const QWidget* window, Door door = Door::EveryHandler);
    ~OwnChartScope();
    OwnChartScope(const OwnChartScope&) = delete;
    OwnChartScope& operator=(const OwnChartScope&) = delete;

private:
    bool owned_ = false;
    ChartFields fields_; // the fields written, for the put-back: the window may go meanwhile
    std::optional<TypedFields> typed_;
};

// A natal window's activation. The user's (a click on the window, its entry in the window list)
// makes its chart current at once as the door does, the polar rule judging its latitude. The
// program's own (minimise-all, arranging, a window closed, unloaded or opened) shows the chart as
// the window last took it, judging no latitude and changing no setting; inside a running handler
// it waits until the handler is done. What the user types into the open new-chart dialog stays.
// Raises when the natal chart cannot be computed.
void ActivateOwnChart(QWidget* window);

// The natal chart the running handler works on, its latitude judged by the polar rule unless it
// was judged last, and computed again: the settings page opened for a window the program brought
// forward shows the polar state of that window's chart, so that a house system picked there is
// one its next build keeps. Returns whether a window's chart is at the door: false for a handler
// that works on no chart of a window (the new-chart dialog's own, the main window's while no chart
// window is open).
bool JudgeOwnChart();

// Runs `make` with `chart` current and gives the window it returns that chart: a window made
// again for the chart it was last asked for (a dialog brought back by the town base's "<<<"
// after its Cancel).
QWidget* MadeForChart(ShownChart chart, const std::function<QWidget*()>& make);

} // namespace shell
