// One full drawing of a square chart window (information block, grid, eight glyphs) for the
// Moscow chart of 5 July 2024 14:03, on the window's own surface of 622 x 517 pixels.

#include "charts/square/SquareChart.h"
#include "core/ChartState.h"
#include "core/Houses.h"
#include "core/Stores.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"
#include "platform/PictureBox.h"

#include <benchmark/benchmark.h>

namespace {

void SquareDrawHoro(benchmark::State& state, const charts::SquareWindow& window)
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
BENCHMARK(BM_NorthIndianDrawHoro)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SouthIndianDrawHoro)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EuropeanSquareDrawHoro)->Unit(benchmark::kMicrosecond);

} // namespace
