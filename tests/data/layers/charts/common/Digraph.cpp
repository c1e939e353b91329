// A directive written with a digraph.
%:include "../../tables/common/CellSheet.h"
