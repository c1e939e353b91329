#include "bench/Bench.h"

#include "core/ChartState.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {

// One natal set: the Sun, the Moon, the planets and the mean points.
void BM_CalcPlanets(benchmark::State& state)
{
    core::ResetChart();
    std::vector<double> moments;
    for (const bench::ChartInput& c : bench::ChartInputs()) {
        bench::SetPlaceAndMoment(c);
        moments.push_back(core::Chart().T);
    }
    std::size_t k = 0;
    for (auto _ : state) {
        core::CalcPlanets(moments[k++ % moments.size()]);
        benchmark::DoNotOptimize(core::Chart().Sun);
    }
}
BENCHMARK(BM_CalcPlanets);

// The solar-return search from a start the argument's days after the return: 1 (a start near
// the expected moment), 182 (the Sun half a turn away, the longest search) and 365 (a calendar
// year on, a few hours short of the return). The returns are the moments of the chart table.
void BM_FindSolarReturn(benchmark::State& state)
{
    core::ResetChart();
    struct Search {
        double target, start;
    };
    std::vector<Search> searches;
    for (const bench::ChartInput& c : bench::ChartInputs()) {
        bench::SetPlaceAndMoment(c);
        const double jdReturn = core::Chart().JD;
        searches.push_back({ core::CalcSun(core::Chart().T),
            core::JulCent(jdReturn + static_cast<double>(state.range(0))) });
    }
    std::size_t k = 0;
    for (auto _ : state) {
        const Search& s = searches[k++ % searches.size()];
        double t = s.start;
        core::FindSolarReturn(s.target, t);
        benchmark::DoNotOptimize(core::Chart().JD);
    }
}
BENCHMARK(BM_FindSolarReturn)->Arg(1)->Arg(182)->Arg(365)->Unit(benchmark::kMicrosecond);

} // namespace
