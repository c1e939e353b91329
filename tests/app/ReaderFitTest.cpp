// Every reader that writes a file's or a base's values into the chart fields refuses a value longer
// than its field holds, naming the field in the chart-file reader's words: the field would keep
// only its beginning (a run of blanks read as 0, a name or a town cut without a word) and another
// chart would be built that looks right. Driven through the composed program's windows: the
// Gemma import of the new-chart dialog's "Открыть", the comparison window's add from Gemma, the
// synastry partner from Gemma and the Zet base's hand-off of a row.
//
// Every reader of a file the user names refuses at once what is no regular file or holds more than
// any real file, naming the file and keeping what its window holds.

#include "common/Fixture.h"
#include "common/HangGuard.h"

#include "app/Composition.h"
#include "databases/StarEdit.h"
#include "databases/TownEdit.h"
#include "databases/ZbsFr.h"
#include "dialogs/Synastry.h"
#include "dialogs/Transit.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/TextFile.h"
#include "shell/CommandIds.h"
#include "shell/Commands.h"
#include "shell/Main.h"
#include "shell/Messages.h"
#include "shell/NewHoro.h"
#include "shell/OpenFile.h"
#include "shell/Options.h"
#include "shell/StarFile.h"
#include "tables/aspects/AspEdit.h"
#include "tables/aspects/MultSel.h"
#include "tables/points/StarList.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <functional>
#include <optional>
#include <string>

namespace {

using shell::ChartFields;
using shell::NewHoro;

const ChartFields kMoscow { QStringLiteral("Иванов"), "2024", "07", "05", "14", "03", "55", "45",
    "37", "30", "3", QStringLiteral("Москва") };

void Settle()
{
    for (int k = 0; k < 3; ++k) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

platform::ScopedDialogResponder Choosing(const QString& path)
{
    return platform::ScopedDialogResponder([path](const platform::DialogRequest&) {
        return platform::DialogAnswer { true, path, 0 };
    });
}

class ReaderFitTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        ComposeProgram();
        shell::MainWindow().Startup(appDir_.path());
        shell::MainWindow().show();
    }

    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = AppFile(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

// A Gemma file (code page 866) of 12 March 1990 10:30, zone +3, Тула at 55°45' N 37°30' E, with
// line n (counted from 1) replaced, or none.
QByteArray Gemma(int n = 0, const QString& replacement = {})
{
    QStringList lines { "Петров", "Год 1990", "Месяц 03", "День 12", "Время 10.30 ч", "Пояс 3 E+",
        "Город Тула;", "Широта 55.45 N", "Долгота 37.30 E" };
    if (n > 0)
        lines[n - 1] = replacement;
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += platform::EncodeText(line, platform::CodePage::Cp866) + "\r\n";
    return bytes;
}

// A Zet base (code page 1251) of one row, its fields each followed by ";".
QByteArray Zet(const QString& name, const QString& date, const QString& time, const QString& place)
{
    return platform::EncodeText(
               name + ";" + date + ";" + time + ";+3:00;" + place + ";55°45'N;37°37'E;",
               platform::CodePage::Cp1251)
        + "\r\n";
}

// The new-chart dialog's «Открыть», the file read by the button of its kind.
std::function<void(const QString& path)> ReadThroughNewChartOpen(
    QPushButton* shell::OpenFile::*button)
{
    return [button](const QString& path) {
        shell::ShowNewHoro();
        NewHoro::Instance().btnOpen->click();
        shell::OpenFile* open = platform::Forms::DefaultIfLoaded<shell::OpenFile>();
        ASSERT_NE(open, nullptr);
        const auto files = Choosing(path);
        (open->*button)->click();
    };
}

} // namespace

TEST_F(ReaderFitTest, EveryReaderRefusesAValueLongerThanItsFieldNamingTheField)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    const QString blanks(40000, u' ');
    const QString letters(40000, u'ж');

    struct Source {
        const char* what;
        bool zet; // a Zet base row, else a Gemma file
        QByteArray bytes;
        const char* field; // the field the refusal names
    };
    const Source sources[] = {
        { "Gemma zone after 40,000 blanks", false, Gemma(6, "Пояс" + blanks + "3 E+"),
            "Часовой пояс" },
        { "Gemma latitude after 40,000 blanks", false, Gemma(8, "Широта" + blanks + "55.45 N"),
            "Широта" },
        { "Gemma longitude after 40,000 blanks", false, Gemma(9, "Долгота" + blanks + "37.30 E"),
            "Долгота" },
        { "Gemma town of 40,000 letters", false, Gemma(7, "Город " + letters + ";"), "Город" },
        { "Zet year after 40,000 blanks", true,
            Zet("Петров", "05.07." + blanks + "2024", "14:03:00", "Тула"), "Год" },
        { "Zet hour after 40,000 blanks", true,
            Zet("Петров", "05.07.2024", blanks + "14:03:00", "Тула"), "ЧЧ" },
        { "Zet minutes after 40,000 blanks", true,
            Zet("Петров", "05.07.2024", "14:" + blanks + "03:00", "Тула"), "ММ" },
        { "Zet name of 40,000 letters", true, Zet(letters, "05.07.2024", "14:03:00", "Тула"),
            "Имя" },
        { "Zet place of 40,000 letters", true, Zet("Петров", "05.07.2024", "14:03:00", letters),
            "Город" },
    };

    struct Reader {
        const char* what;
        bool zet;
        // Reads the file at path as the user makes the reader read it.
        std::function<void(const QString& path)> read;
        // Whether the reader went on with what it read besides the fields of the record.
        std::function<bool()> wentOn;
    };
    const Reader readers[] = {
        { "the new-chart dialog's «Открыть» → «Gemma для Dos»", false,
            ReadThroughNewChartOpen(&shell::OpenFile::btnAst), [] { return false; } },
        { "the comparison window's «Из Ast-файла»", false,
            [](const QString& path) {
                shell::RunCommand(QString::fromLatin1(shell::cmd::kMultSel));
                tables::MultSel* compare = platform::Forms::DefaultIfLoaded<tables::MultSel>();
                ASSERT_NE(compare, nullptr);
                const auto files = Choosing(path);
                compare->mnuRecAddAst->trigger();
            },
            [] {
                const tables::MultSel* compare
                    = platform::Forms::DefaultIfLoaded<tables::MultSel>();
                return compare && compare->List().Count() > 1;
            } },
        { "the synastry's «Из *.ast-файла»", false,
            [](const QString& path) {
                shell::RunCommand(QString::fromLatin1(shell::cmd::kSynastry));
                const auto files = Choosing(path);
                dialogs::Synastry::Instance().btnAst->click();
            },
            [] { return dialogs::Transit::Loaded(); } },
        { "the Zet base's hand-off of a row", true,
            [](const QString& path) {
                shell::RunCommand(QString::fromLatin1(shell::cmd::kZbsFr));
                databases::ZbsFr& base = databases::ZbsFr::Instance();
                {
                    const auto files = Choosing(path);
                    base.mnuBaseOpen->trigger();
                }
                ASSERT_EQ(base.Count(), 1);
                base.Field_DblClick(1);
            },
            [] { return NewHoro::OnScreen(); } },
    };

    for (const Reader& reader : readers) {
        for (const Source& source : sources) {
            if (source.zet != reader.zet)
                continue;
            const std::string what = std::string(reader.what) + ", " + source.what;
            NewHoro& record = NewHoro::Instance();
            record.SetFields(kMoscow);
            record.RecalcNatal();
            record.hide();
            const QString path = WriteFile(
                QString::fromLatin1(source.zet ? "long.zbs" : "long.ast"), source.bytes);
            platform::ClearMsgBoxLog();
            reader.read(path);
            Settle();
            EXPECT_TRUE(NewHoro::Instance().Fields() == kMoscow) << what << ": fields changed";
            EXPECT_FALSE(reader.wentOn()) << what;
            EXPECT_EQ(platform::MsgBoxLog().size(), 1u) << what;
            for (const platform::MsgBoxRequest& said : platform::MsgBoxLog()) {
                EXPECT_EQ(said.prompt,
                    "Поле «" + QString::fromUtf8(source.field)
                        + "»: значение длиннее, чем вмещает поле (32767 знаков).")
                    << what;
                EXPECT_EQ(said.title, "Неверные данные") << what;
                EXPECT_EQ(said.icon, platform::MsgIcon::Critical) << what;
            }
            for (QWidget* w : platform::Forms::Loaded())
                if (w != &shell::MainWindow())
                    delete platform::Forms::WindowOf(w);
            Settle();
        }
    }
}

namespace {

QByteArray Cp1251Lines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += platform::EncodeText(line, platform::CodePage::Cp1251) + "\r\n";
    return bytes;
}

QByteArray ChartFile(const ChartFields& f)
{
    return Cp1251Lines({ f.name, f.year, f.month, f.day, f.hour, f.minute, f.latDeg, f.latMin,
        f.lonDeg, f.lonMin, f.zone, f.town });
}

QString FieldsText(const ChartFields& f)
{
    return QStringList { f.name, f.year, f.month, f.day, f.hour, f.minute, f.latDeg, f.latMin,
        f.lonDeg, f.lonMin, f.zone, f.town }
        .join(u'|');
}

template <class Window> Window* Loaded()
{
    for (QWidget* w : platform::Forms::Loaded())
        if (auto* window = qobject_cast<Window*>(w))
            return window;
    return nullptr;
}

} // namespace

// Every reader of a file the user names (or of the program's own files at their fixed places)
// given a FIFO without a writer, a link to /dev/zero or a file a byte over its bound: a FIFO waited
// in its opening for ever, /dev/zero was read until memory ran out, and a file over the bound was
// taken. Each must come back at once, name the file with the reader's reason (it was called
// damaged, whatever the reason), and leave what its window held. The file over the bound begins as
// a file the reader takes, so that only the bound refuses it; the settings file, whose failing read
// is skipped, leaves the design values.
TEST_F(ReaderFitTest, EveryReaderRefusesAtOnceWhatIsNoRegularFileOrOverTheBound)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    const WorkFolders folders;
    ASSERT_TRUE(folders.Valid());
    const QByteArray chart = ChartFile(kMoscow);
    const QByteArray gemma = Gemma();
    const QByteArray town = Cp1251Lines({ "0", "Тула", "54", "12", "37", "37", "3" });
    const QByteArray stars = Cp1251Lines({ "Вега", "285.3", "1.5", "Алголь", "56.1", "2" });
    const QByteArray zet = Zet("Петров", "05.07.2024", "14:03:00", "Тула");
    QStringList orbLines { "Орбисы" };
    for (int k = 0; k < tables::AspEdit::kSlots; ++k)
        orbLines << QString::number(k + 1);
    const QByteArray orbs = Cp1251Lines(orbLines);
    const QByteArray settings = Cp1251Lines(
        { "30", "2", "2", "255", "0", "0", "0", "0", "0", "0", "255", "0", "0", "0", "255" });

    const auto setUpRecord = [] {
        NewHoro& record = NewHoro::Instance();
        record.SetFields(kMoscow);
        record.RecalcNatal();
        record.hide();
    };
    const auto recordHolds = [] { return FieldsText(NewHoro::Instance().Fields()); };
    const auto compareHolds = [] {
        const tables::MultSel* compare = Loaded<tables::MultSel>();
        if (!compare)
            return QStringLiteral("no comparison window");
        QStringList names;
        for (int i = 0; i < compare->List().Count(); ++i)
            names << compare->List().Row(i).fields.name;
        return names.join(u'|');
    };
    const auto openCompare = [this, &chart] {
        shell::RunCommand(QString::fromLatin1(shell::cmd::kMultSel));
        tables::MultSel* compare = Loaded<tables::MultSel>();
        ASSERT_NE(compare, nullptr);
        const auto files = Choosing(WriteFile(QStringLiteral("first.vlm"), chart));
        compare->mnuRecAddVlm->trigger();
        ASSERT_EQ(compare->List().Count(), 2);
    };
    const auto starBaseHolds = [] {
        const databases::StarEdit* base = Loaded<databases::StarEdit>();
        if (!base)
            return QStringLiteral("no star base");
        QStringList rows;
        for (int row = 1; row <= base->Count(); ++row)
            rows << base->Record(row).name + u' ' + base->Record(row).longitude;
        return rows.join(u'|');
    };

    struct Reader {
        const char* what;
        QString name; // the file's name in the application folder
        QByteArray valid; // a file the reader takes
        int linesARecord; // the lines the file over the bound adds come in whole records
        std::function<void()> prepare; // the window opened, holding what it must keep
        std::function<void(const QString& path)> read;
        std::function<QString()> holds;
        // What holds() gives after the refused read when not what it gave before: the window made
        // by the read itself, or the design values of a read skipped without a word.
        std::optional<QString> after = std::nullopt;
    };
    const Reader readers[] = {
        { "the new-chart dialog's «Открыть» → «*.vlm»", "named.vlm", chart, 1, setUpRecord,
            ReadThroughNewChartOpen(&shell::OpenFile::btnTvr), recordHolds },
        { "the new-chart dialog's «Открыть» → «Gemma для Dos»", "named.ast", gemma, 1, setUpRecord,
            ReadThroughNewChartOpen(&shell::OpenFile::btnAst), recordHolds },
        { "the comparison's «Из Vlm-файла»", "named.vlm", chart, 1, openCompare,
            [](const QString& path) {
                const auto files = Choosing(path);
                Loaded<tables::MultSel>()->mnuRecAddVlm->trigger();
            },
            compareHolds },
        { "the comparison's «Из Ast-файла»", "named.ast", gemma, 1, openCompare,
            [](const QString& path) {
                const auto files = Choosing(path);
                Loaded<tables::MultSel>()->mnuRecAddAst->trigger();
            },
            compareHolds },
        { "the town base's «Открыть»", "named.twn", town, 1,
            [this, &town] {
                databases::TownEdit::ShowShared();
                const auto files = Choosing(WriteFile(QStringLiteral("first.twn"), town));
                databases::TownEdit::Shared().mnuDatabaseOpen->trigger();
            },
            [](const QString& path) {
                const auto files = Choosing(path);
                databases::TownEdit::Shared().mnuDatabaseOpen->trigger();
            },
            [] {
                const databases::TownEdit* base = databases::TownEdit::SharedIfLoaded();
                return base
                    ? QString::number(base->Last()) + u' ' + base->Field(0, databases::kTownName)
                    : QStringLiteral("no town base");
            } },
        { "the star base's «Открыть»", "named.str", stars, 3,
            [] {
                shell::RunCommand(QString::fromLatin1(shell::cmd::kStarEdit));
                databases::StarEdit* base = Loaded<databases::StarEdit>();
                ASSERT_NE(base, nullptr);
                base->mnuFileAddRec->trigger();
                base->SetRecord(base->Count(), { "Сириус", "104.1", "1" });
            },
            [](const QString& path) {
                const auto files = Choosing(path);
                Loaded<databases::StarEdit>()->mnuFileOpen->trigger();
            },
            starBaseHolds },
        { "the star base's own file at its opening", shell::DefaultStarFileName(), stars, 3, [] {},
            [](const QString&) { shell::RunCommand(QString::fromLatin1(shell::cmd::kStarEdit)); },
            starBaseHolds, QString() },
        { "the star list's browse", "named.str", stars, 3,
            [this, &stars, &setUpRecord] {
                WriteFile(shell::DefaultStarFileName(), stars);
                setUpRecord();
                shell::RunCommand(QString::fromLatin1(shell::cmd::kStarList));
                ASSERT_NE(Loaded<tables::StarList>(), nullptr);
            },
            [](const QString& path) {
                // The dialog is offered again after a file that does not read: cancelled then.
                int asked = 0;
                const platform::ScopedDialogResponder files(
                    [&asked, path](const platform::DialogRequest&) {
                        return platform::DialogAnswer { ++asked == 1, path, 0 };
                    });
                Loaded<tables::StarList>()->btnBrowse->click();
            },
            [] {
                const tables::StarList* list = Loaded<tables::StarList>();
                if (!list)
                    return QStringLiteral("no star list");
                QStringList texts;
                for (const auto& cell : list->Cells())
                    texts << cell.text;
                return texts.join(u'|');
            } },
        { "the Zet base's «Открыть»", "named.zbs", zet, 1,
            [this, &zet] {
                shell::RunCommand(QString::fromLatin1(shell::cmd::kZbsFr));
                const auto files = Choosing(WriteFile(QStringLiteral("first.zbs"), zet));
                databases::ZbsFr::Instance().mnuBaseOpen->trigger();
                ASSERT_EQ(databases::ZbsFr::Instance().Count(), 1);
            },
            [](const QString& path) {
                const auto files = Choosing(path);
                databases::ZbsFr::Instance().mnuBaseOpen->trigger();
            },
            [] {
                const databases::ZbsFr* base = Loaded<databases::ZbsFr>();
                if (!base)
                    return QStringLiteral("no Zet base");
                QStringList names;
                for (int row = 1; row <= base->Count(); ++row)
                    names << base->Record(row)[databases::kZetName];
                return names.join(u'|');
            } },
        { "the orb store's «Открыть»", "named.asp", orbs, 1,
            [] {
                tables::AspEdit& orbsWindow = tables::AspEdit::Instance();
                orbsWindow.SetOrbText(0, QStringLiteral("7.5"));
                orbsWindow.show();
            },
            [](const QString& path) {
                const auto files = Choosing(path);
                tables::AspEdit::Instance().btnOpen->click();
            },
            [] {
                const tables::AspEdit& orbsWindow = tables::AspEdit::Instance();
                QStringList texts { orbsWindow.Description() };
                for (int k = 0; k < tables::AspEdit::kSlots; ++k)
                    texts << orbsWindow.OrbText(k);
                return texts.join(u'|');
            } },
        { "the settings file at the settings' opening", "velmar.cfg", settings, 1,
            [] { shell::Options::Unload(); },
            [](const QString&) {
                shell::Options::Unload();
                shell::Options::Instance();
            },
            [] {
                const shell::Options& options = shell::Options::Instance();
                return options.HouseCodeText() + u' ' + options.ChartCodeText();
            },
            QStringLiteral("1 1") },
    };

    // Each reader's bound is one its format can reach: a Zet base holds no count, a town base up
    // to 32,768 towns.
    const auto boundOf = [](const QString& name) {
        if (name.endsWith(QLatin1String(".twn")))
            return databases::kMaxTownFileBytes;
        if (name.endsWith(QLatin1String(".zbs")))
            return databases::kMaxZetFileBytes;
        if (name.endsWith(QLatin1String(".str")))
            return shell::kMaxStarFileBytes;
        return platform::kMaxReadBytes;
    };
    const QString notRegular = QString::fromUtf8("это не обычный файл");
    for (const Reader& reader : readers) {
        const QString path = AppFile(reader.name);
        const qint64 bound = boundOf(reader.name);
        // Whole records of empty lines up to a byte over the bound.
        const qsizetype lines = (bound + 1 - reader.valid.size() + reader.linesARecord - 1)
            / reader.linesARecord * reader.linesARecord;
        struct Case {
            const char* what;
            bool fifo;
            std::function<bool()> make;
            QString reason; // what the refusal says
        };
        const Case cases[] = {
            { "a FIFO without a writer", true, [&path] { return MakeFifo(path); }, notRegular },
            { "a link to /dev/zero", false, [&path] { return QFile::link("/dev/zero", path); },
                notRegular },
            { "a byte over the bound", false,
                [&] {
                    WriteFile(reader.name, reader.valid + QByteArray(lines, '\n'));
                    return QFileInfo(path).size() > bound;
                },
                QString::fromUtf8("файл больше %1 МБ").arg(bound / platform::kMebibyte) },
        };
        for (const Case& c : cases) {
            const std::string what = std::string(reader.what) + ", " + c.what;
            reader.prepare();
            Settle();
            const QString held = reader.holds();
            QFile::remove(path);
            ASSERT_TRUE(c.make()) << what;
            platform::ClearMsgBoxLog();
            const GuardedRun run = RunWithHangGuard(
                what, [&] { reader.read(path); }, c.fifo ? path : QString());
            Settle();
            EXPECT_FALSE(run.rescued) << what << ": waited in the FIFO for a writer";
            EXPECT_LT(run.seconds, 10.0) << what;
            EXPECT_EQ(reader.holds().toStdString(), reader.after.value_or(held).toStdString())
                << what;
            const bool skipped = reader.name == QLatin1String("velmar.cfg");
            EXPECT_EQ(platform::MsgBoxLog().size(), skipped ? 0u : 1u) << what;
            for (const platform::MsgBoxRequest& said : platform::MsgBoxLog()) {
                EXPECT_EQ(said.prompt, platform::ReadFailedText(path, c.reason)) << what;
                EXPECT_EQ(said.title, shell::ReadErrorTitle()) << what;
            }
            QFile::remove(path);
            for (QWidget* w : platform::Forms::Loaded())
                if (w != &shell::MainWindow())
                    delete platform::Forms::WindowOf(w);
            Settle();
        }
    }
}
