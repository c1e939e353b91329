#include "bench/Bench.h"

#include "app/Composition.h"
#include "core/ChartState.h"
#include "core/Houses.h"
#include "core/Stores.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"
#include "platform/Forms.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define VELMAR_BENCH_X86 1
#endif

namespace bench {

namespace {

std::array<ChartInput, 256> MakeInputs()
{
    std::array<ChartInput, 256> inputs {};
    std::uint64_t state = 0x5eed2026;
    auto next = [&state](int range) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(range));
    };
    for (ChartInput& c : inputs) {
        c.year = 1900 + next(200);
        c.month = 1 + next(12);
        c.day = 1 + next(28);
        c.hour = next(24);
        c.minute = next(60);
        c.lat = -60 + next(12000) / 100.0;
        c.lon = -180 + next(36000) / 100.0;
        c.zone = static_cast<int>(c.lon / 15);
    }
    return inputs;
}

} // namespace

std::span<const ChartInput> ChartInputs()
{
    static const std::array<ChartInput, 256> inputs = MakeInputs();
    return inputs;
}

void SetPlaceAndMoment(const ChartInput& input)
{
    core::ChartState& s = core::Chart();
    s.GeoLat = input.lat;
    s.GeoLon = input.lon;
    s.TimeZone = input.zone;
    core::SetMoment(input.year, input.month, input.day, input.hour, input.minute);
}

void ComputeChart(const ChartInput& input)
{
    SetPlaceAndMoment(input);
    core::CalcHouses();
    core::CalcPlanets(core::Chart().T);
}

void TimeCharts(benchmark::State& state, void (*before)())
{
    const std::span<const ChartInput> inputs = ChartInputs();
    std::size_t k = 0;
    for (auto _ : state) {
        if (before)
            before();
        ComputeChart(inputs[k++ % inputs.size()]);
        benchmark::DoNotOptimize(core::Chart().Pluton);
        benchmark::DoNotOptimize(core::Chart().Asc);
    }
    state.SetItemsProcessed(state.iterations());
}

void StartProgram()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the process ends, like the program's own.
    static int argc = 1;
    static char name[] = "velmar_bench";
    static char* argv[] = { name, nullptr };
    new QApplication(argc, argv);
    QLocale::setDefault(QLocale::c());
    static QTemporaryDir appFolder;
    if (!appFolder.isValid()) {
        std::fputs("velmar_bench: no temporary folder for the application files\n", stderr);
        std::exit(1);
    }
    ComposeProgram();
    shell::MainWindow().Startup(appFolder.path());
    shell::MainWindow().show();
    Settle();
}

#ifdef VELMAR_BENCH_X86

namespace {

// Built for AVX alone and written in assembly, so that the compiler adds no clearing of its own
// on the way out. All sixteen registers: a processor that tracks the upper halves register by
// register would otherwise charge only the few instructions that touch the one register.
__attribute__((target("avx"))) void WriteWideRegisters()
{
    static const float one = 1.0f;
    asm volatile("vbroadcastss %0, %%ymm0\n\tvbroadcastss %0, %%ymm1\n\t"
                 "vbroadcastss %0, %%ymm2\n\tvbroadcastss %0, %%ymm3\n\t"
                 "vbroadcastss %0, %%ymm4\n\tvbroadcastss %0, %%ymm5\n\t"
                 "vbroadcastss %0, %%ymm6\n\tvbroadcastss %0, %%ymm7\n\t"
                 "vbroadcastss %0, %%ymm8\n\tvbroadcastss %0, %%ymm9\n\t"
                 "vbroadcastss %0, %%ymm10\n\tvbroadcastss %0, %%ymm11\n\t"
                 "vbroadcastss %0, %%ymm12\n\tvbroadcastss %0, %%ymm13\n\t"
                 "vbroadcastss %0, %%ymm14\n\tvbroadcastss %0, %%ymm15"
                 :
                 : "m"(one)
                 : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9",
                 "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
}

bool HasAvx()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

} // namespace

void DirtyUpperVectorState()
{
    static const bool hasAvx = HasAvx();
    if (hasAvx)
        WriteWideRegisters();
}

#else

void DirtyUpperVectorState()
{
}

#endif

void Click(QAbstractButton* button)
{
    const QPointF middle = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(middle);
    QMouseEvent press(
        QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
}

void Choose(QAction* item)
{
    item->trigger();
}

void Settle()
{
    // Showing a window posts its layout and activation; handling those posts the paint. Three
    // rounds leave nothing queued (the third finds the queue empty).
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

ChildPaints::ChildPaints()
{
    qApp->installEventFilter(this);
}

ChildPaints::~ChildPaints()
{
    qApp->removeEventFilter(this);
}

bool ChildPaints::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        for (QObject* o = watched; o; o = o->parent()) {
            if (qobject_cast<QMdiSubWindow*>(o)) {
                ++count_;
                break;
            }
        }
    }
    return false;
}

QList<QWidget*> ChildWindows()
{
    QList<QWidget*> frames;
    if (QMdiArea* area = platform::Forms::MdiArea())
        for (QMdiSubWindow* frame : area->subWindowList())
            frames.push_back(frame);
    return frames;
}

void StartWithMoscowRecord()
{
    StartProgram();
    CloseChildWindowsExcept({});
    core::ResetChart();
    core::ResetDesignStores();
    shell::NewHoro::Instance().SetFields({ QStringLiteral("Тест"), "2024", "07", "05", "14", "03",
        "55", "45", "37", "30", "3", QStringLiteral("Москва") });
}

void CloseChildWindowsExcept(const QList<QWidget*>& keep)
{
    for (QWidget* frame : ChildWindows())
        if (!keep.contains(frame))
            delete frame;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace bench
