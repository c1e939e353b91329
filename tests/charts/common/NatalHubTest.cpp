// The hub as a natal window other than the wheel uses it: a picture window with its own menu
// table, where the afetics tables are always enabled and some items have no action.

#include "common/Fixture.h"
#include "common/TownHandOff.h"

#include "charts/common/NatalHub.h"
#include "charts/common/PictureWindow.h"
#include "core/ChartState.h"
#include "core/Returns.h"
#include "databases/RecordGrid.h"
#include "databases/TownEdit.h"
#include "dialogs/Composit.h"
#include "dialogs/DialogWindows.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/TextFile.h"
#include "shell/ChartFiles.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/ShellCommands.h"
#include "shell/ShellStores.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

class SquareLike : public charts::PictureWindow, public charts::NatalHub {
public:
    SquareLike()
        : NatalHub(this)
    {
        // The heliocentric table's row as every natal window has it: the hub adds the caption.
        const std::vector<shell::MenuRow> tables = NatalTableRows();
        const shell::MenuRow helio = *std::find_if(tables.begin(), tables.end(),
            [](const shell::MenuRow& r) { return std::string_view(r.row.name) == "mnuTabHelio"; });
        std::vector<shell::MenuRow> rows = {
            { { 0, "mnuChart", "&Гороскоп" } },
            { { 1, "mnuChartHelio", "&Гелиоцентрическая схема" }, "CirHelio" },
            { { 1, "mnuChartClose", "&Закрыть", [this] { CloseWindow(); } } },
            { { 0, "mnuTab", "&Таблицы" } }, helio, { { 1, "mnuTabAfet", "&Афетика" } },
            { { 2, "mnuTabAfetNormal", "&Стандартная" }, "Afet", true },
            { { 0, "mnuTools", "&Инструменты" } },
            { { 1, "mnuReport", "&Создать отчет" } }, // no action
        };
        shell::Append(rows, shell::WindowsMenuRows());
        BuildHubMenus(rows);
        SetUpFrame(menuBar, platform::ChildBorder::Fixed);
    }
    void Form_Activate() override { ActivateChart(); }
};

shell::ChartFields Person(const char* name, const char* year)
{
    return { QString::fromUtf8(name), year, "07", "05", "14", "03", "55", "45", "37", "30", "3",
        "Москва" };
}

class NatalHubTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        core::InstallStoresPort(shell::SettingsStores());
        shell::MainWindow();
    }
    SquareLike* Open(const shell::ChartFields& fields)
    {
        shell::NewHoro::Instance().SetFields(fields);
        auto* w = platform::Forms::Load<SquareLike>();
        w->LoadFields();
        platform::Forms::Show(w);
        return w;
    }
};

TEST_F(NatalHubTest, EachWindowKeepsItsBirthDataAndPutsItBackWhenActivated)
{
    SquareLike* first = Open(Person("Первый", "1980"));
    SquareLike* second = Open(Person("Второй", "1990"));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Первый"));
    EXPECT_EQ(first->Fields(), Person("Первый", "1980"));
    EXPECT_FALSE(first->NewHorContr->isVisibleTo(first));
    EXPECT_EQ(first->windowIcon().cacheKey(), shell::MainWindow().windowIcon().cacheKey());

    ActivateByUser(*first);
    EXPECT_EQ(shell::NewHoro::Instance().Fields(), Person("Первый", "1980"));
    const double sun1980 = core::Chart().Sun;
    ActivateByUser(*second);
    EXPECT_EQ(shell::NewHoro::Instance().Fields(), Person("Второй", "1990"));
    EXPECT_NE(core::Chart().Sun, sun1980) << "the natal chart was recomputed";
    ActivateByUser(*first);
    EXPECT_DOUBLE_EQ(core::Chart().Sun, sun1980);
}

// Types text into a field as the keyboard does, over what it holds (the test library types only
// Latin letters).
void Type(QLineEdit* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) {
        for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
            QKeyEvent key(type, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &key);
        }
    }
}

// Types into a list's field as the keyboard does.
void Type(QComboBox* list, const QString& text)
{
    Type(list->lineEdit(), text);
}

// The twelve fields in the file's order, for a message.
std::string Listed(const shell::ChartFields& f)
{
    return QStringList { f.name, f.year, f.month, f.day, f.hour, f.minute, f.latDeg, f.latMin,
        f.lonDeg, f.lonMin, f.zone, f.town }
        .join(u'|')
        .toStdString();
}

// A chart file with the record's twelve fields, in the file's order.
void WriteChart(const QString& path, const shell::ChartFields& f)
{
    ASSERT_TRUE(platform::WriteTextFile(path,
        { f.name, f.year, f.month, f.day, f.hour, f.minute, f.latDeg, f.latMin, f.lonDeg, f.lonMin,
            f.zone, f.town })
                    .ok);
}

// The user's way to a town with a chart already open: the new-chart dialog filled (typed over
// the chart's record, or by a composite or a Gemma import, whose hour or day past the calendar
// the program wrote on purpose), the dialog's town button, a town file opened, a click into a
// town's name, "<<<". The dialog shows that town beside what it held, whatever the chart
// window's activation writes meanwhile, and its OK builds the chart at that moment.
TEST_F(NatalHubTest, TheTownBaseHandsItsTownToTheNewChartDialogOverAnOpenChart)
{
    shell::MainWindow().show();
    databases::RegisterTownEdit();
    // The new-chart dialog takes a town under the code the composed program registers, and the
    // composite dialog opens by its command.
    shell::RegisterShellCommands();
    dialogs::RegisterDialogWindows();
    const QString townPath = AppFile("kazan.twn");
    {
        // "Казань" at 55°47' N, 49°07' E, zone 3, in code page 1251.
        QFile file(townPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0\r\n\xCA\xE0\xE7\xE0\xED\xFC\r\n55\r\n47\r\n49\r\n07\r\n3\r\n");
    }
    auto answering = [](const QString& path) {
        return platform::ScopedDialogResponder([path](const platform::DialogRequest&) {
            return platform::DialogAnswer { true, path, 0 };
        });
    };
    struct Case {
        const char* what;
        shell::ChartFields chart; // the record of the open chart window
        std::function<void(shell::NewHoro&)> fill; // with the dialog shown over the chart
        shell::ChartFields handed; // the dialog after "<<<"
        double year, month, day, hour, minute; // the built chart's moment in universal time
        // The field OK names when the hand-off leaves no carry for what was typed.
        const char* refusedField = nullptr;
    };
    const Case cases[] {
        { "every field typed over a chart of another date and time", Person("Первый", "1980"),
            [](shell::NewHoro& d) {
                Type(d.txtName, QStringLiteral("Новый"));
                Type(d.lstYear, QStringLiteral("2001"));
                Type(d.lstMonth, QStringLiteral("11"));
                Type(d.lstDay, QStringLiteral("23"));
                Type(d.lstHour, QStringLiteral("09"));
                Type(d.lstMin, QStringLiteral("47"));
            },
            { QStringLiteral("Новый"), "2001", "11", "23", "09", "47", "55", "47", "49", "07", "3",
                QStringLiteral("Казань") },
            2001, 11, 23, 6, 47 },
        { "a composite: mean UT hour 22 and zone 3 make hour 25",
            { QStringLiteral("А"), "1985", "03", "09", "13", "00", "55", "45", "37", "30", "3",
                QStringLiteral("Москва") },
            [this, answering](shell::NewHoro& d) {
                // The composite goes into the dialog closed (open, it holds the user's typing and
                // the composite is built beside it); the dialog shows it then.
                platform::Forms::Hide(&d);
                const QString path = AppFile("b.vlm");
                WriteChart(path,
                    { QStringLiteral("Б"), "1983", "07", "21", "14", "00", "55", "45", "37", "30",
                        "3", QStringLiteral("Москва") });
                const auto files = answering(path);
                shell::RunCommand(QStringLiteral("Composit"));
                // The dialog stands in front before its button is pressed.
                QCoreApplication::processEvents();
                dialogs::Composit::Instance().btnFile->click();
            },
            { QStringLiteral("Композит А Б"), " 1984", " 5", " 14", " 25", " 30", "55", "47", "49",
                "07", "3", QStringLiteral("Казань") },
            1984, 5, 14, 22, 30 },
        { "the Gemma sample: 25.30 on 31 March carried into day 32", Person("Первый", "1980"),
            [this, answering](shell::NewHoro&) {
                const QString path = AppFile("chart.ast");
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                for (const char* line :
                    { "Семенов", "Год 1987", "Месяц 03", "День 31", "Время 25.30 ч", "Пояс 3 E+",
                        "Город Москва;", "Широта 55.45 N", "Долгота 37.30 E" })
                    file.write(
                        platform::EncodeText(QString::fromUtf8(line), platform::CodePage::Cp866)
                        + "\r\n");
                file.close();
                const auto files = answering(path);
                ASSERT_TRUE(shell::ImportGemma());
            },
            { QStringLiteral("Семенов"), "1987", "03", " 32", " 1", "30", "55", "47", "49", "07",
                "3", QStringLiteral("Казань") },
            1987, 3, 31, 22, 30 },
        { "day 32 of April typed: no carry to put back", Person("Первый", "1980"),
            [](shell::NewHoro& d) {
                Type(d.lstDay, QStringLiteral("32"));
                Type(d.lstMonth, QStringLiteral("04"));
            },
            { QStringLiteral("Первый"), "1980", "04", "32", "14", "03", "55", "47", "49", "07", "3",
                QStringLiteral("Казань") },
            0, 0, 0, 0, 0, "«День»" },
    };
    int built = 0;
    shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kWheel, [&built] { ++built; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        databases::TownFile().clear();
        SquareLike* chart = Open(c.chart);
        shell::ShowNewHoro();
        shell::NewHoro& dialog = shell::NewHoro::Instance();
        ASSERT_TRUE(dialog.isVisible());
        c.fill(dialog);
        // The user goes on once the program has done with the step, windows gone included.
        for (int k = 0; k < 3; ++k) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        dialog.btnTownEdit->click();
        databases::TownEdit* town = databases::TownEdit::SharedIfLoaded();
        ASSERT_NE(town, nullptr);
        ASSERT_TRUE(platform::Forms::WindowOf(town)->isVisible());
        {
            const auto files = answering(townPath);
            town->mnuDatabaseOpen->trigger();
        }
        ASSERT_EQ(town->Field(0, databases::kTownName), QStringLiteral("Казань"));

        ClickFirstTown(*town);
        ASSERT_TRUE(town->mnuActionDelete->isEnabled()) << "the click made the row current";
        town->btnIn->click();
        for (int k = 0; k < 3; ++k) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }

        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.isMinimized());
        EXPECT_EQ(Listed(dialog.Fields()), Listed(c.handed));

        const platform::ScopedMsgBoxResponder said(
            [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
        const int before = built;
        dialog.btnOK->click();
        if (c.refusedField) {
            ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
            EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(QString::fromUtf8(c.refusedField)))
                << platform::MsgBoxLog()[0].prompt.toStdString();
            EXPECT_EQ(built, before);
            platform::ClearMsgBoxLog();
            dialog.btnCancel->click();
            delete platform::Forms::WindowOf(chart);
            continue;
        }
        for (const platform::MsgBoxRequest& box : platform::MsgBoxLog())
            ADD_FAILURE() << box.prompt.toStdString();
        EXPECT_EQ(built, before + 1);
        EXPECT_NEAR(
            core::Chart().JD, core::MomentJD(c.year, c.month, c.day, c.hour, c.minute, 0), 1e-7);
        delete platform::Forms::WindowOf(chart);
    }
    databases::TownFile().clear();
}

TEST_F(NatalHubTest, CommandItemsFollowTheRegistryAndRunWithTheHubsArgument)
{
    SquareLike* w = Open(Person("Иванов", "1980"));
    QAction* helio = w->Item("mnuTabHelio");
    QAction* afet = w->Item("mnuTabAfetNormal");
    EXPECT_FALSE(helio->isEnabled());
    EXPECT_FALSE(afet->isEnabled());
    EXPECT_TRUE(w->Item("mnuReport")->isEnabled()) << "present, with no action";
    w->Item("mnuReport")->trigger();

    QString caption;
    bool hourglass = false;
    shell::SetCommand(QString::fromLatin1(shell::cmd::kFrmHelio),
        [&](const QString& argument) { caption = argument; });
    shell::SetCommand(QStringLiteral("Afet"), [&](const QString&) {
        hourglass = QApplication::overrideCursor()
            && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    EXPECT_TRUE(helio->isEnabled());
    helio->trigger();
    EXPECT_EQ(caption, QStringLiteral("Гелиоцентрические координаты [Иванов]"));

    // Without the afetics rule the mode does not touch the table.
    core::Chart().AfetikaMode = 0;
    w->Form_Activate();
    EXPECT_TRUE(afet->isEnabled());
    afet->trigger();
    EXPECT_TRUE(hourglass);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone after";

    shell::SetCommand(QStringLiteral("Afet"), {});
    EXPECT_FALSE(afet->isEnabled());
    EXPECT_EQ(w->commandItems.size(), 3u);
    EXPECT_NE(w->menuBar->findChild<QMenu*>(QStringLiteral("mnuWindowS")), nullptr);
}

} // namespace
