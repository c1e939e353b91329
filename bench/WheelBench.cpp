// The natal wheel: one full redraw (information block, rings, sign ring, cusps, seventeen glyphs
// and both aspect-line groups, bodies with orbs and bodies to cusps with orbs) on a surface of
// the window's size at load; and the whole way a user takes, New -> OK in the new-chart dialog
// until the wheel window stands drawn in the main window.

#include "bench/Bench.h"

#include "charts/wheel/CirChart.h"
#include "core/ChartState.h"
#include "core/Stores.h"
#include "platform/Forms.h"
#include "platform/PictureBox.h"
#include "shell/NewHoro.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

void BM_NatalWheelDrawHoro(benchmark::State& state)
{
    bench::StartProgram();
    core::ResetDesignStores();
    // Charts of the table, each kept whole so an iteration only puts one back.
    std::vector<core::ChartState> charts;
    for (const bench::ChartInput& c : bench::ChartInputs().first(16)) {
        core::ResetChart();
        bench::ComputeChart(c);
        charts.push_back(core::Chart());
    }

    charts::CirChart wheel;
    wheel.Surface()->SetImageSize(717, 445);
    wheel.chkDrawPlan->setChecked(true);
    wheel.optOrbPlan->setChecked(true);
    wheel.chkDrawCusp->setChecked(true);
    wheel.optOrbCusp->setChecked(true);
    std::size_t k = 0;
    for (auto _ : state) {
        core::Chart() = charts[k++ % charts.size()];
        wheel.DrawHoro();
        benchmark::DoNotOptimize(wheel.Surface()->Image().constBits());
    }
}

// The twelve fields of the dialog for a chart of the table, as a user types them.
shell::ChartFields FieldsOf(const bench::ChartInput& c)
{
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    auto degrees = [](double v) { return QString::number(static_cast<int>(std::trunc(v))); };
    auto minutes = [](double v) {
        const double a = std::fabs(v);
        return QString::number(static_cast<int>(std::floor((a - std::trunc(a)) * 60)));
    };
    return { QStringLiteral("Тест"), QString::number(c.year), two(c.month), two(c.day), two(c.hour),
        two(c.minute), degrees(c.lat), minutes(c.lat), degrees(c.lon), minutes(c.lon),
        QString::number(c.zone), QStringLiteral("Место") };
}

void CloseWheels()
{
    for (QWidget* w : platform::Forms::Loaded())
        if (qobject_cast<charts::CirChart*>(w))
            delete platform::Forms::WindowOf(w);
    QCoreApplication::processEvents();
}

// New -> OK: the dialog's pipeline, the wheel window built, loaded, drawn and shown, and the
// events that put it on the screen handled. Closing it again is not timed.
void BM_NewChartOkWheel(benchmark::State& state)
{
    bench::StartProgram();
    core::ResetChart();
    shell::NewHoro& dialog = shell::NewHoro::Instance();
    const auto inputs = bench::ChartInputs().first(16);
    std::size_t k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dialog.SetFields(FieldsOf(inputs[k++ % inputs.size()]));
        dialog.show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!dialog.btnOK_Click()) {
            state.SkipWithError("the new-chart dialog refused the chart");
            break;
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        CloseWheels();
        state.ResumeTiming();
    }
    CloseWheels();
}

BENCHMARK(BM_NatalWheelDrawHoro)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewChartOkWheel)->Unit(benchmark::kMillisecond);

} // namespace
