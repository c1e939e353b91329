// A chart window that uses its common folder (allowed in quotes, not in angle brackets) and a
// sibling folder (not allowed).
#include "charts/common/PictureWindow.h"
#include "charts/square/Square.h"
#include "charts/wheel/WheelBase.h"
#include "LocalHeader.h"
#include <charts/common/PictureWindow.h>
