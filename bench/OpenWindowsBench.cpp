// Opening a window as a click does it, from the click until the window stands painted in the main
// window: New -> OK to the natal wheel, for charts of the table; the three aspect grids from
// their menu items (the natal and cusp grids on the natal wheel, the second-chart grid on the
// transit wheel), for the Moscow chart of 5 July 2024 14:03 with a transit of 10 January 2025
// 09:30; the three bi-wheels from the OK of their dialogs (transit to 10 January 2025 09:30,
// progression and direction to 5 July 2054 14:03) over the same natal chart. The window opened
// is closed again between iterations, untimed. The counter "paints" (paint events inside child
// windows per iteration) shows that each opening was painted.

#include "bench/Bench.h"

#include "core/ChartState.h"
#include "core/Stores.h"
#include "dialogs/MovedChartDialog.h"
#include "dialogs/Transit.h"
#include "platform/Forms.h"
#include "shell/Commands.h"
#include "shell/NewHoro.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <functional>

namespace {

struct Moment {
    const char *year, *month, *day, *hour, *minute;
};
constexpr Moment kTransit = { "2025", "01", "10", "09", "30" };
constexpr Moment kTarget = { "2054", "07", "05", "14", "03" };

// The moment fields of a second-moment or moved-chart dialog, as a user types them.
template <class Dialog> void SetMoment(Dialog& d, const Moment& m)
{
    d.lstYear->setText(QString::fromLatin1(m.year));
    d.lstMonth->setEditText(QString::fromLatin1(m.month));
    d.lstDay->setEditText(QString::fromLatin1(m.day));
    d.lstHour->setEditText(QString::fromLatin1(m.hour));
    d.lstMin->setEditText(QString::fromLatin1(m.minute));
}

// The twelve fields of the new-chart dialog for a chart of the table, as a user types them.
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

// The child window a click opened: the one child more than before; nullptr when there is none.
QWidget* Opened(const QList<QWidget*>& before)
{
    const QList<QWidget*> now = bench::ChildWindows();
    if (now.size() != before.size() + 1)
        return nullptr;
    for (QWidget* frame : now)
        if (!before.contains(frame))
            return frame;
    return nullptr;
}

// The timed loop: prepare (untimed) sets a dialog up or picks the menu item, click opens one
// window; the window is checked, then closed untimed.
void TimeOpening(benchmark::State& state, const std::function<void()>& prepare,
    const std::function<void()>& click)
{
    const QList<QWidget*> before = bench::ChildWindows();
    bench::ChildPaints paints;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        bench::Settle();
        state.ResumeTiming();
        click();
        bench::Settle();
        state.PauseTiming();
        const bool opened = Opened(before) != nullptr;
        bench::CloseChildWindowsExcept(before);
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("the click opened no window");
            break;
        }
    }
    state.counters["paints"] = benchmark::Counter(
        static_cast<double>(paints.Count()), benchmark::Counter::kAvgIterations);
}

// The item of a window's menus bound to a command.
QAction* MenuItem(QWidget* frame, const char* command)
{
    for (QAction* item : frame->findChildren<QAction*>())
        if (shell::BoundCommand(item) == QLatin1String(command))
            return item;
    return nullptr;
}

// Opens a window with the click, untimed: the host of the grids.
QWidget* OpenHost(const std::function<void()>& click)
{
    const QList<QWidget*> before = bench::ChildWindows();
    click();
    bench::Settle();
    return Opened(before);
}

void ClickNewChartOk()
{
    bench::Click(shell::NewHoro::Instance().btnOK);
}

void PrepareTransit()
{
    dialogs::Transit::ShowDialog();
    SetMoment(dialogs::Transit::Instance(), kTransit);
}

void ClickTransitOk()
{
    bench::Click(dialogs::Transit::Instance().btnOK);
}

// New -> OK through the handler alone: the pipeline, the wheel built, loaded, drawn and shown,
// and the events that follow handled; the part of a click that is the program's own.
void BM_NewChartOkWheel(benchmark::State& state)
{
    bench::StartWithMoscowRecord();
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
        bench::CloseChildWindowsExcept({});
        state.ResumeTiming();
    }
    bench::CloseChildWindowsExcept({});
}
BENCHMARK(BM_NewChartOkWheel)->Unit(benchmark::kMillisecond);

void BM_NewChartOkWheelClick(benchmark::State& state)
{
    bench::StartWithMoscowRecord();
    const auto inputs = bench::ChartInputs().first(16);
    std::size_t k = 0;
    TimeOpening(
        state,
        [&] {
            shell::NewHoro::Instance().SetFields(FieldsOf(inputs[k++ % inputs.size()]));
            shell::ShowNewHoro();
        },
        ClickNewChartOk);
}
BENCHMARK(BM_NewChartOkWheelClick)->Unit(benchmark::kMillisecond);

// The natal grid ("CosAsp") and the cusp grid ("CusAsp") from the natal wheel's menu, the
// second-chart grid ("TransAsp") from the transit wheel's.
void BM_OpenGridClick(benchmark::State& state, const char* command, bool onTransitWheel)
{
    bench::StartWithMoscowRecord();
    shell::ShowNewHoro();
    bench::Settle();
    QWidget* host = OpenHost(ClickNewChartOk);
    if (host && onTransitWheel) {
        PrepareTransit();
        bench::Settle();
        host = OpenHost(ClickTransitOk);
    }
    QAction* item = host ? MenuItem(host, command) : nullptr;
    if (!item || !item->isEnabled()) {
        state.SkipWithError("no enabled menu item for the grid");
        return;
    }
    TimeOpening(
        state, [host] { platform::Forms::Show(host); }, [item] { bench::Choose(item); });
    bench::CloseChildWindowsExcept({});
}
BENCHMARK_CAPTURE(BM_OpenGridClick, CosAsp, "CosAsp", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenGridClick, CusAsp, "CusAsp", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenGridClick, TransAsp, "TransAsp", true)->Unit(benchmark::kMillisecond);

// The transit wheel ("CirChar2"), the progressed wheel ("CirChar3") and the directed wheel
// ("CirChar4"), each from its dialog's OK over the natal Moscow chart.
void BM_OpenBiWheelClick(benchmark::State& state, int kind)
{
    bench::StartWithMoscowRecord();
    shell::NewHoro::Instance().RecalcNatal();
    if (kind == 2) {
        TimeOpening(state, PrepareTransit, ClickTransitOk);
        return;
    }
    auto dialog = [kind]() -> dialogs::MovedChartDialog& {
        if (kind == 3)
            return platform::Forms::DefaultInstance<dialogs::Progress>();
        return platform::Forms::DefaultInstance<dialogs::SutDir>();
    };
    TimeOpening(
        state,
        [&] {
            (kind == 3 ? dialogs::ShowProgress : dialogs::ShowSutDir)();
            SetMoment(dialog(), kTarget);
        },
        [&] { bench::Click(dialog().btnOK); });
}
BENCHMARK_CAPTURE(BM_OpenBiWheelClick, CirChar2, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenBiWheelClick, CirChar3, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenBiWheelClick, CirChar4, 4)->Unit(benchmark::kMillisecond);

} // namespace
