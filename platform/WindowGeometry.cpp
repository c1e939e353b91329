#include "platform/WindowGeometry.h"

#include "platform/Forms.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

// The height of the title bar the window manager has given a window of its own; 0 before it has
// framed the window.
int FramedTop(const QWidget* window)
{
    return window->geometry().top() - FrameRect(window).top();
}

// The name of the keeper among a form's children, for WidenForCaption to find it.
const QString kCaptionKeeperName = QStringLiteral("velmarCaptionKeeper");

// Keeps a window at least as wide as its caption needs in its title bar (the window manager's on a
// window of its own, the style's on an MDI child), as far as there is room: the screen's free
// width, or the MDI area's. A caption of any length (a chart's name is one) thus never makes a
// window wider than the screen.
//
// The window is widened as it is shown (an MDI child just before it is given its first place), so
// that what the window draws while it loads has the window's own size and not its caption's, and
// again whenever the width the caption needs changes. That width is worked out only when it can
// change: on showing, when the caption, the icon, the face or the style change, and for a window of
// its own once the window manager has framed it (its title bar's height is known then). A move or a
// resize costs a comparison at most.
//
// A window of a fixed size grows. A window the user sizes opens that wide; its least width is
// raised to what the caption needs, but never above the window's width before the caption first
// widened it, so that the user can always make it as narrow as its design again.
class CaptionKeeper : public QObject {
public:
    explicit CaptionKeeper(QWidget* form)
        : QObject(form)
    {
        setObjectName(kCaptionKeeperName);
    }

    // Widens the window now; showing says that it is being shown though not visible yet.
    void Keep(QWidget& form, bool showing)
    {
        if (!showing && !form.isVisible())
            return;
        QWidget* window = Forms::WindowOf(&form);
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window)) {
            KeepChild(form, *frame);
            return;
        }
        if (!window->isWindow() || window->windowTitle().isEmpty()
            || window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        if (needs_ < 0) {
            needs_ = CaptionWidth(window);
            framedTop_ = FramedTop(window);
        }
        const QScreen* screen = window->screen();
        const int room = screen ? screen->availableGeometry().width() : needs_;
        const int frame = FrameRect(window).width() - window->width();
        const int needs = std::min(needs_, room) - frame;
        const bool fixed = window->minimumWidth() == window->maximumWidth();
        if (designWidth_ < 0)
            designWidth_ = window->width();
        if (window->maximumWidth() < needs)
            window->setMaximumWidth(needs);
        // A window whose layout sets its minimum size again keeps the width it is given here.
        const int least = fixed ? needs : std::min(needs, designWidth_);
        if (window->minimumWidth() < least)
            window->setMinimumWidth(least);
        if (window->width() < needs)
            window->resize(needs, window->height());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto& form = *static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Show:
            framed_ = false;
            [[fallthrough]];
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::FontChange:
        case QEvent::ApplicationFontChange:
        case QEvent::StyleChange:
            needs_ = -1;
            Keep(form, false);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // Until the window manager has framed a window of its own, its title bar is the
            // style's guess.
            if (!framed_ && form.isWindow() && form.isVisible()) {
                const int top = FramedTop(&form);
                framed_ = top > 0;
                if (top != framedTop_) {
                    needs_ = -1;
                    Keep(form, false);
                }
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // An MDI child's title bar is the style's. A frame of a fixed size is as large as its form
    // asks: the form's least width is raised. A frame the user sizes is resized itself.
    void KeepChild(QWidget& form, QMdiSubWindow& frame)
    {
        if (frame.windowTitle().isEmpty() || frame.isMaximized() || frame.isMinimized())
            return;
        const QMdiArea* area = frame.mdiArea();
        if (frame.layout() && frame.layout()->sizeConstraint() == QLayout::SetFixedSize) {
            // The frame and its form measured as laid out, not as they stood before.
            frame.layout()->activate();
            if (needs_ < 0)
                needs_ = MdiCaptionWidth(&frame);
            const int needs = area ? std::min(needs_, area->viewport()->width()) : needs_;
            if (frame.width() < needs) {
                form.setMinimumWidth(form.width() + needs - frame.width());
                frame.layout()->activate();
            }
            return;
        }
        if (needs_ < 0)
            needs_ = MdiCaptionWidth(&frame);
        const int needs = area ? std::min(needs_, area->viewport()->width()) : needs_;
        if (designWidth_ < 0)
            designWidth_ = frame.width();
        const int least = std::min(needs, designWidth_);
        if (frame.minimumWidth() < least)
            frame.setMinimumWidth(least);
        if (frame.width() < needs)
            frame.resize(needs, frame.height());
    }

    int needs_ = -1; // the width the caption needs, frame included; -1 when not known
    int framedTop_ = 0; // the title bar's height it was measured with
    bool framed_ = false;
    int designWidth_ = -1; // the window's width before the caption first widened it
};

} // namespace

void KeepCaptionWidth(QWidget* form)
{
    form->installEventFilter(new CaptionKeeper(form));
}

void WidenForCaption(QWidget* form)
{
    if (auto* keeper
        = form->findChild<CaptionKeeper*>(kCaptionKeeperName, Qt::FindDirectChildrenOnly))
        keeper->Keep(*form, true);
}

namespace {

// Qt sends the show event before the window is mapped, so the move is the window's first place.
class CentreOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            if (const QScreen* screen = window->screen()) {
                const QRect free = screen->availableGeometry();
                const QSize size = FrameRect(window).size();
                window->move(free.left() + std::max(0, (free.width() - size.width()) / 2),
                    free.top() + std::max(0, (free.height() - size.height()) / 2));
            }
            window->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace {

const QString kOuterGeometryName = QStringLiteral("velmarOuterGeometry");

class OuterGeometry : public QObject {
public:
    OuterGeometry(QWidget* window, const QRect& outer)
        : QObject(window)
        , outer_(outer)
    {
        setObjectName(kOuterGeometryName);
    }

    void Apply(QWidget* window)
    {
        const QRect frame = FrameRect(window);
        const QRect client = window->geometry();
        const QSize margins = frame.size() - client.size();
        window->resize(outer_.size() - margins);
        // For a window, move() places the frame's top-left corner.
        window->move(outer_.topLeft());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            if (FrameRect(window).size() != window->geometry().size()) {
                // Framed now: this was the last time the rectangle had to be applied.
                window->removeEventFilter(this);
                deleteLater();
                Apply(window);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QRect outer_;
};

} // namespace

void SetOuterGeometry(QWidget* window, const QRect& outer)
{
    if (!window || !window->isWindow())
        return;
    if (QObject* earlier
        = window->findChild<QObject*>(kOuterGeometryName, Qt::FindDirectChildrenOnly)) {
        window->removeEventFilter(earlier);
        delete earlier;
    }
    auto* keeper = new OuterGeometry(window, outer);
    keeper->Apply(window);
    if (FrameRect(window).size() == window->geometry().size())
        window->installEventFilter(keeper);
    else
        delete keeper;
}

void CentreOnFirstShow(QWidget* window)
{
    if (!window || !window->isWindow() || window->testAttribute(Qt::WA_Moved))
        return;
    window->installEventFilter(new CentreOnShow(window));
}

QRect FrameRect(const QWidget* window)
{
    const QWindow* handle = window->isWindow() ? window->windowHandle() : nullptr;
    if (!handle)
        return window->frameGeometry();
    // The platform reads the frame from the window manager's frame window. While the window
    // manager is still making that window (1 px square at first), or has not yet followed a
    // change of the client's size, the frame reads smaller than the client, its far margins below
    // zero; on a loaded machine a window was then widened for its caption by those margins and
    // kept some 100 px too wide. Such a reading is no frame yet.
    const QMargins margins = handle->frameMargins();
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return window->geometry();
    return window->geometry().marginsAdded(margins);
}

int CaptionWidth(const QWidget* window)
{
    // The window manager writes the caption in its own face, bold as a rule, and its title bar
    // holds the icon and three buttons, each about a title bar's height, with spacing between
    // them and around the caption worth another. Where the window is framed already, its title
    // bar's height is the frame's top; before, the style's.
    constexpr int kSquares = 5; // icon, minimise, maximise, close, and the spacing
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    // Before the frame is known its title bar is taken as the caption's line with a margin.
    // The frame as the platform knows it now (FrameRect): the widget's own frame rectangle can
    // be older than its client's place and read as a title bar many times too high.
    const int framedTop = window->geometry().top() - FrameRect(window).top();
    const int square = std::max({ framedTop, QFontMetrics(title).height() + 12,
        window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) });
    const int text = std::max(QFontMetrics(title).horizontalAdvance(window->windowTitle()),
        QFontMetrics(window->font()).horizontalAdvance(window->windowTitle()));
    return text + kSquares * square;
}

int MdiCaptionWidth(const QMdiSubWindow* frame)
{
    // The style elides a caption that comes within this many pixels of its label's width.
    constexpr int kElisionMargin = 14;
    const QString title = frame->windowTitle();
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    option.text = title;
    option.icon = frame->windowIcon();
    option.titleBarFlags = frame->windowFlags();
    option.titleBarState = frame->windowState();
    option.subControls = QStyle::SC_All;
    option.rect = QRect(0, 0, frame->width(),
        frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame));
    const int label
        = frame->style()
              ->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, frame)
              .width();
    // The frame keeps the title bar's face; the style writes in it bold.
    const QFont face = QApplication::font("QMdiSubWindowTitleBar");
    QFont bold = face;
    bold.setBold(true);
    const int text = std::max(
        QFontMetrics(face).horizontalAdvance(title), QFontMetrics(bold).horizontalAdvance(title));
    return frame->width() - label + text + kElisionMargin;
}

} // namespace platform
