/*
 * Exercises the open-file window through the shell. ShowOpenFile loads it as a single default
 * form, and each of its three source buttons either reads a chart file into the NewHoro record
 * window or runs a command registered under the button's key. The fixture's TearDown unloads any
 * window a test leaves open and flushes deferred deletes before the base fixture clears the
 * stores. Unloaded flushes the same way, so a test can check that a click or a close removed the
 * form. Where a test opens a file dialog or a message box, a scoped responder supplies the answer
 * and logs the request.
 */
#include "common/ShellFixture.h"

#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/CommandIds.h"
#include "shell/Commands.h"
#include "shell/OpenFile.h"
#include "shell/ShellCommands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QToolBar>

namespace {

using platform::DialogAnswer;
using platform::DialogRequest;
using platform::Forms;
using shell::ChartFields;
using shell::NewHoro;
using shell::OpenFile;

// The record window's fields before a load, so a test can tell whether the load replaced them or
// left them as they were.
ChartFields Prior()
{
    return { "Прежний", "2000", "01", "02", "03", "04", "50", "10", "30", "20", "2", "Тула" };
}

class OpenFileTest : public ShellTest {
protected:
    // Leaves no loaded OpenFile behind, so the next test's ShowOpenFile starts from nothing
    // loaded.
    void TearDown() override
    {
        if (OpenFile* window = Forms::DefaultIfLoaded<OpenFile>())
            Forms::Unload(window);
        // Runs pending deferred deletes, so a window removed with deleteLater is destroyed before
        // the base fixture drops the stores and main window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ShellTest::TearDown();
    }

    // True once no default OpenFile is loaded. Deferred deletes are run first, because the tests
    // expect a close or a button click to remove the form only once those events have been
    // processed.
    static bool Unloaded()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Forms::DefaultIfLoaded<OpenFile>() == nullptr;
    }
};

TEST_F(OpenFileTest, OneWhiteWindowWithThreeSources)
{
    shell::ShowOpenFile();
    OpenFile* window = Forms::DefaultIfLoaded<OpenFile>();
    ASSERT_NE(window, nullptr);
    // A second ShowOpenFile must reuse the loaded form rather than build another one.
    shell::ShowOpenFile();
    EXPECT_EQ(Forms::DefaultIfLoaded<OpenFile>(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Открыть файл");
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->btnTvr->text(), "Велмар/Торвик (*.vlm)");
    EXPECT_EQ(window->btnZbs->text(), "Базы данных Zet (*.zbs)");
    EXPECT_EQ(window->btnAst->text(), "Gemma для Dos (*.ast)");
    EXPECT_TRUE(window->btnTvr->isEnabled());
    // No command is registered under the Zet key in this test.
    // ZetButtonRunsItsCommandOnceUnderTheHourglass registers one first and then finds the button
    // enabled.
    EXPECT_FALSE(window->btnZbs->isEnabled());
    EXPECT_TRUE(window->btnAst->isEnabled());

    // Closing through the frame unloads it; the next command loads a fresh one.
    window->close();
    EXPECT_TRUE(Unloaded());
}

TEST_F(OpenFileTest, ChartFileButtonLoadsTheRecordAndUnloads)
{
    const QString path = AppFile("vlm/chart.vlm");
    QDir().mkpath(AppFile("vlm"));
    const ChartFields stored { "Иванов", "1990", "12", "31", "23", "59", "55", "45", "37", "30",
        " 3", "Москва" };
    // Writes the chart in the order the record window reads it: name, date and time, latitude and
    // longitude in degrees and minutes, zone and town. The zone " 3" keeps its leading blank, and
    // the equality check below shows that the text is taken as read, without trimming.
    ASSERT_TRUE(platform::WriteTextFile(path,
        { stored.name, stored.year, stored.month, stored.day, stored.hour, stored.minute,
            stored.latDeg, stored.latMin, stored.lonDeg, stored.lonMin, stored.zone, stored.town })
                    .ok);
    // Prior fields and a hidden record window let the assertions show both that the fields were
    // replaced and that the load showed the window.
    NewHoro::Instance().SetFields(Prior());
    NewHoro::Instance().hide();
    shell::ShowOpenFile();
    // Answers any file dialog as accepted, with the chart's path.
    platform::ScopedDialogResponder dialogs([path](const DialogRequest&) {
        return DialogAnswer { true, path, 0 };
    });
    Forms::DefaultIfLoaded<OpenFile>()->btnTvr->click();
    EXPECT_EQ(NewHoro::Instance().Fields(), stored);
    EXPECT_TRUE(NewHoro::Instance().isVisible());
    EXPECT_TRUE(Unloaded());
}

TEST_F(OpenFileTest, GemmaButtonShowsTheDialogEvenAfterCancel)
{
    // Every dialog gets a default DialogAnswer, which the assertions below show leaves the fields
    // as Prior set them.
    platform::ScopedDialogResponder dialogs([](const DialogRequest&) { return DialogAnswer {}; });
    NewHoro::Instance().SetFields(Prior());
    NewHoro::Instance().hide();
    shell::ShowOpenFile();
    Forms::DefaultIfLoaded<OpenFile>()->btnAst->click();
    // The click asks for exactly one dialog.
    ASSERT_EQ(platform::DialogLog().size(), 1u);
    EXPECT_EQ(NewHoro::Instance().Fields(), Prior());
    // Even with nothing loaded, the record window is shown and the open-file window is unloaded.
    EXPECT_TRUE(NewHoro::Instance().isVisible());
    EXPECT_TRUE(Unloaded());
}

// The Zet button runs the database window's command as every bound button does: once a click,
// under the hourglass, a failure reported once on this window.
TEST_F(OpenFileTest, ZetButtonRunsItsCommandOnceUnderTheHourglass)
{
    // The key under which the Zet button finds its command. Setting a handler under it is what
    // this test relies on to enable the button.
    const QString zet = QString::fromLatin1(shell::cmd::kZbsFr);
    int runs = 0;
    bool hourglass = false;
    shell::SetCommand(zet, [&](const QString&) {
        ++runs;
        // Records whether the wait cursor is the override while the command runs.
        hourglass = QApplication::overrideCursor()
            && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    shell::ShowOpenFile();
    OpenFile* window = Forms::DefaultIfLoaded<OpenFile>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->btnZbs->isEnabled());
    window->btnZbs->click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(hourglass);
    // The override is removed after the run, so the cursor is restored.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    // This handler calls TextValue on a text beyond a double. The click must end in exactly one
    // Critical message box, answered OK by the responder, rather than letting the failure out of
    // the click.
    shell::SetCommand(zet, [](const QString&) { platform::TextValue(QStringLiteral("1e400")); });
    window->btnZbs->click();
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical);
}

TEST_F(OpenFileTest, InstalledCommandsReachTheWindowAndTheWriter)
{
    shell::Main& frame = shell::MainWindow();
    // Both start disabled and are enabled only by RegisterShellCommands. This shows that the
    // registered commands, not the fixture, turn them on.
    ASSERT_FALSE(frame.mnuChartOpen->isEnabled());
    ASSERT_FALSE(NewHoro::Instance().btnSave->isEnabled());
    shell::RegisterShellCommands();
    ASSERT_TRUE(frame.mnuChartOpen->isEnabled());
    EXPECT_TRUE(frame.tlbMain->actions().contains(frame.mnuChartOpen)) << "the toolbar's button";

    // Triggering the menu action loads the open-file window, just as ShowOpenFile does.
    frame.mnuChartOpen->trigger();
    OpenFile* window = Forms::DefaultIfLoaded<OpenFile>();
    ASSERT_NE(window, nullptr);
    window->close();
    ASSERT_TRUE(Unloaded());

    NewHoro& record = NewHoro::Instance();
    ASSERT_TRUE(record.btnOpen->isEnabled());
    // The record window's Open button reaches the same window.
    record.btnOpen->click();
    EXPECT_NE(Forms::DefaultIfLoaded<OpenFile>(), nullptr);

    ASSERT_TRUE(record.btnSave->isEnabled());
    record.SetFields(Prior());
    // Accepts the save dialog with the file name it proposes, so the file written is the one named
    // after the record.
    platform::ScopedDialogResponder dialogs([](const DialogRequest& r) {
        return DialogAnswer { true, r.fileName, 0 };
    });
    record.btnSave->click();
    // Prior's first field gives the file name, so the save lands at vlm/Прежний.vlm in the
    // application folder.
    EXPECT_TRUE(QFile::exists(AppFile("vlm/Прежний.vlm")));
}

} // namespace
