#pragma once

// The "&Окна" menu of the chart windows: cascade, the two tilings, minimise all and line up the
// icons, followed by the list of the open child windows.

#include "platform/MenuTable.h"

#include <vector>

class QMenuBar;

namespace charts {

// The menu's rows, the menu itself at depth 0 (object name "mnuWindowS"); append them to a
// window's menu table where the menu stands. "Мозаика &Горизонтальная" tiles the windows one
// above the other, unless the design swaps the two tilings.
std::vector<platform::MenuEntry> WindowsMenuRows(bool tilingsSwapped = false);

// Appends the list of open child windows to the bar's "&Окна" menu; call it once the bar is
// built.
void AttachWindowsList(QMenuBar* bar);

} // namespace charts
