// Every reader that writes a file's or a base's values into the chart fields refuses a value longer
// than its field holds, naming the field in the chart-file reader's words: the field would keep
// only its beginning (a run of blanks read as 0, a name or a town cut without a word) and another
// chart would be built that looks right. Driven through the composed program's windows: the
// Gemma import of the new-chart dialog's "Открыть", the comparison window's add from Gemma, the
// synastry partner from Gemma and the Zet base's hand-off of a row.

#include "common/Fixture.h"

#include "app/Composition.h"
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
#include "shell/NewHoro.h"
#include "shell/OpenFile.h"
#include "tables/aspects/MultSel.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>

#include <functional>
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
            [](const QString& path) {
                shell::ShowNewHoro();
                NewHoro::Instance().btnOpen->click();
                shell::OpenFile* open = platform::Forms::DefaultIfLoaded<shell::OpenFile>();
                ASSERT_NE(open, nullptr);
                const auto files = Choosing(path);
                open->btnAst->click();
            },
            [] { return false; } },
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
