#pragma once

// What the benchmarks share: a table of chart moments and places the iterations cycle through (no
// result of one iteration serves the next, in our code or in the library's caches), the chart
// computation the clean and the program-state benchmarks both time, and the program's own
// start-up for the benchmarks that need windows.
//
// The calculation benchmarks run first, in a process that has not started Qt (their families are
// listed in BenchMain.cpp); main starts the program before all the others.

#include <QList>
#include <QObject>
#include <benchmark/benchmark.h>

#include <span>

class QAbstractButton;
class QAction;
class QWidget;

namespace bench {

struct ChartInput {
    int year, month, day, hour, minute;
    double lat, lon; // degrees, north and east positive
    double zone; // hours east of Greenwich
};

// 256 moments from 1900 to 2099 at places between 60° S and 60° N, the same in every run.
std::span<const ChartInput> ChartInputs();

// Place and moment into the chart state, as the new-chart dialog writes them before the houses.
void SetPlaceAndMoment(const ChartInput& input);

// One natal chart as the new-chart dialog computes it: place and moment, houses (the settings'
// system), the natal set. Raises core::CalcError as the pipeline does.
void ComputeChart(const ChartInput& input);

// The timed loop of one chart per iteration over ChartInputs(); before, when given, runs first in
// each iteration (inside the timing: it is a few instructions).
void TimeCharts(benchmark::State& state, void (*before)() = nullptr);

// Leaves the upper halves of the wide vector registers dirty, as Qt's start-up and painting do:
// AVX instructions that write the 256-bit registers, and no clearing after them. Does nothing on
// processors without AVX (checked at run time).
void DirtyUpperVectorState();

// The program as its main starts it, once: a QApplication (offscreen unless a platform is set),
// every folder's windows and commands registered as the program composes them, the store windows
// on a private application folder, the main window shown. Later calls do nothing.
void StartProgram();

// The program with no child window, the chart state cleared, the settings as shipped and the
// Moscow chart (05.07.2024 14:03, zone 3, 55°45' N 37°30' E) in the new-chart dialog.
void StartWithMoscowRecord();

// What a user's click sets off, for the benchmarks that time a click to a window on the screen.
// Click presses and releases the left button over the middle of a button, through the
// application's event dispatch; Choose chooses a menu item. Settle then handles what the event
// loop has queued after the click (layout, showing, activation, painting) until nothing is left.
void Click(QAbstractButton* button);
void Choose(QAction* item);
void Settle();

// Counts the paint events of the widgets inside the main window's child windows while it lives:
// a click benchmark reports it to show that the window it opened was painted.
class ChildPaints : public QObject {
public:
    ChildPaints();
    ~ChildPaints() override;
    long Count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    long count_ = 0;
};

// Every child window of the main window that is not in the list, closed and deleted (not what a
// benchmark times).
void CloseChildWindowsExcept(const QList<QWidget*>& keep);
// The main window's child windows as they stand.
QList<QWidget*> ChildWindows();

} // namespace bench
