#pragma once

class QWidget;

namespace shell {

// The About window, shown modally; its OK closes it.
void ShowAbout(QWidget* parent);

} // namespace shell
