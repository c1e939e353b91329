/*
 * Tests the shell's chart file commands. Saving and reading write and read the new-chart record's
 * twelve fields as lines of a cp1251 file with CRLF ends. A Gemma file in code page 866 can be
 * imported into the same fields. The tests also cover the file names, dialogs and messages these
 * commands go through. Every file dialog and message box is answered by a scoped responder whose
 * log the test then reads. The record is one shared instance, so each case sets it to Prior() and
 * hides it first, then checks whether it changed or became visible.
 */
#include "common/ShellFixture.h"

#include "platform/CommonDialog.h"
#include "platform/TextFile.h"
#include "shell/ChartFiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <functional>

namespace {

using platform::DialogAnswer;
using platform::DialogRequest;
using shell::ChartFields;
using shell::NewHoro;

// Texts as the dialog may hold them: leading blanks from the number lists, leading zeros from
// the load defaults.
ChartFields Stored()
{
    // Fields in order: name, year, month, day, hour, minute, latitude degrees and minutes,
    // longitude degrees and minutes, zone, town. The leading blanks and zeros, as in "0987" or "
    // 5", prove the texts are written and read as they stand, not as numbers.
    return { "  Семёнов Пётр", "0987", "07", " 5", "09", "05", "-05", "07", " 37", "030", " 3",
        "Москва" };
}

ChartFields Prior()
{
    // Every field differs from Stored(), so any field a read sets or leaves alone shows up.
    return { "Прежний", "2000", "01", "02", "03", "04", "50", "10", "30", "20", "2", "Тула" };
}

// Creates any missing folders first. A failed ASSERT here ends only this helper, and the test goes
// on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Accepts every dialog with the given path, whatever the dialog asks for.
platform::DialogResponder Choose(const QString& path)
{
    return [path](const DialogRequest&) { return DialogAnswer { true, path, 0 }; };
}

platform::MsgResult Ok(const platform::MsgBoxRequest&)
{
    return platform::MsgResult::OK;
}

// The exact prompt for a file that cannot be read, with the path as it was chosen.
QString Damaged(const QString& path)
{
    return "Файл " + path + " поврежден или имеет неправильный формат.";
}

class ChartFilesTest : public ShellTest {
protected:
    // The chart folder, "vlm" under the app folder; the save, open and Gemma dialogs are expected
    // to start there.
    QString ChartDir() const { return AppFile("vlm"); }
};

TEST_F(ChartFilesTest, WrittenChartReadsBackTextForTextInCp1251WithCrLf)
{
    platform::ScopedMsgBoxResponder messages(Ok);
    NewHoro& record = NewHoro::Instance();
    record.SetFields(Stored());
    // The folder does not exist yet, so the save has to create it.
    ASSERT_FALSE(QDir(ChartDir()).exists());
    {
        // A bare name lands in the chart folder, which the save creates.
        platform::ScopedDialogResponder dialogs(Choose("chart.vlm"));
        ASSERT_TRUE(shell::WriteChartFile());
        ASSERT_EQ(platform::DialogLog().size(), 1u);
        const DialogRequest& asked = platform::DialogLog()[0];
        EXPECT_EQ(asked.kind, DialogRequest::Kind::Save);
        EXPECT_EQ(asked.initDir, ChartDir());
        // The proposed name is the chart name with its leading blanks kept, plus ".vlm".
        EXPECT_EQ(asked.fileName, "  Семёнов Пётр.vlm");
        EXPECT_EQ(asked.filter, "Файлы Велмара/Торвика|*.vlm");
    }
    const QString path = QDir(ChartDir()).filePath("chart.vlm");
    // One line per field, each ending in CRLF: the name and town as cp1251 bytes and the numbers
    // exactly as they were stored.
    EXPECT_EQ(ReadBytes(path),
        QByteArray("  \xD1\xE5\xEC\xB8\xED\xEE\xE2 \xCF\xB8\xF2\xF0\r\n"
                   "0987\r\n07\r\n 5\r\n09\r\n05\r\n-05\r\n07\r\n 37\r\n"
                   "030\r\n 3\r\n\xCC\xEE\xF1\xEA\xE2\xE0\r\n"));

    // With Prior() in the fields and the record hidden, the read has to restore every field and
    // show the record.
    record.SetFields(Prior());
    record.hide();
    {
        platform::ScopedDialogResponder dialogs(Choose(path));
        ASSERT_TRUE(shell::ReadChartFile());
        EXPECT_EQ(platform::DialogLog().at(0).kind, DialogRequest::Kind::Open);
        EXPECT_EQ(platform::DialogLog().at(0).initDir, ChartDir());
    }
    EXPECT_EQ(record.Fields(), Stored());
    EXPECT_TRUE(record.isVisible());
    // The chart remembers the full path it was read from.
    EXPECT_EQ(QString::fromStdString(core::Chart().ChartFile), path);
    EXPECT_TRUE(platform::MsgBoxLog().empty());
}

// The latitude read decides the houses of the chart built from it, at OK; read and left, it
// changes nothing.
TEST_F(ChartFilesTest, APolarChartReadSwitchesTheHousesOnlyWhenItIsBuilt)
{
    ChartFields polar = Stored();
    polar.latDeg = "70";
    QStringList lines { polar.name, polar.year, polar.month, polar.day, polar.hour, polar.minute,
        polar.latDeg, polar.latMin, polar.lonDeg, polar.lonMin, polar.zone, polar.town };
    const QString path = QDir(ChartDir()).filePath("polar.vlm");
    QDir().mkpath(ChartDir());
    ASSERT_TRUE(platform::WriteTextFile(path, lines).ok);
    platform::ScopedDialogResponder dialogs(Choose(path));
    ASSERT_TRUE(shell::ReadChartFile());
    // Reading a latitude of 70 leaves house option 1 checked and enabled. Only OK, which builds
    // the chart, checks option 15 and disables option 1.
    EXPECT_TRUE(shell::Options::Instance().HouseOptionChecked(1));
    EXPECT_TRUE(shell::Options::Instance().HouseOptionEnabled(1));
    ASSERT_TRUE(NewHoro::Instance().btnOK_Click());
    EXPECT_TRUE(shell::Options::Instance().HouseOptionChecked(15));
    EXPECT_FALSE(shell::Options::Instance().HouseOptionEnabled(1));
}

TEST_F(ChartFilesTest, ShortOrUnreadableChartFileIsReportedAndChangesNothing)
{
    const QString shortFile = AppFile("short.vlm");
    // Eleven lines, one short of the twelve fields; the second path is never created.
    WriteBytes(shortFile, "Иванов\r\n1990\r\n1\r\n2\r\n3\r\n4\r\n55\r\n45\r\n37\r\n30\r\n3\r\n");
    const QString missing = AppFile("missing.vlm");
    // A short file and a missing one are reported alike: one critical message, and the record is
    // left unchanged and hidden.
    for (const QString& path : { shortFile, missing }) {
        platform::ScopedMsgBoxResponder messages(Ok);
        NewHoro& record = NewHoro::Instance();
        record.SetFields(Prior());
        record.hide();
        platform::ScopedDialogResponder dialogs(Choose(path));
        EXPECT_FALSE(shell::ReadChartFile()) << path.toStdString();
        EXPECT_EQ(record.Fields(), Prior()) << path.toStdString();
        EXPECT_FALSE(record.isVisible());
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
        const platform::MsgBoxRequest& shown = platform::MsgBoxLog()[0];
        EXPECT_EQ(shown.prompt, Damaged(path));
        EXPECT_EQ(shown.title, "Ошибка чтения файла");
        EXPECT_EQ(shown.icon, platform::MsgIcon::Critical);
    }
}

// A value line longer than its field holds would be cut to its first characters, a run of blanks
// that counts as 0 (a chart for year 0, 0:03 for 14:03), a name or a town cut short: refused
// naming the field, and nothing changes. A line of exactly the field's room is read as it stands.
TEST_F(ChartFilesTest, AValueLongerThanItsFieldIsRefusedNamingTheField)
{
    // 40000 blanks are more than any field holds. The filled year is 32763 blanks followed by
    // "2024", 32767 characters in all, which is exactly the field's room.
    const QString blanks(40000, u' ');
    const QString filled = QString(32767 - 4, u' ') + "2024";
    struct Case {
        const char* what;
        std::function<void(ChartFields&)> change;
        const char* refused; // the field named, or null where the file is read
    };
    const Case cases[] = {
        { "year", [&](ChartFields& f) { f.year = blanks + "2024"; }, "«Год»" },
        { "hour", [&](ChartFields& f) { f.hour = blanks + "14"; }, "«ЧЧ»" },
        { "zone", [&](ChartFields& f) { f.zone = blanks + "3"; }, "«Часовой пояс»" },
        { "latitude minutes", [&](ChartFields& f) { f.latMin = blanks + "45"; }, "«Широта, Мин»" },
        // A name or a town would be cut without a word.
        { "name", [&](ChartFields& f) { f.name = QString(40000, u'ж'); }, "«Имя»" },
        { "town", [&](ChartFields& f) { f.town = QString(40000, u'ж'); }, "«Город»" },
        { "a year of exactly the room", [&](ChartFields& f) { f.year = filled; }, nullptr },
    };
    const QString path = QDir(ChartDir()).filePath("long.vlm");
    QDir().mkpath(ChartDir());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the fixture's Moscow fields, changes one of them and rewrites the
        // same file.
        ChartFields f = Moscow();
        c.change(f);
        ASSERT_TRUE(platform::WriteTextFile(path, ChartFileLines(f)).ok);
        platform::ScopedMsgBoxResponder messages(Ok);
        NewHoro& record = NewHoro::Instance();
        record.SetFields(Prior());
        record.hide();
        platform::ScopedDialogResponder dialogs(Choose(path));
        // With no field named, the file must be read whole: the record equals what was written,
        // and no message appears.
        if (!c.refused) {
            EXPECT_TRUE(shell::ReadChartFile());
            EXPECT_EQ(record.Fields(), f);
            EXPECT_TRUE(platform::MsgBoxLog().empty());
            continue;
        }
        EXPECT_FALSE(shell::ReadChartFile());
        EXPECT_EQ(record.Fields(), Prior());
        EXPECT_FALSE(record.isVisible());
        EXPECT_EQ(platform::MsgBoxLog().size(), 1u);
        // The loop checks whatever messages were logged, so a missing message fails only the size
        // check instead of reading past the log.
        for (const platform::MsgBoxRequest& shown : platform::MsgBoxLog()) {
            EXPECT_TRUE(shown.prompt.startsWith("Поле " + QString::fromUtf8(c.refused)))
                << shown.prompt.toStdString();
            EXPECT_EQ(shown.title, "Неверные данные");
            EXPECT_EQ(shown.icon, platform::MsgIcon::Critical);
        }
    }
}

TEST_F(ChartFilesTest, FailedSaveIsReported)
{
    // The chosen folder is a plain file, so nothing can be created in it.
    WriteBytes(AppFile("plain"), "x");
    // A path under an ordinary file, so the save cannot create its folder.
    const QString path = AppFile("plain/chart.vlm");
    platform::ScopedMsgBoxResponder messages(Ok);
    platform::ScopedDialogResponder dialogs(Choose(path));
    NewHoro::Instance().SetFields(Stored());
    EXPECT_FALSE(shell::WriteChartFile());
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.startsWith("Не удалось записать файл " + path))
        << platform::MsgBoxLog()[0].prompt.toStdString();
    EXPECT_EQ(platform::MsgBoxLog()[0].title, "Ошибка записи файла");
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical);
    // The ordinary file still holds its single byte, so the failed save touched nothing.
    EXPECT_EQ(ReadBytes(AppFile("plain")), "x");
}

TEST_F(ChartFilesTest, SaveOnAFullDiskIsReportedAndKeepsTheOldFile)
{
    const QString path = AppFile("old.vlm");
    WriteBytes(path, "old chart\r\n");
    platform::ScopedMsgBoxResponder messages(Ok);
    platform::ScopedDialogResponder dialogs(Choose(path));
    NewHoro::Instance().SetFields(Stored());
    bool saved = true;
    {
        // The write happens only while the full-disk scope lives.
        const ScopedFullDisk full;
        saved = shell::WriteChartFile();
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.startsWith("Не удалось записать файл " + path))
        << platform::MsgBoxLog()[0].prompt.toStdString();
    EXPECT_EQ(ReadBytes(path), "old chart\r\n");
    // Only old.vlm is left, with no second file whose name starts with it.
    EXPECT_EQ(QDir(appDir_.path()).entryList({ "old.vlm*" }, QDir::Files), QStringList("old.vlm"));
}

TEST_F(ChartFilesTest, CharactersOutsideCp1251AreWrittenAsQuestionMarksWithAWarning)
{
    const QString path = AppFile("zoe.vlm");
    platform::ScopedMsgBoxResponder messages(Ok);
    platform::ScopedDialogResponder dialogs(Choose(path));
    ChartFields f = Stored();
    // These characters have no cp1251 byte. The test expects each of them written as '?', with the
    // save still succeeding and one exclamation message naming the path.
    f.name = "Zoé Łoś";
    NewHoro::Instance().SetFields(f);
    EXPECT_TRUE(shell::WriteChartFile());
    EXPECT_TRUE(ReadBytes(path).startsWith("Zo? ?o?\r\n0987\r\n"));
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(path));
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Exclamation);
}

TEST_F(ChartFilesTest, NameWithALineBreakRoundTripsWithEveryFieldInPlace)
{
    const QString path = AppFile("copied.vlm");
    platform::ScopedMsgBoxResponder messages(Ok);
    platform::ScopedDialogResponder dialogs(Choose(path));
    NewHoro& record = NewHoro::Instance();
    record.SetFields(Stored());
    // A name copied with its line end, set and pasted.
    record.txtName->setText("Семёнов Пётр\n");
    record.txtTown->selectAll();
    record.txtTown->insert("Москва\r\n");
    ChartFields expected = Stored();
    expected.name = "Семёнов Пётр";
    EXPECT_EQ(record.Fields(), expected);
    ASSERT_TRUE(shell::WriteChartFile());
    // Twelve CRLFs mean twelve lines, one per field, so no typed line end split a field.
    EXPECT_EQ(ReadBytes(path).count("\r\n"), 12);

    record.SetFields(Prior());
    ASSERT_TRUE(shell::ReadChartFile());
    EXPECT_EQ(record.Fields(), expected);
}

TEST_F(ChartFilesTest, CancelledDialogsChangeNothing)
{
    struct Case {
        const char* what;
        std::function<bool()> run;
    } cases[] = { { "save", shell::WriteChartFile }, { "open", shell::ReadChartFile },
        { "gemma", shell::ImportGemma } };
    // A known chart path that a cancelled command must leave as it is.
    core::Chart().ChartFile = "before.vlm";
    for (const Case& c : cases) {
        platform::ScopedMsgBoxResponder messages(Ok);
        platform::ScopedDialogResponder dialogs(
            [](const DialogRequest&) { return DialogAnswer {}; });
        NewHoro& record = NewHoro::Instance();
        record.SetFields(Prior());
        record.hide();
        EXPECT_FALSE(c.run()) << c.what;
        EXPECT_EQ(platform::DialogLog().size(), 1u) << c.what;
        EXPECT_EQ(record.Fields(), Prior()) << c.what;
        EXPECT_FALSE(record.isVisible()) << c.what;
        EXPECT_TRUE(platform::MsgBoxLog().empty()) << c.what;
        EXPECT_EQ(core::Chart().ChartFile, "before.vlm") << c.what;
    }
    // No command created anything in the chart folder.
    EXPECT_TRUE(QDir(ChartDir()).isEmpty());
}

TEST(ChartFileNameTest, ProposedNameIsAVisibleFileInTheChosenFolder)
{
    const struct {
        const char* chart;
        const char* file;
    } cases[] = {
        { "Иванов", "Иванов.vlm" },
        { "Иванов И.И. ", "Иванов И.И. .vlm" },
        { "../../etc/passwd", "_.._etc_passwd.vlm" },
        { "a/b", "a_b.vlm" },
        { "Анна\tМария\n", "Анна_Мария_.vlm" },
        { ".hidden", "hidden.vlm" },
        { "", "Без имени.vlm" },
        { "..", "Без имени.vlm" },
        { "   ", "Без имени.vlm" },
    };
    // Slashes, tabs and line ends become '_', and leading dots are dropped, so "../../etc/passwd"
    // becomes "_.._etc_passwd". Other blanks stay, as in "Иванов И.И. .vlm". An empty name, a name
    // of dots only or one of blanks only gives "Без имени.vlm".
    for (const auto& c : cases)
        EXPECT_EQ(shell::ChartFileNameFor(QString::fromUtf8(c.chart)), QString::fromUtf8(c.file))
            << '"' << c.chart << '"';
}

TEST(DosToWinTest, DecodesEveryCodeOfCodePage866)
{
    // "Москва" in code page 866, and the same word in code page 1251.
    const QString moscow = shell::DosToWin("\x8C\xAE\xE1\xAA\xA2\xA0");
    EXPECT_EQ(moscow, "Москва");
    // Encoding the decoded word to cp1251 must give that code page's bytes for it.
    EXPECT_EQ(platform::EncodeText(moscow, platform::CodePage::Cp1251),
        QByteArray("\xCC\xEE\xF1\xEA\xE2\xE0"));
    EXPECT_EQ(shell::DosToWin("\xF0\xF1\x80\xAF\xE0\xEF"), "ЁёАпря");

    // All 256 byte values, each of which must decode to one character that is not the replacement
    // character U+FFFD.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = shell::DosToWin(all);
    ASSERT_EQ(text.size(), 256);
    for (int b = 0; b < 256; ++b)
        EXPECT_NE(text[b], QChar(0xFFFD)) << "byte " << b;
}

// --- Gemma import -------------------------------------------------------------------------

// A Gemma file as lines of code page 866 bytes; line 7 holds "Москва" as its raw bytes.
QList<QByteArray> GemmaLines()
{
    // Turns UTF-8 text into code page 866 bytes, as a Gemma file holds it.
    auto dos = [](const char* text) {
        return platform::EncodeText(QString::fromUtf8(text), platform::CodePage::Cp866);
    };
    // Nine lines: name, year, month, day, time, zone, town ended by ';', latitude and longitude.
    return { dos("Семёнов Пётр Ильич Иванович"), dos("Год 1987"), dos("Месяц 03"), dos("День 31"),
        dos("Время 25.30 ч"), dos("Пояс 3 E+"), dos("Город ") + "\x8C\xAE\xE1\xAA\xA2\xA0" + ";",
        dos("Широта 55.45 N"), dos("Долгота 37.30 E") };
}

// Every line ends with CRLF, the last one too.
QByteArray Join(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

ChartFields Imported()
{
    // The name is cut to its first 20 characters. "25.30" becomes hour " 1" on day " 32" with the
    // month kept, "3 E+" becomes zone "+3", and "55.45" gives latitude " 55" and "45".
    return { "Семёнов Пётр Ильич И", "1987", "03", " 32", " 1", "30", " 55", "45", " 37", "30",
        "+3", "Москва" };
}

class GemmaTest : public ChartFilesTest {
protected:
    // Imports bytes as the file the dialog chooses, with the record first set to Prior().
    bool Import(const QByteArray& bytes)
    {
        // Writes the bytes to path_ and imports that file.
        WriteBytes(path_, bytes);
        return ImportFile(path_);
    }

    bool ImportFile(const QString& path)
    {
        // Fields the import never reaches keep their Prior() values, which the damaged-file cases
        // rely on.
        NewHoro::Instance().SetFields(Prior());
        platform::ScopedDialogResponder dialogs(Choose(path));
        const bool ok = shell::ImportGemma();
        EXPECT_EQ(platform::DialogLog().size(), 1u);
        return ok;
    }

    QString path_ = AppFile("chart.ast");
};

TEST_F(GemmaTest, ImportFillsEveryFieldFromItsPlace)
{
    platform::ScopedMsgBoxResponder messages(Ok);
    NewHoro::Instance().hide();
    ASSERT_TRUE(Import(Join(GemmaLines())));
    NewHoro& record = NewHoro::Instance();
    EXPECT_EQ(record.Fields(), Imported());
    // An import does not show the record.
    EXPECT_FALSE(record.isVisible());
    EXPECT_EQ(QString::fromStdString(core::Chart().AstFile), path_);
    EXPECT_TRUE(platform::MsgBoxLog().empty());
    // The town's cp1251 bytes prove the code page 866 bytes were decoded to the right letters.
    EXPECT_EQ(platform::EncodeText(record.txtTown->text(), platform::CodePage::Cp1251),
        QByteArray("\xCC\xEE\xF1\xEA\xE2\xE0"));

    // A polar latitude switches the houses as typing it would: when the chart is built.
    QList<QByteArray> polar = GemmaLines();
    // Index 7 is the eighth line, the latitude.
    polar[7] = "Lat 70.10";
    ASSERT_TRUE(Import(Join(polar)));
    EXPECT_EQ(record.lstLatDeg->text(), " 70");
    // As with a file that was read, the import alone does not switch the houses.
    EXPECT_FALSE(shell::Options::Instance().HouseOptionChecked(15));
    ASSERT_TRUE(record.btnOK_Click());
    EXPECT_TRUE(shell::Options::Instance().HouseOptionChecked(15));
}

TEST_F(GemmaTest, DialogOpensInTheChartFolderWithTheGemmaFilter)
{
    platform::ScopedDialogResponder dialogs([](const DialogRequest&) { return DialogAnswer {}; });
    shell::ImportGemma();
    ASSERT_EQ(platform::DialogLog().size(), 1u);
    EXPECT_EQ(platform::DialogLog()[0].kind, DialogRequest::Kind::Open);
    EXPECT_EQ(platform::DialogLog()[0].initDir, ChartDir());
    EXPECT_EQ(platform::DialogLog()[0].filter, "Файлы Gemma|*.ast");
}

TEST_F(GemmaTest, HoursOfTwentyFourAndMoreMoveToTheNextDay)
{
    const struct {
        const char* line;
        const char* hour;
        const char* minute;
        const char* day;
    } cases[] = {
        { "Время 25.30", " 1", "30", " 32" }, // the month is not carried
        { "Время 24.00", " 0", "00", " 32" },
        { "Время 23.59", "23", "59", "31" },
        { "Время  7.05", " 7", "05", "31" },
    };
    for (const auto& c : cases) {
        QList<QByteArray> lines = GemmaLines();
        lines[4] = platform::EncodeText(QString::fromUtf8(c.line), platform::CodePage::Cp866);
        EXPECT_TRUE(Import(Join(lines))) << c.line;
        const ChartFields f = NewHoro::Instance().Fields();
        EXPECT_EQ(f.hour, c.hour) << c.line;
        EXPECT_EQ(f.minute, c.minute) << c.line;
        EXPECT_EQ(f.day, c.day) << c.line;
        EXPECT_EQ(f.month, "03") << c.line;
    }
}

TEST_F(GemmaTest, ZoneTakesItsSignAndLosesItsFirstInnerBlank)
{
    const struct {
        const char* line;
        const char* zone;
    } cases[] = {
        { "Zone 3 E+", "+3" }, { "Zone 3 E0", "3" }, { "Zone 3 E-", "-3" }, { "Zone  3 E0", " 3 " },
        { "Zone  3 E+", "+3 " }, { "Zone 10E-", "-10" },
        { "3E+", "+3" }, // no blank: the number starts the line
    };
    for (const auto& c : cases) {
        QList<QByteArray> lines = GemmaLines();
        lines[5] = c.line;
        EXPECT_TRUE(Import(Join(lines))) << c.line;
        EXPECT_EQ(NewHoro::Instance().lstGr->currentText(), c.zone) << c.line;
    }
}

TEST_F(GemmaTest, DamagedFileIsReportedAndKeepsWhatWasReadBefore)
{
    // Each damaged case expects the fields read before the bad line to hold the imported values
    // (n) and the rest to keep Prior() (p). For example, a time with no point still leaves day
    // "31" from the day line, but not the hour.
    const ChartFields p = Prior();
    const ChartFields n = Imported();
    // Replaces the numbered line, counting from 1, in an otherwise good file.
    auto with = [](int line, const QByteArray& text) {
        QList<QByteArray> lines = GemmaLines();
        lines[line - 1] = text;
        return Join(lines);
    };
    const struct {
        const char* what;
        QByteArray bytes;
        ChartFields expected;
    } cases[] = {
        { "no point in the time", with(5, "Time 2530"),
            { n.name, n.year, n.month, "31", p.hour, p.minute, p.latDeg, p.latMin, p.lonDeg,
                p.lonMin, p.zone, p.town } },
        { "point too early in the time", with(5, "5.30"),
            { n.name, n.year, n.month, "31", p.hour, p.minute, p.latDeg, p.latMin, p.lonDeg,
                p.lonMin, p.zone, p.town } },
        { "no E in the zone", with(6, "Zone 3 +"),
            { n.name, n.year, n.month, n.day, n.hour, n.minute, p.latDeg, p.latMin, p.lonDeg,
                p.lonMin, p.zone, p.town } },
        { "six lines only", Join(GemmaLines().mid(0, 6)),
            { n.name, n.year, n.month, n.day, n.hour, n.minute, p.latDeg, p.latMin, p.lonDeg,
                p.lonMin, n.zone, p.town } },
        { "no point in the latitude", with(8, "Lat 55,45"),
            { n.name, n.year, n.month, n.day, n.hour, n.minute, p.latDeg, p.latMin, p.lonDeg,
                p.lonMin, n.zone, n.town } },
        { "no blank in the longitude", with(9, "Lon37.30"),
            { n.name, n.year, n.month, n.day, n.hour, n.minute, n.latDeg, n.latMin, p.lonDeg,
                p.lonMin, n.zone, n.town } },
        { "empty file", QByteArray(), p },
    };
    for (const auto& c : cases) {
        platform::ScopedMsgBoxResponder messages(Ok);
        EXPECT_FALSE(Import(c.bytes)) << c.what;
        EXPECT_EQ(NewHoro::Instance().Fields(), c.expected) << c.what;
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u) << c.what;
        const platform::MsgBoxRequest& shown = platform::MsgBoxLog()[0];
        EXPECT_EQ(shown.prompt, Damaged(path_)) << c.what;
        EXPECT_EQ(shown.title, "Ошибка чтения файла");
        EXPECT_EQ(shown.icon, platform::MsgIcon::Critical);
    }

    // A missing file gets the same damaged-file message and leaves the record at Prior().
    platform::ScopedMsgBoxResponder messages(Ok);
    const QString missing = AppFile("missing.ast");
    EXPECT_FALSE(ImportFile(missing));
    EXPECT_EQ(NewHoro::Instance().Fields(), p);
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].prompt, Damaged(missing));
}

} // namespace
