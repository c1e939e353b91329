// One full redraw of the arc-moved bi-wheel with all four aspect-line groups in orb mode:
// information block, rings, sign ring, cusps, both glyph rings and the lines, for the Moscow
// chart of 5 July 2024 14:03 progressed by 24.5 degrees, on a surface of the window's size at
// load.

#include "charts/wheel/CirChar3.h"
#include "core/ChartState.h"
#include "core/Pipeline.h"
#include "core/Stores.h"
#include "platform/PictureBox.h"

#include <QCheckBox>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void BM_ArcWheelDrawHoroFourOrbGroups(benchmark::State& state)
{
    core::ResetChart();
    core::ResetDesignStores();
    core::ComputeNatal({ "2024", "7", "5", "14", "3", "55", "45", "37", "30", "3" });
    core::Chart().ProgArc = 24.5;
    charts::MoveNatalByArc();

    charts::CirChar3 wheel;
    wheel.Surface()->SetImageSize(717, 445);
    for (const charts::AspectGroup& g : wheel.aspectGroups) {
        g.chkDraw->setChecked(true);
        g.optOrb->setChecked(true);
    }
    for (auto _ : state) {
        wheel.DrawHoro();
        benchmark::DoNotOptimize(wheel.Surface()->Image().constBits());
    }
}
BENCHMARK(BM_ArcWheelDrawHoroFourOrbGroups)->Unit(benchmark::kMillisecond);

} // namespace
