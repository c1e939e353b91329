#pragma once

// What the benchmarks share: a table of chart moments and places the iterations cycle through (no
// result of one iteration serves the next, in our code or in the library's caches), the chart
// computation the clean and the program-state benchmarks both time, and the program's own
// start-up for the benchmarks that need windows.
//
// The calculation benchmarks run first, in a process that has not started Qt (their families are
// listed in BenchMain.cpp); main starts the program before all the others.

#include <benchmark/benchmark.h>

#include <span>

namespace bench {

struct ChartInput {
    int year, month, day, hour, minute;
    double lat, lon; // degrees, north and east positive
    double zone; // hours east of Greenwich
};

// 256 moments from 1900 to 2099 at places between 60° S and 60° N, the same in every run.
std::span<const ChartInput> ChartInputs();

// Place and moment into the chart state, as the new-chart dialog writes them before the houses.
void SetPlaceAndMoment(const ChartInput& input);

// One natal chart as the new-chart dialog computes it: place and moment, houses (the settings'
// system), the natal set. Raises core::CalcError as the pipeline does.
void ComputeChart(const ChartInput& input);

// The timed loop of one chart per iteration over ChartInputs().
void TimeCharts(benchmark::State& state);

// The program as its main starts it, once: a QApplication (offscreen unless a platform is set),
// the store windows on a private application folder, the main window shown, the chart windows
// registered. Later calls do nothing.
void StartProgram();

} // namespace bench
