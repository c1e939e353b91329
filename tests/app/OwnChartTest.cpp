// Every command of a chart window works on that window's chart, and every dialog builds the chart
// it was opened for, however the one record of the program was left before: the new-chart dialog
// cancelled, a synastry or composite hand-off from a file cancelled, a chart file read into the
// new-chart dialog and cancelled, another chart window taking the activation (and the record)
// while a dialog is open. Driven through the composed program's windows, menus and buttons; the
// house system is left alone by every path that builds no chart.

#include "common/Fixture.h"
#include "common/TownHandOff.h"

#include "app/Composition.h"
#include "charts/wheel/CirChar3.h"
#include "charts/wheel/CirChart.h"
#include "core/ChartState.h"
#include "databases/RecordGrid.h"
#include "databases/TownEdit.h"
#include "databases/TownFile.h"
#include "dialogs/Composit.h"
#include "dialogs/Lunatio.h"
#include "dialogs/MovedChartDialog.h"
#include "dialogs/Solar.h"
#include "dialogs/Synastry.h"
#include "dialogs/Transit.h"
#include "maps/FrmBlank.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/TextFile.h"
#include "shell/ChartFiles.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "tables/points/TocTab.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <optional>
#include <string>

namespace {

using shell::ChartFields;
using shell::NewHoro;

const ChartFields kIvanov { QStringLiteral("Иванов"), "1988", "05", "01", "05", "30", "43", "07",
    "131", "54", "10", QStringLiteral("Владивосток") };
const ChartFields kPetrov { QStringLiteral("Петров"), "1975", "11", "20", "14", "10", "55", "45",
    "37", "37", "3", QStringLiteral("Москва") };
// A partner and a chart file beyond the polar circle: reading them must not choose the houses.
const ChartFields kPolarPartner { QStringLiteral("Сидоров"), "1990", "02", "03", "08", "00", "70",
    "00", "30", "00", "3", QStringLiteral("Полюс") };
const ChartFields kMurmansk { QStringLiteral("Мурманск"), "1980", "06", "15", "12", "00", "68",
    "58", "33", "05", "3", QStringLiteral("Мурманск") };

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

void Type(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
}

void WriteChart(const QString& path, const ChartFields& f)
{
    ASSERT_TRUE(platform::WriteTextFile(path,
        { f.name, f.year, f.month, f.day, f.hour, f.minute, f.latDeg, f.latMin, f.lonDeg, f.lonMin,
            f.zone, f.town },
        platform::CodePage::Cp1251)
                    .ok);
}

// What a command left behind that tells whose chart it worked on.
struct Outcome {
    QString title; // status panel 1 after the command
    QString caption; // the caption of the window it opened
    double jd = 0; // the chart state's Julian day
    double natalAsc = 0; // the natal ascendant a second-moment chart keeps
    ChartFields found; // a return dialog's found moment
    QStringList lines; // a written chart file
    ChartFields kept; // the record the report prints
    QString cell; // a value of the table
    bool operator==(const Outcome&) const = default;
};

// A return dialog's found moment, then what its OK built.
Outcome ReturnBuilt(dialogs::SecondMomentDialog& d)
{
    Outcome o;
    o.found = d.Fields();
    d.btnOK->click();
    Settle();
    o.title = shell::MainWindow().Panel(1);
    o.jd = core::Chart().JD;
    o.natalAsc = core::Chart().AscNat;
    return o;
}

std::string Describe(const Outcome& o)
{
    return (o.title + " | " + o.caption + " | " + QString::number(o.jd, 'f', 6) + " | "
        + QString::number(o.natalAsc, 'f', 4) + " | " + o.found.name + o.found.day + "."
        + o.found.month + " " + o.found.hour + ":" + o.found.minute + " | " + o.lines.join(',')
        + " | " + o.kept.name + " " + o.kept.year + " | " + o.cell)
        .toStdString();
}

class OwnChartTest : public VelmarTest {
public:
    void SetUp() override
    {
        VelmarTest::SetUp();
        ComposeProgram();
        shell::MainWindow().Startup(appDir_.path());
        shell::MainWindow().show();
        townPath_ = AppFile("kazan.twn");
        QFile file(townPath_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // "Казань" at 55°47' N, 49°07' E, zone 3, in code page 1251.
        file.write("0\r\n\xCA\xE0\xE7\xE0\xED\xFC\r\n55\r\n47\r\n49\r\n07\r\n3\r\n");
    }
    void TearDown() override
    {
        databases::TownFile().clear();
        VelmarTest::TearDown();
    }

    // Every window but the main one closed; the charts opened afresh, the last one active.
    charts::CirChart* OpenCharts(bool withOther)
    {
        for (QWidget* w : platform::Forms::Loaded())
            if (w != &shell::MainWindow())
                delete platform::Forms::WindowOf(w);
        Settle();
        shell::Options::Instance().SetHome(1);
        other_ = withOther ? Build(kIvanov) : nullptr;
        return Build(kPetrov);
    }

    static charts::CirChart* Build(const ChartFields& fields)
    {
        NewHoro& d = NewHoro::Instance();
        d.SetFields(fields);
        d.btnOK->click();
        Settle();
        charts::CirChart* made = nullptr;
        for (QWidget* w : platform::Forms::Loaded())
            if (auto* chart = qobject_cast<charts::CirChart*>(w))
                made = chart;
        EXPECT_NE(made, nullptr);
        return made;
    }

    // The town base opened from the dialog's button, a town chosen and handed back by "<<<":
    // every window is minimised and restored on the way.
    void HandTownBack(QPushButton* townButton)
    {
        townButton->click();
        databases::TownEdit* town = databases::TownEdit::SharedIfLoaded();
        ASSERT_NE(town, nullptr);
        {
            const auto files = Choosing(townPath_);
            town->mnuDatabaseOpen->trigger();
        }
        ClickFirstTown(*town);
        town->btnIn->click();
        Settle();
    }

    // Another chart window taken active, as a click on it does.
    void ActivateOther()
    {
        if (!other_)
            return;
        platform::Forms::MdiArea()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(other_)));
        Settle();
    }

    QString townPath_;
    charts::CirChart* other_ = nullptr;
};

struct Way {
    const char* what;
    bool withOther = false;
    // Before the command, from the window's menus.
    std::function<void(OwnChartTest&, charts::CirChart*)> before = {};
    // While a dialog the command opened is on the screen, before its OK.
    std::function<void(OwnChartTest&, QPushButton* townButton)> meanwhile = {};
};

struct Command {
    const char* what;
    bool dialog; // a derived-chart dialog: the ways that work while it is open apply
    std::function<Outcome(charts::CirChart*, const std::function<void(QPushButton*)>&)> run;
};

} // namespace

TEST_F(OwnChartTest, EveryCommandOfAChartWindowWorksOnThatWindowsChart)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    const QString partnerPath = AppFile("partner.vlm");
    const QString polarPath = AppFile("murmansk.vlm");
    WriteChart(partnerPath, kPolarPartner);
    WriteChart(polarPath, kMurmansk);

    const Way ways[] = {
        { "record intact" },
        { "«Новый» → «Отмена»", false,
            [](OwnChartTest&, charts::CirChart* own) {
                own->Item("mnuChartNew")->trigger();
                NewHoro::Instance().btnCancel->click();
            } },
        { "«Синастрии» → «Из *.vlm-файла» (70° N) → «Отмена»", false,
            [&](OwnChartTest&, charts::CirChart* own) {
                own->Item("mnuSynSynastry")->trigger();
                const auto files = Choosing(partnerPath);
                dialogs::Synastry::Instance().btnFile->click();
                ASSERT_TRUE(dialogs::Transit::Loaded());
                dialogs::Transit::Instance().btnCancel->click();
            } },
        { "«Композит» → «Из *.vlm-файла» → «Отмена»", false,
            [&](OwnChartTest&, charts::CirChart* own) {
                own->Item("mnuSynComposit")->trigger();
                const auto files = Choosing(partnerPath);
                dialogs::Composit::Instance().btnFile->click();
                ASSERT_TRUE(NewHoro::OnScreen());
                NewHoro::Instance().btnCancel->click();
            } },
        { "«Открыть» a chart at 68°58′ N → «Отмена»", false,
            [&](OwnChartTest&, charts::CirChart* own) {
                own->Item("mnuChartOpen")->trigger();
                const auto files = Choosing(polarPath);
                ASSERT_TRUE(shell::ReadChartFile());
                ASSERT_TRUE(NewHoro::OnScreen());
                NewHoro::Instance().btnCancel->click();
            } },
        { "«<<<» with a second chart window open", true, {},
            [](OwnChartTest& t, QPushButton* townButton) { t.HandTownBack(townButton); } },
        { "a click on the second chart window", true, {},
            [](OwnChartTest& t, QPushButton*) { t.ActivateOther(); } },
    };

    const QString savedPath = AppFile("saved.vlm");
    // The lines of the chart file a save writes where the user names it.
    const auto saved = [&savedPath](const std::function<void()>& save) {
        QFile::remove(savedPath);
        const auto files = Choosing(savedPath);
        save();
        Outcome o;
        o.lines = platform::ReadTextFile(savedPath, platform::CodePage::Cp1251).lines;
        return o;
    };
    const Command commands[] = {
        { "«Соляр» 2025, «Момент», OK", true,
            [](charts::CirChart* own, const std::function<void(QPushButton*)>& meanwhile) {
                own->Item("mnuChartSolar")->trigger();
                dialogs::Solar& d = dialogs::Solar::Instance();
                Type(d.lstYear, "2025");
                d.btnTime->click();
                meanwhile(d.btnTownEdit);
                return ReturnBuilt(d);
            } },
        { "«Лунация» from 10.03.2024 12:00, «Момент», OK", true,
            [](charts::CirChart* own, const std::function<void(QPushButton*)>& meanwhile) {
                own->Item("mnuChartLunatio")->trigger();
                dialogs::Lunatio& d = dialogs::Lunatio::Instance();
                Type(d.lstDay->lineEdit(), "10");
                Type(d.lstMonth->lineEdit(), "03");
                Type(d.lstYear, "2024");
                Type(d.lstHour->lineEdit(), "12");
                Type(d.lstMin->lineEdit(), "00");
                d.btnTime->click();
                meanwhile(d.btnTownEdit);
                return ReturnBuilt(d);
            } },
        { "«Транзит» OK", true,
            [](charts::CirChart* own, const std::function<void(QPushButton*)>& meanwhile) {
                own->Item("mnuChartTransit")->trigger();
                dialogs::Transit& d = dialogs::Transit::Instance();
                Type(d.lstYear, "2024");
                meanwhile(d.btnTownEdit);
                d.btnOK->click();
                Settle();
                Outcome o;
                o.title = shell::MainWindow().Panel(1);
                o.natalAsc = core::Chart().AscNat;
                return o;
            } },
        { "«Сохранить»", false,
            [&saved](charts::CirChart* own, const std::function<void(QPushButton*)>&) {
                return saved([own] { own->Item("mnuChartSaveAs")->trigger(); });
            } },
        { "«Сохранить данные» of the wheel's tool strip", false,
            [&saved](charts::CirChart* own, const std::function<void(QPushButton*)>&) {
                return saved([own] { own->ToolButtonOf(charts::ToolButton::Save)->click(); });
            } },
        { "«Бланк для печати» → «Создать»", false,
            [](charts::CirChart* own, const std::function<void(QPushButton*)>&) {
                own->Item("mnuBlankCreate")->trigger();
                Outcome o;
                o.kept = maps::FrmBlank::Instance().KeptChart();
                o.jd = core::Chart().JD;
                maps::FrmBlank::Instance().btnCancel->click();
                return o;
            } },
        { "«Эклиптические координаты планет»", false,
            [](charts::CirChart* own, const std::function<void(QPushButton*)>&) {
                own->Item("mnuTabTocTab")->trigger();
                Outcome o;
                o.title = shell::MainWindow().Panel(1);
                tables::TocTab& table = tables::TocTab::Instance();
                o.caption = table.Text("lblName", 0);
                o.cell = table.Text("lblPos", 1) + table.Text("lblCuspLon", 1);
                return o;
            } },
        { "«Гелиоцентрическая схема»", false,
            [](charts::CirChart* own, const std::function<void(QPushButton*)>&) {
                own->Item("mnuChartHelio")->trigger();
                Outcome o;
                for (QWidget* w : platform::Forms::Loaded())
                    if (w->objectName() == "CirHelio")
                        o.caption = w->windowTitle();
                o.jd = core::Chart().JD;
                return o;
            } },
    };

    // One run of a command after a way, with or without the second chart window.
    const auto run = [&](const Command& command, const Way& way, bool withOther) {
        charts::CirChart* own = OpenCharts(withOther);
        EXPECT_NE(own, nullptr);
        const QString houses = shell::Options::Instance().HouseCodeText();
        if (way.before) {
            way.before(*this, own);
            Settle();
            EXPECT_FALSE(NewHoro::Loaded() && NewHoro::Instance().Fields() == kPetrov)
                << "the way leaves the record holding another chart";
        }
        bool tookRecord = !withOther;
        const Outcome outcome = command.run(own, [&](QPushButton* townButton) {
            if (!way.meanwhile)
                return;
            way.meanwhile(*this, townButton);
            tookRecord = tookRecord || NewHoro::Instance().Fields() == kIvanov;
        });
        EXPECT_TRUE(tookRecord) << "the second window took the record on the way";
        for (const platform::MsgBoxRequest& box : platform::MsgBoxLog())
            ADD_FAILURE() << box.prompt.toStdString();
        platform::ClearMsgBoxLog();
        EXPECT_EQ(shell::Options::Instance().HouseCodeText(), houses);
        return outcome;
    };

    for (const Command& command : commands) {
        const Outcome intact = run(command, ways[0], false);
        for (const Way& way : ways) {
            if (&way == &ways[0] || (way.meanwhile && !command.dialog))
                continue;
            SCOPED_TRACE(std::string(command.what) + " after " + way.what);
            // What the dialog builds with only its own chart open, the same steps taken.
            const Outcome expected = way.meanwhile ? run(command, way, false) : intact;
            const Outcome outcome = run(command, way, way.withOther);
            EXPECT_EQ(outcome, expected)
                << "got      " << Describe(outcome) << "\nexpected " << Describe(expected);
        }
    }
}

// A bi-wheel of a moved chart saves the record it was built from, also after its own "Новый" and
// "Отмена" discarded the record.
TEST_F(OwnChartTest, AMovedChartSavesTheRecordItWasBuiltFrom)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    charts::CirChart* own = OpenCharts(true);
    ASSERT_NE(own, nullptr);
    own->Item("mnuCharProgress")->trigger();
    platform::SingleInstance<dialogs::Progress>::Instance().btnOK->click();
    Settle();
    charts::CirChar3* moved = nullptr;
    for (QWidget* w : platform::Forms::Loaded())
        if (auto* found = qobject_cast<charts::CirChar3*>(w))
            moved = found;
    ASSERT_NE(moved, nullptr);
    moved->ItemNamed("mnuChartNew")->trigger();
    NewHoro::Instance().btnCancel->click();
    Settle();
    const QString path = AppFile("moved.vlm");
    {
        const auto files = Choosing(path);
        moved->ItemNamed("mnuChartSaveAs")->trigger();
    }
    const QStringList lines = platform::ReadTextFile(path, platform::CodePage::Cp1251).lines;
    EXPECT_EQ(lines,
        QStringList({ kPetrov.name, kPetrov.year, kPetrov.month, kPetrov.day, kPetrov.hour,
            kPetrov.minute, kPetrov.latDeg, kPetrov.latMin, kPetrov.lonDeg, kPetrov.lonMin,
            kPetrov.zone, kPetrov.town }));
    EXPECT_TRUE(platform::MsgBoxLog().empty());
}
