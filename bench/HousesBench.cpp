#include "bench/Bench.h"

#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/Houses.h"
#include "core/Stores.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// What the houses read of the chart state, per moment of the table, so that the loop puts a
// moment back with a few stores instead of computing it again.
struct Moment {
    double geoLat, geoLon, geoLonHours, timeZone, ut, jd, t, sidTime, eps, ramc;
};

Moment Keep(const core::ChartState& s)
{
    return { s.GeoLat, s.GeoLon, s.GeoLonHours, s.TimeZone, s.UT, s.JD, s.T, s.SidTime, s.Eps,
        s.RAMC };
}

void PutBack(const Moment& m, core::ChartState& s)
{
    s.GeoLat = m.geoLat;
    s.GeoLon = m.geoLon;
    s.GeoLonHours = m.geoLonHours;
    s.TimeZone = m.timeZone;
    s.UT = m.ut;
    s.JD = m.jd;
    s.T = m.t;
    s.SidTime = m.sidTime;
    s.Eps = m.eps;
    s.RAMC = m.ramc;
}

// CalcHouses for one house-system code over the moments and places of the chart table.
void BM_CalcHouses(benchmark::State& state, const std::string& code)
{
    core::ResetChart();
    core::ResetDesignStores();
    core::DesignStores().houseCode = code;
    core::ChartState& s = core::Chart();
    std::vector<Moment> moments;
    for (const bench::ChartInput& c : bench::ChartInputs()) {
        bench::SetPlaceAndMoment(c);
        try {
            core::CalcHouses();
        } catch (const core::CalcError&) {
            continue; // a Sun or Moon that does not rise there that day
        }
        moments.push_back(Keep(s));
    }
    std::size_t k = 0;
    for (auto _ : state) {
        PutBack(moments[k++ % moments.size()], s);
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
