// A table window painted whole again, as uncovering, scrolling or resizing it paints it: the three
// aspect grids for the Moscow chart of 5 July 2024 14:03 (the second-chart grid against 10 January
// 2025 09:30) and a 31-day longitude ephemeris (January 1950, 513 cells). Each window is opened in
// the main window once, outside the timing; an iteration paints it whole. The counter "paints"
// (paint events inside child windows per iteration) shows that the window and its cells were
// painted.

#include "bench/Bench.h"

#include "core/ChartState.h"
#include "core/Pipeline.h"
#include "core/Stores.h"
#include "tables/aspects/CosAsp.h"
#include "tables/aspects/CusAsp.h"
#include "tables/aspects/TransAsp.h"
#include "tables/points/Ephemer.h"
#include "tables/points/NewEph.h"

#include <QImage>
#include <QLabel>
#include <benchmark/benchmark.h>

#include <functional>

namespace {

void ComputeCharts()
{
    core::ResetChart();
    core::ResetDesignStores();
    core::ComputeNatal({ "2024", "7", "5", "14", "3", "55", "45", "37", "30", "3" });
    core::ComputeSecondMoment({ "2025", "1", "10", "9", "30", "55", "45", "37", "30", "3" });
}

// Opens the window with open (untimed), then repaints its whole frame every iteration.
void TimeRepaint(benchmark::State& state, const std::function<void()>& open)
{
    bench::StartProgram();
    bench::CloseChildWindowsExcept({});
    ComputeCharts();
    open();
    bench::Settle();
    const QList<QWidget*> frames = bench::ChildWindows();
    if (frames.size() != 1) {
        state.SkipWithError("the window did not open");
        return;
    }
    // Painted into an image of its size, as a window is painted into the backing store when it is
    // uncovered: every widget of the window gets its paint event, whether or not the platform
    // shows the window.
    QWidget* frame = frames.front();
    QImage image(frame->size(), QImage::Format_ARGB32_Premultiplied);
    frame->render(&image); // once before, as the window stood painted once when it opened
    bench::ChildPaints paints;
    for (auto _ : state)
        frame->render(&image);
    state.counters["paints"] = benchmark::Counter(
        static_cast<double>(paints.Count()), benchmark::Counter::kAvgIterations);
    bench::CloseChildWindowsExcept({});
}

void BM_CosAspRepaint(benchmark::State& state)
{
    TimeRepaint(state, tables::ShowCosAsp);
}
BENCHMARK(BM_CosAspRepaint)->Unit(benchmark::kMillisecond);

void BM_CusAspRepaint(benchmark::State& state)
{
    TimeRepaint(state, tables::ShowCusAsp);
}
BENCHMARK(BM_CusAspRepaint)->Unit(benchmark::kMillisecond);

void BM_TransAspRepaint(benchmark::State& state)
{
    TimeRepaint(state, tables::ShowTransAsp);
}
BENCHMARK(BM_TransAspRepaint)->Unit(benchmark::kMillisecond);

void BM_EphemerRepaint(benchmark::State& state)
{
    TimeRepaint(state, [] {
        tables::NewEph& period = tables::NewEph::Instance();
        period.lblCurrMonth->setText(QStringLiteral(" 1"));
        period.lblCurrYear->setText(QStringLiteral(" 1950"));
        tables::ShowEphemer();
    });
}
BENCHMARK(BM_EphemerRepaint)->Unit(benchmark::kMillisecond);

} // namespace
