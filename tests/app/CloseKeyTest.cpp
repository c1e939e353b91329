// Ctrl+F4 in the composed program: it closes the window in front in the main window, whatever that
// window holds, as its close box does, however many windows are open; the window that comes forward
// after is the program's choice. The key is the program's own, whatever keys the platform gives a
// window of the area to close it (on an X display it gives none for Ctrl+F4): the test runs on the
// offscreen platform with the composed program's tests and on an X display with a window manager.

#include "common/ComposedProgram.h"

#include "charts/common/NatalHub.h"
#include "dialogs/Chorar.h"
#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "platform/MsgBox.h"
#include "shell/Main.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class CloseKeyTest : public ComposedProgramTest { };

QAction* Item(const QWidget* window, const char* name)
{
    const auto* hub = dynamic_cast<const charts::NatalHub*>(window);
    QAction* item = hub ? hub->Item(name) : nullptr;
    EXPECT_NE(item, nullptr) << name;
    return item;
}

// Ctrl+F4 pressed where the keyboard is: in the window that has the focus, or in the main window
// when none of its widgets has it.
void PressCtrlF4()
{
    QWidget* at = QApplication::focusWidget();
    if (!at)
        at = &shell::MainWindow();
    QTest::keyPress(at, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(at, Qt::Key_F4, Qt::ControlModifier);
    QTest::keyRelease(at, Qt::Key_Control, Qt::NoModifier);
    Settle();
}

} // namespace

TEST_F(CloseKeyTest, CtrlF4ClosesTheWindowInFront)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    struct Row {
        const char* what;
        // Opens the window to close from Петров's wheel; null: the wheel itself.
        std::function<void(QWidget* wheel)> open;
    };
    const Row rows[] = {
        { "the wheel", nullptr },
        { "a table («Эклиптические координаты планет»)",
            [](QWidget* wheel) { Item(wheel, "mnuTabTocTab")->trigger(); } },
        { "a horary window",
            [](QWidget* wheel) {
                Item(wheel, "mnuChartChorar")->trigger();
                Settle();
                dialogs::Chorar& d = dialogs::Chorar::Instance();
                d.Random = [] { return 0.35; };
                d.btnOK->click();
            } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CloseWindows();
        Build(kIvanov);
        QWidget* wheel = Build(kPetrov);
        ASSERT_NE(wheel, nullptr);
        if (row.open) {
            row.open(wheel);
            Settle();
        }
        QMdiArea* area = platform::Forms::MdiArea();
        const QPointer<QMdiSubWindow> front = area->activeSubWindow();
        ASSERT_FALSE(front.isNull());
        if (row.open) {
            ASSERT_NE(front.data(), platform::Forms::WindowOf(wheel)) << "no window opened";
        }
        const qsizetype open = area->subWindowList().size();
        shell::MainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shell::MainWindow()));
        Activate(front->widget());
        std::vector<bool> usersActivations;
        const QMetaObject::Connection seen
            = QObject::connect(area, &QMdiArea::subWindowActivated, [&](QMdiSubWindow* w) {
                  if (w)
                      usersActivations.push_back(platform::UserActivates());
              });
        PressCtrlF4();
        QObject::disconnect(seen);
        EXPECT_TRUE(front.isNull()) << "the window in front is still open";
        EXPECT_EQ(area->subWindowList().size(), open - 1);
        EXPECT_NE(area->activeSubWindow(), nullptr) << "no window came forward";
        EXPECT_EQ(std::count(usersActivations.begin(), usersActivations.end(), true), 0)
            << "the window that came forward was activated as the user's choice";
        EXPECT_TRUE(platform::MsgBoxLog().empty());
        platform::ClearMsgBoxLog();
    }
}
