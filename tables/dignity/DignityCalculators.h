#pragma once

// The status and standard afetics calculators the printable report runs (see
// shell/DignityPort.h), computed by the engines of this folder.

#include "shell/DignityPort.h"

namespace tables {

shell::StatusFigures StatusFiguresOfChart(shell::StatusBasis basis);
shell::AfeticsFigures StandardAfeticsOfChart();

} // namespace tables
