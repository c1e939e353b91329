#include "platform/Mdi.h"

#include "platform/Forms.h"
#include "platform/PictureBox.h"

#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVariant>

#include <algorithm>

namespace platform {

namespace {

constexpr const char* kMenuBarProperty = "velmarChildMenuBar";
// The size a child had when it was first shown (see PlaceNewChild).
constexpr const char* kOpeningSize = "velmarOpeningSize";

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

void Tile(QMdiArea* area, bool horizontal)
{
    if (!area)
        return;
    const QList<QMdiSubWindow*> children = Children(area, false);
    if (children.isEmpty())
        return;
    for (QMdiSubWindow* child : children) {
        if (child->isMaximized())
            child->showNormal();
    }
    const int width = area->viewport()->width();
    const int height = FreeHeight(area);
    const int n = int(children.size());
    for (int i = 0; i < n; ++i) {
        // Integer bounds i·size/n make the pieces meet exactly and fill the whole side.
        if (horizontal) {
            const int top = i * height / n;
            const int bottom = (i + 1) * height / n;
            children[i]->setGeometry(0, top, width, bottom - top);
        } else {
            const int left = i * width / n;
            const int right = (i + 1) * width / n;
            children[i]->setGeometry(left, 0, right - left, height);
        }
    }
}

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
    const QList<QMdiSubWindow*> children = Children(area, false);
    if (children.isEmpty())
        return;
    for (QMdiSubWindow* child : children) {
        if (child->isMaximized())
            child->showNormal();
    }
    // Each window steps one title bar down and right of the one before and keeps its size. One
    // that would reach past the room is made smaller to fit, down to half its size; below that the
    // steps start again at the top-left corner.
    const QSize room(area->viewport()->width(), FreeHeight(area));
    const int step = CascadeStep(children.front());
    QPoint at(0, 0);
    for (QMdiSubWindow* child : children) {
        // A window that a tiling made smaller than it opened gets its opening size back, so
        // that it shows its whole picture again.
        const QSize size = child->size().expandedTo(child->property(kOpeningSize).toSize());
        auto fitted = [&](QPoint p) {
            return QSize(std::min(size.width(), room.width() - p.x()),
                std::min(size.height(), room.height() - p.y()));
        };
        QSize place = fitted(at);
        if (at != QPoint(0, 0)
            && (2 * place.width() < size.width() || 2 * place.height() < size.height())) {
            at = QPoint(0, 0);
            place = fitted(at);
        }
        // A window larger than the room keeps its size; the area's scroll bars reach the rest.
        if (at == QPoint(0, 0))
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

void ArrangeIcons(QMdiArea* area)
{
    if (!area)
        return;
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
            if (frame->layout())
                frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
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
