// A header beside the file, of an extension the include lines are not read in.
#include "Sheet.inc"
