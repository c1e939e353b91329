// One full redraw of the second-moment bi-wheel with all five aspect-line groups in orb mode:
// information block, rings, sign ring, both cusp rings, both glyph rings and the lines, for the
// Moscow chart of 5 July 2024 14:03 with a transit of 10 January 2025 09:30, on a surface of the
// window's size at load.

#include "charts/wheel/CirChar2.h"
#include "core/ChartState.h"
#include "core/Pipeline.h"
#include "core/Stores.h"
#include "platform/PictureBox.h"

#include <QCheckBox>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void BM_BiWheelDrawHoroAllGroups(benchmark::State& state)
{
    core::ResetChart();
    core::ResetDesignStores();
    core::ComputeNatal({ "2024", "7", "5", "14", "3", "55", "45", "37", "30", "3" });
    core::ComputeSecondMoment({ "2025", "1", "10", "9", "30", "55", "45", "37", "30", "3" });

    charts::CirChar2 wheel;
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
BENCHMARK(BM_BiWheelDrawHoroAllGroups)->Unit(benchmark::kMillisecond);

} // namespace
