/*
 * Puts back the process-wide state between tests and gives the tests shared helpers. VelmarTest's
 * SetUp resets the chart, stores, commands, registries and logs, deletes every loaded window but
 * the main one, points the chart's application path at the test's temporary folder and counts
 * process ends instead of ending; TearDown resets again. WorkFolders switches the current folder
 * for its lifetime. ScopedFullDisk lowers the file-size limit and ignores SIGXFSZ, so over-long
 * writes fail instead of killing the process, and puts both back.
 */
#include "Fixture.h"

#include "core/ChartState.h"
#include "core/Stores.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"
#include "shell/FormRegistry.h"
#include "shell/Main.h"
#include "shell/ShellStores.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <csignal>
#include <sys/resource.h>
#include <vector>

void ResetProcessState()
{
    core::ResetChart();
    core::ResetDesignStores();
    core::InstallStoresPort({});
    // The door makes every window's chart current as the composed program does.
    shell::InstallChartRecordPort(shell::ChartRecordOfTheShell());
    shell::ClearCommands();
    shell::ClearChartWindowsForTests();
    shell::ClearFormsForTests();
    platform::ClearMsgBoxLog();
    platform::ClearDialogLog();

    if (QCoreApplication::instance()) {
        // The main window stays, as it does for the whole run of the program; every other window
        // goes, the default instances among them.
        std::vector<QPointer<QWidget>> windows;
        const QList<QWidget*> loaded = platform::Forms::Loaded();
        for (QWidget* w : loaded) {
            if (!qobject_cast<shell::Main*>(w))
                windows.emplace_back(platform::Forms::WindowOf(w));
        }
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void VelmarTest::SetUp()
{
    ASSERT_TRUE(appDir_.isValid());
    ResetProcessState();
    core::Chart().AppPath = appDir_.path().toStdString();
    // The hook captures this, so TearDown must replace it before the fixture is destroyed.
    shell::Main::SetProcessEnd([this] { ++processEnds_; });
}

void VelmarTest::TearDown()
{
    shell::Main::SetProcessEnd([] {});
    ResetProcessState();
}

WorkFolders::WorkFolders()
    : previous_(QDir::currentPath())
{
    // With no valid temporary folder the current folder stays as it was.
    if (work.isValid())
        QDir::setCurrent(work.path());
}

WorkFolders::~WorkFolders()
{
    platform::Printer::SetOutputPdfForTests({});
    platform::Printer::SetNoPrinterForTests(false);
    QDir::setCurrent(previous_);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qsizetype PdfPageCount(const QString& pdfPath)
{
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The lookahead keeps "/Type /Pages", the page tree, out of the count: a two-page file has one
    // /Pages and two /Page, giving 2.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return QString::fromLatin1(file.readAll()).count(page);
}

void ExpectQuitQuestion(int beepsBefore)
{
    EXPECT_EQ(platform::BeepCount(), beepsBefore + 3);
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].prompt, "Вы желаете закончить работу?");
    EXPECT_EQ(platform::MsgBoxLog()[0].title, "Прекращение работы");
    EXPECT_EQ(platform::MsgBoxLog()[0].buttons, platform::MsgButtons::YesNo);
}

ScopedFullDisk::ScopedFullDisk(unsigned long long room)
{
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    previousLimit_ = limit.rlim_cur;
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit moves; with room 0 every byte written fails.
    limit.rlim_cur = room;
    setrlimit(RLIMIT_FSIZE, &limit);
}

ScopedFullDisk::~ScopedFullDisk()
{
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = previousLimit_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler_);
}

int LiveObjectCount()
{
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        count += 1 + static_cast<int>(top->findChildren<QObject*>().size());
    return count;
}

void FlushDeletions()
{
    // A deletion can post further deletions, so several passes are made.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
