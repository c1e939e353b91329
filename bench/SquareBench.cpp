// One full drawing of a square chart window (information block, grid, eight glyphs) for the
// Moscow chart of 5 July 2024 14:03, on the window's own surface of 622 x 517 pixels; the same for
// the linear strip (sixteen bodies, twelve cusps) and for an arc-moved square (both sets and the
// list, arc 44.5); and opening one lunar-mansion table (seventeen labels) for that chart.

#include "charts/square/Naksatras.h"
#include "charts/square/SquareChart.h"
#include "core/ChartState.h"
#include "core/DerivedCharts.h"
#include "core/Houses.h"
#include "core/Stores.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"
#include "platform/Forms.h"
#include "platform/PictureBox.h"

#include <benchmark/benchmark.h>

namespace {

void ComputeChart()
{
    core::ResetChart();
    core::ResetDesignStores();
    core::ChartState& s = core::Chart();
    s.GeoLat = 55.75;
    s.GeoLon = 37.5;
    s.TimeZone = 3;
    core::SetMoment(2024, 7, 5, 14, 3);
    core::CalcHouses();
    core::CalcPlanets(s.T);
}

void SquareDrawHoro(benchmark::State& state, const charts::SquareWindow& window)
{
    ComputeChart();
    core::Chart().ProgArc = 44.5;
    core::MoveNatalByArc();
    charts::SquareChart chart(window);
    for (auto _ : state) {
        chart.DrawHoro();
        benchmark::DoNotOptimize(chart.Surface()->Image().constBits());
    }
}

void BM_NorthIndianDrawHoro(benchmark::State& state)
{
    SquareDrawHoro(state, charts::FrmRasi1());
}
void BM_SouthIndianDrawHoro(benchmark::State& state)
{
    SquareDrawHoro(state, charts::FrmRasiS1());
}
void BM_EuropeanSquareDrawHoro(benchmark::State& state)
{
    SquareDrawHoro(state, charts::FrmEuro1());
}
void BM_StripDrawHoro(benchmark::State& state)
{
    SquareDrawHoro(state, charts::FrmLin1());
}
void BM_ArcMovedNorthIndianDrawHoro(benchmark::State& state)
{
    SquareDrawHoro(state, charts::FrmRasi3());
}
void BM_NaksatrasOpen(benchmark::State& state)
{
    ComputeChart();
    for (auto _ : state) {
        charts::ShowNaksatras();
        state.PauseTiming();
        for (QWidget* w : platform::Forms::Loaded())
            if (qobject_cast<charts::Naksatras*>(w))
                platform::Forms::Unload(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NorthIndianDrawHoro)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SouthIndianDrawHoro)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EuropeanSquareDrawHoro)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StripDrawHoro)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArcMovedNorthIndianDrawHoro)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NaksatrasOpen)->Unit(benchmark::kMillisecond);

} // namespace
