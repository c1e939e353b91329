#include "platform/Mdi.h"

#include "platform/Forms.h"
#include "platform/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr const char* kMenuBarProperty = "velmarChildMenuBar";
// The size a child had when it was first shown (see PlaceNewChild).
constexpr const char* kOpeningSize = "velmarOpeningSize";
// Set on the frame of a child of a fixed border.
constexpr const char* kFixedBorder = "velmarFixedBorder";
// Closes the active child (see NewMdiArea).
const QKeySequence kCloseChild(Qt::CTRL | Qt::Key_F4);

bool FixedBorder(const QMdiSubWindow* child)
{
    return child->property(kFixedBorder).toBool();
}

QList<QMdiSubWindow*> Children(QMdiArea* area, bool minimized)
{
    QList<QMdiSubWindow*> result;
    for (QMdiSubWindow* child : area->subWindowList(QMdiArea::CreationOrder)) {
        if (child->isVisible() && child->isMinimized() == minimized)
            result.append(child);
    }
    return result;
}

// Height left for the normal children above the row(s) of minimised ones.
int FreeHeight(QMdiArea* area)
{
    ArrangeIcons(area);
    int top = area->viewport()->height();
    for (QMdiSubWindow* icon : Children(area, true))
        top = std::min(top, icon->y());
    return std::max(top, 0);
}

// The offset of one cascade step: the height of a title bar with the frame's top edge.
int CascadeStep(const QMdiSubWindow* child)
{
    const QWidget* inner = child ? child->widget() : nullptr;
    const int top = inner ? inner->geometry().top() : 0;
    return top > 4 ? top : 24;
}

// A band of a tiling: a run of the pieces that follow each other along the tiling (one above the
// other for the horizontal one, side by side for the vertical one). A window that can be resized
// has a band of its own, which takes its share of the room the others leave; windows of a fixed
// border that come one after another stand side by side across a band as far as it holds them,
// and their band is as deep as the deepest of them.
struct Band {
    QList<QMdiSubWindow*> children;
    bool fixed = false;
    int across = 0; // a fixed band: the room its windows take across it
    int along = 0; // a fixed band: its depth
};

// The pieces i·size/n of the room, meeting exactly and filling the whole side.
void TileEqually(const QList<QMdiSubWindow*>& children, int width, int height, bool horizontal)
{
    const int n = int(children.size());
    for (int i = 0; i < n; ++i) {
        QRect piece;
        if (horizontal) {
            const int top = i * height / n;
            const int bottom = (i + 1) * height / n;
            piece = QRect(0, top, width, bottom - top);
        } else {
            const int left = i * width / n;
            const int right = (i + 1) * width / n;
            piece = QRect(left, 0, right - left, height);
        }
        // A window of a fixed border shows its contents at one size only: it keeps its size and
        // stands at its piece's corner, moved up and left as far as it takes to stand whole in
        // the room (set at the corner alone, the star list's last rows lay below the area).
        QMdiSubWindow* child = children[i];
        if (FixedBorder(child))
            child->move(std::clamp(piece.left(), 0, std::max(0, width - child->width())),
                std::clamp(piece.top(), 0, std::max(0, height - child->height())));
        else
            child->setGeometry(piece);
    }
}

void Tile(QMdiArea* area, bool horizontal)
{
    if (!area)
        return;
    const ProgramActivates program;
    const QList<QMdiSubWindow*> children = Children(area, false);
    if (children.isEmpty())
        return;
    for (QMdiSubWindow* child : children) {
        if (child->isMaximized())
            child->showNormal();
    }
    const int width = area->viewport()->width();
    const int height = FreeHeight(area);
    // A window of a fixed border keeps its size, and one deeper than an equal piece reached into
    // its neighbours' pieces, under their frames or over their captions as they were stacked (the
    // star list's caption and last rows covered). The fixed windows take the room they need, side
    // by side where a band holds them, and the others share what they leave, a title bar each at
    // least; where the room cannot hold them so, the pieces are equal. Either way the fixed
    // windows are raised over the others: a window that cannot be made as small as its share
    // reaches into the next piece, and goes under a fixed one there.
    const auto along
        = [horizontal](const QSize& size) { return horizontal ? size.height() : size.width(); };
    const auto across
        = [horizontal](const QSize& size) { return horizontal ? size.width() : size.height(); };
    const QSize room(width, height);
    std::vector<Band> bands;
    int fixedDepth = 0;
    int shared = 0;
    for (QMdiSubWindow* child : children) {
        const bool fixed = FixedBorder(child);
        if (!fixed || bands.empty() || !bands.back().fixed
            || bands.back().across + across(child->size()) > across(room)) {
            bands.push_back({ {}, fixed });
            if (!fixed)
                ++shared;
        }
        Band& band = bands.back();
        band.children.append(child);
        if (fixed) {
            band.across += across(child->size());
            fixedDepth += std::max(0, along(child->size()) - band.along);
            band.along = std::max(band.along, along(child->size()));
        }
    }
    const int left = along(room) - fixedDepth;
    if (fixedDepth == 0 || left < shared * CascadeStep(children.front())) {
        TileEqually(children, width, height, horizontal);
    } else {
        int at = 0;
        int share = 0;
        for (const Band& band : bands) {
            int depth = band.along;
            if (!band.fixed) {
                depth = (share + 1) * left / shared - share * left / shared;
                ++share;
            }
            int side = 0;
            for (QMdiSubWindow* child : band.children) {
                const QPoint corner = horizontal ? QPoint(side, at) : QPoint(at, side);
                if (band.fixed) {
                    child->move(corner);
                } else {
                    child->setGeometry(
                        QRect(corner, horizontal ? QSize(width, depth) : QSize(depth, height)));
                    // One that cannot be made as small as its share is moved back as far as it
                    // takes to stand whole in the room.
                    child->move(std::clamp(child->x(), 0, std::max(0, width - child->width())),
                        std::clamp(child->y(), 0, std::max(0, height - child->height())));
                }
                side += across(child->size());
            }
            at += depth;
        }
    }
    for (QMdiSubWindow* child : children)
        if (FixedBorder(child))
            child->raise();
}

// A child of a fixed border has no minimise box, yet "Свернуть все" and the town base's
// hand-off minimise every window. Qt gives such a child no way back (its double-click restores
// only a window with a minimise box, its system menu offers no restore), and the layout that fixes
// its size would make its icon as small as the frame's margins. While it is minimised it is an
// icon as any other, and it comes back by a double-click on its title or its system menu's
// restore item, as any icon does.
class FixedBorderIcon : public QObject {
public:
    explicit FixedBorderIcon(QMdiSubWindow* frame)
        : QObject(frame)
        , frame_(frame)
    {
        // Qt's own item, as it shows it to a window with a minimise box.
        const QString restore = QMdiSubWindow::tr("&Restore");
        if (QMenu* menu = frame->systemMenu()) {
            for (QAction* item : menu->actions()) {
                if (item->text() == restore)
                    restore_ = item;
            }
        }
        frame->installEventFilter(this);
        connect(frame, &QMdiSubWindow::windowStateChanged, this, [this] { Follow(); });
        Follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != frame_)
            return false;
        if (event->type() == QEvent::WindowStateChange) {
            // Seen before the frame makes itself an icon, or a window again: as an icon it must
            // be free to take an icon's size, as a window it is fixed to its contents' size before
            // it shows them (what shows it measures it).
            auto* change = static_cast<QWindowStateChangeEvent*>(event);
            const bool wasIcon = change->oldState() & Qt::WindowMinimized;
            QLayout* layout = frame_->layout();
            if (!change->isOverride() && layout && frame_->isMinimized() != wasIcon) {
                if (wasIcon) {
                    layout->setSizeConstraint(QLayout::SetFixedSize);
                } else {
                    layout->setSizeConstraint(QLayout::SetNoConstraint);
                    frame_->setMinimumSize(0, 0);
                    frame_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                }
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            const auto* click = static_cast<QMouseEvent*>(event);
            if (click->button() == Qt::LeftButton && frame_->isMinimized()
                && OnCaption(click->position().toPoint())) {
                frame_->showNormal();
                return true;
            }
        }
        return false;
    }

private:
    // Whether a point of the frame is on its title's caption, not on a box or the system menu.
    bool OnCaption(QPoint at) const
    {
        QStyleOptionTitleBar bar;
        bar.initFrom(frame_);
        bar.subControls = QStyle::SC_All;
        bar.titleBarFlags = frame_->windowFlags();
        bar.titleBarState = frame_->windowState();
        bar.rect = QRect(0, 0, frame_->width(), frame_->contentsRect().top());
        return frame_->style()->hitTestComplexControl(QStyle::CC_TitleBar, &bar, at, frame_)
            == QStyle::SC_TitleBarLabel;
    }

    // The restore item is there while there is something to restore.
    void Follow()
    {
        if (restore_)
            restore_->setVisible(frame_->isMinimized());
    }

    QMdiSubWindow* frame_;
    QPointer<QAction> restore_;
};

} // namespace

void TileHorz(QMdiArea* area)
{
    Tile(area, true);
}

void TileVert(QMdiArea* area)
{
    Tile(area, false);
}

void Cascade(QMdiArea* area)
{
    if (!area)
        return;
    const ProgramActivates program;
    const QList<QMdiSubWindow*> children = Children(area, false);
    if (children.isEmpty())
        return;
    for (QMdiSubWindow* child : children) {
        if (child->isMaximized())
            child->showNormal();
    }
    // Each window steps one title bar down and right of the one before and keeps its size. One
    // that would reach past the room is made smaller to fit, down to half its size; below that
    // (for a window of a fixed border, at once) the steps start again at the top-left corner.
    const QSize room(area->viewport()->width(), FreeHeight(area));
    const int step = CascadeStep(children.front());
    QPoint at(0, 0);
    for (QMdiSubWindow* child : children) {
        // A window that a tiling made smaller than it opened gets its opening size back, so
        // that it shows its whole picture again; one of a fixed border has one size.
        const QSize size = FixedBorder(child)
            ? child->size()
            : child->size().expandedTo(child->property(kOpeningSize).toSize());
        auto fitted = [&](QPoint p) {
            return QSize(std::min(size.width(), room.width() - p.x()),
                std::min(size.height(), room.height() - p.y()));
        };
        QSize place = fitted(at);
        // A window of a fixed border is never made smaller (see Tile): it must stand whole.
        const bool fixed = FixedBorder(child);
        if (at != QPoint(0, 0)
            && (fixed ? place != size
                      : 2 * place.width() < size.width() || 2 * place.height() < size.height())) {
            at = QPoint(0, 0);
            place = fitted(at);
        }
        // A window larger than the room keeps its size; the area's scroll bars reach the rest.
        // So does one of a fixed border.
        if (at == QPoint(0, 0) || fixed)
            place = size;
        child->setGeometry(QRect(at, place));
        child->raise();
        at += QPoint(step, step);
    }
}

void PlaceNewChild(QMdiSubWindow* child)
{
    QMdiArea* area = child ? child->mdiArea() : nullptr;
    if (!area)
        return;
    child->setProperty(kOpeningSize, child->size());
    QList<QPoint> taken;
    for (QMdiSubWindow* other : Children(area, false)) {
        if (other != child)
            taken.append(other->pos());
    }
    // The places of the cascade, taken down and right; when the bottom is reached the steps go
    // on from the top, further right. The first free place that holds the whole window wins;
    // without one the window goes to the top-left corner (the area's scroll bars reach the rest).
    const QSize room = area->viewport()->size();
    const int step = CascadeStep(child);
    const int rows = std::max(1, (room.height() - child->height()) / step + 1);
    for (int n = 0;; ++n) {
        const QPoint at(n * step, (n % rows) * step);
        if (at.x() + child->width() > room.width() || at.y() + child->height() > room.height())
            break;
        if (!taken.contains(at)) {
            child->move(at);
            return;
        }
    }
    child->move(0, 0);
}

namespace {
int choosingWindow = 0;
int programActivating = 0;

// Held from the moment the main window takes a press on the close or minimise box of a frame in
// the background until the frame itself takes that press (see BoxPresses).
std::optional<ProgramActivates> boxPress;

// The part of its title bar a frame shows at a point of it, the bar laid out as the frame lays it
// out: inside a border of four pixels, a title bar high.
QStyle::SubControl TitleBarPartAt(const QMdiSubWindow* frame, QPoint at)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(frame);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = frame->windowFlags();
    bar.titleBarState = frame->windowState();
    const int border = frame->windowFlags() & Qt::FramelessWindowHint ? 0 : 4;
    bar.rect = QRect(border, border, frame->width() - 2 * border,
        frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame));
    return frame->style()->hitTestComplexControl(QStyle::CC_TitleBar, &bar, at, frame);
}

// A frame whose going (closed, hidden, minimised) makes the area activate another child: that
// activation is the program's, not a choice of the user's, even when the close box or the window
// icon's double-click under the user's button did it.
class ChildFrame : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The platform has given the frame the focus, and with it the activation, on the way.
            boxPress.reset();
            break;
        case QEvent::Close:
        case QEvent::Hide:
        case QEvent::HideToParent: {
            const ProgramActivates program;
            return QMdiSubWindow::event(event);
        }
        case QEvent::WindowStateChange:
            // Put away as an icon, it hands the activation on; brought back, it takes it, as the
            // one who restored it chose.
            if (isMinimized()) {
                const ProgramActivates program;
                return QMdiSubWindow::event(event);
            }
            break;
        default:
            break;
        }
        return QMdiSubWindow::event(event);
    }
    void setVisible(bool visible) override
    {
        if (visible) {
            QMdiSubWindow::setVisible(visible);
            return;
        }
        const ProgramActivates program;
        QMdiSubWindow::setVisible(visible);
    }
};

// A press on the close or minimise box of a child in the background sends that child away, and
// the platform activates it first: the press gives the frame the focus before the frame sees the
// press, and the focus activates it. The user did not choose that window, so its activation is the
// program's. The main window's own window takes the press before any widget does: the press is
// told apart there, and the program's activation lasts until the frame takes the press. Every other
// press on a child (its caption, its contents, its maximise or restore box, which bring it forward
// to stay) activates it as the user's.
class BoxPresses : public QObject {
public:
    explicit BoxPresses(QMdiArea* area)
        : QObject(area)
        , area_(area)
    {
    }

    // Watches the window the area stands in, once it has one.
    void Watch()
    {
        QWindow* window = area_->window()->windowHandle();
        if (!window || window == window_)
            return;
        if (window_)
            window_->removeEventFilter(this);
        window_ = window;
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press that never reached its frame ends here at the latest.
            boxPress.reset();
            if (SendsAway(static_cast<const QMouseEvent*>(event)))
                boxPress.emplace();
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            boxPress.reset();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Whether the press falls on the close or minimise box of a child not in front.
    bool SendsAway(const QMouseEvent* press) const
    {
        // A popup or a grab takes the press elsewhere.
        if (press->button() != Qt::LeftButton || QApplication::activePopupWidget()
            || QWidget::mouseGrabber())
            return false;
        QWidget* top = area_->window();
        const QPoint at = press->position().toPoint();
        auto* frame = dynamic_cast<ChildFrame*>(top->childAt(at));
        if (!frame || frame->mdiArea() != area_ || frame == area_->activeSubWindow())
            return false;
        const QStyle::SubControl part = TitleBarPartAt(frame, frame->mapFrom(top, at));
        return part == QStyle::SC_TitleBarCloseButton || part == QStyle::SC_TitleBarMinButton;
    }

    QMdiArea* area_;
    QPointer<QWindow> window_;
};

// A child deleted leaves the area only once it is gone, and the area activates another then.
class ProgramMdiArea : public QMdiArea {
public:
    explicit ProgramMdiArea(QWidget* parent)
        : QMdiArea(parent)
        , boxPresses_(new BoxPresses(this))
    {
    }

protected:
    bool viewportEvent(QEvent* event) override
    {
        if (event->type() != QEvent::ChildRemoved)
            return QMdiArea::viewportEvent(event);
        const ProgramActivates program;
        return QMdiArea::viewportEvent(event);
    }
    void showEvent(QShowEvent* event) override
    {
        boxPresses_->Watch();
        QMdiArea::showEvent(event);
    }

private:
    BoxPresses* boxPresses_;
};
} // namespace

bool UserActivates()
{
    return choosingWindow > 0 || programActivating == 0;
}

ProgramActivates::ProgramActivates()
{
    ++programActivating;
}

ProgramActivates::~ProgramActivates()
{
    --programActivating;
}

UserChoosesWindow::UserChoosesWindow()
{
    ++choosingWindow;
}

UserChoosesWindow::~UserChoosesWindow()
{
    --choosingWindow;
}

QMdiArea* NewMdiArea(QWidget* parent)
{
    auto* area = new ProgramMdiArea(parent);
    // One key for the whole area, the program's own: the close item each frame carries takes the
    // platform's keys for closing, which on an X display leave Ctrl+F4 out, and answers only while
    // the focus is inside its frame. The frames give the key up (see NewChildFrame): two items
    // answering one key would both stay silent.
    auto* close = new QShortcut(kCloseChild, area);
    close->setContext(Qt::WindowShortcut);
    QObject::connect(close, &QShortcut::activated, area, [area] {
        if (QMdiSubWindow* active = area->activeSubWindow())
            active->close();
    });
    return area;
}

QMdiSubWindow* NewChildFrame(QMdiArea* area, QWidget* form)
{
    // Made inside the area as the area makes its own frames: a frame made outside takes the
    // style's icon instead of the main window's, and is moved in whole afterwards.
    auto* frame = new ChildFrame(area ? area->viewport() : nullptr);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* item : frame->actions()) {
        QList<QKeySequence> keys = item->shortcuts();
        if (keys.removeAll(kCloseChild) > 0)
            item->setShortcuts(keys);
    }
    frame->setWidget(form);
    return frame;
}

void ArrangeIcons(QMdiArea* area)
{
    if (!area)
        return;
    const ProgramActivates program;
    const int width = area->viewport()->width();
    int x = 0;
    int rowBottom = area->viewport()->height();
    int rowHeight = 0;
    for (QMdiSubWindow* icon : Children(area, true)) {
        const QSize size = icon->size();
        if (x > 0 && x + size.width() > width) {
            rowBottom -= rowHeight;
            x = 0;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, size.height());
        icon->move(x, rowBottom - size.height());
        x += size.width();
    }
}

QMdiSubWindow* SetUpChildWindow(QWidget* form, QMenuBar* menus, ChildBorder border)
{
    const Qt::WindowFlags fixed = Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    QMdiSubWindow* frame = Forms::AddMdiChild(form);
    if (frame) {
        SetChildMenuBar(form, menus);
        if (border == ChildBorder::Fixed) {
            frame->setWindowFlags(Qt::SubWindow | fixed);
            frame->setProperty(kFixedBorder, true);
            if (frame->layout())
                frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
            new FixedBorderIcon(frame);
        }
        return frame;
    }
    if (border == ChildBorder::Fixed)
        form->setWindowFlags(Qt::Window | fixed | Qt::MSWindowsFixedSizeDialogHint);
    form->setAttribute(Qt::WA_DeleteOnClose);
    return nullptr;
}

void SetOuterSize(QWidget* form, int widthTwips, int heightTwips)
{
    QWidget* window = Forms::WindowOf(form);
    window->resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    if (window->layout())
        window->layout()->activate();
    if (form->layout())
        form->layout()->activate();
}

void SetChildMenuBar(QWidget* form, QMenuBar* menus)
{
    if (!form)
        return;
    if (menus)
        menus->hide();
    form->setProperty(kMenuBarProperty, QVariant::fromValue(static_cast<QObject*>(menus)));
}

QMenuBar* ChildMenuBar(const QWidget* form)
{
    if (!form)
        return nullptr;
    return qobject_cast<QMenuBar*>(form->property(kMenuBarProperty).value<QObject*>());
}

MdiMenuSwitcher::MdiMenuSwitcher(QMenuBar* frameBar, QMdiArea* area)
    : QObject(frameBar)
    , frameBar_(frameBar)
    , area_(area)
{
    connect(area, &QMdiArea::subWindowActivated, this, [this] { Update(); });
    // The area signals activations only: a child hidden, closed or unloaded while active keeps
    // the activation, and its menus would stay in the frame. The children are watched as they
    // come.
    area->viewport()->installEventFilter(this);
    for (QMdiSubWindow* child : area->subWindowList())
        child->installEventFilter(this);
}

bool MdiMenuSwitcher::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // A frame is still being made when it is added: which kind it is shows at its events.
        if (area_ && watched == area_->viewport())
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        break;
    case QEvent::ChildRemoved:
        // A child on its way out may be half destroyed: look once the area has let it go.
        if (area_ && watched == area_->viewport())
            UpdateLater();
        break;
    case QEvent::Hide:
        // A frame, or the window in it: a window closed inside its frame leaves the frame up.
        if (!area_ || watched != area_->viewport())
            Update();
        break;
    case QEvent::Show:
        // A window opening shows its frame and then itself (the area activates it between), and
        // a run of windows opens many before the user sees any: the bar is set once, for where
        // they end.
        if (!area_ || watched != area_->viewport())
            UpdateLater();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void MdiMenuSwitcher::UpdateLater()
{
    if (updatePending_)
        return;
    updatePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            updatePending_ = false;
            Update();
        },
        Qt::QueuedConnection);
}

void MdiMenuSwitcher::SetFrameMenus(const QList<QAction*>& menus)
{
    frameMenus_.clear();
    for (QAction* action : menus)
        frameMenus_.append(action);
    frameMenusSet_ = true;
}

void MdiMenuSwitcher::Update()
{
    if (!frameBar_)
        return;
    QMenuBar* wanted = nullptr;
    if (area_) {
        QMdiSubWindow* active = area_->activeSubWindow();
        // A hidden child is no longer the user's window, active or not.
        if (active && active->widget())
            active->widget()->installEventFilter(this);
        if (active && !active->isHidden() && active->widget() && !active->widget()->isHidden()) {
            QMenuBar* bar = ChildMenuBar(active->widget());
            if (bar && !bar->actions().isEmpty())
                wanted = bar;
        }
    }
    if (!wanted) {
        if (!childShown_)
            return;
        QList<QAction*> own;
        for (const QPointer<QAction>& action : frameMenus_) {
            if (action)
                own.append(action);
        }
        Put(own);
        shown_.clear();
        childShown_ = false;
        return;
    }
    if (childShown_ && wanted == shown_)
        return;
    if (!childShown_ && !frameMenusSet_) {
        // Keep the frame's own menus as they stand now, to put them back later.
        frameMenus_.clear();
        for (QAction* action : frameBar_->actions())
            frameMenus_.append(action);
    }
    Put(wanted->actions());
    shown_ = wanted;
    childShown_ = true;
}

void MdiMenuSwitcher::Put(const QList<QAction*>& actions)
{
    // removeAction, not clear(): clear() would delete the actions the bar owns.
    for (QAction* action : frameBar_->actions())
        frameBar_->removeAction(action);
    frameBar_->addActions(actions);
}

} // namespace platform
