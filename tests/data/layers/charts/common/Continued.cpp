// A directive continued on the next line.
#include \
"../../tables/common/CellSheet.h"
