#include "bench/Bench.h"

#include "platform/PictureBox.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr platform::Color kRingColor = 4; // red 4: the near-black of the wheel's rings

// The single points of one natal wheel in its user scale: the three dotted rings (a point every
// 0.001 radian at radii 1, 1.3 and 1.6), the twelve sign boundaries (radial runs from 1.3 to 1.6
// by 0.001) and the twelve cusp ticks (from 1.6 to 1.8 or 1.75 by 0.01). Returns the count.
int DrawWheelPoints(platform::PictureBox& box)
{
    int points = 0;
    const double twoPi = 8 * std::atan(1.0);
    for (double i = 0; i <= twoPi; i += 0.001) {
        for (double n : { 1.0, 1.3, 1.6 }) {
            box.PSet(n * std::cos(i), n * std::sin(i), kRingColor);
            ++points;
        }
    }
    for (int k = 0; k < 12; ++k) {
        const double a = -30.0 * k * twoPi / 360;
        for (double r = 1.3; r <= 1.6; r += 0.001) {
            box.PSet(r * std::cos(a), r * std::sin(a), kRingColor);
            ++points;
        }
    }
    for (int k = 0; k < 12; ++k) {
        const double a = (7.0 + 29.0 * k) * twoPi / 360;
        const double end = k % 3 == 0 ? 1.8 : 1.75;
        const platform::Color color
            = k % 3 == 0 ? platform::Rgb(255, 0, 0) : platform::Rgb(0, 0, 255);
        for (double r = 1.6; r <= end; r += 0.01) {
            box.PSet(r * std::cos(a), r * std::sin(a), color);
            ++points;
        }
    }
    return points;
}

void WheelPoints(benchmark::State& state, bool recording)
{
    bench::StartProgram();
    platform::PictureBox box;
    box.SetImageSize(733, 500);
    box.Scale(-3, 2, 3, -2);
    if (recording)
        box.StartRecording();
    int points = 0;
    for (auto _ : state) {
        box.ClearRecording();
        box.Cls();
        box.Scale(-3, 2, 3, -2);
        points = DrawWheelPoints(box);
        benchmark::DoNotOptimize(box.Image().constBits());
    }
    state.counters["points"] = points;
    state.SetItemsProcessed(state.iterations() * points);
}

void BM_WheelPoints(benchmark::State& state)
{
    WheelPoints(state, false);
}
void BM_WheelPointsRecorded(benchmark::State& state)
{
    WheelPoints(state, true);
}

} // namespace

BENCHMARK(BM_WheelPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelPointsRecorded)->Unit(benchmark::kMillisecond);
