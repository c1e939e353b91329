// The layering check's fixture: a shell file that reaches into a window folder and the kit.
#include "platform/Forms.h"
#include "shell/Main.h"
#include "tables/aspects/AspEdit.h"
#include "../tables/common/CellSheet.h"
#include "platform/../tables/common/CellSheet.h"
#include <tables/common/CellSheet.h>
#include <vector>
