// Moving a window by a pixel and resizing it by a pixel, as a drag of its frame does, until the
// event loop has handled all that follows (the window's move and resize events, layout and
// painting): the synastry and horary dialogs, windows of their own, and the natal wheel of the
// Moscow chart of 5 July 2024 14:03, a child of the main window. Each iteration moves and resizes
// once, alternating between the window's own place and size and one pixel more.

#include "bench/Bench.h"

#include "core/ChartState.h"
#include "core/Stores.h"
#include "platform/Forms.h"
#include "shell/CommandIds.h"
#include "shell/Commands.h"
#include "shell/NewHoro.h"

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// The window (its MDI frame for a child) of the newest loaded form of that name.
QWidget* WindowNamed(const char* form)
{
    const QList<QWidget*> loaded = platform::Forms::Loaded();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if ((*it)->objectName() == QLatin1String(form))
            return platform::Forms::WindowOf(*it);
    return nullptr;
}

// One move and one resize, handled to the end; a function of its own, so that an instruction
// count can be taken of the iterations alone (callgrind --toggle-collect='*MoveAndResize*').
[[gnu::noinline]] void MoveAndResize(QWidget* window, QPoint place, QSize size)
{
    window->move(place);
    window->resize(size);
    bench::Settle();
}

void TimeMovesAndResizes(benchmark::State& state, QWidget* window)
{
    if (!window || !window->isVisible()) {
        state.SkipWithError("the window did not open");
        return;
    }
    bench::Settle();
    const QPoint place = window->pos();
    const QSize size = window->size();
    int step = 0;
    for (auto _ : state) {
        const int d = ++step & 1;
        MoveAndResize(window, place + QPoint(d, d), size + QSize(d, d));
    }
}

void TimeDialog(benchmark::State& state, const char* form)
{
    bench::StartWithMoscowRecord();
    shell::RunCommand(QString::fromLatin1(form));
    bench::Settle();
    QWidget* window = WindowNamed(form);
    TimeMovesAndResizes(state, window);
    if (window)
        window->hide();
    bench::Settle();
}

void BM_MoveResizeSynastry(benchmark::State& state)
{
    TimeDialog(state, shell::cmd::kSynastry);
}
BENCHMARK(BM_MoveResizeSynastry)->Unit(benchmark::kMicrosecond);

void BM_MoveResizeChorar(benchmark::State& state)
{
    TimeDialog(state, shell::cmd::kChorar);
}
BENCHMARK(BM_MoveResizeChorar)->Unit(benchmark::kMicrosecond);

void BM_MoveResizeNatalWheel(benchmark::State& state)
{
    bench::StartWithMoscowRecord();
    if (!shell::NewHoro::Instance().btnOK_Click()) {
        state.SkipWithError("the chart was not built");
        return;
    }
    bench::Settle();
    TimeMovesAndResizes(state, WindowNamed("CirChart"));
    bench::CloseChildWindowsExcept({});
}
BENCHMARK(BM_MoveResizeNatalWheel)->Unit(benchmark::kMicrosecond);

} // namespace
