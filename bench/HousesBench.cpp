#include "core/ChartState.h"
#include "core/Houses.h"
#include "core/Stores.h"
#include "core/TimeScales.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// CalcHouses for one house-system code at Moscow, 2001-03-01 08:00, zone 3.
void BM_CalcHouses(benchmark::State& state, const std::string& code)
{
    core::ResetChart();
    core::ResetDesignStores();
    core::ChartState& s = core::Chart();
    s.GeoLat = 55.75;
    s.GeoLon = 37.5;
    s.TimeZone = 3;
    core::SetMoment(2001, 3, 1, 8, 0);
    core::DesignStores().houseCode = code;
    for (auto _ : state) {
        core::CalcHouses();
        benchmark::DoNotOptimize(s.Asc);
    }
    core::ResetDesignStores();
}

BENCHMARK_CAPTURE(BM_CalcHouses, Placidus, std::string("1"));
BENCHMARK_CAPTURE(BM_CalcHouses, Jamaspa, std::string("3"));
BENCHMARK_CAPTURE(BM_CalcHouses, Lunar, std::string("10"));
BENCHMARK_CAPTURE(BM_CalcHouses, Medical, std::string("11"));
BENCHMARK_CAPTURE(BM_CalcHouses, Kutalev, std::string("16"));
BENCHMARK_CAPTURE(BM_CalcHouses, Podvodny, std::string("17"));

} // namespace
