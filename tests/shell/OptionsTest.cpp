/*
 * Tests the Options settings window against velmar.cfg in the test's application folder. The tests
 * cover what the window shows without that file, which house, ayanamsa and picture codes and
 * colours it takes from the file, how Save writes the fifteen lines back, and how failed saves and
 * out-of-range fields are reported. Options is a singleton, so a test that rewrites the file after
 * Instance calls Options::Unload first, making the next Instance read it again. Choosing a house
 * also sets AfetikaMode in the shared chart state. Message boxes are answered by scoped responders
 * whose logs the tests count.
 */
#include "common/ShellFixture.h"

#include "core/Houses.h"
#include "shell/Dispatch.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

namespace {

using shell::Options;

// Writes raw bytes, so a test controls every line end and blank. If the file cannot be opened, the
// fatal failure is recorded and the helper returns without writing.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST_F(ShellTest, WithoutSettingsFileTheDesignValuesHold)
{
    Options& o = Options::Instance();
    EXPECT_EQ(o.HouseCodeText(), "1");
    EXPECT_TRUE(o.HouseOptionChecked(1));
    EXPECT_EQ(o.AyanamsaOption(), 1);
    EXPECT_EQ(o.ChartCodeText(), "1");
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(o.ClassColor(k), 0) << "class " << k;
        EXPECT_EQ(o.ComponentText(k, 0), "");
    }
    EXPECT_EQ(core::Chart().AfetikaMode, 1);
    EXPECT_EQ(core::CurrentStores().houseSystemCode(), "1");
    EXPECT_EQ(core::CurrentStores().ayanamsa(), core::AyanamsaChoice::Tropical);
}

TEST_F(ShellTest, SettingsFileSelectsCodesAndColours)
{
    // Each case gives the first file line (the house code), the code it must select, and the third
    // line (the picture code).
    struct Case {
        const char* houseLine;
        int code;
        const char* chartLine;
    } cases[] = { { "30", 30, "2" }, { "15", 15, "1" }, { "31", 31, "3" } };
    for (const Case& c : cases) {
        Options::Unload();
        // Cleared so that each case proves the file load sets AfetikaMode back to 1.
        core::Chart().AfetikaMode = 0;
        // Line two gives ayanamsa option 2. The last twelve lines are red, green and blue for four
        // classes, combined as r + 256*g + 65536*b. So 255, 0, 0 gives 255 for class 0, 0, 255, 0
        // gives 65280 for class 2, and 0, 0, 255 gives 16711680 for class 3.
        WriteBytes(AppFile("velmar.cfg"),
            QByteArray(c.houseLine) + "\r\n2\r\n" + c.chartLine
                + "\r\n255\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n255\r\n"
                  "0\r\n0\r\n0\r\n255\r\n");
        Options& o = Options::Instance();
        EXPECT_TRUE(o.HouseOptionChecked(c.code)) << c.houseLine;
        EXPECT_EQ(o.HouseCodeText(), QString::number(c.code));
        EXPECT_EQ(core::Chart().AfetikaMode, 1) << c.houseLine;
        EXPECT_EQ(o.ChartCodeText(), c.chartLine);
        EXPECT_EQ(o.AyanamsaOption(), 2);
        EXPECT_EQ(o.ClassColor(0), 255);
        EXPECT_EQ(o.ClassColor(2), 65280);
        EXPECT_EQ(o.ClassColor(3), 16711680);
    }
    // Picture code 2 selects the hidden linear option.
    Options::Unload();
    // Three lines are enough for the window to read a picture code, and its text comes back
    // unchanged.
    WriteBytes(AppFile("velmar.cfg"), "1\r\n1\r\n2\r\n");
    EXPECT_EQ(Options::Instance().ChartCodeText(), "2");
}

TEST_F(ShellTest, SaveWritesTheFifteenLinesByteForByte)
{
    // Fifteen lines with no line end after the last one. The save adds it, as the expected bytes
    // show.
    WriteBytes(AppFile("velmar.cfg"),
        "17\r\n3\r\n5\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12");
    Options& o = Options::Instance();
    o.SwatchClick(1);
    o.sldGreen->setValue(200);
    o.show();
    ASSERT_TRUE(o.btnSave_Click());
    // A successful save hides the window.
    EXPECT_FALSE(o.isVisible());
    QFile f(AppFile("velmar.cfg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Moving the sliders to class 1 and then green to 200 writes number texts, leading blank
    // included; the other classes keep their texts as read.
    EXPECT_EQ(f.readAll(),
        QByteArray("17\r\n3\r\n5\r\n1\r\n2\r\n3\r\n 4\r\n 200\r\n 6\r\n7\r\n8\r\n"
                   "9\r\n10\r\n11\r\n12\r\n"));
    // Class 1 is now 4, 200, 6, so 4 + 51200 + 393216 = 444420.
    EXPECT_EQ(o.ClassColor(1), 4 + 256 * 200 + 65536 * 6);
}

TEST_F(ShellTest, SaveWarnsOfCharactersOutsideCp1251)
{
    Options& o = Options::Instance();
    // The save still succeeds but warns once, with an Exclamation box naming the settings file.
    o.txtChar->setText("1Ω");
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    ASSERT_TRUE(o.btnSave_Click());
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(AppFile("velmar.cfg")));
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Exclamation);
}

TEST_F(ShellTest, FailedSaveIsReportedAndKeepsTheWindow)
{
    // AppPath points at a folder that does not exist, so writing velmar.cfg fails.
    core::Chart().AppPath = AppFile("no/such/folder").toStdString();
    Options& o = Options::Instance();
    o.show();
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    EXPECT_FALSE(o.btnSave_Click());
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(o.isVisible());
}

TEST_F(ShellTest, SaveOnAFullDiskIsReportedAndKeepsTheOldFileAndTheWindow)
{
    const QString path = AppFile("velmar.cfg");
    const QByteArray old = "17\r\n3\r\n5\r\n";
    WriteBytes(path, old);
    Options& o = Options::Instance();
    o.sldGreen->setValue(200);
    o.show();
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    bool saved = true;
    {
        // The full disk holds only inside this block, so the read-back below sees a normal disk.
        const ScopedFullDisk full;
        saved = o.btnSave_Click();
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A failed write leaves the previous bytes in place.
    EXPECT_EQ(f.readAll(), old);
    EXPECT_TRUE(o.isVisible());
}

TEST_F(ShellTest, MapLatitudeOutsideRangeIsReset)
{
    Options& o = Options::Instance();
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    // Each setText is checked at once: 95 is put back to 80 and -91 to -80, with one message each.
    o.txtFrom->setText("95");
    EXPECT_EQ(o.txtFrom->text(), "80");
    o.txtTo->setText("-91");
    EXPECT_EQ(o.txtTo->text(), "-80");
    ASSERT_EQ(platform::MsgBoxLog().size(), 2u);
    EXPECT_EQ(platform::MsgBoxLog()[0].prompt, "Широта может быть задана в диапазоне -90 - 90");
    EXPECT_EQ(platform::MsgBoxLog()[0].title, "Некорректное значение");
    // A value in range is taken without a message.
    o.txtFrom->setText("60");
    EXPECT_EQ(o.MapLatFrom(), 60);
    EXPECT_EQ(platform::MsgBoxLog().size(), 2u);
}

TEST_F(ShellTest, ClosingTheFrameDiscardsUnsavedSettings)
{
    Options& o = Options::Instance();
    // Code 3 sets AfetikaMode 2, as clicking optBrahmag does.
    o.SetHome(3);
    EXPECT_EQ(core::Chart().AfetikaMode, 2);
    o.close();
    // Closing through the frame unloads the window once events run. The unsaved code 3 is lost,
    // and the next Instance shows code 1 again.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Options::Loaded());
    EXPECT_EQ(Options::Instance().HouseCodeText(), "1");
}

// Numbers beyond any double in the settings file or a pasted field never escape a handler:
// codes beyond the whole numbers select nothing, components are held to 0..255 as colours take
// them, and a latitude beyond the range is put back.
TEST_F(ShellTest, HugeNumbersInSettingsAndFieldsAreTakenInStride)
{
    // House -1e999 is not on the first line; the file reads house 1e999, ayanamsa -1e999, picture
    // 1e12, class 0 as 300, -5, 1e999, and class 3 as 0, 0, 1e999.
    WriteBytes(AppFile("velmar.cfg"),
        "1e999\r\n-1e999\r\n1e12\r\n300\r\n-5\r\n1e999\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
        "0\r\n0\r\n1e999\r\n");
    Options& o = Options::Instance();
    EXPECT_EQ(o.HouseCodeText(), "1e999");
    EXPECT_EQ(o.AyanamsaCodeText(), "-1e999");
    EXPECT_EQ(o.ChartCodeText(), "1e12");
    EXPECT_TRUE(o.HouseOptionChecked(1)) << "the design selection stays";
    // Class 0 is clamped to 255, 0, 255, giving 255 + 65536*255.
    EXPECT_EQ(o.ClassColor(0), 255 + 65536 * 255);
    EXPECT_EQ(o.ClassColor(3), 65536 * 255);
    o.SwatchClick(0);
    EXPECT_EQ(o.sldRed->value(), 255);
    EXPECT_EQ(o.sldGreen->value(), 0);
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    // An out-of-range text puts txtFrom back to 80 and txtTo back to -80, whichever side it
    // exceeds.
    for (QLineEdit* field : { o.txtFrom, o.txtTo })
        field->setText("-1e999");
    EXPECT_EQ(o.txtFrom->text(), "80");
    EXPECT_EQ(o.txtTo->text(), "-80");
    EXPECT_EQ(platform::MsgBoxLog().size(), 2u);
}

TEST_F(ShellTest, EscHidesTheSettingsLikeOk)
{
    Options& o = Options::Instance();
    o.SetHome(30);
    o.show();
    // Esc hides the window but keeps it loaded, so the unsaved code 30 survives, unlike a close
    // through the frame.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&o, &esc);
    EXPECT_FALSE(o.isVisible());
    EXPECT_TRUE(Options::Loaded());
    EXPECT_EQ(Options::Instance().HouseCodeText(), "30");
}

// Only a picture whose natal window the program has can be chosen.
TEST_F(ShellTest, PictureOptionsFollowTheWindowsThatExist)
{
    // Only a wheel is registered for the natal kind, so optCirc alone is enabled. The registry is
    // cleared again at the end so the registration does not reach later tests.
    shell::ClearChartWindowsForTests();
    shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kWheel, [] {});
    Options& o = Options::Instance();
    const std::pair<const char*, bool> options[] = { { "optCirc", true }, { "optEuro", false },
        { "optRasiN", false }, { "optRasiS", false }, { "optLinPros", false } };
    for (const auto& [name, enabled] : options) {
        const auto* b = o.findChild<QRadioButton*>(QString::fromUtf8(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->isEnabled(), enabled) << name;
    }
    shell::ClearChartWindowsForTests();
}

} // namespace
