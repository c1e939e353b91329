// The layering check's fixture: a shell file that reaches into a window folder.
#include "platform/Forms.h"
#include "shell/Main.h"
#include "tables/aspects/AspEdit.h"
