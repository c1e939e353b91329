#pragma once

namespace shell {

// Registers the shell's own commands: the open-file window ("OpenFile"), saving the chart record
// ("WriteChartFile"), the new-chart dialog with the town base's hand-off into its place fields,
// the settings, the main window's Exit and the About window.
void RegisterShellCommands();

} // namespace shell
