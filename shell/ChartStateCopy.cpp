#include "shell/ChartStateCopy.h"

#include "shell/Main.h"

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

} // namespace shell
