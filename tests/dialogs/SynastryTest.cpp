#include "common/ShellFixture.h"

#include "core/Pipeline.h"
#include "dialogs/ChartSourceDialog.h"
#include "dialogs/Composit.h"
#include "dialogs/DialogWindows.h"
#include "dialogs/Synastry.h"
#include "dialogs/Transit.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>

#include <functional>

namespace {

using platform::DialogAnswer;
using platform::DialogRequest;
using shell::ChartFields;
using shell::NewHoro;

// The partner as a chart file holds it (field texts as they stand, a leading blank included).
ChartFields Partner()
{
    return { "Петров", "1985", "11", "23", "08", "15", "-33", "52", "151", "13", " 11", "Сидней" };
}

// The eleven fields a partner record takes: all but the name.
ChartFields WithoutName(ChartFields f)
{
    f.name.clear();
    return f;
}

ChartFields PlaceAndMomentOf(const dialogs::SecondMomentDialog& d)
{
    return WithoutName(d.Fields());
}

platform::MsgResult Ok(const platform::MsgBoxRequest&)
{
    return platform::MsgResult::OK;
}

// A Gemma file (code page 866) of a chart named name at 1990-03-12 10:30, zone +3, 55°45' N
// 37°30' E; lines lines only.
QByteArray Gemma(const char* name, int lines = 9)
{
    const char* text[] = { name, "Год 1990", "Месяц 03", "День 12", "Время 10.30 ч", "Пояс 3 E+",
        "Город Тула;", "Широта 55.45 N", "Долгота 37.30 E" };
    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes
            += platform::EncodeText(QString::fromUtf8(text[i]), platform::CodePage::Cp866) + "\r\n";
    return bytes;
}

class PartnerTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        shell::ClearChartWindowsForTests();
        shell::RegisterChartWindow(shell::ChartKind::Second, shell::kWheel, [this] { ++opened_; });
        dialogs::RegisterDialogWindows();
        NewHoro::Instance().SetFields(Moscow());
        NewHoro::Instance().RecalcNatal();
    }
    void TearDown() override
    {
        shell::ClearChartWindowsForTests();
        ShellTest::TearDown();
    }

    QString WriteChart(const ChartFields& f, const QString& name = QStringLiteral("partner.vlm"))
    {
        const QString path = AppFile(name);
        EXPECT_TRUE(platform::WriteTextFile(path, ChartFileLines(f)).ok);
        return path;
    }
    QString WriteFile(const QByteArray& bytes, const QString& name)
    {
        const QString path = AppFile(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // Answers the file dialog with path (an empty path cancels) and keeps the name it proposed.
    platform::DialogResponder Choose(const QString& path)
    {
        return [this, path](const DialogRequest& r) {
            proposed_ = r.fileName;
            return DialogAnswer { !path.isEmpty(), path, 0 };
        };
    }

    int opened_ = 0;
    QString proposed_;
};

TEST_F(PartnerTest, SynastryByHandShowsTheTransitDialogAsItStands)
{
    ASSERT_TRUE(shell::RunCommand(QStringLiteral("Synastry")));
    dialogs::Transit& partner = dialogs::Transit::Instance();
    partner.lstYear->setText("1999");
    partner.txtTown->setText("Тверь");
    const ChartFields typed = PlaceAndMomentOf(partner);
    NewHoro* record = &NewHoro::Instance();

    dialogs::Synastry::Instance().btnHandle_Click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogs::Synastry::Loaded());
    EXPECT_EQ(&dialogs::Transit::Instance(), &partner);
    EXPECT_EQ(partner.windowTitle(), "Синастрия");
    EXPECT_TRUE(partner.isVisible());
    EXPECT_EQ(PlaceAndMomentOf(partner), typed);
    EXPECT_EQ(&NewHoro::Instance(), record);
    EXPECT_EQ(record->Fields(), Moscow());
}

TEST_F(PartnerTest, SynastryByFileMakesTheFilePartnerTheSecondChart)
{
    const QString path = WriteChart(Partner());
    shell::MainWindow().dlgTorvik.SetFileName(QStringLiteral("earlier.vlm"));
    core::ChartState& s = core::Chart();
    core::ChartState natal = s;
    {
        platform::ScopedDialogResponder dialogs(Choose(path));
        dialogs::Synastry::Instance().btnFile_Click();
    }
    QCoreApplication::processEvents();
    // The chart-file dialog proposes no earlier name.
    EXPECT_TRUE(proposed_.isEmpty());
    EXPECT_FALSE(dialogs::Synastry::Loaded());
    dialogs::Transit& partner = dialogs::Transit::Instance();
    EXPECT_EQ(partner.windowTitle(), "Синастрия");
    EXPECT_TRUE(partner.isVisible());
    EXPECT_EQ(PlaceAndMomentOf(partner), WithoutName(Partner()));
    // The new-chart dialog was destroyed: its record is back at the load defaults, and the
    // transit dialog shows its activation default name.
    EXPECT_EQ(NewHoro::Instance().txtName->text(), "");
    EXPECT_EQ(NewHoro::Instance().lstYear->text(), QDate::currentDate().toString("yyyy"));
    EXPECT_EQ(partner.txtName->text(), " Транзит");

    ASSERT_TRUE(partner.btnOK_Click());
    EXPECT_EQ(opened_, 1);
    // The partner's bodies and houses as the second chart, the natal chart beside them.
    core::ChartState second = s;
    core::ComputeNatal(shell::MomentOf(Partner()));
    for (int k = 1; k <= core::kBodyCount; ++k) {
        EXPECT_EQ(second.NatalLon(k), natal.NatalLon(k)) << "body " << k;
        EXPECT_EQ(second.SecondLon(k), s.NatalLon(k)) << "body " << k;
    }
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(second.CuspNat(n), natal.Cusp(n)) << "cusp " << n;
        EXPECT_EQ(second.Cusp(n), s.Cusp(n)) << "cusp " << n;
    }
    EXPECT_EQ(shell::MainWindow().Panel(1), " Транзит (Транзит)");
}

// A chart handed over by another window (a name listed for comparison): no dialog, the record
// and the chart untouched, and the name written stays through activations until the dialog is
// opened by another command or closed.
TEST_F(PartnerTest, HandedOverPartnerKeepsItsNameWhileTheTransitDialogStaysOpen)
{
    const QString kept = QStringLiteral("Синастрия    Петров");
    NewHoro* record = &NewHoro::Instance();
    const double sun = core::Chart().Sun;
    const std::size_t dialogs = platform::DialogLog().size();
    dialogs::HandPartnerToTransit(kept, Partner());
    dialogs::Transit& partner = dialogs::Transit::Instance();
    EXPECT_EQ(platform::DialogLog().size(), dialogs);
    EXPECT_EQ(partner.windowTitle(), "Синастрия");
    EXPECT_TRUE(partner.isVisible());
    EXPECT_EQ(PlaceAndMomentOf(partner), WithoutName(Partner()));
    EXPECT_EQ(&NewHoro::Instance(), record);
    EXPECT_EQ(record->Fields(), Moscow());
    EXPECT_EQ(core::Chart().Sun, sun);

    partner.Form_Activate();
    EXPECT_EQ(partner.txtName->text(), kept);
    // Handed over again while open: the new partner and its name.
    ChartFields other = Partner();
    other.year = "1990";
    dialogs::HandPartnerToTransit(QStringLiteral("Синастрия    Сидоров"), other);
    partner.Form_Activate();
    EXPECT_EQ(partner.txtName->text(), "Синастрия    Сидоров");
    EXPECT_EQ(PlaceAndMomentOf(partner), WithoutName(other));
    // Another opener: the name follows the current chart again.
    ASSERT_TRUE(shell::RunCommand(QStringLiteral("Transit")));
    EXPECT_EQ(&dialogs::Transit::Instance(), &partner);
    EXPECT_EQ(partner.txtName->text(), "Иванов Транзит");
    partner.Form_Activate();
    EXPECT_EQ(partner.txtName->text(), "Иванов Транзит");

    // The kept name titles the chart its OK builds.
    dialogs::HandPartnerToTransit(kept, Partner());
    ASSERT_TRUE(dialogs::Transit::Instance().btnOK_Click());
    EXPECT_EQ(shell::MainWindow().Panel(1), "Синастрия    Петров (Транзит)");
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogs::Transit::Loaded());
}

TEST_F(PartnerTest, ClosingTheTransitDialogEndsTheKeptName)
{
    dialogs::HandPartnerToTransit(QStringLiteral("Синастрия    Петров"), Partner());
    dialogs::Transit::Instance().btnCancel_Click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(dialogs::Transit::Loaded());
    ASSERT_TRUE(shell::RunCommand(QStringLiteral("Transit")));
    dialogs::Transit& fresh = dialogs::Transit::Instance();
    EXPECT_EQ(fresh.windowTitle(), "Транзит");
    EXPECT_EQ(fresh.txtName->text(), "Иванов Транзит");
    fresh.Form_Activate();
    EXPECT_EQ(fresh.txtName->text(), "Иванов Транзит");
}

TEST_F(PartnerTest, SynastryWithACancelledFileDialogHandsOverTheCurrentChart)
{
    platform::ScopedDialogResponder dialogs(Choose(QString()));
    dialogs::Synastry::Instance().btnFile_Click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogs::Synastry::Loaded());
    EXPECT_EQ(PlaceAndMomentOf(dialogs::Transit::Instance()), WithoutName(Moscow()));
}

// A damaged file ends the command: the record gets its fields back, nothing is handed over or
// composed, the dialog stays for another choice.
TEST_F(PartnerTest, DamagedFileEndsTheCommandAndKeepsTheRecord)
{
    const QString shortChart = WriteFile("Петров\r\n1985\r\n", "short.vlm");
    // Six lines: the name, the date, the time and the zone change before the fault.
    const QString shortGemma = WriteFile(Gemma("Петров", 6), "short.ast");
    struct Case {
        const char* what;
        std::function<dialogs::ChartSourceDialog&()> dialog;
        bool gemma;
        QString path;
    };
    const Case cases[] = {
        { "synastry, chart file",
            []() -> dialogs::ChartSourceDialog& { return dialogs::Synastry::Instance(); }, false,
            shortChart },
        { "synastry, Gemma file",
            []() -> dialogs::ChartSourceDialog& { return dialogs::Synastry::Instance(); }, true,
            shortGemma },
        { "composite, chart file",
            []() -> dialogs::ChartSourceDialog& { return dialogs::Composit::Instance(); }, false,
            shortChart },
        { "composite, Gemma file",
            []() -> dialogs::ChartSourceDialog& { return dialogs::Composit::Instance(); }, true,
            shortGemma },
    };
    for (const Case& c : cases) {
        platform::ClearMsgBoxLog();
        platform::ScopedMsgBoxResponder messages(Ok);
        platform::ScopedDialogResponder dialogs(Choose(c.path));
        NewHoro* record = &NewHoro::Instance();
        dialogs::ChartSourceDialog& d = c.dialog();
        if (c.gemma)
            d.btnAst_Click();
        else
            d.btnFile_Click();
        QCoreApplication::processEvents();
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u) << c.what;
        EXPECT_EQ(platform::MsgBoxLog()[0].title, "Ошибка чтения файла") << c.what;
        EXPECT_TRUE(platform::Forms::IsLoaded(&d)) << c.what;
        EXPECT_EQ(&NewHoro::Instance(), record) << c.what;
        EXPECT_EQ(record->Fields(), Moscow()) << c.what;
        EXPECT_EQ(record->windowTitle(), "Новый гороскоп") << c.what;
        EXPECT_FALSE(dialogs::Transit::Loaded()) << c.what;
        d.btnCancel_Click();
        QCoreApplication::processEvents();
    }
}

TEST_F(PartnerTest, CompositeOfTheCurrentChartAndAFile)
{
    ChartFields b = Moscow();
    b.name = "Петров";
    b.hour = "18";
    b.latDeg = "59";
    b.latMin = "57";
    b.zone = "4";
    const QString path = WriteChart(b);
    {
        platform::ScopedDialogResponder dialogs(Choose(path));
        shell::RunCommand(QStringLiteral("Composit"));
        dialogs::Composit::Instance().btnFile_Click();
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogs::Composit::Loaded());
    NewHoro& record = NewHoro::Instance();
    EXPECT_EQ(record.windowTitle(), "Композит");
    EXPECT_TRUE(record.isVisible());
    // 14:03 UT+3 is 11:03 UT, 18:03 UT+4 is 14:03 UT: the mean 12:33 UT, zone 3 → 15:33.
    EXPECT_EQ(record.Fields(),
        ChartFields({ "Композит Иванов Петров", " 2024", " 7", " 5", " 15", " 33", " 57", " 51",
            " 37", " 30", " 3", "" }));
}

TEST_F(PartnerTest, CompositeNames)
{
    struct Case {
        const char* what;
        const char* a;
        bool gemma; // chart B from a Gemma file, else from a chart file (cancelled: A itself)
        const char* b;
        const char* name;
    };
    const Case cases[] = {
        { "A and itself", "Иванов", false, nullptr, "Композит Иванов Иванов" },
        { "composite of a composite, chart file", "Композит Петров Сидоров", false, "Иванов",
            "Композит Петров Сидоров Иванов" },
        { "composite of a composite, Gemma file", "Композит Петров Сидоров", true, "Иванов",
            "Композит Композит Петров Сидоров Иванов" },
    };
    for (const Case& c : cases) {
        NewHoro& record = NewHoro::Instance();
        // The composite before stands in the dialog on the screen: the record of the chart A
        // next goes into it closed, as a chart's OK leaves it.
        platform::Forms::Hide(&record);
        ChartFields a = Moscow();
        a.name = QString::fromUtf8(c.a);
        record.SetFields(a);
        QString path;
        if (c.b && c.gemma)
            path = WriteFile(Gemma(c.b), "b.ast");
        else if (c.b)
            path = WriteChart({ QString::fromUtf8(c.b), "2024", "07", "05", "14", "03", "55", "45",
                "37", "30", "3", "Москва" });
        platform::ScopedDialogResponder dialogs(Choose(path));
        if (c.gemma)
            dialogs::Composit::Instance().btnAst_Click();
        else
            dialogs::Composit::Instance().btnFile_Click();
        QCoreApplication::processEvents();
        EXPECT_EQ(record.txtName->text(), QString::fromUtf8(c.name)) << c.what;
        if (!c.b) {
            // A's moment and place, its zone truncated toward zero, the town left empty.
            EXPECT_EQ(record.Fields(),
                ChartFields({ QString::fromUtf8(c.name), " 2024", " 7", " 5", " 14", " 3", " 55",
                    " 45", " 37", " 30", " 3", "" }))
                << c.what;
        }
    }
}

} // namespace
