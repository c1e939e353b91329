#pragma once

#include <QList>
#include <QWidget>

#include <functional>
#include <type_traits>
#include <typeindex>
#include <utility>

class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

namespace platform {

// The registry of the program's windows in the order they were loaded. A window is loaded when it
// is created through Load<T>() or DefaultInstance<T>() (or handed to Register) and leaves the
// registry when it is unloaded or destroyed. The first window loaded is the main window.
//
// Default instances: every single-instance window (the single dialogs and the store windows) is
// reached through DefaultInstance<T>(), which creates the window (hidden) on first use and then
// returns the same one. Hiding keeps it and its fields; Unload destroys it, and the next use
// creates a fresh one. A window whose loading needs more than its constructor (reading a file,
// defaults of the moment) does it in a member Form_Load(), which runs once the window is the
// default instance, so that loading may reach the window through DefaultInstance<T>() too; a
// Form_Load that fails discards the instance and passes the failure on, and the next use loads a
// fresh one. The window's class befriends Forms when its constructor is private. A window's
// constructor must not ask for its own default instance.
class Forms {
public:
    static void Register(QWidget* form);

    template <class T, class... Args> static T* Load(Args&&... args)
    {
        T* form = new T(std::forward<Args>(args)...);
        Register(form);
        return form;
    }

    template <class T> static T& DefaultInstance()
    {
        if (QWidget* existing = Default(std::type_index(typeid(T))))
            return *static_cast<T*>(existing);
        T* form = new T();
        Register(form);
        SetDefault(std::type_index(typeid(T)), form);
        if constexpr (requires { form->Form_Load(); })
            LoadOrDiscard(form, [form] { form->Form_Load(); });
        return *form;
    }

    // Opens a window just made: registers it, runs load(*form) and shows it. A window whose load
    // fails is discarded at once, frame and all, without asking its close handler (a window that
    // never opened has nothing to keep): when the load throws, the failure goes on to the caller,
    // who reports it; a load that returns false has reported its failure itself, and the result
    // is null. No window whose opening failed stays loaded half made.
    template <class T, class LoadFn> static T* Open(T* form, LoadFn&& load)
    {
        Register(form);
        bool loaded = true;
        LoadOrDiscard(form, [&] {
            if constexpr (std::is_same_v<std::invoke_result_t<LoadFn, T&>, bool>)
                loaded = std::invoke(load, *form);
            else
                std::invoke(load, *form);
        });
        if (!loaded) {
            Discard(form);
            return nullptr;
        }
        Show(form);
        return form;
    }

    // The default instance of T when it is loaded, otherwise null; never creates it.
    template <class T> static T* DefaultIfLoaded()
    {
        return static_cast<T*>(Default(std::type_index(typeid(T))));
    }

    // Loaded windows, in load order.
    static QList<QWidget*> Loaded();
    // Whether the window is the default instance of its class.
    static bool IsDefaultInstance(const QWidget* form);
    static bool IsLoaded(const QWidget* form);

    // Shows the window (its MDI frame too) and makes it the active one.
    static void Show(QWidget* form);
    // Hides the window; it stays loaded with all its fields.
    static void Hide(QWidget* form);
    // Closes the window as its frame's close button would (its close handler may refuse: then
    // false and nothing changes), takes it out of the registry and destroys it once control
    // returns to the event loop.
    static bool Unload(QWidget* form);

    // Takes the window out of the registry (and out of its default slot) at once, without closing
    // or destroying it: a window that destroys itself when it is closed calls it, so that the next
    // use of its default instance loads a fresh one.
    static void Forget(QWidget* form);

    // Unloads every window without asking (no close handler runs), as the end of the process does;
    // tests use it to start from an empty registry.
    static void UnloadAll();

    // The MDI frame holding the window, or the window itself when it is not an MDI child.
    static QWidget* WindowOf(QWidget* form);

    // The main window: registered as the first window, its MDI area receives the child windows,
    // and its menu bar shows the menus of the active child (see MdiMenuSwitcher).
    static void SetFrame(QMainWindow* frame, QMdiArea* area);
    // The frame's own menus, shown while no child with menus of its own is active.
    static void SetFrameMenus(const QList<QAction*>& menus);

    // Where the windows that belong to the main window go; null until the main window sets it.
    static void SetMdiArea(QMdiArea* area);
    static QMdiArea* MdiArea();
    // Puts the window into the MDI area (hidden until shown) and returns its frame; without an
    // area the window stays a top-level window and the result is null.
    static QMdiSubWindow* AddMdiChild(QWidget* form);

    // Minimises every loaded window except the first (the main window), in load order, then sets
    // the main window's state to normal. Hidden windows are left as they are.
    static void MinimizeAll();

private:
    // Runs the load; when it throws, discards the window and passes the failure on.
    template <class LoadFn> static void LoadOrDiscard(QWidget* form, LoadFn&& load)
    {
        try {
            std::forward<LoadFn>(load)();
        } catch (...) {
            Discard(form);
            throw;
        }
    }
    // Takes the window out of the registry and destroys it with its frame at once.
    static void Discard(QWidget* form);
    static QWidget* Default(std::type_index type);
    static void SetDefault(std::type_index type, QWidget* form);
};

// The hourglass pointer for the whole application while the guard lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The system beep. BeepCount counts the beeps of the run, so that a test can see them.
void Beep();
int BeepCount();

// The static face of a single-instance window class Self, through its default instance.
template <class Self> struct SingleInstance {
    // The default instance; the first call creates it hidden (and runs its Form_Load).
    static Self& Instance() { return Forms::DefaultInstance<Self>(); }
    // True while the instance lives; never creates it.
    static bool Loaded() { return Forms::DefaultIfLoaded<Self>() != nullptr; }
    // Loads it if needed, shows it and makes it the active window.
    static void ShowDialog() { Forms::Show(&Instance()); }
    // Ends the instance; the next use creates a fresh one.
    static void Unload() { delete Forms::DefaultIfLoaded<Self>(); }
};

} // namespace platform
