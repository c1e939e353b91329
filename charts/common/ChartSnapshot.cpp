#include "charts/common/ChartSnapshot.h"

#include "shell/Main.h"

namespace charts {

void ChartSnapshot::Take()
{
    state_ = core::Chart();
    const shell::Main& main = shell::MainWindow();
    panel1_ = main.Panel(1);
    panel2_ = main.Panel(2);
    taken_ = true;
}

ChartSnapshot::Scope::Scope(const ChartSnapshot& snapshot)
{
    if (!snapshot.taken_)
        return;
    shell::Main& main = shell::MainWindow();
    live_.emplace();
    panel1_ = main.Panel(1);
    panel2_ = main.Panel(2);
    core::Chart() = snapshot.state_;
    main.SetPanel(1, snapshot.panel1_);
    main.SetPanel(2, snapshot.panel2_);
}

ChartSnapshot::Scope::~Scope()
{
    if (!live_)
        return;
    live_->Restore();
    shell::Main& main = shell::MainWindow();
    main.SetPanel(1, panel1_);
    main.SetPanel(2, panel2_);
}

} // namespace charts
