// A table window that uses the table base (allowed) and a chart window (not allowed).
#include "charts/wheel/CirChart.h"
#include "shell/Commands.h"
#include "tables/common/TableWindow.h"
