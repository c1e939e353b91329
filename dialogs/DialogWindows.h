#pragma once

namespace dialogs {

// Registers every dialog of this folder: the second-moment dialogs (with the town base's hand-off
// into their place fields), synastry and composite, horary, the moved charts, harmonic and
// thematic.
void RegisterDialogWindows();

} // namespace dialogs
