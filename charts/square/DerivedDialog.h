#pragma once

// What the harmonic and thematic dialogs share at load: a white, fixed-size dialog of the main
// window with its icon, a title bar with only the close box, and a frame close that unloads it
// (so the next opening starts from the design values).

#include "platform/Dialog.h"

namespace charts {

// The window flags of both dialogs: title bar and close box only.
inline constexpr Qt::WindowFlags kDerivedDialogFlags
    = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Object name, caption, icon, white background, unload on close, client size in twips.
void SetUpDerivedDialog(platform::Dialog& dialog, const char* name, const char* caption,
    int clientWidthTwips, int clientHeightTwips);

} // namespace charts
