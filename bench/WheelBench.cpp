// The natal wheel: one full redraw (information block, rings, sign ring, cusps, seventeen glyphs
// and both aspect-line groups, bodies with orbs and bodies to cusps with orbs) on a surface of
// the window's size at load. The way a user opens it is timed with the other openings.

#include "bench/Bench.h"

#include "charts/wheel/CirChart.h"
#include "core/ChartState.h"
#include "core/Stores.h"
#include "platform/PictureBox.h"

#include <QCheckBox>
#include <QRadioButton>
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {

void BM_NatalWheelDrawHoro(benchmark::State& state)
{
    bench::StartProgram();
    core::ResetDesignStores();
    // Charts of the table, each kept whole so an iteration only puts one back.
    std::vector<core::ChartState> charts;
    for (const bench::ChartInput& c : bench::ChartInputs().first(16)) {
        core::ResetChart();
        bench::ComputeChart(c);
        charts.push_back(core::Chart());
    }

    charts::CirChart wheel;
    wheel.Surface()->SetImageSize(717, 445);
    wheel.chkDrawPlan->setChecked(true);
    wheel.optOrbPlan->setChecked(true);
    wheel.chkDrawCusp->setChecked(true);
    wheel.optOrbCusp->setChecked(true);
    std::size_t k = 0;
    for (auto _ : state) {
        core::Chart() = charts[k++ % charts.size()];
        wheel.DrawHoro();
        benchmark::DoNotOptimize(wheel.Surface()->Image().constBits());
    }
}

BENCHMARK(BM_NatalWheelDrawHoro)->Unit(benchmark::kMillisecond);

} // namespace
