#pragma once

// Charts the table windows are opened on when a test reads every shown cell against the engine
// behind it: a tropical chart with retrograde bodies, a sidereal one, and one with Mercury
// retrograde. Each is computed as the new-chart dialog computes it, under its own ayanamsa.

#include "core/ChartState.h"
#include "core/Pipeline.h"
#include "core/Stores.h"

#include <array>

struct SampleChart {
    const char* name;
    core::MomentFields moment;
    core::AyanamsaChoice ayanamsa;
};

inline const std::array<SampleChart, 3> kSampleCharts = { {
    // Saturn, Neptune and Pluto retrograde.
    { "Москва 2024", { "2024", "7", "5", "14", "3", "55", "45", "37", "30", "3" },
        core::AyanamsaChoice::Tropical },
    { "Байконур 1961 (Лахири)", { "1961", "4", "12", "9", "7", "47", "50", "63", "18", "6" },
        core::AyanamsaChoice::Lahiri },
    // Mercury retrograde.
    { "Новосибирск 2023", { "2023", "12", "20", "12", "0", "55", "2", "82", "55", "7" },
        core::AyanamsaChoice::Tropical },
} };

inline void ComputeSample(const SampleChart& chart)
{
    core::DesignStores().ayanamsa = chart.ayanamsa;
    core::ComputeNatal(chart.moment);
}
