// One natal chart (moment, Placidus cusps, the natal set of 17 bodies) against the Swiss
// Ephemeris computing the same kind of chart: the moment, swe_houses and the Sun .. Pluto with its
// analytic ephemeris. Both cycle through the same moments and places. The same chart is timed
// once more in the program's own state (Qt started, a wheel painted, and the upper vector state
// dirty before every chart, as Qt leaves it between two clicks), to compare in one run: it reads
// like the clean chart only while the core clears that state at its entry points.

#include "bench/Bench.h"

#include "charts/wheel/CirChart.h"
#include "core/ChartState.h"
#include "core/Stores.h"
#include "platform/PictureBox.h"

#include <benchmark/benchmark.h>

#include <swephexp.h>

#include <array>
#include <cstddef>
#include <memory>

namespace {

void BM_NatalChart(benchmark::State& state)
{
    core::ResetChart();
    core::ResetDesignStores();
    bench::TimeCharts(state);
}
BENCHMARK(BM_NatalChart);

// What the chart needs from the library: the Julian day of the moment, the twelve Placidus cusps
// with the angles, and the ten bodies the library has (apparent geocentric longitudes).
void BM_SwissEphChart(benchmark::State& state)
{
    constexpr std::array<int, 10> bodies = { SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS,
        SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO };
    const auto inputs = bench::ChartInputs();
    auto chart = [&](const bench::ChartInput& c) {
        const double jd
            = swe_julday(c.year, c.month, c.day, c.hour + c.minute / 60.0 - c.zone, SE_GREG_CAL);
        double cusps[13];
        double angles[10];
        swe_houses(jd, c.lat, c.lon, 'P', cusps, angles);
        benchmark::DoNotOptimize(cusps[1]);
        for (int body : bodies) {
            double x[6];
            char error[AS_MAXCH];
            if (swe_calc_ut(jd, body, SEFLG_MOSEPH, x, error) < 0)
                return false;
            benchmark::DoNotOptimize(x[0]);
        }
        return true;
    };
    // The library sets up its tables on the first call; that is no part of a chart.
    if (!chart(inputs[inputs.size() - 1])) {
        state.SkipWithError("swe_calc_ut failed");
        return;
    }
    std::size_t k = 0;
    for (auto _ : state) {
        if (!chart(inputs[k++ % inputs.size()])) {
            state.SkipWithError("swe_calc_ut failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SwissEphChart);

// The same charts after Qt has started and painted a natal wheel, as inside the program. Qt's
// own code leaves the wide registers' upper halves dirty at unforeseeable moments; dirtying them
// before each chart makes every chart meet what the worst-placed one meets in the program.
void BM_NatalChartInProgramState(benchmark::State& state)
{
    bench::StartProgram();
    core::ResetChart();
    core::ResetDesignStores();
    bench::ComputeChart(bench::ChartInputs()[0]);
    {
        charts::CirChart wheel;
        wheel.Surface()->SetImageSize(717, 445);
        wheel.DrawHoro();
        wheel.resize(760, 520);
        benchmark::DoNotOptimize(wheel.grab().cacheKey());
    }
    bench::TimeCharts(state, bench::DirtyUpperVectorState);
}

BENCHMARK(BM_NatalChartInProgramState);

} // namespace
