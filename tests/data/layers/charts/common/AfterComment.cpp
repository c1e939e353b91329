// A directive after a comment.
/**/ #include "../../tables/common/CellSheet.h"
