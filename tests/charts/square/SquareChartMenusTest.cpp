// The square windows' menus, printing, picture export, closing and quitting.

#include "SquareFixture.h"

#include "platform/CommonDialog.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "shell/Commands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QToolBar>

namespace {

using charts::SquareChart;

// A North Indian window opened as the program opens it, the process working in a folder of its
// own.
class SquareWindowTest : public SquareTest {
protected:
    void SetUp() override
    {
        SquareTest::SetUp();
        ASSERT_TRUE(folders_.Valid());
        chart_ = Open(Person("Иванов", "1980", "14"), shell::kNorthIndian);
        ASSERT_NE(chart_, nullptr);
    }
    QAction* Item(const char* name) const
    {
        return platform::MenuItem(chart_->menuBar, QString::fromLatin1(name));
    }

    WorkFolders folders_;
    SquareChart* chart_ = nullptr;
};

} // namespace

TEST_F(SquareWindowTest, MenusInTheirOrderWithItemsBoundToTheirWindows)
{
    QStringList menus;
    for (QAction* a : chart_->menuBar->actions())
        menus << a->text();
    EXPECT_EQ(menus,
        QStringList({ "&Гороскоп", "&Совмещения", "&Таблицы", "&Инструменты", "&Настройки", "&Окна",
            "&?" }));

    // Registered by the shell: open and save; everything of other folders is disabled.
    EXPECT_TRUE(Item("mnuChartOpen")->isEnabled());
    EXPECT_TRUE(Item("mnuChartSaveAs")->isEnabled());
    for (const char* name : { "mnuChartHelio", "mnuTabAsp", "mnuTabAfetNormal", "mnuSynKama",
             "mnuSynArtha", "mnuReport", "mnuTabHelio" })
        EXPECT_FALSE(Item(name)->isEnabled()) << name;
    EXPECT_TRUE(Item("mnuSynKama")->isVisible());
    EXPECT_TRUE(Item("mnuSynArtha")->isVisible());
    // Present and without an action here.
    for (const char* name : { "mnuOptionAsp", "mnuFontSize", "mnuOptionLocalToolbar" })
        EXPECT_FALSE(Item(name)->isEnabled()) << name;

    // A window registered later enables its item at once; the afetics items follow their
    // commands only, whatever the afetics mode.
    QStringList ran;
    for (const char* id : { "CosAsp", "Afet", "MedAfet", "MultSel2", "frmHelio" })
        shell::SetCommand(QString::fromLatin1(id),
            [&ran, id](const QString& argument) { ran << QString::fromLatin1(id) + argument; });
    core::Chart().AfetikaMode = 0;
    chart_->Form_Activate();
    EXPECT_TRUE(Item("mnuTabAsp")->isEnabled());
    EXPECT_TRUE(Item("mnuTabAfetNormal")->isEnabled());
    EXPECT_FALSE(Item("mnuTabAfetBrh")->isEnabled());
    EXPECT_TRUE(Item("mnuTabAfetMed")->isEnabled());
    EXPECT_TRUE(Item("mnuSynArtha")->isEnabled());
    Item("mnuTabAfetMed")->trigger();
    Item("mnuTabHelio")->trigger();
    EXPECT_EQ(ran, QStringList({ "MedAfet", "frmHelioГелиоцентрические координаты [Иванов]" }));
    shell::SetCommand(QStringLiteral("CosAsp"), {});
    EXPECT_FALSE(Item("mnuTabAsp")->isEnabled());

    // The report is handed this window's picture; "About" has the wheel's action.
    QString picture;
    shell::SetCommand(QStringLiteral("frmBlank"), [&](const QString& path) { picture = path; });
    ASSERT_TRUE(Item("mnuReport")->isEnabled());
    Item("mnuReport")->trigger();
    EXPECT_EQ(QImage(picture).size(), QSize(622, 517));
    EXPECT_FALSE(picture.startsWith(folders_.work.path()));
    EXPECT_TRUE(Item("mnuHelpAbout")->isEnabled());
}

// A picture that cannot be saved is reported and opens no report without it.
TEST_F(SquareWindowTest, AReportPictureThatCannotBeSavedOpensNoReport)
{
    bool opened = false;
    shell::SetCommand(QStringLiteral("frmBlank"), [&](const QString&) { opened = true; });
    const QString picture = chart_->SaveReportPicture();
    ASSERT_TRUE(QFile::remove(picture));
    ASSERT_TRUE(QDir().mkpath(picture)); // a folder stands where the picture goes
    const auto cleanUp = qScopeGuard([&] { QDir(picture).removeRecursively(); });
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    ASSERT_TRUE(Item("mnuReport")->isEnabled());
    Item("mnuReport")->trigger();
    EXPECT_FALSE(opened);
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(QStringLiteral("temp.bmp")));
}

TEST_F(SquareWindowTest, PrintGoesToThePrinterAtOnce)
{
    const QString pdf = folders_.out.filePath(QStringLiteral("square.pdf"));
    platform::Printer::SetOutputPdfForTests(pdf);
    Item("mnuChartPrint")->trigger();
    EXPECT_TRUE(platform::MsgBoxLog().empty()); // no prompt
    EXPECT_EQ(PdfPageCount(pdf), 1);

    platform::Printer::SetOutputPdfForTests({});
    platform::Printer::SetNoPrinterForTests(true);
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    chart_->mnuChartPrint_Click();
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u); // the missing printer is reported
    EXPECT_EQ(platform::MsgBoxLog()[0].title, QString::fromUtf8(platform::kPrinterTitle));
}

TEST_F(SquareWindowTest, PictureSaveWritesTheClientAreaAsJpegAndClosingDeletesNoFile)
{
    QFile temp(QStringLiteral("temp.bmp"));
    ASSERT_TRUE(temp.open(QIODevice::WriteOnly));
    temp.write("mine");
    temp.close();

    const QString target = folders_.out.filePath(QStringLiteral("карта.jpg"));
    platform::ScopedDialogResponder dialog([&](const platform::DialogRequest& r) {
        EXPECT_EQ(r.kind, platform::DialogRequest::Kind::Save);
        EXPECT_EQ(r.filter, "JPEG|*.jpg");
        EXPECT_EQ(r.initDir, QString());
        return platform::DialogAnswer { true, target };
    });
    Item("mnuSavePic")->trigger();
    QImageReader reader(target);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(622, 517));
    EXPECT_EQ(QDir(appDir_.path()).entryList(QStringList { "*.bmp" }, QDir::Files).size(), 0);

    Item("mnuChartClose")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(OpenSquares().empty());
    ASSERT_TRUE(QFile::exists(QStringLiteral("temp.bmp")));
    ASSERT_TRUE(temp.open(QIODevice::ReadOnly));
    EXPECT_EQ(temp.readAll(), "mine");
}

TEST_F(SquareWindowTest, ExitAsksAfterThreeBeepsAndNoKeepsTheWindow)
{
    platform::MsgResult reply = platform::MsgResult::No;
    platform::ScopedMsgBoxResponder answer([&](const platform::MsgBoxRequest&) { return reply; });
    const int beeps = platform::BeepCount();
    Item("mnuChartExit")->trigger();
    ExpectQuitQuestion(beeps);
    EXPECT_EQ(processEnds_, 0);
    EXPECT_EQ(OpenSquares().size(), 1u);

    reply = platform::MsgResult::Yes;
    chart_->ExitProgram();
    EXPECT_EQ(processEnds_, 1);
}

TEST_F(SquareWindowTest, MainToolbarItemShowsTheToolbarsVisibility)
{
    SquareChart* other = Open(Person("Петров", "1990", "10"), shell::kSouthIndian);
    QAction* mine = Item("mnuOptionToolbar");
    QAction* theirs = platform::MenuItem(other->menuBar, QStringLiteral("mnuOptionToolbar"));
    ASSERT_TRUE(mine->isChecked());
    mine->trigger();
    EXPECT_FALSE(shell::MainWindow().ToolbarShown());
    EXPECT_FALSE(shell::MainWindow().mnuSettingToolbar->isChecked());
    EXPECT_FALSE(mine->isChecked());
    EXPECT_FALSE(theirs->isChecked());
    shell::MainWindow().ToggleToolbar();
    EXPECT_TRUE(mine->isChecked());
}
