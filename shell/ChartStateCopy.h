#pragma once

// The chart as it stood before a chart dialog's OK: the whole chart state, the chart mode and the
// two status panels. A failed OK puts it back, so that a computation that failed half-way (the
// houses of the new moment written, its planets not) leaves nothing of itself for the next chart
// to read.

#include "core/ChartState.h"

#include <QString>

namespace shell {

class ChartStateCopy {
public:
    ChartStateCopy();
    void Restore() const;

private:
    core::KeepChartState state_ { core::KeepChartState::AtEnd::Leave };
    QString chartMode_, panel1_, panel2_;
};

} // namespace shell
