// A picture-window half of the kit that uses its own half (allowed) and the table half (not
// allowed: the two halves link only the shell), also by a path up out of its folder.
#include "charts/common/PictureWindow.h"
#include "tables/common/TableWindow.h"
#include "../../tables/common/CellSheet.h"
