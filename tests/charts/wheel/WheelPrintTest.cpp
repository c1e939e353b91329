/*
 * Tests printing, JPEG export, the report picture and closing for a natal wheel that SetUp opens
 * from one fixed record. Message boxes and file dialogs are answered by scoped responders, and
 * every message box request is kept in a log that the tests read back. The printer is pointed at a
 * PDF in the out folder or told there is none. Most tests end by checking that the work folder is
 * still empty, so any file the wheel leaves in its current folder fails them.
 */
#include "WheelFixture.h"

#include "shell/Commands.h"

#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QToolButton>

namespace {

using charts::CirChart;

// A wheel opened as the program opens it, with the process working in a folder of its own.
class WheelPrintTest : public WheelTest {
protected:
    void SetUp() override
    {
        WheelTest::SetUp();
        // A fatal failure in SetUp skips the test body, so no test runs without its folders.
        ASSERT_TRUE(folders_.Valid());
        shell::NewHoro::Instance().SetFields(
            { "Иванов", "1980", "07", "05", "14", "03", "55", "45", "37", "30", "3", "Москва" });
        ASSERT_TRUE(shell::NewHoro::Instance().btnOK_Click());
        // The wheel this SetUp opened is the last in the list; every test below works on it
        // through wheel_.
        wheel_ = OpenWheels().back();
    }
    QStringList WorkFolder() const
    {
        // Lists every file and folder except . and ..; an empty list means nothing was written
        // into the work folder.
        return QDir(folders_.work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // work is the process's current folder; out holds only the files a test asks for.
    WorkFolders folders_;
    CirChart* wheel_ = nullptr;
};

TEST_F(WheelPrintTest, PrintSendsTheImageToThePrinterAndWritesNothingElse)
{
    const QString pdf = folders_.out.filePath(QStringLiteral("wheel.pdf"));
    // Printing writes this PDF instead of reaching a device.
    platform::Printer::SetOutputPdfForTests(pdf);
    platform::ScopedMsgBoxResponder answer([this](const platform::MsgBoxRequest&) {
        // Runs while the question is on screen, so it sees the tool strip's state during the
        // question, not after it.
        EXPECT_FALSE(wheel_->picTools->isVisibleTo(wheel_)); // hidden while asking
        return platform::MsgResult::OK;
    });
    wheel_->mnuChartPrint_Click();
    // Exactly one box: the question, and no error after it.
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    const platform::MsgBoxRequest& asked = platform::MsgBoxLog()[0];
    EXPECT_EQ(asked.prompt, "Пожалуйста, подготовьте принтер!");
    EXPECT_EQ(asked.title, "Печать карты");
    EXPECT_EQ(asked.buttons, platform::MsgButtons::OKCancel);
    EXPECT_EQ(asked.icon, platform::MsgIcon::Information);
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_GT(QFileInfo(pdf).size(), 10000); // the picture, not an empty page
    EXPECT_TRUE(WorkFolder().isEmpty());
    // Printing leaves the wheel's window maximised.
    EXPECT_TRUE(platform::Forms::WindowOf(wheel_)->isMaximized());
    EXPECT_TRUE(wheel_->picTools->isVisibleTo(wheel_));
    // The image is not made a background: a later drawing starts from a clean surface.
    EXPECT_TRUE(wheel_->Surface()->Picture().isNull());

    // processEvents lets the close complete before the folder is checked again, so files removed
    // or left on closing are counted.
    wheel_->CloseWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(WorkFolder().isEmpty());
}

TEST_F(WheelPrintTest, CancelOrNoPrinterPrintsNothingAndTheStripFollowsItsItem)
{
    const QString pdf = folders_.out.filePath(QStringLiteral("wheel.pdf"));
    platform::Printer::SetOutputPdfForTests(pdf);
    platform::MsgResult reply = platform::MsgResult::Cancel;
    platform::ScopedMsgBoxResponder answer([&](const platform::MsgBoxRequest&) { return reply; });
    // Cancel prints nothing and leaves the strip as it was.
    wheel_->mnuChartPrint_Click();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(wheel_->picTools->isVisibleTo(wheel_));
    // Once the strip is closed, printing must leave it hidden too: the strip returns to the state
    // it had before printing.
    wheel_->btnCloseTools_Click();
    wheel_->mnuChartPrint_Click();
    EXPECT_FALSE(wheel_->picTools->isVisibleTo(wheel_));

    // An empty path ends the PDF redirection, so the no-printer switch below is what printing
    // meets.
    platform::Printer::SetOutputPdfForTests({});
    platform::Printer::SetNoPrinterForTests(true);
    // Clearing the log makes index 1 below count from this print only.
    platform::ClearMsgBoxLog();
    reply = platform::MsgResult::OK;
    wheel_->mnuChartPrint_Click();
    ASSERT_EQ(platform::MsgBoxLog().size(), 2u); // the question, then the missing printer
    EXPECT_EQ(platform::MsgBoxLog()[1].title, QString::fromUtf8(platform::kPrinterTitle));
    EXPECT_TRUE(WorkFolder().isEmpty());
}

TEST_F(WheelPrintTest, JpegExportEncodesTheWindowImage)
{
    const QString target = folders_.out.filePath(QStringLiteral("карта.jpg"));
    QString chosen = target;
    platform::ScopedDialogResponder dialog([&](const platform::DialogRequest& r) {
        EXPECT_EQ(r.kind, platform::DialogRequest::Kind::Save);
        EXPECT_EQ(r.filter, "JPEG|*.jpg");
        EXPECT_EQ(r.defaultExt, "*.jpg");
        // Accepted only while chosen holds a name, so clearing chosen stands for the user pressing
        // Cancel.
        return platform::DialogAnswer { !chosen.isEmpty(), chosen };
    });
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    // Clicking the tool button tests its wiring as well as the export.
    wheel_->ToolButtonOf(charts::ToolButton::SaveImg)->click();
    QImageReader reader(target);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), wheel_->Surface()->Image().size());
    EXPECT_TRUE(WorkFolder().isEmpty());
    // No bitmap is left in the application folder along the way.
    EXPECT_EQ(QDir(appDir_.path()).entryList(QStringList { "*.bmp" }, QDir::Files).size(), 0);

    // Cancel writes nothing, also after an earlier export chose a name.
    QFile::remove(target);
    chosen.clear();
    // Cancel returns false, although an earlier export in this test chose a name.
    EXPECT_FALSE(wheel_->SaveImage());
    EXPECT_FALSE(QFile::exists(target));

    // A file that cannot be written is reported.
    chosen = folders_.out.filePath(QStringLiteral("нет/такой/папки.jpg"));
    EXPECT_FALSE(wheel_->SaveImage());
    // One box in total, which also shows that the successful export and the cancel raised none.
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical);
}

// Maximised once and restored, a wheel drawn at its normal size exported the maximised size with
// the chart in a corner: export and print take what the window drew.
TEST_F(WheelPrintTest, ExportAfterMaximiseAndRestoreTakesTheDrawnSize)
{
    // A main window of a screen's size, so that maximising makes the wheel larger.
    shell::Main& main = shell::MainWindow();
    // At 1600 x 1000, maximising makes the 700 x 500 window below clearly larger.
    main.resize(1600, 1000);
    main.show();
    // Hides the main window when the test ends, on failure as well.
    const auto hide = qScopeGuard([&main] { main.hide(); });
    QWidget* frame = platform::Forms::WindowOf(wheel_);
    frame->showNormal();
    frame->resize(700, 500);
    wheel_->DrawHoro();
    // A deep copy, so the reference keeps the picture drawn at the normal size whatever the
    // surface does next.
    const QImage drawn = wheel_->Surface()->Image().copy();
    frame->showMaximized();
    frame->showNormal();
    // After maximise and restore the store is wider than the drawing, which is the state the
    // export must handle.
    ASSERT_LT(drawn.width(), wheel_->Surface()->StoreSize().width()) << "the window was larger";

    const QString jpg = folders_.out.filePath(QStringLiteral("restored.jpg"));
    platform::ScopedDialogResponder dialog([&](const platform::DialogRequest&) {
        return platform::DialogAnswer { true, jpg };
    });
    ASSERT_TRUE(wheel_->SaveImage());
    EXPECT_EQ(QImageReader(jpg).size(), drawn.size());
    // Printing takes Image() too, so this same check covers what printing sends.
    EXPECT_EQ(wheel_->Surface()->Image(), drawn) << "the picture printing takes";
}

TEST_F(WheelPrintTest, ReportPictureGoesToAPrivateFolder)
{
    QString handedOver;
    // Swaps the frmBlank command for a lambda that only records the path it is handed.
    shell::SetCommand(QStringLiteral("frmBlank"), [&](const QString& path) { handedOver = path; });
    ASSERT_TRUE(wheel_->mnuBlankCreate->isEnabled());
    wheel_->mnuBlankCreate->trigger();
    ASSERT_FALSE(handedOver.isEmpty());
    const QFileInfo info(handedOver);
    EXPECT_EQ(info.fileName(), "temp.bmp");
    // The picture goes neither to the current folder nor to the application folder.
    EXPECT_NE(info.absolutePath(), QDir(folders_.work.path()).absolutePath());
    EXPECT_NE(info.absolutePath(), QDir(appDir_.path()).absolutePath());
    EXPECT_EQ(QImage(handedOver).size(), wheel_->Surface()->Image().size());
    // A direct save lands in the same folder as the one the menu item used.
    EXPECT_EQ(QFileInfo(wheel_->SaveReportPicture()).absolutePath(), info.absolutePath());
    EXPECT_TRUE(WorkFolder().isEmpty());
}

// A picture that cannot be saved is reported with the system's reason and opens no report
// without it.
TEST_F(WheelPrintTest, AReportPictureThatCannotBeSavedOpensNoReport)
{
    bool opened = false;
    shell::SetCommand(QStringLiteral("frmBlank"), [&](const QString&) { opened = true; });
    // Saved once to learn the path; the file is then replaced by a folder of the same name so the
    // next save must fail.
    const QString picture = wheel_->SaveReportPicture();
    ASSERT_TRUE(QFile::remove(picture));
    ASSERT_TRUE(QDir().mkpath(picture)); // a folder stands where the picture goes
    // Removes that folder when the test ends, on failure as well.
    const auto cleanUp = qScopeGuard([&] { QDir(picture).removeRecursively(); });
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    wheel_->mnuBlankCreate->trigger();
    EXPECT_FALSE(opened);
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    const QString prompt = platform::MsgBoxLog()[0].prompt;
    EXPECT_TRUE(prompt.contains(QStringLiteral("temp.bmp")));
    // Opening the same path for writing fails the same way, so its errorString is the system's
    // reason that the prompt must end with.
    QSaveFile probe(picture);
    EXPECT_FALSE(probe.open(QIODevice::WriteOnly));
    EXPECT_TRUE(prompt.endsWith(QStringLiteral(": ") + probe.errorString()))
        << prompt.toStdString();
}

TEST_F(WheelPrintTest, ClosingDeletesNoFileOfTheCurrentFolder)
{
    // A temp.bmp that the wheel did not write, in the folder the process works in.
    QFile other(QDir(folders_.work.path()).filePath(QStringLiteral("temp.bmp")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("not ours");
    other.close();
    wheel_->ToolButtonOf(charts::ToolButton::Exit)->click();
    // Lets the close run to the end before the wheel list and the file are checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(OpenWheels().empty());
    // Closing removes no temp.bmp from the current folder.
    EXPECT_TRUE(QFile::exists(other.fileName()));
}

} // namespace
