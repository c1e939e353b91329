// Changes to a database are never lost by a save that does not happen: "Да" to the leave question
// followed by a cancelled save dialog or a failed write keeps the window, its rows and its change
// mark, and a failed write is reported with the system's reason and never leaves the base marked
// as saved. Quitting the program leaves a changed base as its own closing does, and what it keeps
// keeps the program. One table over the town, Zet and star windows and every way they are left.

#include "common/ShellFixture.h"
#include "common/WriteFailures.h"

#include "databases/RecordGrid.h"
#include "databases/StarEdit.h"
#include "databases/TownEdit.h"
#include "databases/ZbsFr.h"
#include "platform/CommonDialog.h"
#include "platform/MenuTable.h"
#include "shell/Main.h"
#include "shell/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string_view>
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
        // The main window a quitting case showed goes back as the other tests find it.
        shell::MainWindow().hide();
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
    // The file its Save writes, the added row included.
    QByteArray saved;
    // Its question before the rows are left, as its Close asks it.
    platform::MsgButtons question;
};

const QString kQuitQuestion = QStringLiteral("Вы желаете закончить работу?");

// The ways the user quits the program: the main window's "Выход" and its frame.
const std::pair<const char*, std::function<void()>> kQuits[] {
    { "quit by the main window's Exit",
        [] { platform::MenuItem(&shell::MainWindow(), QStringLiteral("mnuExit"))->trigger(); } },
    { "quit by closing the main window",
        [] {
            shell::MainWindow().show();
            shell::MainWindow().close();
        } },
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
            },
            " 1\r\nA\r\n55\r\n45\r\n37\r\n37\r\n3\r\n\r\n\r\n\r\n\r\n\r\n\r\n",
            platform::MsgButtons::YesNoCancel },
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
            },
            "A;01.01.2000;12:00:00;+3:00;P;55\xB0"
            "45'N;37\xB0"
            "37'E;\r\n; . .; : :;+ :;; \xB0 'N; \xB0 'E;\r\n\r\n\r\n",
            platform::MsgButtons::YesNoCancel },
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
            },
            "Alcyone\r\n29.9\r\n1\r\n\r\n\r\n\r\n", platform::MsgButtons::YesNo },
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
        QString reason; // what the system says of the failed write
        bool fullDisk = false;
    };
    std::vector<Target> targets {
        { "save dialog cancelled", QString(), QString() },
        { "missing folder", Here("missing/base"), CreateFailureReason(Here("missing/probe")) },
        { "full disk", Here("full"), QString::fromLocal8Bit(std::strerror(EFBIG)), true },
    };
    // A folder without write permission stops every user but the superuser.
    if (geteuid() != 0) {
        QFile::setPermissions(Here("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        targets.push_back(
            { "read-only folder", Here("locked/base"), CreateFailureReason(Here("locked/probe")) });
    }

    for (const Base& base : Bases()) {
        // The base's own ways out, and quitting the program with "Да" to its question.
        auto leaves = base.leaves;
        for (const auto& [quitting, quit] : kQuits)
            leaves.emplace_back(quitting, [quit](RecordWindow*) { quit(); });
        for (const auto& [leaving, leave] : leaves) {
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
                const int ends = processEnds_;

                // "Да" to the questions, OK to a report; the dialog gives the aimed name.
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

                EXPECT_EQ(processEnds_, ends) << "the program goes on";
                EXPECT_TRUE(base.shown());
                ASSERT_TRUE(platform::Forms::Loaded().contains(w));
                EXPECT_TRUE(w->Modified());
                EXPECT_EQ(w->lblModif->text(), "1");
                ASSERT_EQ(w->rows->Last(), rows);
                for (int r = 0; r <= rows; ++r)
                    EXPECT_EQ(w->rows->Row(r), before[r]) << r;
                // A failed write is reported, naming the file and then the system's reason; a
                // cancelled one is not.
                int reports = 0;
                for (const platform::MsgBoxRequest& r : platform::MsgBoxLog()) {
                    if (r.title != shell::WriteErrorTitle())
                        continue;
                    ++reports;
                    EXPECT_TRUE(r.prompt.contains(aim)) << r.prompt.toStdString();
                    EXPECT_TRUE(r.prompt.endsWith(aim + ": " + target.reason))
                        << r.prompt.toStdString();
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

// Whether the window is there for the user to answer its question: shown, not minimised, and the
// active window (of the main window's area for a child window).
bool InFront(RecordWindow* w)
{
    QWidget* window = platform::Forms::WindowOf(w);
    if (window->isHidden() || window->isMinimized())
        return false;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window))
        return frame->mdiArea()->activeSubWindow() == frame;
    return QApplication::activeWindow() == window;
}

// Quitting asks "Вы желаете закончить работу?" first; on "Да" each changed base is left as its
// own closing leaves it: its question with its buttons, "Да" saving the rows into its file. "Нет"
// gives the rows up and the program ends; "Отмена" keeps the program, the window and its rows.
// Every changed base is asked, in the order the bases were opened, each shown in front of the
// user (a minimised one back at its size) when it asks. Without a changed base nothing more is
// asked, and a base the user closed himself is not asked again.
TEST_F(UnsavedBaseTest, QuittingLeavesEachChangedBaseAsItsOwnClosingDoes)
{
    using platform::MsgResult;
    enum class Before {
        Nothing,
        Minimised, // the bases are minimised
        Closed, // the bases are closed by their own first way out, "Нет" to its question
    };
    struct Case {
        const char* what;
        std::vector<int> bases; // in Bases(), opened in this order
        bool changed; // each base holds a row not saved
        MsgResult quit; // to the quit question
        MsgResult leave; // to each base's question
        Before before = Before::Nothing;
    };
    const Case cases[] {
        { "town base, Да", { 0 }, true, MsgResult::Yes, MsgResult::Yes },
        { "town base, Нет", { 0 }, true, MsgResult::Yes, MsgResult::No },
        { "town base, Отмена", { 0 }, true, MsgResult::Yes, MsgResult::Cancel },
        { "town base, the quit question answered Нет", { 0 }, true, MsgResult::No, MsgResult::Yes },
        { "town base saved", { 0 }, false, MsgResult::Yes, MsgResult::Yes },
        { "Zet base, Да", { 1 }, true, MsgResult::Yes, MsgResult::Yes },
        { "Zet base, Отмена", { 1 }, true, MsgResult::Yes, MsgResult::Cancel },
        { "star base, Да", { 2 }, true, MsgResult::Yes, MsgResult::Yes },
        { "star base, Нет", { 2 }, true, MsgResult::Yes, MsgResult::No },
        { "town and star bases, Да", { 0, 2 }, true, MsgResult::Yes, MsgResult::Yes },
        { "star and town bases, Да", { 2, 0 }, true, MsgResult::Yes, MsgResult::Yes },
        { "star base closed by its Выход", { 2 }, true, MsgResult::Yes, MsgResult::Yes,
            Before::Closed },
        { "town base minimised, Да", { 0 }, true, MsgResult::Yes, MsgResult::Yes,
            Before::Minimised },
        { "star base minimised, Да", { 2 }, true, MsgResult::Yes, MsgResult::Yes,
            Before::Minimised },
    };
    const std::vector<Base> bases = Bases();
    for (const Case& c : cases) {
        for (const auto& [quitting, quit] : kQuits) {
            SCOPED_TRACE(std::string(c.what) + ", " + quitting);
            struct Opened {
                const Base* base;
                QString file;
                QString target;
                RecordWindow* w;
                QList<QStringList> rows;
            };
            std::vector<Opened> opened;
            for (int b : c.bases) {
                const Base& base = bases[b];
                const QString file = Here(QString::fromLatin1(base.file));
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(base.bytes);
                f.close();
                const QString target
                    = Here("saved." + QString::fromLatin1(base.file).section('.', -1));
                QFile::remove(target);
                RecordWindow* w = base.open(file, target);
                if (!c.changed) {
                    const auto dialogs = Answering(target);
                    ASSERT_TRUE(static_cast<TownEdit*>(w)->mnuDatabaseSave_Click());
                    QFile::remove(target);
                }
                ASSERT_EQ(w->Modified(), c.changed);
                QList<QStringList> rows;
                for (int r = 0; r <= w->rows->Last(); ++r)
                    rows.append(w->rows->Row(r));
                opened.push_back({ &base, file, target, w, rows });
            }
            for (const Opened& o : opened) {
                if (c.before == Before::Minimised) {
                    platform::Forms::WindowOf(o.w)->showMinimized();
                } else if (c.before == Before::Closed) {
                    platform::ScopedMsgBoxResponder no(
                        [](const platform::MsgBoxRequest&) { return MsgResult::No; });
                    o.base->leaves.front().second(o.w);
                }
            }
            FlushDeletions();
            platform::ClearMsgBoxLog();
            const int ends = processEnds_;
            const int beeps = platform::BeepCount();

            // Each base's question is answered by the base that asks, which the user has before
            // him.
            std::vector<bool> inFront;
            platform::ScopedMsgBoxResponder messages([&](const platform::MsgBoxRequest& r) {
                if (r.prompt == kQuitQuestion)
                    return c.quit;
                if (inFront.size() < opened.size())
                    inFront.push_back(InFront(opened[inFront.size()].w));
                return c.leave;
            });
            // A save dialog is given the target of its base's kind.
            const platform::ScopedDialogResponder dialogs(
                [&opened](const platform::DialogRequest& r) {
                    const QString kind = r.fileName.section('.', -1);
                    for (const Opened& o : opened)
                        if (o.target.section('.', -1) == kind)
                            return platform::DialogAnswer { true, o.target, 0 };
                    return platform::DialogAnswer {};
                });
            quit();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            // The quit question first, then each changed base's own, only while it is open; a
            // base that keeps the program ends the questions.
            const bool asked = c.changed && c.quit == MsgResult::Yes && c.before != Before::Closed;
            const std::size_t questions = !asked ? 0
                : c.leave == MsgResult::Cancel   ? 1
                                                 : opened.size();
            ASSERT_EQ(platform::MsgBoxLog().size(), 1 + questions);
            EXPECT_EQ(platform::MsgBoxLog()[0].prompt, kQuitQuestion);
            EXPECT_EQ(platform::BeepCount(), beeps + 3);
            for (std::size_t k = 0; k < questions; ++k) {
                SCOPED_TRACE(opened[k].base->name);
                EXPECT_EQ(platform::MsgBoxLog()[1 + k].prompt, databases::UnsavedBaseQuestion());
                EXPECT_EQ(platform::MsgBoxLog()[1 + k].buttons, opened[k].base->question);
                EXPECT_TRUE(inFront[k]) << "the base asks from behind or minimised";
            }
            const bool goes = c.quit == MsgResult::Yes && (!asked || c.leave != MsgResult::Cancel);
            EXPECT_EQ(processEnds_, ends + (goes ? 1 : 0));
            const bool saves = asked && c.leave == MsgResult::Yes;
            for (const Opened& o : opened) {
                SCOPED_TRACE(o.base->name);
                EXPECT_EQ(ReadBytes(o.target), saves ? o.base->saved : QByteArray());
                EXPECT_EQ(ReadBytes(o.file), o.base->bytes);
                if (goes || c.before == Before::Closed)
                    continue;
                // The program goes on with the window, its rows and its mark.
                EXPECT_TRUE(o.base->shown());
                ASSERT_TRUE(platform::Forms::Loaded().contains(o.w));
                EXPECT_EQ(o.w->Modified(), c.changed);
                ASSERT_EQ(o.w->rows->Last() + 1, o.rows.size());
                for (int r = 0; r < o.rows.size(); ++r)
                    EXPECT_EQ(o.w->rows->Row(r), o.rows[r]) << r;
            }
            Unload();
        }
    }
}

// The questions as the user meets them when he closes the main window: real modal boxes, each
// with its own loop inside the close event, answered by a click on a button from a timer. A
// minimised base is back at its size and in front when its box is there.
TEST_F(UnsavedBaseTest, ClosingTheMainWindowAsksAChangedTownBaseInRealBoxes)
{
    struct Case {
        const char* answer; // the button of the base's question
        bool ends;
        bool saves;
        bool minimised = false;
    };
    const Case cases[] { { "Отмена", false, false }, { "Нет", true, false }, { "Да", true, true },
        { "Да", true, true, true } };
    const Base town = Bases()[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.minimised ? ", minimised" : ""));
        const QString file = Here(QString::fromLatin1(town.file));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(town.bytes);
        f.close();
        const QString target = Here(QStringLiteral("saved.twn"));
        QFile::remove(target);
        RecordWindow* w = town.open(file, target);
        shell::MainWindow().show();
        if (c.minimised)
            platform::Forms::WindowOf(w)->showMinimized();
        const int ends = processEnds_;

        const platform::ScopedModalMsgBoxes realBoxes;
        bool inFront = false;
        const QStringList answers { QStringLiteral("Да"), QString::fromUtf8(c.answer) };
        QStringList asked;
        QTimer clicker;
        clicker.setInterval(20);
        QObject::connect(&clicker, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || asked.size() == answers.size())
                return;
            const QString answer = answers[asked.size()];
            asked.append(box->text());
            if (box->text() == databases::UnsavedBaseQuestion())
                inFront = InFront(w);
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == answer) {
                    button->click();
                    return;
                }
            }
            box->reject();
        });
        clicker.start();
        const auto dialogs = Answering(target);
        const bool closed = shell::MainWindow().close();
        clicker.stop();

        EXPECT_EQ(asked.join(" | ").toStdString(),
            (kQuitQuestion + " | " + databases::UnsavedBaseQuestion()).toStdString());
        EXPECT_TRUE(inFront) << "the base asks from behind or minimised";
        EXPECT_EQ(closed, c.ends);
        EXPECT_EQ(processEnds_, ends + (c.ends ? 1 : 0));
        EXPECT_EQ(ReadBytes(target), c.saves ? town.saved : QByteArray());
        if (!c.ends) {
            EXPECT_TRUE(shell::MainWindow().isVisible());
            EXPECT_TRUE(town.shown());
            EXPECT_TRUE(w->Modified());
        }
        Unload();
    }
}

// A name that code page 1251 cannot hold is written as "?", and the save says so, naming the
// file: the base is saved all the same.
TEST_F(UnsavedBaseTest, ANameOutsideCp1251IsSavedWithAWarning)
{
    for (const Base& base : Bases()) {
        SCOPED_TRACE(base.name);
        const QString file = Here(QString::fromLatin1(base.file));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(base.bytes);
        f.close();
        const QString target = Here("greek." + QString::fromLatin1(base.file).section('.', -1));
        RecordWindow* w = base.open(file, target);
        w->rows->SetText(w->rows->Last(), 0, QStringLiteral("Αθήνα"));

        platform::ScopedMsgBoxResponder messages(
            [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
        const auto dialogs = Answering(target);
        const auto save = std::find_if(base.leaves.begin(), base.leaves.end(),
            [](const auto& leave) { return std::string_view(leave.first) == "Save"; });
        ASSERT_NE(save, base.leaves.end());
        save->second(w);

        ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
        const platform::MsgBoxRequest& said = platform::MsgBoxLog()[0];
        EXPECT_EQ(said.title, shell::WriteErrorTitle());
        EXPECT_EQ(said.icon, platform::MsgIcon::Exclamation);
        EXPECT_TRUE(said.prompt.contains(target)) << said.prompt.toStdString();
        EXPECT_TRUE(said.prompt.contains("1251")) << said.prompt.toStdString();
        EXPECT_TRUE(ReadBytes(target).contains("?????"));
        EXPECT_FALSE(w->Modified());
        Unload();
    }
}

} // namespace
