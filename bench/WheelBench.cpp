// One full redraw of the natal wheel: information block, rings, sign ring, cusps, seventeen
// glyphs and both aspect-line groups (bodies with orbs, bodies to cusps with orbs), for the
// Moscow chart of 5 July 2024 14:03, on a surface of the window's size at load.

#include "charts/wheel/CirChart.h"
#include "core/ChartState.h"
#include "core/Houses.h"
#include "core/Stores.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"
#include "platform/PictureBox.h"

#include <QCheckBox>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void BM_NatalWheelDrawHoro(benchmark::State& state)
{
    core::ResetChart();
    core::ResetDesignStores();
    core::ChartState& s = core::Chart();
    s.GeoLat = 55.75;
    s.GeoLon = 37.5;
    s.TimeZone = 3;
    core::SetMoment(2024, 7, 5, 14, 3);
    core::CalcHouses();
    core::CalcPlanets(s.T);

    charts::CirChart wheel;
    wheel.Surface()->SetImageSize(717, 445);
    wheel.chkDrawPlan->setChecked(true);
    wheel.optOrbPlan->setChecked(true);
    wheel.chkDrawCusp->setChecked(true);
    wheel.optOrbCusp->setChecked(true);
    for (auto _ : state) {
        wheel.DrawHoro();
        benchmark::DoNotOptimize(wheel.Surface()->Image().constBits());
    }
}
BENCHMARK(BM_NatalWheelDrawHoro)->Unit(benchmark::kMillisecond);

} // namespace
