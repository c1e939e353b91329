// The dignity computations for the Moscow chart of 5 July 2024 14:03: one status run in both
// modes, one standard and one medical afetics run, and the house almutens by the three methods
// with the thirds of every house; then opening the status, standard afetics and degree-symbol
// windows (built, loaded, shown and their events handled; closing them is not timed).

#include "bench/Bench.h"
#include "core/ChartState.h"
#include "core/Pipeline.h"
#include "core/Stores.h"
#include "platform/Forms.h"
#include "tables/dignity/AfeticsWindow.h"
#include "tables/dignity/MagStar.h"
#include "tables/dignity/Status.h"

#include "tables/dignity/AfeticsEngine.h"
#include "tables/dignity/AlmutenEngine.h"
#include "tables/dignity/StatusEngine.h"
#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void ComputeChart()
{
    core::ResetChart();
    core::ResetDesignStores();
    core::ComputeNatal({ "2024", "7", "5", "14", "3", "55", "45", "37", "30", "3" });
}

void BM_StatusBothModes(benchmark::State& state)
{
    ComputeChart();
    tables::StatusEngine engine;
    for (auto _ : state) {
        engine.Run(tables::StatusMode::Cosmogram);
        benchmark::DoNotOptimize(engine.Record().planets[0][12]);
        engine.Run(tables::StatusMode::Horoscope);
        benchmark::DoNotOptimize(engine.Record().planets[0][12]);
    }
}
BENCHMARK(BM_StatusBothModes)->Unit(benchmark::kMicrosecond);

void BM_AfeticsStandard(benchmark::State& state)
{
    ComputeChart();
    tables::AfeticsEngine engine(tables::kStandardAfetics);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.Run().sum2[0]);
}
BENCHMARK(BM_AfeticsStandard)->Unit(benchmark::kMicrosecond);

void BM_AfeticsMedical(benchmark::State& state)
{
    ComputeChart();
    tables::AfeticsEngine engine(tables::kMedicalAfetics);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.Run().pars[0]);
}
BENCHMARK(BM_AfeticsMedical)->Unit(benchmark::kMicrosecond);

void BM_AlmutensThreeMethods(benchmark::State& state)
{
    ComputeChart();
    core::ChartState& s = core::Chart();
    for (auto _ : state) {
        for (auto method : { tables::AlmutenMethod::Modern, tables::AlmutenMethod::Medieval,
                 tables::AlmutenMethod::Globa })
            benchmark::DoNotOptimize(tables::HouseAlmutens(method));
        for (int k = 1; k <= 12; ++k) {
            const QString first = tables::FirstThird(s.Cusp(k));
            const QString second = tables::SecondThird(s.Cusp(k), s.Cusp(k % 12 + 1), first);
            benchmark::DoNotOptimize(tables::ThirdThird(s.Cusp(k), second));
        }
    }
}
BENCHMARK(BM_AlmutensThreeMethods)->Unit(benchmark::kMicrosecond);

template <class Open> void TimeOpening(benchmark::State& state, Open open)
{
    bench::StartProgram();
    ComputeChart();
    for (auto _ : state) {
        QWidget* w = open();
        platform::Forms::Show(w);
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete platform::Forms::WindowOf(w);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_OpenStatus(benchmark::State& state)
{
    TimeOpening(state, [] {
        auto* w = platform::Forms::Load<tables::Status>();
        w->Load();
        return w;
    });
}
BENCHMARK(BM_OpenStatus)->Unit(benchmark::kMillisecond);

void BM_OpenAfet(benchmark::State& state)
{
    TimeOpening(state, [] {
        auto* w = platform::Forms::Load<tables::AfeticsWindow>(tables::kAfetLayout);
        w->Load();
        return w;
    });
}
BENCHMARK(BM_OpenAfet)->Unit(benchmark::kMillisecond);

void BM_OpenMagStar(benchmark::State& state)
{
    TimeOpening(state, [] { return &tables::MagStar::Instance(); });
}
BENCHMARK(BM_OpenMagStar)->Unit(benchmark::kMillisecond);

} // namespace
