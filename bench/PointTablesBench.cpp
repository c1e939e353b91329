// The point tables for the Moscow chart of 5 July 2024 14:03: opening each table window (build,
// fill, frame, unload), one fill of the star list from the shipped star file (read once per
// fill), one equatorial sky map drawn on an open map window.

#include "core/Pipeline.h"
#include "core/Stores.h"
#include "platform/Forms.h"
#include "shell/Main.h"
#include "tables/points/Equator.h"
#include "tables/points/LivPoint.h"
#include "tables/points/MidPoints.h"
#include "tables/points/Parsy.h"
#include "tables/points/StarList.h"
#include "tables/points/TocTab.h"
#include "tables/points/frmCosmos.h"
#include "tables/points/frmHelio.h"

#include "bench/Bench.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QLabel>

namespace {

void ComputeMoscow()
{
    bench::StartProgram();
    core::ResetChart();
    core::ResetDesignStores();
    core::ComputeNatal({ "2024", "7", "5", "14", "3", "55", "45", "37", "30", "3" });
}

// A new window of the table, opened as its command opens it; the positions table is made alone.
template <class Table> Table* OpenTable()
{
    if constexpr (requires(Table & table) { table.Load(); })
        return platform::Forms::Open(new Table, &Table::Load);
    else
        return platform::Forms::Load<Table>();
}

template <class Table> void TimeOpening(benchmark::State& state)
{
    ComputeMoscow();
    for (auto _ : state) {
        auto* table = OpenTable<Table>();
        benchmark::DoNotOptimize(table->windowTitle());
        platform::Forms::Unload(table);
    }
}

void BM_ParsyOpen(benchmark::State& state)
{
    TimeOpening<tables::Parsy>(state);
}
BENCHMARK(BM_ParsyOpen)->Unit(benchmark::kMillisecond);

void BM_MidPointsOpen(benchmark::State& state)
{
    TimeOpening<tables::MidPoints>(state);
}
BENCHMARK(BM_MidPointsOpen)->Unit(benchmark::kMillisecond);

void BM_EquatorOpen(benchmark::State& state)
{
    TimeOpening<tables::Equator>(state);
}
BENCHMARK(BM_EquatorOpen)->Unit(benchmark::kMillisecond);

void BM_LivPointOpen(benchmark::State& state)
{
    TimeOpening<tables::LivPoint>(state);
}
BENCHMARK(BM_LivPointOpen)->Unit(benchmark::kMillisecond);

void BM_TocTabOpen(benchmark::State& state)
{
    TimeOpening<tables::TocTab>(state);
}
BENCHMARK(BM_TocTabOpen)->Unit(benchmark::kMillisecond);

void BM_FrmHelioOpen(benchmark::State& state)
{
    TimeOpening<tables::frmHelio>(state);
}
BENCHMARK(BM_FrmHelioOpen)->Unit(benchmark::kMillisecond);

// The star list reads "stars.str" from the current folder: the shipped one.
class ShippedStarsFolder {
public:
    ShippedStarsFolder()
        : previous_(QDir::currentPath())
    {
        QDir::setCurrent(QStringLiteral(VELMAR_SOURCE_DIR "/resources"));
    }
    ~ShippedStarsFolder() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

void BM_StarListOpen(benchmark::State& state)
{
    const ShippedStarsFolder folder;
    TimeOpening<tables::StarList>(state);
}
BENCHMARK(BM_StarListOpen)->Unit(benchmark::kMillisecond);

void BM_StarListFill(benchmark::State& state)
{
    const ShippedStarsFolder folder;
    ComputeMoscow();
    auto* list = OpenTable<tables::StarList>();
    for (auto _ : state) {
        state.PauseTiming();
        for (int n = 0; n < tables::StarList::kPoints; ++n)
            list->SetText(QStringLiteral("lblStar"), n, QString());
        state.ResumeTiming();
        list->GetStarList();
        benchmark::DoNotOptimize(list->Text(QStringLiteral("lblStar"), 0));
    }
    platform::Forms::Unload(list);
}
BENCHMARK(BM_StarListFill)->Unit(benchmark::kMillisecond);

void BM_DrawEquat(benchmark::State& state)
{
    ComputeMoscow();
    auto* map = platform::Forms::Open(new tables::frmCosmos, &tables::frmCosmos::Form_Load);
    for (auto _ : state) {
        map->DrawEquat();
        benchmark::DoNotOptimize(map->Surface()->Image());
    }
    platform::Forms::Unload(map);
}
BENCHMARK(BM_DrawEquat)->Unit(benchmark::kMillisecond);

} // namespace
