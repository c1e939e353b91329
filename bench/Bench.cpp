#include "bench/Bench.h"

#include "charts/wheel/CirChart.h"
#include "core/ChartState.h"
#include "core/Houses.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"
#include "shell/Main.h"
#include "shell/ShellStores.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

void TimeCharts(benchmark::State& state)
{
    const std::span<const ChartInput> inputs = ChartInputs();
    std::size_t k = 0;
    for (auto _ : state) {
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
    core::Chart().AppPath = appFolder.path().toStdString();
    shell::InstallShellStores();
    charts::RegisterWheelWindows();
    shell::MainWindow().show();
}

} // namespace bench
