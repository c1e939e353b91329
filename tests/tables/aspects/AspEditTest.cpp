#include "common/Fixture.h"

#include "core/Aspects.h"
#include "core/ChartState.h"
#include "core/Stores.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "shell/Commands.h"
#include "shell/Main.h"
#include "tables/aspects/AspEdit.h"
#include "tables/aspects/AspectWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using tables::AspEdit;

class AspEditTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        // The core reads its orbs from the editor, as the program does.
        core::StoresPort stores;
        stores.orbText = [](int slot) { return AspEdit::Instance().OrbText(slot).toStdString(); };
        core::InstallStoresPort(std::move(stores));
    }
    QString Path(const char* name) const { return AppFile(QString::fromUtf8(name)); }
};

TEST_F(AspEditTest, StartsWithTheDesignOrbsThatTheTestsRead)
{
    AspEdit& e = AspEdit::Instance();
    EXPECT_FALSE(e.isVisible());
    for (int k = 0; k < AspEdit::kSlots; ++k)
        EXPECT_EQ(e.OrbText(k), core::kDesignOrbs[k]) << k;
    EXPECT_EQ(e.Description(), "Стандартный набор аспектов");
    core::AspectInOrb(7.0);
    EXPECT_EQ(core::Chart().AspGlyph, "  0");
    core::AspectInOrb(7.1);
    EXPECT_EQ(core::Chart().AspGlyph, "");
    // A comma ends the number: the 72-degree window becomes 70..74.
    e.SetOrbText(5, "2,5");
    core::AspectInOrb(74.2);
    EXPECT_EQ(core::Chart().AspGlyph, "");
    core::AspectInOrb(74.0);
    EXPECT_EQ(core::Chart().AspGlyph, "  :");
}

TEST_F(AspEditTest, LabelsShowTheirOwnAspectGlyphs)
{
    AspEdit& e = AspEdit::Instance();
    EXPECT_EQ(e.lblAsp[5]->property("glyphLetter").toString(), ":"); // 72 degrees
    EXPECT_EQ(e.lblAsp[13]->property("glyphLetter").toString(), "9"); // 40 degrees
    EXPECT_EQ(e.lblAsp[0]->property("glyphLetter").toString(), "0");
}

TEST_F(AspEditTest, SavedSetReadsBackTextForText)
{
    AspEdit& e = AspEdit::Instance();
    e.SetOrbText(3, "не число");
    e.SetOrbText(16, " 1.25 ");
    e.txtDescr->setText("Мой набор №1");
    platform::ScopedDialogResponder choose([this](const platform::DialogRequest& r) {
        EXPECT_EQ(r.filter, "Файлы орбисов аспектов|*.orb");
        return platform::DialogAnswer { true, Path("set.orb"), 0 };
    });
    ASSERT_TRUE(e.btnSave_Click());
    QFile f(Path("set.orb"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xCC\xEE\xE9 \xED\xE0\xE1\xEE\xF0 \xB9"
                                 "1\r\n7\r\n5\r\n3\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n 1.25 \r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 18);

    AspEdit::Unload();
    AspEdit& fresh = AspEdit::Instance();
    EXPECT_EQ(fresh.OrbText(3), "3");
    ASSERT_TRUE(fresh.btnOpen_Click());
    EXPECT_EQ(fresh.Description(), "Мой набор №1");
    EXPECT_EQ(fresh.OrbText(3), "не число");
    EXPECT_EQ(fresh.OrbText(16), " 1.25 ");
}

TEST_F(AspEditTest, SaveWarnsOfCharactersOutsideCp1251AndKeepsOneValueALine)
{
    AspEdit& e = AspEdit::Instance();
    e.txtDescr->setText("Zoé\nŁoś");
    EXPECT_EQ(e.Description(), "Zoé Łoś");
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    ASSERT_TRUE(e.SaveFile(Path("zoe.orb")));
    QFile f(Path("zoe.orb"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("Zo? ?o?\r\n7\r\n"));
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(Path("zoe.orb")));
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Exclamation);
}

TEST_F(AspEditTest, ShortOrUnreadableFileChangesNothing)
{
    QFile f(Path("short.orb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Short\r\n1\r\n2\r\n");
    f.close();
    AspEdit& e = AspEdit::Instance();
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    for (const char* name : { "short.orb", "missing.orb" }) {
        EXPECT_FALSE(e.OpenFile(Path(name)));
        EXPECT_EQ(e.OrbText(0), "7");
        EXPECT_EQ(e.Description(), "Стандартный набор аспектов");
    }
    ASSERT_EQ(platform::MsgBoxLog().size(), 2u);
    EXPECT_EQ(platform::MsgBoxLog()[0].prompt,
        "Файл " + Path("short.orb") + " поврежден или имеет неправильный формат.");
    EXPECT_EQ(platform::MsgBoxLog()[0].title, "Ошибка чтения файла");
}

TEST_F(AspEditTest, CancelledDialogsChangeNothing)
{
    AspEdit& e = AspEdit::Instance();
    platform::ScopedDialogResponder cancel(
        [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
    EXPECT_FALSE(e.btnOpen_Click());
    EXPECT_FALSE(e.btnSave_Click());
    EXPECT_EQ(e.OrbText(0), "7");
    EXPECT_TRUE(QDir(appDir_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(AspEditTest, SaveOnAFullDiskIsReportedAndKeepsTheOldFile)
{
    const QString path = Path("old.orb");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old orbs\r\n");
    }
    AspEdit& e = AspEdit::Instance();
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    bool saved = true;
    {
        const ScopedFullDisk full;
        saved = e.SaveFile(path);
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old orbs\r\n");
}

TEST_F(AspEditTest, ClosingTheFrameKeepsTheEdits)
{
    AspEdit::ShowEditor();
    AspEdit& e = AspEdit::Instance();
    e.SetOrbText(0, "10");
    e.close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(AspEdit::Instance().OrbText(0), "10");
    core::AspectInOrb(9.5);
    EXPECT_EQ(core::Chart().AspGlyph, "  0");
}

// OK is both the default and the cancel button: Enter in a field and Esc hide the window and the
// edits stay in force.
TEST_F(AspEditTest, EnterAndEscHideLikeOk)
{
    for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape }) {
        AspEdit::ShowEditor();
        AspEdit& e = AspEdit::Instance();
        e.SetOrbText(0, "10");
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(e.txtOrb[0], &press);
        EXPECT_FALSE(e.isVisible()) << key;
        EXPECT_EQ(AspEdit::Instance().OrbText(0), "10") << key;
    }
}

// The editor is reached through its command, which enables the main window's items, and it is
// one of the loaded windows that "minimise all" takes along.
TEST_F(AspEditTest, CommandShowsTheOneEditorAndMinimizeAllTakesItAlong)
{
    shell::Main& main = shell::MainWindow();
    main.show();
    tables::RegisterAspectWindows();
    ASSERT_TRUE(shell::RunCommand(QStringLiteral("AspEdit")));
    AspEdit* shown = platform::Forms::DefaultIfLoaded<AspEdit>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    shell::RunCommand(QStringLiteral("AspEdit"));
    EXPECT_EQ(&AspEdit::Instance(), shown);

    platform::Forms::MinimizeAll();
    EXPECT_TRUE(shown->isMinimized());
    EXPECT_FALSE(main.isMinimized());
}

} // namespace
