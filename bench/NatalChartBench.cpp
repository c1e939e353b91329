// One full natal chart (moment, house cusps, the natal set) against the Swiss Ephemeris's
// analytic ephemeris computing the Sun .. Pluto for the same moments. Both cycle through the
// same moments, so the library's cache of the last moment never answers a call.

#include "core/ChartState.h"
#include "core/Houses.h"
#include "core/Stores.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"

#include <benchmark/benchmark.h>

#include <swephexp.h>

#include <array>
#include <cstddef>

namespace {

struct Moment {
    int year, month, day, hour, minute;
};

constexpr double kZone = 3; // hours east; Moscow, 55°45′ N, 37°30′ E

// Moments spread over 1900..2049 at varied seasons and hours.
constexpr std::array<Moment, 64> MakeMoments()
{
    std::array<Moment, 64> m {};
    for (int k = 0; k < 64; ++k)
        m[k] = { 1900 + (k * 37) % 150, 1 + (k * 5) % 12, 1 + (k * 11) % 28, (k * 7) % 24,
            (k * 13) % 60 };
    return m;
}
constexpr std::array<Moment, 64> kMoments = MakeMoments();

void BM_NatalChart(benchmark::State& state)
{
    core::ResetChart();
    core::ResetDesignStores();
    core::ChartState& s = core::Chart();
    s.GeoLat = 55.75;
    s.GeoLon = 37.5;
    s.TimeZone = kZone;
    std::size_t k = 0;
    for (auto _ : state) {
        const Moment& m = kMoments[k++ % kMoments.size()];
        core::SetMoment(m.year, m.month, m.day, m.hour, m.minute);
        core::CalcHouses();
        core::CalcPlanets(s.T);
        benchmark::DoNotOptimize(s.Pluton);
        benchmark::DoNotOptimize(s.Asc);
    }
}
BENCHMARK(BM_NatalChart);

void BM_SwissEphPlanets(benchmark::State& state)
{
    constexpr std::array<int, 10> bodies = { SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS,
        SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO };
    std::array<double, kMoments.size()> jd {};
    for (std::size_t k = 0; k < kMoments.size(); ++k) {
        const Moment& m = kMoments[k];
        jd[k] = swe_julday(m.year, m.month, m.day, m.hour + m.minute / 60.0 - kZone, SE_GREG_CAL);
    }
    std::size_t k = 0;
    for (auto _ : state) {
        const double t = jd[k++ % jd.size()];
        for (int body : bodies) {
            double x[6];
            char error[AS_MAXCH];
            if (swe_calc_ut(t, body, SEFLG_MOSEPH, x, error) < 0) {
                state.SkipWithError(error);
                return;
            }
            benchmark::DoNotOptimize(x[0]);
        }
    }
}
BENCHMARK(BM_SwissEphPlanets);

} // namespace
