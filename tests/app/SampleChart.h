#pragma once

// The chart the composed-program tests open every registered window for: natal 5 July 2024
// 14:03 in Moscow, a second moment of 10 January 2025 09:30 and an arc of 24.5° for the
// directed windows.

#include "ChartArgs.h"
#include "core/ChartState.h"

inline void ComputeSampleChart()
{
    tools::ChartArguments chart;
    chart.natal = { "2024", "7", "5", "14", "3", "55", "0", "37", "30", "3" };
    chart.second = core::MomentFields { "2025", "1", "10", "9", "30", "55", "0", "37", "30", "3" };
    tools::ComputeChart(chart);
    core::Chart().ProgArc = 24.5;
}
