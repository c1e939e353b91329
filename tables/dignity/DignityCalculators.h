#pragma once

// The status and standard afetics calculators the printable report runs (see
// shell/DignityCalculators.h), computed by the engines of this folder.

#include "shell/DignityCalculators.h"

namespace tables {

shell::StatusFigures StatusFiguresOfChart(shell::StatusBasis basis);
shell::AfeticsFigures StandardAfeticsOfChart();

// Installs both for the shell (start-up).
void InstallDignityCalculators();

} // namespace tables
