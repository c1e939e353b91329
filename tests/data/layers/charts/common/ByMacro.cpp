// Doors the include lines do not show, each into the table half of the kit: a header named
// through a macro.
#define SHEET "../../tables/common/CellSheet.h"
#include SHEET
