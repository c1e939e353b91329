// One full redraw of each bi-wheel: information block, rings, sign ring, cusps, both glyph rings
// and the lines, for the Moscow chart of 5 July 2024 14:03 with a transit of 10 January 2025
// 09:30, progressed by 24.5 degrees or directed to 5 July 2054 14:03, on a surface of the
// window's size at load. The aspect-line groups are all drawn in orb mode, or left as a new
// window has them (the directed wheel: the outer bodies' exact lines to the cusps only).

#include "charts/wheel/CirChar2.h"
#include "charts/wheel/CirChar3.h"
#include "charts/wheel/CirChar4.h"
#include "core/ChartState.h"
#include "core/DerivedCharts.h"
#include "core/Pipeline.h"
#include "core/Stores.h"
#include "platform/PictureBox.h"

#include <QCheckBox>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void ComputeNatal()
{
    core::ResetChart();
    core::ResetDesignStores();
    core::ComputeNatal({ "2024", "7", "5", "14", "3", "55", "45", "37", "30", "3" });
}

template <class Wheel> void TimeRedraw(benchmark::State& state, bool allGroupsInOrbMode)
{
    Wheel wheel;
    wheel.Surface()->SetImageSize(717, 445);
    if (allGroupsInOrbMode) {
        for (const charts::AspectGroup& g : wheel.aspectGroups) {
            g.chkDraw->setChecked(true);
            g.optOrb->setChecked(true);
        }
    }
    for (auto _ : state) {
        wheel.DrawHoro();
        benchmark::DoNotOptimize(wheel.Surface()->Image().constBits());
    }
}

void BM_BiWheelDrawHoroAllGroups(benchmark::State& state)
{
    ComputeNatal();
    core::ComputeSecondMoment({ "2025", "1", "10", "9", "30", "55", "45", "37", "30", "3" });
    TimeRedraw<charts::CirChar2>(state, true);
}
BENCHMARK(BM_BiWheelDrawHoroAllGroups)->Unit(benchmark::kMillisecond);

void BM_ArcWheelDrawHoroFourOrbGroups(benchmark::State& state)
{
    ComputeNatal();
    core::Chart().ProgArc = 24.5;
    core::MoveNatalByArc();
    TimeRedraw<charts::CirChar3>(state, true);
}
BENCHMARK(BM_ArcWheelDrawHoroFourOrbGroups)->Unit(benchmark::kMillisecond);

void BM_DirectedWheelDrawHoro(benchmark::State& state)
{
    ComputeNatal();
    core::ComputeDirection(
        { "2054", "7", "5", "14", "3" }, core::Chart().TimeZone, core::Chart().JD);
    TimeRedraw<charts::CirChar4>(state, state.range(0) != 0);
}
BENCHMARK(BM_DirectedWheelDrawHoro)
    ->ArgName("fourOrbGroups")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
