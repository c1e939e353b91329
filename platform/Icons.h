#pragma once

#include <QIcon>
#include <QStyle>

namespace platform {

// The application style's standard picture, made once per process and shared from then on.
// QStyle::standardIcon builds a new icon on every call, and the first painting of each new icon
// reads and decodes its picture files again (about 0.2 ms an icon): a window with a tool strip
// of seven buttons paid that on every opening, and left the scaled copies of its new pictures in
// the process's picture cache, which grew by some 30 kB an opening until its 10 MB were full.
// Every window that opens again and again takes its pictures here. The icons belong to the
// style in force at the first call; the program never changes its style.
QIcon StandardIcon(QStyle::StandardPixmap which);

} // namespace platform
