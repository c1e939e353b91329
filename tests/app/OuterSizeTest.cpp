// A design size that counts the frame is applied only where a window manager draws frames: the
// offscreen platform never frames a window, so this test runs on an X display with openbox
// (tests/tools/run-under-wm.sh starts both where they are installed) and skips elsewhere.

#include "common/Fixture.h"

#include "SampleChart.h"
#include "TextFit.h"
#include "app/Composition.h"
#include "core/ChartState.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/WindowGeometry.h"
#include "shell/FormRegistry.h"
#include "shell/Main.h"
#include "shell/OpenFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace {

// Runs the event loop until the condition holds or the time passes: ten seconds unless told (a
// loaded machine can keep the window manager busy for seconds).
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// "x,y wxh", readable in a failure.
std::string Text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width())
        + "x" + std::to_string(r.height());
}
std::string Text(const QSize& s)
{
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

bool Framed(const QWidget* window)
{
    return platform::FrameRect(window).size() != window->geometry().size();
}

class OuterSizeTest : public VelmarTest {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("VELMAR_WINDOW_MANAGER")
            || QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display with a window manager that draws frames "
                            "(Xvfb and openbox, started by tests/tools/run-under-wm.sh)";
        VelmarTest::SetUp();
        ComposeProgram();
        shell::Main& frame = shell::MainWindow();
        frame.Startup(appDir_.path());
        frame.show();
        ASSERT_TRUE(WaitFor([&frame] { return Framed(&frame); }))
            << "the window manager drew no frame around the main window (client "
            << Text(frame.geometry()) << ", shown " << frame.windowHandle()->isExposed() << ")";
        ComputeSampleChart();
    }
};

// The window the record opened: the newest loaded window of that name.
QWidget* Open(const shell::FormRecord& record)
{
    record.open(tools::OpeningArgument(QString::fromLatin1(record.form)));
    const QList<QWidget*> loaded = platform::Forms::Loaded();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if ((*it)->objectName() == QLatin1String(record.form))
            return *it;
    return nullptr;
}

TEST_F(OuterSizeTest, TheMainWindowFillsTheScreenFrameIncluded)
{
    // The whole available screen less 500 twips at the bottom, frame and title bar included.
    shell::Main& frame = shell::MainWindow();
    const QRect area = frame.screen()->availableGeometry();
    const QRect expected(
        area.left(), area.top(), area.width(), area.height() - platform::TwipsToPixels(500));
    WaitFor([&] { return platform::FrameRect(&frame) == expected; });
    EXPECT_EQ(Text(platform::FrameRect(&frame)), Text(expected));
    EXPECT_LT(frame.geometry().height(), expected.height()) << "the title bar is inside";
}

TEST_F(OuterSizeTest, DesignSizesHoldWithTheWindowManagersFrames)
{
    // A window that reports or asks for a file on opening (a missing star file) must not wait
    // for a click.
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    platform::ScopedDialogResponder cancel(
        [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
    int outer = 0;
    int client = 0;
    for (const shell::FormRecord& record : shell::RegisteredForms()) {
        if (record.widthTwips == 0 || record.heightTwips == 0)
            continue;
        SCOPED_TRACE(record.form);
        QWidget* form = Open(record);
        ASSERT_NE(form, nullptr);
        QWidget* window = platform::Forms::WindowOf(form);
        const QSize design(platform::TwipsToPixels(record.widthTwips),
            platform::TwipsToPixels(record.heightTwips));
        if (window->isWindow()) {
            ASSERT_TRUE(WaitFor([window] { return Framed(window) && window->isVisible(); }))
                << "the window manager drew no frame";
        }
        QApplication::processEvents();
        // A window narrower than its caption needs in the title bar is made wider, as wide as
        // the caption needs; its height stays. An MDI child likewise, as wide as the style's
        // title bar needs; each as far as there is room: the MDI area's width, or the screen's
        // free width.
        auto* child = qobject_cast<QMdiSubWindow*>(window);
        struct Reading {
            QSize measured;
            int width = 0; // the frame's, or the MDI child's
            int captionNeeds = 0;
            bool widened = false;
        };
        const auto read = [&] {
            Reading r;
            r.measured = record.size == shell::DesignSize::Outer
                ? platform::FrameRect(window).size()
                : form->size();
            r.width = child ? child->width() : platform::FrameRect(window).width();
            const int frameAtDesign = record.size == shell::DesignSize::Outer
                ? design.width()
                : design.width() + r.width - form->width();
            const int room = child ? child->mdiArea()->viewport()->width()
                                   : window->screen()->availableGeometry().width();
            r.captionNeeds = std::min(
                room, child ? platform::MdiCaptionWidth(child) : platform::CaptionWidth(window));
            r.widened = r.captionNeeds > frameAtDesign;
            return r;
        };
        // The frame, and with it the width the caption needs, comes in as the window manager
        // answers, late on a loaded machine: the sizes are judged once they hold, as the other
        // cases wait for theirs, or as they stand after the wait.
        const auto holds = [&design](const Reading& r) {
            return r.widened ? r.measured.height() == design.height() && r.width >= r.captionNeeds
                             : r.measured == design;
        };
        WaitFor([&] { return holds(read()); });
        const Reading r = read();
        if (record.size == shell::DesignSize::Outer)
            ++outer;
        else
            ++client;
        if (r.widened) {
            EXPECT_EQ(r.measured.height(), design.height());
            EXPECT_GE(r.width, r.captionNeeds);
        } else {
            EXPECT_EQ(Text(r.measured), Text(design))
                << (window->isWindow() ? "top-level window" : "child window");
        }
        platform::Forms::Unload(form);
        QApplication::processEvents();
    }
    EXPECT_GT(outer, 0);
    EXPECT_GT(client, 0);
}

TEST_F(OuterSizeTest, CaptionsShowWholeInTheTitleBars)
{
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    platform::ScopedDialogResponder cancel(
        [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
    for (const shell::FormRecord& record : shell::RegisteredForms()) {
        SCOPED_TRACE(record.form);
        QWidget* form = Open(record);
        ASSERT_NE(form, nullptr);
        QWidget* window = platform::Forms::WindowOf(form);
        if (window->isWindow()) {
            ASSERT_TRUE(WaitFor([window] { return Framed(window) && window->isVisible(); }))
                << "the window manager drew no frame";
        }
        // The window is widened once the window manager's title bar is known.
        WaitFor([window] { return !tools::CaptionCut(window); });
        const std::optional<QString> cut = tools::CaptionCut(window);
        EXPECT_FALSE(cut.has_value()) << cut.value_or(QString()).toStdString();
        platform::Forms::Unload(form);
        QApplication::processEvents();
    }
}

// "Открыть файл" keeps its size: the window manager offers no maximising and no dragging of its
// borders, and a request to maximise it leaves it as it was.
TEST_F(OuterSizeTest, OpenFileKeepsItsSize)
{
    shell::ShowOpenFile();
    QWidget* window = platform::Forms::DefaultIfLoaded<shell::OpenFile>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([window] { return Framed(window) && window->isVisible(); }))
        << "the window manager drew no frame";
    QApplication::processEvents();
    const QRect before = platform::FrameRect(window);
    EXPECT_EQ(Text(window->minimumSize()), Text(window->maximumSize()));
    window->showMaximized();
    // A window manager that obeys answers within moments; two seconds do for a loaded machine.
    WaitFor([window, before] { return platform::FrameRect(window).size() != before.size(); }, 2000);
    EXPECT_EQ(Text(platform::FrameRect(window).size()), Text(before.size()));
    platform::Forms::Unload(window);
    QApplication::processEvents();
}

} // namespace
