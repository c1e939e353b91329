/*
 * Captures the chart state, chart mode and both status panels when constructed and puts them all
 * back on Restore. ChangeChart keeps such a copy, runs change under an OwnChartScope, and on any
 * exception restores, calls putBack if given and reports.
 */
#include "shell/ChartStateCopy.h"

#include "shell/Failure.h"
#include "shell/Main.h"
#include "shell/OwnChart.h"

#include <exception>

namespace shell {

ChartStateCopy::ChartStateCopy()
    : chartMode_(MainWindow().ChartMode())
    , panel1_(MainWindow().Panel(1))
    , panel2_(MainWindow().Panel(2))
{
}

void ChartStateCopy::Restore() const
{
    state_.Restore();
    Main& main = MainWindow();
    main.SetChartMode(chartMode_);
    main.SetPanel(1, panel1_);
    main.SetPanel(2, panel2_);
}

bool ChangeChart(
    QWidget* dialog, const std::function<void()>& change, const std::function<void()>& putBack)
{
    const ChartStateCopy before;
    try {
        // A derived-chart dialog builds from the chart it was asked for.
        const OwnChartScope own(dialog, OwnChartScope::Door::Build);
        change();
        return true;
    } catch (...) {
        before.Restore();
        if (putBack)
            putBack();
        ReportPipelineFailure(dialog, std::current_exception());
        return false;
    }
}

} // namespace shell
