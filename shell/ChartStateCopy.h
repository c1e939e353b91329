#pragma once

// The chart as it stood before a chart dialog's OK: the whole chart state, the chart mode and the
// two status panels. A failed OK puts it back, so that a computation that failed half-way (the
// houses of the new moment written, its planets not) leaves nothing of itself for the next chart
// to read.

#include "core/ChartState.h"

#include <QString>

#include <functional>

class QWidget;

namespace shell {

class ChartStateCopy {
public:
    ChartStateCopy();
    void Restore() const;

private:
    core::KeepChartState state_ { core::KeepChartState::AtEnd::Leave };
    QString chartMode_, panel1_, panel2_;
};

// A chart dialog's OK as one step: the chart as it stands is kept, the chart the dialog was asked
// for made current (shell/OwnChart.h), `change` computes the new chart and opens its window; when
// anything in it fails, the whole chart is put back, then `putBack` runs (a dialog that hid itself
// on the way shows itself again) and the failure is reported over `dialog`. True when the change
// went through.
bool ChangeChart(QWidget* dialog, const std::function<void()>& change,
    const std::function<void()>& putBack = {});

} // namespace shell
