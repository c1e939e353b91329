#pragma once

// A chart window's own copy of the chart as it loaded: the whole chart state and the two status
// panels its information block prints (the chart's title and its place and moment). The process
// keeps one live chart state, which every later dialog and window overwrites; a window that draws
// again later (a new glyph size, other aspect lines, a new size) or opens a table of its second
// set does so from its copy, and the live state is put back as it was afterwards, so neither
// sees the other's chart.
//
//     snapshot_.Take();                         // at load, once the window's chart is computed
//     {
//         const auto scope = snapshot_.Apply(); // live state := the copy
//         DrawHoro();
//     }                                         // live state as it was, also after a throw

#include "core/ChartState.h"

#include <QString>

#include <optional>

namespace charts {

class ChartSnapshot {
public:
    // Copies the live chart state and status panels 1 and 2 as they stand now.
    void Take();
    const core::ChartState& State() const { return state_; }

    // While a Scope lives, the live chart state and the two panels are the copy; its end puts
    // back what was live before. A snapshot not taken yet gives a scope that changes nothing.
    // Scopes nest.
    class [[nodiscard]] Scope {
    public:
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class ChartSnapshot;
        explicit Scope(const ChartSnapshot& snapshot);

        // The live state, put back when the scope ends; none while the snapshot is not taken.
        std::optional<core::KeepChartState> live_;
        QString panel1_, panel2_;
    };
    Scope Apply() const { return Scope(*this); }

private:
    bool taken_ = false;
    core::ChartState state_;
    QString panel1_, panel2_;
};

} // namespace charts
