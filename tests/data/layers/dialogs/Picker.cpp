// A derived-chart dialog that uses the kit (allowed) and a database window (not allowed): the
// town reaches it through the receiver it registers.
#include "databases/TownEdit.h"
#include "shell/MomentFrames.h"
#include "tables/common/TableWindow.h"
