// The hub as a natal window other than the wheel uses it: a picture window with its own menu
// table, where the afetics tables are always enabled and some items have no action.

#include "common/Fixture.h"

#include "charts/common/NatalHub.h"
#include "charts/common/PictureWindow.h"
#include "core/ChartState.h"
#include "databases/RecordGrid.h"
#include "databases/TownEdit.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Commands.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/ShellCommands.h"
#include "shell/ShellStores.h"

#include <QAction>
#include <QApplication>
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

    first->Form_Activate();
    EXPECT_EQ(shell::NewHoro::Instance().Fields(), Person("Первый", "1980"));
    const double sun1980 = core::Chart().Sun;
    second->Form_Activate();
    EXPECT_EQ(shell::NewHoro::Instance().Fields(), Person("Второй", "1990"));
    EXPECT_NE(core::Chart().Sun, sun1980) << "the natal chart was recomputed";
    first->Form_Activate();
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

// The user's way to a town with a chart already open: "Новая", a name and a year typed, the
// dialog's town button, a town file opened, a click into a town's name, "<<<". The dialog shows
// that town beside what the user typed, whatever the chart window's activation does meanwhile.
TEST_F(NatalHubTest, TheTownBaseHandsItsTownToTheNewChartDialogOverAnOpenChart)
{
    shell::MainWindow().show();
    databases::RegisterTownEdit();
    // The new-chart dialog takes a town under the code the composed program registers.
    shell::RegisterShellCommands();
    databases::TownFile().clear();
    Open(Person("Первый", "1980"));
    shell::MainWindow().mnuChartNew_Click();
    shell::NewHoro& dialog = shell::NewHoro::Instance();
    ASSERT_TRUE(dialog.isVisible());
    Type(dialog.txtName, QStringLiteral("Новый"));
    Type(dialog.lstYear, QStringLiteral("2001"));
    ASSERT_EQ(dialog.Fields().name, QStringLiteral("Новый"));
    dialog.btnTownEdit->click();
    databases::TownEdit* town = databases::TownEdit::SharedIfLoaded();
    ASSERT_NE(town, nullptr);
    ASSERT_TRUE(platform::Forms::WindowOf(town)->isVisible());

    const QString path = AppFile("polar.twn");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0\r\n\xCD\xEE\xF0\xE8\xEB\xFC\xF1\xEA\r\n69\r\n20\r\n88\r\n10\r\n7\r\n");
    }
    const platform::ScopedDialogResponder choose([path](const platform::DialogRequest&) {
        return platform::DialogAnswer { true, path, 0 };
    });
    town->mnuDatabaseOpen->trigger();
    ASSERT_EQ(town->Field(0, databases::kTownName), QStringLiteral("Норильск"));

    QWidget* cells = town->frTown->viewport();
    const QPoint at
        = town->frTown->visualRect(town->frTown->model()->index(0, databases::kTownName)).center();
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent click(type, at, cells->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cells, &click);
    }
    ASSERT_TRUE(town->mnuActionDelete->isEnabled()) << "the click made the row current";
    town->btnIn->click();
    for (int k = 0; k < 3; ++k) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isMinimized());
    const shell::ChartFields f = dialog.Fields();
    EXPECT_EQ(f.town, QStringLiteral("Норильск"));
    EXPECT_EQ(f.latDeg, "69");
    EXPECT_EQ(f.latMin, "20");
    EXPECT_EQ(f.lonDeg, "88");
    EXPECT_EQ(f.lonMin, "10");
    EXPECT_EQ(f.zone, "7");
    EXPECT_EQ(f.name, QStringLiteral("Новый")) << "what the user typed stays";
    EXPECT_EQ(f.year, "2001");
    EXPECT_EQ(f.month, "07");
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
