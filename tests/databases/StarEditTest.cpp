#include "common/HangGuard.h"
#include "common/ShellFixture.h"

#include "databases/StarEdit.h"
#include "platform/CommonDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <malloc.h>

#include <vector>

namespace {

using databases::StarEdit;
using platform::DialogAnswer;
using platform::DialogRequest;
using platform::MsgResult;
using shell::StarRecord;

platform::MsgBoxResponder Answer(MsgResult result)
{
    return [result](const platform::MsgBoxRequest&) { return result; };
}

class StarEditTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(folders_.Valid());
    }

    QString Here(const QString& name) const { return QDir(folders_.work.path()).filePath(name); }

    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static QStringList Names(const StarEdit& w)
    {
        QStringList names;
        for (int r = 0; r <= w.Count(); ++r)
            names << w.Record(r).name;
        return names;
    }

    // The process works in a folder of its own, where the window looks for "stars.str" first.
    WorkFolders folders_;
};

TEST_F(StarEditTest, SavedStarsAreNineLinesThatTheNextWindowReadsBack)
{
    // No "stars.str" anywhere: the window opens empty and says nothing.
    platform::ScopedMsgBoxResponder messages(Answer(MsgResult::OK));
    StarEdit& w = StarEdit::Instance();
    EXPECT_EQ(w.Count(), 0);
    EXPECT_EQ(w.lblN->text(), "0");
    EXPECT_TRUE(platform::MsgBoxLog().empty());

    const QList<StarRecord> stars { { "Algol", "55.1", "1.5" }, { "Regulus", "148.8", "2" },
        { "Spica", "202.9", "1" } };
    for (int i = 0; i < 3; ++i) {
        w.mnuFileAddRec_Click();
        w.SetRecord(i + 1, stars[i]);
    }
    EXPECT_EQ(w.lblModif->text(), "1");
    {
        // Save always asks for the name.
        platform::ScopedDialogResponder dialogs([&](const DialogRequest&) {
            return DialogAnswer { true, Here("stars.str"), 0 };
        });
        ASSERT_TRUE(w.mnuFileSave_Click());
        EXPECT_EQ(platform::DialogLog().size(), 1u);
    }
    EXPECT_EQ(ReadBytes(Here("stars.str")),
        QByteArray("Algol\r\n55.1\r\n1.5\r\nRegulus\r\n148.8\r\n2\r\nSpica\r\n202.9\r\n1\r\n"));
    EXPECT_EQ(w.lblModif->text(), "0");

    w.mnuFileExit_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(StarEdit::Loaded());
    StarEdit& again = StarEdit::Instance();
    EXPECT_EQ(again.lblN->text(), " 3");
    EXPECT_EQ(again.Record(3), stars[2]);
    EXPECT_EQ(again.lblModif->text(), "0");
}

// "Открыть" of a file that does not read (a FIFO) leaves the rows, and Save, which asks for the
// name, offered the refused file: one more Enter wrote the rows over it. It offers the file the
// rows came from.
TEST_F(StarEditTest, SaveAfterARefusedOpenOffersTheFileTheRowsCameFrom)
{
    platform::ScopedMsgBoxResponder messages(Answer(MsgResult::OK));
    const QString held = Here("held.str");
    WriteFile(held, "Algol\r\n55.1\r\n1.5\r\n");
    const QString fifo = Here("fifo.str");
    ASSERT_TRUE(MakeFifo(fifo));
    StarEdit& w = StarEdit::Instance();
    for (const QString& chosen : { held, fifo }) {
        platform::ScopedDialogResponder dialogs([&chosen](const DialogRequest&) {
            return DialogAnswer { true, chosen, 0 };
        });
        w.mnuFileOpen->trigger();
    }
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(Names(w), QStringList({ "", "Algol" }));
    QString offered;
    {
        platform::ScopedDialogResponder dialogs([&offered](const DialogRequest& r) {
            offered = r.fileName;
            return DialogAnswer {};
        });
        w.mnuFileSave->trigger();
    }
    EXPECT_EQ(offered, held);
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

TEST_F(StarEditTest, AFileEndingInsideARecordIsReportedAndMarksTheBase)
{
    // In the application folder when the current folder has none.
    const QString path = AppFile("stars.str");
    WriteFile(path, "Algol\r\n55.1\r\n1.5\r\n\r\n");
    platform::ScopedMsgBoxResponder messages(Answer(MsgResult::OK));
    StarEdit& w = StarEdit::Instance();
    EXPECT_EQ(w.Count(), 1);
    EXPECT_EQ(w.lblModif->text(), "1");
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].prompt,
        "Файл " + path + " поврежден или имеет неправильный формат.");

    // A chosen file that cannot be read changes nothing.
    platform::ClearMsgBoxLog();
    platform::ScopedDialogResponder dialogs([&](const DialogRequest&) {
        return DialogAnswer { true, Here("none.str"), 0 };
    });
    w.mnuFileOpen_Click();
    EXPECT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(w.Count(), 1);
}

// An orb that is no number is named by its line; the rows stay as the file has them, to be mended.
TEST_F(StarEditTest, ANumberThatDoesNotReadIsReportedByItsLine)
{
    const QString path = AppFile("stars.str");
    WriteFile(path, "Algol\r\n55.1\r\n1.5\r\nVega\r\n285\r\nxyz\r\n");
    platform::ScopedMsgBoxResponder messages(Answer(MsgResult::OK));
    StarEdit& w = StarEdit::Instance();
    EXPECT_EQ(w.Count(), 2);
    EXPECT_EQ(w.Record(2).orb, "xyz");
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].prompt,
        "Файл " + path + " поврежден или имеет неправильный формат. Ошибка в строке 6.");
}

TEST_F(StarEditTest, WithNoRowClickedInsertAndDeleteShiftThroughTheHiddenRow)
{
    WriteFile(Here("stars.str"), "A\r\n1\r\n1\r\nB\r\n2\r\n1\r\n");
    StarEdit& w = StarEdit::Instance();
    ASSERT_EQ(Names(w), QStringList({ "", "A", "B" }));

    w.mnuFileInsert_Click();
    EXPECT_EQ(Names(w), QStringList({ "", "", "A", "B" }));
    EXPECT_EQ(w.lblN->text(), " 3");
    EXPECT_EQ(w.lblModif->text(), "1");

    w.SetCurrentRow(3);
    w.mnuRecDelete_Click();
    EXPECT_EQ(Names(w), QStringList({ "", "", "A" }));

    // Delete with no row clicked removes record 1 and leaves its text in the hidden row.
    w.lblCurrN->clear();
    w.SetCurrentRow(0);
    w.mnuFileMoveUp_Click(); // nothing above record 1 that may be shown
    w.mnuRecDelete_Click();
    w.mnuRecDelete_Click();
    EXPECT_EQ(Names(w), QStringList({ "A" }));
    EXPECT_EQ(w.lblN->text(), " 0");
    w.mnuRecDelete_Click(); // no record left: nothing happens
    EXPECT_EQ(Names(w), QStringList({ "A" }));
}

TEST_F(StarEditTest, ExitAndTheFrameAskOnceAndAFailedSaveKeepsTheWindow)
{
    struct Case {
        const char* what;
        bool byFrame;
        MsgResult answer;
        bool saveChosen;
        bool closed;
    };
    const Case cases[] {
        { "Exit, Yes, Save cancelled", false, MsgResult::Yes, false, false },
        { "frame, Yes, Save cancelled", true, MsgResult::Yes, false, false },
        { "frame, No", true, MsgResult::No, false, true },
        { "Exit, Yes, saved", false, MsgResult::Yes, true, true },
    };
    for (const Case& c : cases) {
        StarEdit& w = StarEdit::Instance();
        w.mnuFileAddRec_Click();
        platform::ScopedMsgBoxResponder messages(Answer(c.answer));
        platform::ScopedDialogResponder dialogs([&](const DialogRequest&) {
            return c.saveChosen ? DialogAnswer { true, Here("out.str"), 0 } : DialogAnswer {};
        });
        if (c.byFrame)
            w.close();
        else
            w.mnuFileExit_Click();
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u) << c.what;
        EXPECT_EQ(platform::MsgBoxLog()[0].title, "Вы можете потерять записи!") << c.what;
        EXPECT_EQ(platform::MsgBoxLog()[0].buttons, platform::MsgButtons::YesNo) << c.what;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(!StarEdit::Loaded(), c.closed) << c.what;
        EXPECT_EQ(QFile::exists(Here("out.str")), c.saveChosen) << c.what;
        QFile::remove(Here("out.str"));
    }

    // Unchanged: no question.
    platform::ScopedMsgBoxResponder messages(Answer(MsgResult::Yes));
    StarEdit::Instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(platform::MsgBoxLog().empty());
    EXPECT_FALSE(StarEdit::Loaded());
}

} // namespace

// Opening and closing the window again and again keeps nothing behind: after the first round
// the program holds as many objects and loaded windows as before it.
TEST_F(StarEditTest, OpeningAndClosingAgainKeepsNothingBehind)
{
    WriteFile(Here("stars.str"), "Альдебаран\r\n69.79\r\n1\r\n");
    std::vector<int> objects;
    std::vector<qsizetype> forms;
    for (int round = 0; round < 4; ++round) {
        StarEdit::ShowDialog();
        StarEdit* w = platform::Forms::DefaultIfLoaded<StarEdit>();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        w->mnuFileExit->trigger();
        FlushDeletions();
        ASSERT_EQ(platform::Forms::DefaultIfLoaded<StarEdit>(), nullptr) << round;
        objects.push_back(LiveObjectCount());
        forms.push_back(platform::Forms::Loaded().size());
    }
    for (std::size_t round = 1; round < objects.size(); ++round) {
        EXPECT_EQ(objects[round], objects[0]) << round;
        EXPECT_EQ(forms[round], forms[0]) << round;
    }
}

// Nor does the heap grow with the rounds: each opening once asked the style for new pictures for
// its tool strip, and each new picture drawn left its scaled copies in the process's picture
// cache, about 30 kB a round until the cache's 10 MB were full. The allocator's count of bytes
// in use is read; the sanitizers' allocator keeps books of its own.
TEST_F(StarEditTest, OpeningAndClosingAgainLeavesTheHeapAsItWas)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator does not report to mallinfo2";
#else
    WriteFile(Here("stars.str"), "Альдебаран\r\n69.79\r\n1\r\n");
    auto round = [] {
        StarEdit::ShowDialog();
        QCoreApplication::processEvents();
        StarEdit* w = platform::Forms::DefaultIfLoaded<StarEdit>();
        ASSERT_NE(w, nullptr);
        w->mnuFileExit->trigger();
        FlushDeletions();
    };
    // The first rounds fill what the program keeps once for good (fonts, the pictures).
    for (int warm = 0; warm < 5; ++warm)
        round();
    constexpr int kRounds = 50;
    const std::size_t before = mallinfo2().uordblks;
    for (int r = 0; r < kRounds; ++r)
        round();
    const std::size_t after = mallinfo2().uordblks;
    // A round's own allocations are all returned; some kB a round of slack stand for what Qt
    // allocates lazily on the way (event dispatcher threads, the font cache's timer).
    EXPECT_LT(static_cast<double>(after) - static_cast<double>(before), kRounds * 4096.0)
        << before << " -> " << after;
#endif
}
