// Changes to a database are never lost by a save that does not happen: "Да" to the leave question
// followed by a cancelled save dialog or a failed write keeps the window, its rows and its change
// mark, and a failed write is reported and never leaves the base marked as saved. One table over
// the town, Zet and star windows and every way they are left.

#include "common/ShellFixture.h"

#include "databases/RecordGrid.h"
#include "databases/StarEdit.h"
#include "databases/TownEdit.h"
#include "databases/ZbsFr.h"
#include "platform/CommonDialog.h"
#include "shell/Messages.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <unistd.h>

#include <functional>
#include <vector>

namespace {

using databases::RecordWindow;
using databases::StarEdit;
using databases::TownEdit;
using databases::ZbsFr;

class UnsavedBaseTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(folders_.Valid());
        databases::TownFile().clear();
    }
    void TearDown() override
    {
        databases::TownFile().clear();
        QFile::setPermissions(Here("locked"),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ShellTest::TearDown();
    }

    QString Here(const QString& name) const { return QDir(folders_.work.path()).filePath(name); }

    WorkFolders folders_;
};

// A database window with one record read from its file and one more added, so marked.
struct Base {
    const char* name;
    const char* file; // the file it was read from
    QByteArray bytes;
    // Opens the window on the file; the window's next Save is aimed at `target` (empty: its
    // dialog asks, and is cancelled).
    std::function<RecordWindow*(const QString& file, const QString& target)> open;
    // The window is still there for the user.
    std::function<bool()> shown;
    // The ways it is left: its Close, its frame, the commands that leave its rows, and Save.
    std::vector<std::pair<const char*, std::function<void(RecordWindow*)>>> leaves;
};

platform::ScopedDialogResponder Answering(const QString& name)
{
    return platform::ScopedDialogResponder([name](const platform::DialogRequest&) {
        return platform::DialogAnswer { !name.isEmpty(), name, 0 };
    });
}

std::vector<Base> Bases()
{
    auto frame = [](RecordWindow* w) { platform::Forms::WindowOf(w)->close(); };
    return {
        { "town base", "base.twn", "0\r\nA\r\n55\r\n45\r\n37\r\n37\r\n3\r\n",
            [](const QString& file, const QString& target) -> RecordWindow* {
                databases::TownFile() = file;
                databases::LoadTownBase();
                TownEdit& w = TownEdit::Shared();
                w.mnuActionAdd_Click();
                databases::TownFile() = target;
                return &w;
            },
            [] {
                TownEdit* w = TownEdit::SharedIfLoaded();
                return w && !platform::Forms::WindowOf(w)->isHidden();
            },
            {
                { "Close",
                    [](RecordWindow* w) { static_cast<TownEdit*>(w)->mnuDatabaseExit_Click(); } },
                { "frame", frame },
                { "<<< with no receiver",
                    [](RecordWindow* w) { static_cast<TownEdit*>(w)->btnIn_Click(); } },
                { "Open",
                    [](RecordWindow* w) { static_cast<TownEdit*>(w)->mnuDatabaseOpen_Click(); } },
                { "Save",
                    [](RecordWindow* w) { static_cast<TownEdit*>(w)->mnuDatabaseSave_Click(); } },
            } },
        { "Zet base", "base.zbs",
            "A;01.01.2000;12:00:00;+3:00;P;55\xB0"
            "45'N;37\xB0"
            "37'E;\r\n",
            [](const QString& file, const QString& target) -> RecordWindow* {
                ZbsFr& w = ZbsFr::Instance();
                {
                    const auto dialogs = Answering(file);
                    w.mnuBaseOpen_Click();
                }
                w.show();
                w.mnuRecAdd_Click();
                w.dlgZBS.SetFileName(target);
                return &w;
            },
            [] { return ZbsFr::Loaded() && ZbsFr::Instance().isVisible(); },
            {
                { "Close", [](RecordWindow* w) { static_cast<ZbsFr*>(w)->mnuBaseClose_Click(); } },
                { "frame", frame },
                { "New", [](RecordWindow* w) { static_cast<ZbsFr*>(w)->mnuBaseNew_Click(); } },
                { "Open", [](RecordWindow* w) { static_cast<ZbsFr*>(w)->mnuBaseOpen_Click(); } },
                { "Save", [](RecordWindow* w) { static_cast<ZbsFr*>(w)->mnuBaseSave_Click(); } },
            } },
        { "star base", "base.str", "Alcyone\r\n29.9\r\n1\r\n",
            [](const QString& file, const QString&) -> RecordWindow* {
                StarEdit& w = StarEdit::Instance();
                {
                    const auto dialogs = Answering(file);
                    w.mnuFileOpen_Click();
                }
                w.show();
                w.mnuFileAddRec_Click();
                return &w;
            },
            [] { return StarEdit::Loaded() && StarEdit::Instance().isVisible(); },
            {
                { "Exit", [](RecordWindow* w) { static_cast<StarEdit*>(w)->mnuFileExit_Click(); } },
                { "frame", frame },
                { "Save", [](RecordWindow* w) { static_cast<StarEdit*>(w)->mnuFileSave_Click(); } },
            } },
    };
}

// The database windows go without a question, changed or not.
void Unload()
{
    for (QWidget* w : platform::Forms::Loaded()) {
        if (!qobject_cast<RecordWindow*>(w))
            continue;
        QWidget* outer = platform::Forms::WindowOf(w);
        platform::Forms::Forget(w);
        delete outer;
    }
}

TEST_F(UnsavedBaseTest, YesWithASaveThatDoesNotHappenKeepsTheWindowItsRowsAndItsMark)
{
    ASSERT_TRUE(QDir(folders_.work.path()).mkdir("locked"));
    struct Target {
        const char* what;
        QString path; // empty: the save dialog is cancelled
        bool fullDisk = false;
    };
    std::vector<Target> targets {
        { "save dialog cancelled", QString() },
        { "missing folder", Here("missing/base") },
        { "full disk", Here("full"), true },
    };
    // A folder without write permission stops every user but the superuser.
    if (geteuid() != 0) {
        QFile::setPermissions(Here("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        targets.push_back({ "read-only folder", Here("locked/base") });
    }

    for (const Base& base : Bases()) {
        for (const auto& [leaving, leave] : base.leaves) {
            for (const Target& target : targets) {
                const std::string what
                    = std::string(base.name) + ", " + leaving + ", " + target.what;
                SCOPED_TRACE(what);
                const QString file = Here(QString::fromLatin1(base.file));
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(base.bytes);
                f.close();
                const QString suffix = QString::fromLatin1(base.file).section('.', -1);
                const QString aim = target.path.isEmpty() ? QString()
                    : target.fullDisk                     ? file
                                                          : target.path + "." + suffix;

                RecordWindow* w = base.open(file, aim);
                ASSERT_TRUE(w->Modified());
                const int rows = w->rows->Last();
                const QList<QStringList> before = [&] {
                    QList<QStringList> all;
                    for (int r = 0; r <= rows; ++r)
                        all.append(w->rows->Row(r));
                    return all;
                }();

                // "Да" to the question, OK to a report; the dialog gives the aimed name.
                platform::ScopedMsgBoxResponder messages([](const platform::MsgBoxRequest& r) {
                    return r.buttons == platform::MsgButtons::OK ? platform::MsgResult::OK
                                                                 : platform::MsgResult::Yes;
                });
                const auto dialogs = Answering(aim);
                if (target.fullDisk) {
                    const ScopedFullDisk full;
                    leave(w);
                } else {
                    leave(w);
                }
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

                EXPECT_TRUE(base.shown());
                ASSERT_TRUE(platform::Forms::Loaded().contains(w));
                EXPECT_TRUE(w->Modified());
                EXPECT_EQ(w->lblModif->text(), "1");
                ASSERT_EQ(w->rows->Last(), rows);
                for (int r = 0; r <= rows; ++r)
                    EXPECT_EQ(w->rows->Row(r), before[r]) << r;
                // A failed write is reported, naming the file; a cancelled one is not.
                int reports = 0;
                for (const platform::MsgBoxRequest& r : platform::MsgBoxLog()) {
                    if (r.title != shell::WriteErrorTitle())
                        continue;
                    ++reports;
                    EXPECT_TRUE(r.prompt.contains(aim)) << r.prompt.toStdString();
                }
                EXPECT_EQ(reports, aim.isEmpty() ? 0 : 1);
                // Nothing half-written: the file read keeps its bytes, no other file appears.
                EXPECT_EQ(ReadBytes(file), base.bytes);
                if (!aim.isEmpty() && aim != file) {
                    EXPECT_FALSE(QFile::exists(aim));
                }
                Unload();
            }
        }
    }
}

} // namespace
