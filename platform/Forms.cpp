/*
 * Keeps the program's window registry and one default instance per class in function-local
 * statics, beside the main window's MDI area and its menu switcher. Register appends a form,
 * SetFrame moves the main window to the front, and ForgetForm takes a form out of both the
 * registry and any default slot it fills. Show, Hide, Unload and MinimizeAll act on the outer
 * window (the MDI frame when the form sits in one) while a ProgramActivates guard lives. A beep
 * counter and the wait cursor guard sit here too.
 */
#include "platform/Forms.h"

#include "platform/Mdi.h"
#include "platform/WindowGeometry.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <map>
#include <vector>

namespace platform {

namespace {

// Each entry is a QPointer, so a destroyed window leaves a null entry rather than a dangling one;
// Loaded skips such entries and ForgetForm erases them.
std::vector<QPointer<QWidget>>& Registry()
{
    static std::vector<QPointer<QWidget>> registry;
    return registry;
}

// Keyed by the class's type_index. A slot whose window was destroyed reads null, so Default
// returns null and DefaultInstance then makes a fresh window.
std::map<std::type_index, QPointer<QWidget>>& Defaults()
{
    static std::map<std::type_index, QPointer<QWidget>> defaults;
    return defaults;
}

QPointer<QMdiArea>& Area()
{
    static QPointer<QMdiArea> area;
    return area;
}

QPointer<MdiMenuSwitcher>& Switcher()
{
    static QPointer<MdiMenuSwitcher> switcher;
    return switcher;
}

// The MDI frame holding the window, or the window itself: what WindowOf gives for a form that
// is there.
QWidget& OuterWindow(QWidget& form)
{
    // A form whose parent is an MDI frame but is not that frame's widget counts as its own outer
    // window.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form.parentWidget());
        frame && frame->widget() == &form)
        return *frame;
    return form;
}

void ForgetForm(const QWidget* form)
{
    auto& registry = Registry();
    // Besides the form itself, every entry whose window is already gone is swept out in the same
    // pass.
    registry.erase(std::remove_if(registry.begin(), registry.end(),
                       [form](const QPointer<QWidget>& p) { return p.isNull() || p == form; }),
        registry.end());
    for (auto& [type, slot] : Defaults()) {
        if (slot == form)
            slot.clear();
    }
}

int beeps = 0;

// Set on an MDI frame once it has been given its first place.
constexpr const char* kPlacedProperty = "velmarPlaced";

} // namespace

void Forms::Register(QWidget* form)
{
    if (form && !IsLoaded(form)) {
        Registry().emplace_back(form);
        KeepCaptionWidth(form);
    }
}

QList<QWidget*> Forms::Loaded()
{
    QList<QWidget*> result;
    for (const QPointer<QWidget>& form : Registry()) {
        if (form)
            result.append(form.data());
    }
    return result;
}

bool Forms::IsLoaded(const QWidget* form)
{
    if (!form)
        return false;
    const auto& registry = Registry();
    return std::any_of(
        registry.begin(), registry.end(), [form](const QPointer<QWidget>& p) { return p == form; });
}

bool Forms::IsDefaultInstance(const QWidget* form)
{
    return form && std::any_of(Defaults().begin(), Defaults().end(), [form](const auto& entry) {
        return entry.second == form;
    });
}

QWidget* Forms::Default(std::type_index type)
{
    const auto it = Defaults().find(type);
    return it == Defaults().end() ? nullptr : it->second.data();
}

void Forms::SetDefault(std::type_index type, QWidget* form)
{
    Defaults()[type] = form;
}

QWidget* Forms::WindowOf(QWidget* form)
{
    return form ? &OuterWindow(*form) : nullptr;
}

void Forms::Show(QWidget* form)
{
    if (!form)
        return;
    // A window opened or brought forward by the program: its activation is the program's, unless
    // the user chose it from the window list.
    const ProgramActivates program;
    QWidget* window = WindowOf(form);
    form->show();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window)) {
        // The property is set only once per frame, so later Show calls leave a frame where the
        // user moved it. A frame that is already maximised or minimised is marked placed without
        // being moved.
        if (!frame->property(kPlacedProperty).toBool()) {
            frame->setProperty(kPlacedProperty, true);
            // As wide as its caption needs before it is given a place that holds it.
            WidenForCaption(form);
            if (!frame->isMaximized() && !frame->isMinimized())
                PlaceNewChild(frame);
        }
        frame->show();
        if (QMdiArea* area = frame->mdiArea())
            area->setActiveSubWindow(frame);
        return;
    }
    window->raise();
    window->activateWindow();
}

void Forms::Hide(QWidget* form)
{
    const ProgramActivates program;
    if (form)
        WindowOf(form)->hide();
}

bool Forms::Unload(QWidget* form)
{
    if (!form)
        return true;
    // Held as a QPointer because close may destroy the window; it then reads null, and deleteLater
    // is skipped.
    QPointer<QWidget> window = WindowOf(form);
    const ProgramActivates program;
    if (!window->close())
        return false;
    // The form pointer is only compared here, never dereferenced, so this holds even when close
    // destroyed the form.
    ForgetForm(form);
    if (window)
        window->deleteLater();
    return true;
}

void Forms::Discard(QWidget* form)
{
    QWidget* window = WindowOf(form);
    ForgetForm(form);
    // Unlike Unload, this destroys the window at once, so no queued event reaches a half-loaded
    // form.
    delete window;
}

void Forms::Forget(QWidget* form)
{
    ForgetForm(form);
}

void Forms::UnloadAll()
{
    const QList<QWidget*> forms = Loaded();
    // Forms go in reverse load order, so the main window, first in the registry, is the last to
    // go.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        QWidget* window = &OuterWindow(**it);
        ForgetForm(*it);
        window->hide();
        window->deleteLater();
    }
}

void Forms::SetFrame(QMainWindow* frame, QMdiArea* area)
{
    if (!frame)
        return;
    // The main window comes first in load order, whoever was created before it.
    auto& registry = Registry();
    // The frame is removed before it is put at the front, so it is never listed twice.
    registry.erase(
        std::remove(registry.begin(), registry.end(), QPointer<QWidget>(frame)), registry.end());
    registry.emplace(registry.begin(), frame);
    SetMdiArea(area);
    // Deleting a null switcher does nothing; without an area the switcher stays null.
    delete Switcher();
    Switcher() = area ? new MdiMenuSwitcher(frame->menuBar(), area) : nullptr;
}

void Forms::SetFrameMenus(const QList<QAction*>& menus)
{
    if (Switcher())
        Switcher()->SetFrameMenus(menus);
}

void Forms::SetMdiArea(QMdiArea* area)
{
    Area() = area;
    // A child that reaches past the area can still be reached.
    if (area) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

QMdiArea* Forms::MdiArea()
{
    return Area();
}

QMdiSubWindow* Forms::AddMdiChild(QWidget* form)
{
    if (!Area() || !form)
        return nullptr;
    // addSubWindow may show the form's new frame, so a form that was hidden has its frame hidden
    // again.
    const bool hidden = form->isHidden();
    QMdiSubWindow* frame = Area()->addSubWindow(NewChildFrame(Area(), form));
    if (hidden)
        frame->hide();
    return frame;
}

void Forms::MinimizeAll()
{
    const ProgramActivates program;
    const QList<QWidget*> forms = Loaded();
    if (forms.isEmpty())
        return;
    // Index 0 is the main window, which is left for the end.
    for (qsizetype i = 1; i < forms.size(); ++i) {
        QWidget* window = &OuterWindow(*forms[i]);
        // A hidden store window stays hidden: a new state would show an MDI frame.
        if (window->isHidden())
            continue;
        // The maximised flag is cleared, so a child restored from its minimised state comes back
        // at its normal size.
        window->setWindowState(
            (window->windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
    }
    QWidget* main = &OuterWindow(*forms.front());
    main->setWindowState(main->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

void Beep()
{
    ++beeps;
    QApplication::beep();
}

int BeepCount()
{
    return beeps;
}

} // namespace platform
