#include "common/HangGuard.h"
#include "common/RealBoxes.h"
#include "common/ShellFixture.h"
#include "common/TownHandOff.h"

#include "databases/RecordGrid.h"
#include "databases/TownEdit.h"
#include "dialogs/DialogWindows.h"
#include "dialogs/Lunar.h"
#include "dialogs/Lunatio.h"
#include "dialogs/SecondMomentDialog.h"
#include "dialogs/Solar.h"
#include "dialogs/Transit.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/TextFile.h"
#include "shell/Main.h"
#include "shell/Messages.h"
#include "shell/ShellCommands.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

using databases::TownEdit;
using platform::DialogAnswer;
using platform::DialogRequest;
using platform::MsgResult;

QStringList Lines(const QString& path)
{
    return QString::fromLatin1(ReadBytes(path)).split("\r\n");
}

// A town file: line 1 as given, then six lines a town (name, then the numbers).
QByteArray TownBytes(const QByteArray& count, const QList<QByteArray>& names)
{
    QByteArray bytes = count + "\r\n";
    int n = 0;
    for (const QByteArray& name : names) {
        ++n;
        bytes += name + "\r\n" + QByteArray::number(50 + n) + "\r\n10\r\n"
            + QByteArray::number(30 + n) + "\r\n20\r\n" + QByteArray::number(n) + "\r\n";
    }
    return bytes;
}

platform::DialogResponder Choose(const QString& path)
{
    return [path](const DialogRequest&) { return DialogAnswer { true, path, 0 }; };
}

platform::DialogAnswer Cancel(const DialogRequest&)
{
    return {};
}

platform::MsgBoxResponder Answer(MsgResult result)
{
    return [result](const platform::MsgBoxRequest&) { return result; };
}

class TownEditTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        databases::TownFile().clear();
        // The dialogs that take a town register their codes as the composed program does.
        shell::RegisterShellCommands();
        dialogs::RegisterDialogWindows();
    }
    void TearDown() override
    {
        databases::TownFile().clear();
        ShellTest::TearDown();
    }

    // The shared window with the base at path loaded through Open.
    TownEdit& Loaded(const QString& path, const QByteArray& bytes)
    {
        WriteFile(path, bytes);
        platform::ScopedDialogResponder dialogs(Choose(path));
        TownEdit& w = TownEdit::Shared();
        w.mnuDatabaseOpen_Click();
        return w;
    }

    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static QStringList Towns(const TownEdit& w)
    {
        QStringList towns;
        for (int r = 0; r <= w.Last(); ++r)
            towns << w.Field(r, databases::kTownName);
        return towns;
    }

    static int TownWindows()
    {
        int n = 0;
        for (QWidget* w : platform::Forms::Loaded())
            n += qobject_cast<TownEdit*>(w) != nullptr;
        return n;
    }
};

TEST_F(TownEditTest, SavingWritesTheCountAsItStandsThenSixLinesARow)
{
    platform::ScopedMsgBoxResponder messages(Answer(MsgResult::OK));
    // A new window saved at once: "0" and the six empty fields of row 0.
    const QString fresh = AppFile("fresh.twn");
    {
        platform::ScopedDialogResponder dialogs(Choose(fresh));
        ASSERT_TRUE(TownEdit::Shared().mnuDatabaseSave_Click());
    }
    EXPECT_EQ(ReadBytes(fresh), QByteArray("0\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(databases::TownFile(), fresh);

    // Three records loaded and saved unchanged come back with the count's leading blank.
    const QString three = AppFile("three.twn");
    const QByteArray original = TownBytes("2", { "A", "B", "C" });
    TownEdit& w = Loaded(three, original);
    EXPECT_EQ(w.txtI->text(), " 2");
    EXPECT_EQ(w.lblModif->text(), "0");
    ASSERT_TRUE(w.mnuDatabaseSave_Click());
    QByteArray expected = original;
    expected.replace(0, 1, " 2");
    EXPECT_EQ(ReadBytes(three), expected);
    EXPECT_TRUE(platform::MsgBoxLog().empty());
}

TEST_F(TownEditTest, AWindowOfNewAsksForANameAndNeverOverwritesTheSharedBase)
{
    const QString shared = AppFile("shared.twn");
    const QByteArray bytes = TownBytes("0", { "A" });
    TownEdit& w = Loaded(shared, bytes);
    w.mnuDatabaseNew_Click();
    ASSERT_EQ(TownWindows(), 2);
    TownEdit* made = nullptr;
    for (QWidget* form : platform::Forms::Loaded())
        if (auto* t = qobject_cast<TownEdit*>(form); t && t != &w)
            made = t;
    ASSERT_TRUE(made && made->MadeByNew());
    made->SetField(0, databases::kTownName, "Новый");

    const QString own = AppFile("own.twn");
    platform::ScopedDialogResponder dialogs(Choose(own));
    ASSERT_TRUE(made->mnuDatabaseSave_Click());
    ASSERT_EQ(platform::DialogLog().size(), 1u);
    EXPECT_EQ(platform::DialogLog()[0].kind, DialogRequest::Kind::Save);
    EXPECT_EQ(ReadBytes(shared), bytes);
    EXPECT_EQ(
        Lines(own).mid(0, 2), QStringList({ "0", QString::fromLatin1("\xCD\xEE\xE2\xFB\xE9") }));
}

TEST_F(TownEditTest, FindStopsAtEachTownBeginningWithTheTextThenOffersANewRow)
{
    TownEdit& w = Loaded(AppFile("find.twn"),
        TownBytes("3",
            { "\xD1\xE0\xEC\xE0\xF0\xE0", "\xCC\xEE\xF1\xEA\xE2\xE0",
                "\xCC\xEE\xF1\xF2\xEE\xE2\xF1\xEA\xEE\xE9", "\xD2\xF3\xEB\xE0" }));
    ASSERT_EQ(Towns(w), QStringList({ "Самара", "Москва", "Мостовской", "Тула" }));
    w.txtFind->setText("Мос");
    platform::ScopedMsgBoxResponder messages(Answer(MsgResult::Yes));

    // Each hit is the field being edited, its first three letters selected.
    for (const char* town : { "Москва", "Мостовской" }) {
        w.btnFind_Click();
        EXPECT_EQ(w.txtCurrI->text(), QString::number(Towns(w).indexOf(town) + 1));
        ASSERT_NE(w.frTown->Editor(), nullptr);
        EXPECT_EQ(w.frTown->Editor()->text(), town);
        EXPECT_EQ(w.frTown->Editor()->selectedText(), "Мос");
    }
    EXPECT_TRUE(platform::MsgBoxLog().empty());

    // No further hit: the question, and Yes appends the whole search text.
    w.btnFind_Click();
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].prompt, "Нет ничего подобного. Добавить новую запись?");
    EXPECT_EQ(platform::MsgBoxLog()[0].title, "Конец поиска");
    EXPECT_EQ(w.txtI->text(), " 4");
    EXPECT_EQ(w.Field(4, databases::kTownName), "Мос");
    EXPECT_EQ(w.lblModif->text(), "1");

    // A whole name found is selected whole.
    w.txtCurrI->setText("0");
    w.txtFind->setText("Тула");
    w.btnFind_Click();
    EXPECT_EQ(w.frTown->Editor()->selectedText(), "Тула");
}

TEST_F(TownEditTest, HandOffWritesTheCurrentRowIntoEachReceiver)
{
    const QByteArray polar
        = "0\r\n\xCD\xEE\xF0\xE8\xEB\xFC\xF1\xEA\r\n70\r\n20\r\n88\r\n10\r\n7\r\n";
    struct Case {
        const char* code;
        std::function<shell::MomentFrames&()> receiver;
    };
    const Case cases[] {
        { "1", []() -> shell::MomentFrames& { return shell::NewHoro::Instance(); } },
        { "2", []() -> shell::MomentFrames& { return dialogs::Transit::Instance(); } },
        { "3", []() -> shell::MomentFrames& { return dialogs::Solar::Instance(); } },
        { "4", []() -> shell::MomentFrames& { return dialogs::Lunar::Instance(); } },
        { "5", []() -> shell::MomentFrames& { return dialogs::Lunatio::Instance(); } },
    };
    for (const Case& c : cases) {
        TownEdit& w = Loaded(AppFile("polar.twn"), polar);
        shell::Options::Instance().ApplyPolarRule(false);
        w.lblOperMode->setText(c.code);
        w.txtTown_Click(0);
        shell::MomentFrames& f = c.receiver();
        f.lstHour->setEditText("10");
        f.lstGr->setEditText("0");
        QWidget* asking = f.txtTown->window();
        asking->show();
        // Another window open beside them is put away by the hand-off; the receiver is not.
        w.mnuDatabaseNew_Click();
        TownEdit* other = nullptr;
        for (QWidget* loaded : platform::Forms::Loaded())
            if (auto* town = qobject_cast<TownEdit*>(loaded); town && town != &w)
                other = town;
        ASSERT_NE(other, nullptr);
        w.btnIn_Click();
        EXPECT_TRUE(platform::Forms::WindowOf(other)->isMinimized()) << c.code;
        EXPECT_FALSE(asking->isMinimized()) << c.code;
        platform::Forms::Unload(other);
        EXPECT_EQ(f.Fields().town, "Норильск") << c.code;
        EXPECT_EQ(f.Fields().latDeg, "70") << c.code;
        EXPECT_EQ(f.Fields().latMin, "20") << c.code;
        EXPECT_EQ(f.Fields().lonDeg, "88") << c.code;
        EXPECT_EQ(f.Fields().lonMin, "10") << c.code;
        EXPECT_EQ(f.Fields().zone, "7") << c.code;
        EXPECT_TRUE(f.txtTown->window()->isVisible()) << c.code;
        // The receivers' handlers ran: the zone added to the hour in the return dialogs. The
        // new-chart dialog's polar rule waits for the chart built there.
        if (QLatin1String(c.code) == "1") {
            EXPECT_FALSE(shell::Options::Instance().HouseOptionChecked(15));
        }
        const bool movesHour = QByteArray("345").contains(c.code);
        EXPECT_EQ(f.Fields().hour, movesHour ? " 17" : "10") << c.code;
        // The unchanged town window is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(TownEdit::SharedIfLoaded(), nullptr) << c.code;
    }
}

// A town value longer than the receiver's field holds would reach it cut (a run of blanks read as
// 0, a town name cut without a word): "<<<" refuses it naming the field, the receiver keeps what
// it held and the town window stays for the row to be mended. The click into the town's name that
// chooses the row opens its field over the whole name: the field cut it, marked the base changed
// and "<<<" handed the cut name on.
TEST_F(TownEditTest, HandOffRefusesAValueLongerThanTheReceiversField)
{
    // The grid on the screen, where a click opens the field under it.
    shell::MainWindow().show();
    const QByteArray blanks(40000, ' ');
    struct Case {
        const char* what;
        QByteArray town, latDeg, zone;
        const char* code;
        std::function<shell::MomentFrames&()> receiver;
        const char* field;
    };
    const Case cases[] {
        { "zone into the new-chart dialog", "Town", "55", blanks + "10", "1",
            []() -> shell::MomentFrames& { return shell::NewHoro::Instance(); }, "«Часовой пояс»" },
        { "latitude into the solar dialog", "Town", blanks + "55", "10", "3",
            []() -> shell::MomentFrames& { return dialogs::Solar::Instance(); }, "«Широта»" },
        { "a town of 40,000 letters into the new-chart dialog", QByteArray(40000, 'w'), "55", "10",
            "1", []() -> shell::MomentFrames& { return shell::NewHoro::Instance(); }, "«Город»" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TownEdit& w = Loaded(AppFile("long.twn"),
            "0\r\n" + c.town + "\r\n" + c.latDeg + "\r\n10\r\n131\r\n54\r\n" + c.zone + "\r\n");
        ASSERT_EQ(w.Field(0, databases::kTownZone).size(), c.zone.size());
        w.lblOperMode->setText(c.code);
        ClickFirstTown(w);
        ASSERT_EQ(w.CurrentRow(), 0);
        ASSERT_NE(w.frTown->Editor(), nullptr) << "the click opens the town's field";
        EXPECT_EQ(w.Field(0, databases::kTownName).size(), c.town.size());
        EXPECT_FALSE(w.Modified()) << "changed by a click";
        shell::MomentFrames& f = c.receiver();
        f.txtTown->window()->show();
        const shell::ChartFields before = f.Fields();
        platform::ScopedMsgBoxResponder messages(Answer(MsgResult::OK));
        QTest::mouseClick(w.btnIn, Qt::LeftButton);
        EXPECT_EQ(platform::MsgBoxLog().size(), 1u);
        for (const platform::MsgBoxRequest& box : platform::MsgBoxLog())
            EXPECT_TRUE(box.prompt.startsWith("Поле " + QString::fromUtf8(c.field)))
                << box.prompt.toStdString();
        EXPECT_EQ(f.Fields(), before);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(TownEdit::SharedIfLoaded(), &w);
        if (TownEdit* left = TownEdit::SharedIfLoaded())
            platform::Forms::Unload(left);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TownEditTest, HandOffTakesTheRowBelowAHitAndNeedsAReceiverAndARow)
{
    TownEdit& w = Loaded(AppFile("two.twn"), TownBytes("1", { "A", "B" }));
    shell::NewHoro& record = shell::NewHoro::Instance();
    const shell::ChartFields before = record.Fields();

    // No receiver: nothing written, the window closes.
    w.txtTown_Click(0);
    w.btnIn_Click();
    EXPECT_EQ(record.Fields(), before);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(TownEdit::SharedIfLoaded(), nullptr);

    // After a hit on the last row there is no row at the current number: said, nothing written.
    TownEdit& again = Loaded(AppFile("two.twn"), TownBytes("1", { "A", "B" }));
    again.lblOperMode->setText("1");
    again.txtFind->setText("B");
    again.btnFind_Click();
    platform::ScopedMsgBoxResponder messages(Answer(MsgResult::OK));
    again.btnIn_Click();
    EXPECT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(record.Fields(), before);
    EXPECT_EQ(TownEdit::SharedIfLoaded(), &again);

    // A hit on row 0 hands over row 1.
    again.txtCurrI->setText("0");
    again.txtFind->setText("A");
    again.btnFind_Click();
    again.btnIn_Click();
    EXPECT_EQ(record.Fields().town, "B");
}

TEST_F(TownEditTest, RowCommandsShiftTheRowsAndMarkTheBase)
{
    TownEdit& w = Loaded(AppFile("five.twn"), TownBytes("4", { "A", "B", "C", "D", "E" }));
    // Insert, the moves and Delete wait for the first click into a town field.
    for (QAction* a : { w.mnuActionIns, w.mnuActionMoveUp, w.mnuActionMoveDown, w.mnuActionDelete })
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();

    w.txtTown_Click(0);
    EXPECT_TRUE(w.mnuActionIns->isEnabled());
    w.mnuActionIns_Click();
    EXPECT_EQ(Towns(w), QStringList({ "", "A", "B", "C", "D", "E" }));
    EXPECT_EQ(w.txtI->text(), " 5");
    EXPECT_EQ(w.lblModif->text(), "1");

    w.txtTown_Click(1);
    w.mnuActionMoveDown_Click();
    EXPECT_EQ(Towns(w), QStringList({ "", "B", "A", "C", "D", "E" }));
    w.mnuActionMoveUp_Click(); // row 1 up into row 0
    EXPECT_EQ(Towns(w), QStringList({ "B", "", "A", "C", "D", "E" }));
    EXPECT_EQ(w.txtCurrI->text(), "1");

    // Delete of the last row changes no text but marks the base, and waits for the next click.
    ASSERT_TRUE(w.mnuDatabaseSave_Click());
    TownEdit& fresh = Loaded(AppFile("three.twn"), TownBytes("2", { "A", "B", "C" }));
    ASSERT_EQ(&fresh, &w);
    fresh.txtTown_Click(2);
    fresh.mnuActionDelete_Click();
    EXPECT_EQ(Towns(fresh), QStringList({ "A", "B" }));
    EXPECT_EQ(fresh.txtI->text(), " 1");
    EXPECT_EQ(fresh.lblModif->text(), "1");
    EXPECT_FALSE(fresh.mnuActionDelete->isEnabled());
    EXPECT_TRUE(fresh.mnuActionIns->isEnabled());
}

TEST_F(TownEditTest, OpenReadsIntoTheSharedWindowAndCancelledDialogsKeepOrAskTheName)
{
    const QString path = AppFile("base.twn");
    TownEdit& w = Loaded(path, TownBytes("0", { "A" }));
    EXPECT_EQ(TownWindows(), 1);

    // The file changed on disk; Open with the dialog cancelled reads the same base again, and
    // first opens an empty window because this one holds a read count.
    WriteFile(path, TownBytes("1", { "X", "Y" }));
    {
        platform::ScopedDialogResponder dialogs(Cancel);
        w.mnuDatabaseOpen_Click();
    }
    EXPECT_EQ(TownWindows(), 2);
    EXPECT_EQ(Towns(w), QStringList({ "X", "Y" }));

    // With no base yet, the cancelled Open asks again (in the application folder) and only
    // remembers the choice.
    databases::TownFile().clear();
    int asked = 0;
    platform::ScopedDialogResponder dialogs([&](const DialogRequest&) {
        ++asked;
        return asked == 1 ? DialogAnswer {} : DialogAnswer { true, AppFile("later.twn"), 0 };
    });
    w.mnuDatabaseOpen_Click();
    ASSERT_EQ(platform::DialogLog().size(), 2u);
    EXPECT_EQ(platform::DialogLog()[1].initDir, appDir_.path());
    EXPECT_EQ(databases::TownFile(), AppFile("later.twn"));
    EXPECT_EQ(Towns(w), QStringList({ "X", "Y" }));
}

TEST_F(TownEditTest, ADamagedFileIsReportedAndItsCompleteRowsStay)
{
    platform::ScopedMsgBoxResponder messages(Answer(MsgResult::OK));
    const QString path = AppFile("short.twn");
    TownEdit& w = Loaded(path, TownBytes("4", { "A", "B", "C" }));
    EXPECT_EQ(Towns(w), QStringList({ "A", "B", "C" }));
    EXPECT_EQ(w.txtI->text(), " 2");
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].prompt,
        "Файл " + path + " поврежден или имеет неправильный формат.");
}

TEST_F(TownEditTest, ClosingAChangedWindowAsksAndAnUnchangedOneGoes)
{
    const QString path = AppFile("close.twn");
    const QByteArray bytes = TownBytes("0", { "A" });
    struct Case {
        const char* what;
        bool byFrame;
        MsgResult answer;
        bool visible; // afterwards
        bool written;
    };
    const Case cases[] {
        { "Close, Cancel", false, MsgResult::Cancel, true, false },
        { "Close, No", false, MsgResult::No, false, false },
        { "frame, Cancel", true, MsgResult::Cancel, true, false },
        { "frame, Yes", true, MsgResult::Yes, false, true },
    };
    for (const Case& c : cases) {
        TownEdit& w = Loaded(path, bytes);
        w.SetField(0, databases::kTownName, "B");
        platform::ScopedMsgBoxResponder messages(Answer(c.answer));
        if (c.byFrame)
            platform::Forms::WindowOf(&w)->close();
        else
            w.mnuDatabaseExit_Click();
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u) << c.what;
        EXPECT_EQ(platform::MsgBoxLog()[0].title, "Данные не сохранены!") << c.what;
        EXPECT_EQ(platform::MsgBoxLog()[0].buttons, platform::MsgButtons::YesNoCancel) << c.what;
        // A changed shared window is hidden, never destroyed: its rows wait for the next showing.
        ASSERT_EQ(TownEdit::SharedIfLoaded(), &w) << c.what;
        EXPECT_EQ(!platform::Forms::WindowOf(&w)->isHidden(), c.visible) << c.what;
        EXPECT_EQ(ReadBytes(path) != bytes, c.written) << c.what;
        WriteFile(path, bytes);
        TownEdit::ShowShared();
        EXPECT_EQ(w.Field(0, databases::kTownName), "B") << c.what;
        w.SetField(0, databases::kTownName, "A");
        w.lblModif->setText("0");
    }

    // Unchanged: no question, the window goes.
    platform::ScopedMsgBoxResponder messages(Answer(MsgResult::Cancel));
    platform::Forms::WindowOf(&TownEdit::Shared())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(platform::MsgBoxLog().empty());
    EXPECT_EQ(TownEdit::SharedIfLoaded(), nullptr);
}

// The main window's menus follow the town window out: hidden after "&Закрыть" on a changed
// base (either answer), it leaves the frame its own menus again.
TEST_F(TownEditTest, TheMainWindowsMenusComeBackWhenTheBaseWindowGoes)
{
    shell::Main& main = shell::MainWindow();
    main.show();
    const QList<QAction*> own = main.menuBar()->actions();
    const QString path = AppFile("menus.twn");
    const QByteArray bytes = TownBytes("0", { "A" });
    for (const MsgResult answer : { MsgResult::No, MsgResult::Yes }) {
        TownEdit& w = Loaded(path, bytes);
        ASSERT_TRUE(platform::Forms::WindowOf(&w)->isVisible());
        ASSERT_NE(main.menuBar()->actions(), own) << "the base's menus are in the frame";
        w.SetField(0, databases::kTownName, "B");
        ASSERT_TRUE(w.Modified());
        platform::ScopedMsgBoxResponder messages(Answer(answer));
        w.mnuDatabaseExit->trigger();
        ASSERT_TRUE(platform::Forms::WindowOf(&w)->isHidden());
        EXPECT_EQ(main.menuBar()->actions(), own);
        WriteFile(path, bytes);
        w.lblModif->setText("0");
    }
}

// An unchanged base is unloaded by "&Закрыть", its menus with it.
TEST_F(TownEditTest, TheMainWindowsMenusComeBackWhenAnUnchangedBaseIsUnloaded)
{
    shell::Main& main = shell::MainWindow();
    main.show();
    const QList<QAction*> own = main.menuBar()->actions();
    TownEdit& w = Loaded(AppFile("unchanged.twn"), TownBytes("0", { "A" }));
    ASSERT_NE(main.menuBar()->actions(), own);
    w.mnuDatabaseExit->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(TownEdit::SharedIfLoaded(), nullptr);
    EXPECT_EQ(main.menuBar()->actions(), own);
}

} // namespace

namespace {

QRect GlobalRect(const QWidget* w)
{
    return { w->mapToGlobal(QPoint(0, 0)), w->size() };
}

} // namespace

// The town window opened from an asking dialog's button is not hidden under the dialog: a dialog
// that stands over its "<<<" and its "Пояс" column moves aside and leaves them in sight.
TEST_F(TownEditTest, TheAskingDialogLeavesTheSendButtonAndTheZoneInSight)
{
    // The main window reaches a little past the screen's left edge: on the tests' screen, 800
    // pixels wide, the widest asking dialog then finds room right of the town window.
    shell::Main& main = shell::MainWindow();
    main.setGeometry(-100, 0, 1600, 1000);
    main.show();
    struct Case {
        const char* code;
        std::function<QWidget&()> dialog;
    };
    const Case cases[] {
        { shell::kTownToNewHoro, []() -> QWidget& { return shell::NewHoro::Instance(); } },
        { shell::kTownToTransit, []() -> QWidget& { return dialogs::Transit::Instance(); } },
        { shell::kTownToSolar, []() -> QWidget& { return dialogs::Solar::Instance(); } },
        { shell::kTownToLunar, []() -> QWidget& { return dialogs::Lunar::Instance(); } },
        { shell::kTownToLunatio, []() -> QWidget& { return dialogs::Lunatio::Instance(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The town window as it stands, and the dialog put over its "<<<".
        TownEdit::ShowShared({});
        QCoreApplication::processEvents();
        TownEdit* w = TownEdit::SharedIfLoaded();
        ASSERT_NE(w, nullptr);
        QWidget& dialog = c.dialog();
        platform::Forms::Show(&dialog);
        dialog.move(GlobalRect(w->btnIn).center() - QPoint(dialog.width() / 2, 20));
        QCoreApplication::processEvents();
        ASSERT_TRUE(dialog.frameGeometry().intersects(GlobalRect(w->btnIn)));

        // What the dialog's button runs: the town command with the dialog as the receiver.
        TownEdit::ShowShared(QString::fromLatin1(c.code));
        QCoreApplication::processEvents();
        ASSERT_EQ(TownEdit::SharedIfLoaded(), w);
        ASSERT_TRUE(w->isVisible());
        ASSERT_TRUE(dialog.isVisible());
        const QRect over = dialog.frameGeometry();
        EXPECT_FALSE(over.intersects(GlobalRect(w->btnIn))) << "<<<";
        const QHeaderView* header = w->grid->horizontalHeader();
        const int zone = databases::kTownZone;
        const QRect column(header->mapToGlobal(QPoint(header->sectionViewportPosition(zone), 0)),
            QSize(header->sectionSize(zone), header->height()));
        EXPECT_FALSE(over.intersects(column)) << "Пояс";
        dialog.hide();
    }
}

namespace {

// The item of the menus or tool strip with this text, looked for through the submenus.
QAction* ActionByText(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* a : actions) {
        if (a->text() == text)
            return a;
        if (a->menu())
            if (QAction* inner = ActionByText(a->menu()->actions(), text))
                return inner;
    }
    return nullptr;
}

} // namespace

// There is one town base however it is left and opened again: a changed base left with "Нет"
// (by its "&Закрыть" in the frame's menus, or by its frame) and opened again by the main window's
// tool button or its menu item is the same window, with the row the user typed.
TEST_F(TownEditTest, AChangedBaseLeftWithNoOpensAgainAsTheSameWindow)
{
    databases::RegisterTownEdit();
    shell::Main& main = shell::MainWindow();
    main.show();
    auto* strip = main.findChild<QToolBar*>(QStringLiteral("tlbMain"));
    ASSERT_NE(strip, nullptr);
    QAction* item
        = ActionByText(main.menuBar()->actions(), QStringLiteral("&Базы данных по городам"));
    ASSERT_NE(item, nullptr);
    // The tool button is the menu's item itself.
    auto* button = qobject_cast<QToolButton*>(strip->widgetForAction(item));
    ASSERT_NE(button, nullptr);

    button->click();
    TownEdit* shown = TownEdit::SharedIfLoaded();
    ASSERT_NE(shown, nullptr);
    shown->frTown->FocusField(0, databases::kTownName);
    auto* field = shown->frTown->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("Тверь"));
    ASSERT_TRUE(shown->Modified());

    for (const bool byFrame : { false, true }) {
        {
            platform::ScopedMsgBoxResponder messages(Answer(MsgResult::No));
            if (byFrame) {
                platform::Forms::WindowOf(shown)->close();
            } else {
                QAction* close
                    = ActionByText(main.menuBar()->actions(), QStringLiteral("&Закрыть"));
                ASSERT_NE(close, nullptr);
                close->trigger();
            }
            ASSERT_EQ(platform::MsgBoxLog().size(), 1u) << byFrame;
        }
        FlushDeletions();
        ASSERT_TRUE(platform::Forms::WindowOf(shown)->isHidden()) << byFrame;
        if (byFrame)
            item->trigger();
        else
            button->click();
        FlushDeletions();
        EXPECT_EQ(TownEdit::SharedIfLoaded(), shown) << byFrame;
        EXPECT_EQ(TownWindows(), 1) << byFrame;
        EXPECT_TRUE(platform::Forms::WindowOf(shown)->isVisible()) << byFrame;
        EXPECT_EQ(shown->Field(0, databases::kTownName), "Тверь") << byFrame;
        platform::ClearMsgBoxLog();
    }
}

// "Открыть" of a base that does not read, then "Сохранить", both by the window's tool buttons and
// the refusal a real modal box: the base that did not read was the current town file, and Save
// wrote the window's rows over it (a base of 40,000 towns became 15 bytes). The refused file stays
// as it was, the refusal says why, and Save writes the base the window held; with no base held,
// Save asks for a name and proposes none (it proposed the refused file). No link to a device stands
// here: written over, the save would replace the device itself (ReaderFitTest refuses such links to
// every reader).
TEST_F(TownEditTest, SaveAfterARefusedOpenNeverWritesTheFileThatDidNotRead)
{
    databases::RegisterTownEdit();
    shell::MainWindow().show();
    QList<QByteArray> many;
    for (int n = 0; n < 40000; ++n)
        many << "Town" + QByteArray::number(n);
    const QByteArray held = TownBytes("0", { "A" });
    const QString heldPath = AppFile("held.twn");
    const QString bad = AppFile("bad.twn");
    const QByteArray overBound = held + QByteArray(databases::kMaxTownFileBytes, '\n');
    const QString notRegular = QString::fromUtf8("это не обычный файл");
    const QString tooLarge = QString::fromUtf8("файл больше 16 МБ");
    struct Case {
        const char* what;
        std::function<void()> make;
        QString said; // the refusal
    };
    const Case cases[] = {
        { "a base of 40,000 towns", [&] { WriteFile(bad, TownBytes("39999", many)); },
            shell::DamagedFileText(bad) },
        { "a FIFO", [&] { ASSERT_TRUE(MakeFifo(bad)); },
            platform::ReadFailedText(bad, notRegular) },
        { "a file over the bound", [&] { WriteFile(bad, overBound); },
            platform::ReadFailedText(bad, tooLarge) },
    };
    const auto describe = [](const QString& path) {
        const QFileInfo info(path);
        return info.isSymLink() ? "link to " + info.symLinkTarget()
            : info.isFile()
            ? QString::fromLatin1(ReadBytes(path).toHex().left(64)) + QString::number(info.size())
            : QStringLiteral("not a file");
    };
    for (const bool holding : { true, false }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (holding ? ", a base held" : ", none held"));
            databases::TownFile().clear();
            TownEdit::ShowShared();
            TownEdit& w = TownEdit::Shared();
            if (holding) {
                Loaded(heldPath, held);
                ASSERT_EQ(databases::TownFile(), heldPath);
            }
            QFile::remove(bad);
            c.make();
            const QString before = describe(bad);
            auto* open = qobject_cast<QToolButton*>(w.toolbar->widgetForAction(w.mnuDatabaseOpen));
            auto* save = qobject_cast<QToolButton*>(w.toolbar->widgetForAction(w.mnuDatabaseSave));
            ASSERT_NE(open, nullptr);
            ASSERT_NE(save, nullptr);

            QStringList asked;
            {
                const AcceptingRealBoxes boxes(asked);
                platform::ScopedDialogResponder dialogs(Choose(bad));
                QTest::mouseClick(open, Qt::LeftButton);
            }
            EXPECT_EQ(asked, QStringList { c.said });
            EXPECT_EQ(describe(bad), before) << "read";

            // Asked for a name, the user takes the one proposed: Enter writes it without a
            // question.
            QStringList proposed;
            {
                platform::ScopedMsgBoxResponder messages(Answer(MsgResult::OK));
                platform::ScopedDialogResponder dialogs([&proposed](const DialogRequest& r) {
                    if (r.kind == DialogRequest::Kind::Save)
                        proposed << r.fileName;
                    return DialogAnswer { true, r.fileName, 0 };
                });
                QTest::mouseClick(save, Qt::LeftButton);
            }
            EXPECT_EQ(describe(bad), before) << "saved";
            EXPECT_EQ(proposed, holding ? QStringList() : QStringList { QString() })
                << "Save asked for a name";
            if (holding) {
                EXPECT_EQ(ReadBytes(heldPath), TownBytes(" 0", { "A" })) << "the held base saved";
            }
            QFile::remove(bad);
            QFile::remove(heldPath);
            for (QWidget* loaded : platform::Forms::Loaded()) {
                if (auto* town = qobject_cast<TownEdit*>(loaded)) {
                    town->lblModif->setText("0");
                    platform::Forms::WindowOf(town)->close();
                }
            }
            FlushDeletions();
        }
    }
}
