#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QWidget;

namespace platform {

// How a child window's frame looks: resizable with all boxes, or a single fixed border with a
// close box alone (no minimise or maximise box, no resizing).
enum class ChildBorder { Sizable, Fixed };

// Puts a window into the main window's MDI area (hidden until shown) with its menus shown in the
// frame's menu bar while it is active. A child of a fixed border minimised by the program (it
// has no minimise box) is an icon as any other and comes back as one does: a double-click on its
// title, its system menu's restore item, the window list. Without an MDI area the window stays a
// top-level window of its own, deleted when it is closed, and keeps its menus. Returns the frame,
// or null.
QMdiSubWindow* SetUpChildWindow(QWidget* form, QMenuBar* menus, ChildBorder border);

// Sets the outer size of a window (its MDI frame included) in twips and lays it out at once, so
// that a drawing made before it is first shown fills its client area.
void SetOuterSize(QWidget* form, int widthTwips, int heightTwips);

// Arrangement of the MDI children, for the Window menus. Only visible children take part;
// maximised ones are restored first. The tilings go in creation order and fill the client area
// without gaps; when minimised children are present, their row at the bottom stays free. A child
// of a fixed border is placed, never resized: it keeps its size in every arrangement. In a tiling
// it takes the room it needs (beside the fixed children next to it where they fit; the rest of its
// band may stay empty) and lies over its neighbours, which share what is left; only where the area
// cannot hold the fixed children so are the pieces equal.

// One above the other, each as wide as the client area.
void TileHorz(QMdiArea* area);
// Side by side, each as high as the client area.
void TileVert(QMdiArea* area);
// Steps the windows down and right by a title bar each, in creation order. Each keeps its size,
// or gets back the size it opened with when it has been made smaller (by a tiling), as far as the
// room allows.
void Cascade(QMdiArea* area);
// Puts a child about to be shown for the first time on the first free place of the cascade where
// it lies wholly inside the area, so that new windows neither cover earlier ones exactly nor run
// out of sight.
void PlaceNewChild(QMdiSubWindow* child);
// Lines up the minimised children along the bottom edge, left to right, in creation order,
// starting a new row above when one is full.
void ArrangeIcons(QMdiArea* area);

// Whether a child activated now is activated by the user. The program says where it activates a
// child itself (ProgramActivates): arranging, minimising all, restoring, a child closed, hidden,
// minimised, unloaded or opened. Every other activation is the user's, however it came: a click
// on the window or its frame, the keyboard's window switch, the window list, whatever the
// platform offers besides. The window list shows the window it brings forward as the program
// opens one, so the user's choice there is said too (UserChoosesWindow).
bool UserActivates();
// While it lives, the children activated are activated by the program.
class [[nodiscard]] ProgramActivates {
public:
    ProgramActivates();
    ~ProgramActivates();
    ProgramActivates(const ProgramActivates&) = delete;
    ProgramActivates& operator=(const ProgramActivates&) = delete;
};
// While it lives, the user is choosing a window from the window list: its activation is the
// user's though the program brings it forward.
class [[nodiscard]] UserChoosesWindow {
public:
    UserChoosesWindow();
    ~UserChoosesWindow();
    UserChoosesWindow(const UserChoosesWindow&) = delete;
    UserChoosesWindow& operator=(const UserChoosesWindow&) = delete;
};

// The MDI area of the main window: a child removed from it (closed or deleted) hands the
// activation on as the program's. Ctrl+F4 closes the active child, whatever window it holds, as
// its close box does.
QMdiArea* NewMdiArea(QWidget* parent);
// The frame a form is put into, made inside the area (it shows the main window's icon, and adding
// it to the area moves nothing): a frame that closes, hides or is minimised hands the activation
// on as the program's, and so does a press on its close or minimise box while another child is
// in front, though the platform activates the frame before the box takes the press.
QMdiSubWindow* NewChildFrame(QMdiArea* area, QWidget* form);

// Declares the menus of an MDI child: the bar is hidden in the child and its menus are shown in
// the main window's menu bar while the child is active (see MdiMenuSwitcher).
void SetChildMenuBar(QWidget* form, QMenuBar* menus);
QMenuBar* ChildMenuBar(const QWidget* form);

// Shows the active child's menus in the frame's menu bar and the frame's own menus when no child
// is active, the active child is hidden or it has none. The menus are shared, not copied: enabling
// or checking an item in the child shows at once in the frame.
class MdiMenuSwitcher : public QObject {
    Q_OBJECT
public:
    MdiMenuSwitcher(QMenuBar* frameBar, QMdiArea* area);

    // The frame's own menus. Without this call they are the bar's contents at the moment a child's
    // menus first replace them.
    void SetFrameMenus(const QList<QAction*>& menus);

    // Brings the frame's bar in line with the active visible child; the area's activation signal
    // calls it, and a child's hiding, showing and removal ask for it once control is back in the
    // event loop.
    void Update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Put(const QList<QAction*>& actions);
    // Update once control is back in the event loop, however many changes asked for it.
    void UpdateLater();

    QPointer<QMenuBar> frameBar_;
    QPointer<QMdiArea> area_;
    QList<QPointer<QAction>> frameMenus_;
    QPointer<QMenuBar> shown_; // the child bar whose menus are in the frame
    bool childShown_ = false; // false: the frame shows its own menus
    bool frameMenusSet_ = false;
    bool updatePending_ = false;
};

} // namespace platform
