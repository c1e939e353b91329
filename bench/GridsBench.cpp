// The aspect grids for the Moscow chart of 5 July 2024 14:03 (second moment 1 January 2025
// 12:00 at the same place): loading the natal grid (its 289 cells, positions and orb-mode
// glyphs), and the orb-glyph command of the second-chart grid on its 289 number cells.

#include "core/ChartState.h"
#include "core/Pipeline.h"
#include "core/Stores.h"
#include "shell/Main.h"
#include "tables/aspects/CosAsp.h"
#include "tables/aspects/TransAsp.h"

#include <benchmark/benchmark.h>

namespace {

void ComputeCharts()
{
    core::ResetChart();
    core::ResetDesignStores();
    core::ComputeNatal({ "2024", "7", "5", "14", "3", "55", "45", "37", "30", "3" });
    core::ComputeSecondMoment({ "2025", "1", "1", "12", "0", "55", "45", "37", "30", "3" });
    shell::MainWindow();
}

void BM_CosAspLoad(benchmark::State& state)
{
    ComputeCharts();
    for (auto _ : state) {
        tables::CosAsp grid(tables::GridWindow::Presence::Headless);
        benchmark::DoNotOptimize(grid.Text(QStringLiteral("txtAsp"), 17));
    }
}
BENCHMARK(BM_CosAspLoad)->Unit(benchmark::kMillisecond);

void BM_TransAspGlyphCommand(benchmark::State& state)
{
    ComputeCharts();
    tables::TransAsp grid;
    grid.Load();
    for (auto _ : state) {
        state.PauseTiming();
        grid.mnuTabNumbers_Click();
        state.ResumeTiming();
        grid.mnuTabZnaki_Click();
        benchmark::DoNotOptimize(grid.Text(QStringLiteral("txtAsp"), 0));
    }
}
BENCHMARK(BM_TransAspGlyphCommand)->Unit(benchmark::kMillisecond);

} // namespace
