#pragma once

namespace platform {

// Loads Qt's own Russian texts (the buttons of message boxes and button boxes, the file and colour
// dialogs) from the translations folder of the Qt installation and installs them in the running
// application. A second call changes nothing. False when the translations are not installed:
// the program then runs with Qt's English texts in those dialogs.
bool InstallQtTranslations();

} // namespace platform
