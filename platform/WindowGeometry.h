#pragma once

// The rules of a window's place and size on the desktop: its outer geometry and first place, the
// frame as the window manager has drawn it, and the width its caption needs, which every
// registered window is kept at (Forms::Register and Forms::Show apply it).

#include <QRect>

class QMdiSubWindow;
class QWidget;

namespace platform {

// Gives a top-level window this outer rectangle, its frame (title bar and borders) included, as
// the window's left, top, width and height mean on the desktop. The frame's size is known only
// once the window manager has framed the window, so the client area is sized again then.
void SetOuterGeometry(QWidget* window, const QRect& outer);

// A top-level window that the user has not placed yet opens in the middle of the screen's free
// area (not where the window manager finds room, which beside a full-screen frame is a corner
// over its status bar). Only the first showing is placed; later ones keep where the user left it.
void CentreOnFirstShow(QWidget* window);

// The rectangle of a window of its own with the window manager's frame, as the platform knows
// it now. The widget's own frame rectangle is a copy taken at one moment, and a window shown
// again can keep a copy taken before the window manager framed it. A frame that reads smaller
// than the window (the window manager has not made or resized it yet) counts as none: the
// window's own rectangle.
QRect FrameRect(const QWidget* window);

// The width a window of its own needs for its caption to show whole in the window manager's
// title bar: the caption, and a title-bar-high square each for the icon and the minimise,
// maximise and close buttons (a window manager may show all three whatever the window asks).
// Every registered window of its own is kept at least that wide, a fixed-size one included.
int CaptionWidth(const QWidget* window);

// The width an MDI child's frame needs for its caption to show whole in the title bar the style
// draws: the caption in the title bar's face made bold, the icon and buttons the frame shows, and
// the margin within which the style elides. Every registered MDI child of a fixed size is kept at
// least that wide; one the user sizes opens that wide.
int MdiCaptionWidth(const QMdiSubWindow* frame);

// Keeps the window at least as wide as its caption needs from now on, as far as there is room
// (every registered window is kept so).
void KeepCaptionWidth(QWidget* form);
// Widens a window kept so for its caption now, as it is about to be shown: an MDI child before it
// is given its first place.
void WidenForCaption(QWidget* form);

} // namespace platform
