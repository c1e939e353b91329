#include "core/ChartState.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"

#include <benchmark/benchmark.h>

namespace {

// One natal set: the Sun, the Moon, the planets and the mean points.
void BM_CalcPlanets(benchmark::State& state)
{
    const double t = core::JulCent(2460462.0);
    for (auto _ : state) {
        core::CalcPlanets(t);
        benchmark::DoNotOptimize(core::Chart().Sun);
    }
}
BENCHMARK(BM_CalcPlanets);

// The solar-return search costs one Sun a minute of searched time. The argument is how many
// days the start lies from the return: 1 (a start near the expected moment), 182 (the longest
// search, the Sun half a turn away) and 365 (a calendar year away, a few hours off the return).
void BM_FindSolarReturn(benchmark::State& state)
{
    const double jdReturn = 2460462.3;
    const double target = core::CalcSun(core::JulCent(jdReturn));
    const double start = core::JulCent(jdReturn + static_cast<double>(state.range(0)));
    for (auto _ : state) {
        double t = start;
        core::FindSolarReturn(target, t);
        benchmark::DoNotOptimize(core::Chart().JD);
    }
}
BENCHMARK(BM_FindSolarReturn)->Arg(1)->Arg(182)->Arg(365)->Unit(benchmark::kMillisecond);

} // namespace
