#pragma once

// The door every control's handler passes: the failure guard and the window's own chart.

#include <functional>

class QObject;
class QWidget;

namespace shell {

// Runs a control's handler under the guard of the menu commands: whatever it raises is reported
// on window as a failed command is (ReportPipelineFailure), and the program goes on. Every
// button, list and field handler is connected through Guarded, so that no failure of a handler
// reaches the event loop, where it would end the program.
// It is also the door to the window's own chart: while the handler runs, the chart the window
// shows is the current one (OwnChartScope), unless the handler works on no chart of the window
// (it starts another chart, closes the window, arranges the windows, shows help, opens a tool),
// which passes false.
void RunGuarded(QWidget* window, const std::function<void()>& handler, bool ownChart = true);
// The handler as a connect takes it, run under RunGuarded on every call, on the window's chart.
std::function<void()> Guarded(QWidget* window, std::function<void()> handler);
// For a handler of a window that shows a chart but works on none (the report form's "Закрыть" and
// help): the chart current stays as it is, and so do the settings the polar rule would judge.
inline constexpr bool kNoChart = false;
// The handler of a control (a button, an action) as a connect takes it. A control whose handler
// works on no chart (kNoChart) is marked so here, where it is connected: the door reads the mark
// on every call, and so does whoever asks (WorksOnNoChart). The Guarded above has no way to say
// kNoChart, so a control's handler cannot pass by the chart without its control carrying the
// mark.
std::function<void()> Guarded(
    QObject* control, QWidget* window, std::function<void()> handler, bool ownChart);

// The mark itself, for the menu builder and the bound buttons and actions, which make and connect
// their controls in one: the control works on no chart of its window.
void MarkOnNoChart(QObject* control);
// Whether the control (a menu item, a toolbar's action, a button) works on no chart of its window
// (closing, quitting, toolbars, arranging, help, the tools), so that it runs with no door to the
// window's chart.
bool WorksOnNoChart(const QObject* control);

// Runs the handler under RunGuarded once the event being delivered now is done with, never
// inside it; dropped when the window goes first. A click or double-click into a grid or a list
// whose handler may raise a modal box hands its work on through this: the box's event loop, run
// inside the mouse event, lets the field or the list under the mouse be destroyed while Qt is
// still delivering that event to it and to its event filters.
void RunAfterEvent(QWidget* window, std::function<void()> handler);

} // namespace shell
