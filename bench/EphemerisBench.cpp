// Monthly ephemerides: one 31-day longitude window (the table of 31 days at 0h UT, its 513 cells
// and the maximised window in the main window), and a year of twelve through the period
// dialog's OK, called and clicked. The windows are closed between iterations, outside the
// timing.

#include "bench/Bench.h"
#include "core/ChartState.h"
#include "core/Stores.h"
#include "platform/Forms.h"
#include "tables/points/Ephemer.h"
#include "tables/points/NewEph.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

void CloseEphemerisWindows()
{
    for (QWidget* w : platform::Forms::Loaded())
        if (qobject_cast<tables::Ephemer*>(w))
            delete platform::Forms::WindowOf(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_EphemerisWindow(benchmark::State& state)
{
    core::ResetChart();
    core::ResetDesignStores();
    tables::NewEph& period = tables::NewEph::Instance();
    period.lblCurrMonth->setText(QStringLiteral(" 1"));
    period.lblCurrYear->setText(QStringLiteral(" 1950"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tables::ShowEphemer());
        state.PauseTiming();
        CloseEphemerisWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EphemerisWindow)->Unit(benchmark::kMillisecond);

// The period dialog set for the longitudes of 1950, January to December, over the design chart.
tables::NewEph& YearOf1950()
{
    core::ResetChart();
    core::ResetDesignStores();
    tables::NewEph& period = tables::NewEph::Instance();
    period.txtYear->setText(QStringLiteral("1950"));
    period.lstMonth->setEditText(QStringLiteral("1"));
    period.txtEndYear->setText(QStringLiteral("1950"));
    period.lstEndMonth->setEditText(QStringLiteral("12"));
    period.optLambda->setChecked(true);
    period.optBeta->setChecked(false);
    return period;
}

void BM_EphemerisYear(benchmark::State& state)
{
    tables::NewEph& period = YearOf1950();
    for (auto _ : state) {
        benchmark::DoNotOptimize(period.btnOK_Click());
        state.PauseTiming();
        CloseEphemerisWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EphemerisYear)->Unit(benchmark::kMillisecond);

// The same year from a click on the dialog's OK to the windows on the screen, with what the
// event loop does after the click (layout, activation, painting); paints counts the paint events
// of the child windows' widgets, to show that only what stays in view is painted.
void BM_EphemerisYearClick(benchmark::State& state)
{
    bench::StartProgram();
    bench::CloseChildWindowsExcept({});
    tables::NewEph& period = YearOf1950();
    bench::ChildPaints paints;
    for (auto _ : state) {
        state.PauseTiming();
        tables::NewEph::ShowDialog();
        bench::Settle();
        state.ResumeTiming();
        bench::Click(period.btnOK);
        bench::Settle();
        state.PauseTiming();
        const bool opened = bench::ChildWindows().size() == 12;
        bench::CloseChildWindowsExcept({});
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("OK did not open the twelve windows");
            break;
        }
    }
    state.counters["paints"] = benchmark::Counter(
        static_cast<double>(paints.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EphemerisYearClick)->Unit(benchmark::kMillisecond);

} // namespace
