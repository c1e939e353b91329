// The period dialog and the ephemeris windows: which windows OK opens and in what order, the
// checks and failures of OK, Cancel, the window's page, scrolling, activation, printing and the
// two HTML commands as the user reaches them.

#include "common/Fixture.h"
#include "common/HangGuard.h"
#include "common/ShownCells.h"
#include "common/WriteFailures.h"
#include "tables/points/Ephemer.h"
#include "tables/points/NewEph.h"

#include "core/ChartState.h"
#include "core/Lookups.h"
#include "core/Pipeline.h"
#include "core/Stores.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/WindowGeometry.h"
#include "shell/Main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

using tables::Ephemer;
using tables::EphemerisKind;
using tables::NewEph;

class EphemerisWindowsTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        saved_ = QLocale();
        QLocale::setDefault(QLocale::c());
        shell::MainWindow();
    }
    void TearDown() override
    {
        QLocale::setDefault(saved_);
        VelmarTest::TearDown();
    }

    struct Period {
        const char *year, *month, *endYear, *endMonth;
        bool lambda, beta;
    };
    static NewEph& Enter(const Period& p)
    {
        NewEph& dialog = NewEph::Instance();
        dialog.txtYear->setText(QString::fromLatin1(p.year));
        dialog.lstMonth->setEditText(QString::fromLatin1(p.month));
        dialog.txtEndYear->setText(QString::fromLatin1(p.endYear));
        dialog.lstEndMonth->setEditText(QString::fromLatin1(p.endMonth));
        dialog.optLambda->setChecked(p.lambda);
        dialog.optBeta->setChecked(p.beta);
        return dialog;
    }
    // The ephemeris windows in the order they were opened.
    static std::vector<Ephemer*> Windows()
    {
        std::vector<Ephemer*> windows;
        for (QWidget* w : platform::Forms::Loaded())
            if (auto* e = qobject_cast<Ephemer*>(w))
                windows.push_back(e);
        return windows;
    }
    static Ephemer* OpenOne(EphemerisKind kind, int month, int year)
    {
        NewEph& dialog = NewEph::Instance();
        dialog.lblCurrMonth->setText(QStringLiteral(" %1").arg(month));
        dialog.lblCurrYear->setText(QStringLiteral(" %1").arg(year));
        return kind == EphemerisKind::Longitudes ? tables::ShowEphemer() : tables::ShowEphBeta();
    }

    QLocale saved_;
};

TEST_F(EphemerisWindowsTest, OkOpensAWindowPerMonthAndKindInOrder)
{
    struct Case {
        const char* name;
        Period period;
        std::vector<const char*> titles; // "month-year kind", L or B
        std::vector<int> days;
    };
    const Case cases[] = {
        { "design values", { "1950", "1", "1950", "2", true, false },
            { " 1- 1950 L", " 2- 1950 L" }, { 31, 28 } },
        { "both kinds over a new year", { "1999", "11", "2000", "2", true, true },
            { " 11- 1999 L", " 11- 1999 B", " 12- 1999 L", " 12- 1999 B", " 1- 2000 L",
                " 1- 2000 B", " 2- 2000 L", " 2- 2000 B" },
            { 30, 30, 31, 31, 31, 31, 29, 29 } },
        { "equal months", { "2100", "2", "2100", "2", true, true }, { " 2- 2100 L", " 2- 2100 B" },
            { 28, 28 } },
        { "neither kind", { "1950", "1", "1950", "5", false, false }, {}, {} },
        // Nothing to open, and no walk through its 51 billion months either.
        { "neither kind over the widest period",
            { "-2147483646", "1", "2147483646", "12", false, false }, {}, {} },
        { "past a 16-bit year", { "32767", "12", "32768", "1", true, false },
            { " 12- 32767 L", " 1- 32768 L" }, { 31, 31 } },
    };
    for (const Case& c : cases) {
        ResetProcessState();
        shell::MainWindow();
        NewEph& dialog = Enter(c.period);
        NewEph::ShowDialog();
        ASSERT_TRUE(dialog.btnOK_Click()) << c.name;
        EXPECT_FALSE(dialog.isVisible()) << c.name;
        EXPECT_TRUE(platform::MsgBoxLog().empty()) << c.name;
        const std::vector<Ephemer*> windows = Windows();
        ASSERT_EQ(windows.size(), c.titles.size()) << c.name;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const QString title = QString::fromLatin1(c.titles[i]);
            const bool lambda = title.endsWith(u'L');
            const QString expected = QStringLiteral("Эфемериды ") + title.chopped(2)
                + (lambda ? QStringLiteral("  [Долготы]") : QStringLiteral("  [Деклинации]"));
            EXPECT_EQ(windows[i]->windowTitle(), expected) << c.name << " " << i;
            EXPECT_EQ(windows[i]->objectName(), lambda ? "Ephemer" : "EphBeta") << c.name;
            EXPECT_EQ(windows[i]->Table().Days(), c.days[i]) << c.name << " " << i;
            EXPECT_EQ(
                windows[i]->Text(QStringLiteral("lblN"), 0), QStringLiteral(" %1").arg(c.days[i]))
                << c.name;
        }
        // OK writes its caption, then each window's activation its own title.
        EXPECT_EQ(shell::MainWindow().Panel(1),
            windows.empty() ? QStringLiteral("Создать эфемериды") : windows.back()->windowTitle())
            << c.name;
    }
}

TEST_F(EphemerisWindowsTest, AnEndBeforeTheStartIsRefused)
{
    NewEph& dialog = Enter({ "1950", "5", "1950", "4", true, true });
    NewEph::ShowDialog();
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    EXPECT_FALSE(dialog.btnOK_Click());
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    const platform::MsgBoxRequest& asked = platform::MsgBoxLog()[0];
    EXPECT_EQ(asked.prompt, QStringLiteral("Конечная дата должна быть больше начальной!"));
    EXPECT_EQ(asked.title, QStringLiteral("Неверная дата"));
    EXPECT_EQ(asked.icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(Windows().empty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.lstMonth->currentText(), QStringLiteral("5"));
}

// A year or month that is no whole number in its range is refused, naming the frame and the
// field; nothing opens and the dialog keeps what was typed. A typo once opened a window a month
// from the year the leading digits gave.
TEST_F(EphemerisWindowsTest, PeriodFieldsThatAreNoWholeNumberInRangeAreRefused)
{
    const struct {
        Period period;
        const char* message;
    } cases[] = {
        { { "19x0", "1", "20", "1", true, false },
            "Начало периода, поле «Год»: «19x0» не является целым числом года." },
        { { "1950.5", "1", "1950", "2", true, false }, "Начало периода, поле «Год»" },
        { { "1950", "0", "1950", "2", true, false }, "Начало периода, поле «Месяц»: «0»" },
        { { "1950", "1.5", "1950", "2", true, false }, "Начало периода, поле «Месяц»" },
        { { "1950", "13", "1951", "2", true, false }, "Начало периода, поле «Месяц»: «13»" },
        { { "1950", "12", "1950", "13", true, false }, "Конец периода, поле «Месяц»: «13»" },
        { { "1950", "1", "1950.5", "2", true, false }, "Конец периода, поле «Год»" },
        { { "1950", "1", "1e400", "2", true, false }, "Конец периода, поле «Год»" },
        { { "1950", "1", "1950", "100000", true, false }, "Конец периода, поле «Месяц»" },
        { { "-1950", "-32768", "1950", "2", true, false }, "Начало периода, поле «Месяц»" },
        { { "1950", "", "1950", "2", true, false }, "Начало периода, поле «Месяц»: «»" },
        // A whole year the run cannot count with is out of range, not "no whole number".
        { { "2147483647", "1", "2147483647", "2", true, false },
            "Начало периода, поле «Год»: год «2147483647» вне допустимого диапазона" },
        { { "1950", "1", "-2147483647", "2", true, false },
            "Конец периода, поле «Год»: год «-2147483647» вне допустимого диапазона" },
    };
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    for (const auto& c : cases) {
        platform::ClearMsgBoxLog();
        NewEph& dialog = Enter(c.period);
        NewEph::ShowDialog();
        EXPECT_FALSE(dialog.btnOK_Click()) << c.message;
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u) << c.message;
        EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.startsWith(QString::fromUtf8(c.message)))
            << platform::MsgBoxLog()[0].prompt.toStdString();
        EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical);
        EXPECT_TRUE(Windows().empty()) << c.message;
        EXPECT_TRUE(dialog.isVisible()) << c.message;
        EXPECT_EQ(dialog.txtYear->text(), QString::fromLatin1(c.period.year));
        EXPECT_EQ(dialog.lstEndMonth->currentText(), QString::fromLatin1(c.period.endMonth));
    }
}

// More than 24 months of windows are opened only when the user says so; 24 months open without
// a question.
TEST_F(EphemerisWindowsTest, APeriodOfMoreThan24MonthsAsksFirst)
{
    std::vector<platform::MsgBoxRequest> asked;
    const platform::ScopedMsgBoxResponder answers([&](const platform::MsgBoxRequest& r) {
        asked.push_back(r);
        return platform::MsgResult::No;
    });
    NewEph& dialog = Enter({ "2000", "1", "2002", "1", true, true });
    NewEph::ShowDialog();
    EXPECT_FALSE(dialog.btnOK_Click());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].prompt, QStringLiteral("Будет открыто 50 окон. Продолжить?"));
    EXPECT_EQ(asked[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_TRUE(Windows().empty());
    EXPECT_TRUE(dialog.isVisible());

    Enter({ "2000", "2", "2002", "1", true, false });
    EXPECT_TRUE(dialog.btnOK_Click());
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(Windows().size(), 24u);
}

// The question names the count of windows in its Russian plural form.
TEST_F(EphemerisWindowsTest, TheQuestionCountsTheWindowsInTheirPluralForm)
{
    struct Case {
        int months;
        bool both;
        const char* count;
    };
    const Case cases[] = { { 25, false, "25 окон" }, { 31, false, "31 окно" },
        { 32, false, "32 окна" }, { 34, false, "34 окна" }, { 35, false, "35 окон" },
        { 111, false, "111 окон" }, { 112, false, "112 окон" }, { 114, false, "114 окон" },
        { 121, false, "121 окно" }, { 61, true, "122 окна" }, { 601, false, "601 окно" } };
    std::vector<QString> asked;
    const platform::ScopedMsgBoxResponder answers([&](const platform::MsgBoxRequest& r) {
        asked.push_back(r.prompt);
        return platform::MsgResult::No;
    });
    for (const Case& c : cases) {
        asked.clear();
        const std::string endYear = std::to_string(2000 + (c.months - 1) / 12);
        const std::string endMonth = std::to_string((c.months - 1) % 12 + 1);
        NewEph& dialog = Enter({ "2000", "1", endYear.c_str(), endMonth.c_str(), true, c.both });
        NewEph::ShowDialog();
        EXPECT_FALSE(dialog.btnOK_Click()) << c.count;
        ASSERT_EQ(asked.size(), 1u) << c.count;
        EXPECT_EQ(
            asked[0].toStdString(), "Будет открыто " + std::string(c.count) + ". Продолжить?");
        EXPECT_TRUE(Windows().empty()) << c.count;
    }
}

// An empty year counts as year 0, as every empty number field does: the period starts or ends
// there, a long one asks first, and an end before the start is refused as such.
TEST_F(EphemerisWindowsTest, AnEmptyYearCountsAsYearZero)
{
    std::vector<platform::MsgBoxRequest> asked;
    const platform::ScopedMsgBoxResponder answers([&](const platform::MsgBoxRequest& r) {
        asked.push_back(r);
        return r.buttons == platform::MsgButtons::YesNo ? platform::MsgResult::No
                                                        : platform::MsgResult::OK;
    });
    NewEph& dialog = Enter({ "", "1", "1950", "2", true, false });
    NewEph::ShowDialog();
    EXPECT_FALSE(dialog.btnOK_Click());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].prompt.toStdString(), "Будет открыто 23402 окна. Продолжить?");
    EXPECT_TRUE(Windows().empty());

    asked.clear();
    Enter({ "1950", "1", " ", "2", true, false });
    EXPECT_FALSE(dialog.btnOK_Click());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].prompt.toStdString(), "Конечная дата должна быть больше начальной!");
    EXPECT_TRUE(Windows().empty());
    EXPECT_TRUE(dialog.isVisible());

    asked.clear();
    Enter({ "", "1", "", "2", true, false });
    EXPECT_TRUE(dialog.btnOK_Click());
    EXPECT_TRUE(asked.empty());
    const std::vector<Ephemer*> windows = Windows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0]->windowTitle().toStdString(), "Эфемериды  1- 0  [Долготы]");
    EXPECT_EQ(windows[1]->Table().Days(), 29); // year 0 is a leap year
}

// A long run handles the events while its windows open: a click on the progress box's
// "Отмена", delivered by the event loop like any click, stops it. The windows opened so far stay,
// and so does the dialog. The box, as it shows, is wide enough for its caption in the title bar.
TEST_F(EphemerisWindowsTest, AClickOnTheProgressBoxStopsALongRun)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::Yes; });
    NewEph& dialog = Enter({ "2000", "1", "2049", "12", true, true });
    NewEph::ShowDialog();
    bool clicked = false;
    QTimer clicker;
    clicker.setInterval(20);
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(w);
            if (!progress || !progress->isVisible())
                continue;
            auto* cancel = progress->findChild<QPushButton*>();
            ASSERT_NE(cancel, nullptr);
            clicker.stop();
            EXPECT_GE(platform::FrameRect(progress).width(),
                std::min(platform::CaptionWidth(progress),
                    progress->screen()->availableGeometry().width()))
                << "the caption \"" << progress->windowTitle().toStdString() << "\" is cut";
            QTest::mouseClick(cancel, Qt::LeftButton);
            clicked = true;
        }
    });
    clicker.start();
    EXPECT_FALSE(dialog.btnOK_Click());
    EXPECT_TRUE(clicked);
    EXPECT_GE(Windows().size(), 1u);
    EXPECT_LT(Windows().size(), 1200u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(platform::MsgBoxLog().size(), 1u); // the question, and no other box
}

// The theory gives up in August 5509: July's two windows stay, the failure is shown, the dialog
// stays open, and the chart that was there before is still there.
TEST_F(EphemerisWindowsTest, ADateBeyondTheTheoryStopsTheRestAndKeepsWhatWasBuilt)
{
    core::ComputeNatal({ "1984", "7", "15", "10", "30", "55", "45", "37", "30", "3" });
    const core::ChartState natal = core::Chart();
    NewEph& dialog = Enter({ "5509", "7", "5509", "9", true, true });
    NewEph::ShowDialog();
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    EXPECT_FALSE(dialog.btnOK_Click());
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(QStringLiteral("теории")));
    ASSERT_EQ(Windows().size(), 2u);
    EXPECT_EQ(Windows()[1]->windowTitle(), QStringLiteral("Эфемериды  7- 5509  [Деклинации]"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(core::Chart() == natal);
}

TEST_F(EphemerisWindowsTest, OkLeavesTheChartStateAsItWas)
{
    core::ComputeNatal({ "1984", "7", "15", "10", "30", "55", "45", "37", "30", "3" });
    const core::ChartState natal = core::Chart();
    ASSERT_TRUE(Enter({ "1999", "11", "2000", "2", true, true }).btnOK_Click());
    EXPECT_TRUE(core::Chart() == natal);
}

TEST_F(EphemerisWindowsTest, CancelForgetsWhatWasEnteredAndOkKeepsIt)
{
    Enter({ "2001", "3", "2002", "4", false, true });
    NewEph::ShowDialog();
    NewEph::Instance().btnCancel_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(NewEph::Loaded());
    NewEph& fresh = NewEph::Instance();
    EXPECT_EQ(fresh.txtYear->text(), QStringLiteral("1950"));
    EXPECT_EQ(fresh.lstMonth->currentText(), QStringLiteral("1"));
    EXPECT_EQ(fresh.txtEndYear->text(), QStringLiteral("1950"));
    EXPECT_EQ(fresh.lstEndMonth->currentText(), QStringLiteral("2"));
    EXPECT_TRUE(fresh.optLambda->isChecked());
    EXPECT_FALSE(fresh.optBeta->isChecked());
    EXPECT_EQ(fresh.lstMonth->count(), 12);
    EXPECT_EQ(fresh.lstMonth->itemText(0), QStringLiteral(" 1"));
    EXPECT_EQ(fresh.lstEndMonth->itemText(11), QStringLiteral(" 12"));

    Enter({ "2001", "3", "2001", "3", false, true });
    ASSERT_TRUE(fresh.btnOK_Click());
    NewEph::ShowDialog();
    EXPECT_EQ(&NewEph::Instance(), &fresh);
    EXPECT_EQ(fresh.txtYear->text(), QStringLiteral("2001"));
    EXPECT_TRUE(fresh.optBeta->isChecked());
}

TEST_F(EphemerisWindowsTest, TheWindowShowsItsPageMaximisedAndScrollsItByCentimetres)
{
    Ephemer* window = OpenOne(EphemerisKind::Longitudes, 1, 1950);
    EXPECT_TRUE(platform::Forms::WindowOf(window)->isMaximized());
    EXPECT_EQ(window->Text(QStringLiteral("lblEphemer"), 0), window->windowTitle());
    EXPECT_FALSE(window->IsVisible(QStringLiteral("lblN"), 0));
    EXPECT_EQ(window->CountOf(QStringLiteral("lblVaksya")), 32);
    EXPECT_EQ(window->Text(QStringLiteral("lblST"), 1), QStringLiteral("6.6717"));
    EXPECT_EQ(window->Text(QStringLiteral("lblVaksya"), 0), QStringLiteral("}"));
    // Cells of one column abut on the screen.
    for (int r = 1; r <= 31; ++r) {
        const QRect above = window->CellOf(QStringLiteral("lblDate"), r - 1).pixels;
        const QRect here = window->CellOf(QStringLiteral("lblDate"), r).pixels;
        EXPECT_EQ(here.top(), above.bottom() + 1) << r;
    }

    QWidget* page = window->Client();
    const QPoint start = page->pos();
    EXPECT_NEAR(start.x(), 0.556 / 2.54 * 96, 1);
    EXPECT_NEAR(start.y(), 0.529 / 2.54 * 96, 1);
    struct Step {
        int top, left;
        double xCm, yCm;
    };
    for (const Step& s : { Step { 3, 0, 0.556, 0.529 - 3 }, Step { 3, 2, 0.635 - 2 + 0.43, -2.471 },
             Step { 20, 10, 0.635 - 10 + 0.43, 0.529 - 20 } }) {
        window->scrTop->setValue(s.top);
        window->scrLeft->setValue(s.left);
        EXPECT_NEAR(page->x(), s.xCm / 2.54 * 96, 1) << s.top << "/" << s.left;
        EXPECT_NEAR(page->y(), s.yCm / 2.54 * 96, 1) << s.top << "/" << s.left;
    }
    EXPECT_EQ(window->scrTop->maximum(), 20);
    EXPECT_EQ(window->scrLeft->maximum(), 10);

    // The latitude window's vertical bar stands a little lower, so its page goes from there.
    Ephemer* beta = OpenOne(EphemerisKind::Latitudes, 1, 1950);
    beta->scrTop->setValue(1);
    QWidget* betaPage = beta->Client();
    EXPECT_NEAR(betaPage->y(), (0.635 - 1) / 2.54 * 96, 1);
}

TEST_F(EphemerisWindowsTest, ActivationWritesTheTitleIntoTheStatusBar)
{
    Ephemer* first = OpenOne(EphemerisKind::Longitudes, 3, 1960);
    Ephemer* second = OpenOne(EphemerisKind::Latitudes, 4, 1960);
    EXPECT_EQ(shell::MainWindow().Panel(1), second->windowTitle());
    shell::MainWindow().Mdi()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(first)));
    EXPECT_EQ(shell::MainWindow().Panel(1), QStringLiteral("Эфемериды  3- 1960  [Долготы]"));
}

TEST_F(EphemerisWindowsTest, CascadeAndTileCarryTheCheckMarkOfTheLastArrangement)
{
    Ephemer* window = OpenOne(EphemerisKind::Longitudes, 5, 1970);
    OpenOne(EphemerisKind::Latitudes, 5, 1970);
    QAction* cascade = platform::MenuItem(window->menuBar, QStringLiteral("mnuWindowCascade"));
    QAction* tile = platform::MenuItem(window->menuBar, QStringLiteral("mnuWindowTileHorizontal"));
    ASSERT_TRUE(cascade && tile);
    EXPECT_FALSE(cascade->isChecked() || tile->isChecked());
    for (QAction* chosen : { tile, cascade, cascade }) {
        chosen->trigger();
        EXPECT_EQ(cascade->isChecked(), chosen == cascade);
        EXPECT_EQ(tile->isChecked(), chosen == tile);
    }
}

TEST_F(EphemerisWindowsTest, PrintingAsksFirstAndPrintsOnePage)
{
    WorkFolders folders;
    const QString pdf = folders.out.filePath(QStringLiteral("page.pdf"));
    platform::Printer::SetOutputPdfForTests(pdf);
    Ephemer* window = OpenOne(EphemerisKind::Latitudes, 2, 1950);
    for (const platform::MsgResult answer :
        { platform::MsgResult::Cancel, platform::MsgResult::OK }) {
        const platform::ScopedMsgBoxResponder answers(
            [answer](const platform::MsgBoxRequest&) { return answer; });
        window->mnuEphPrint_Click();
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
        const platform::MsgBoxRequest& asked = platform::MsgBoxLog()[0];
        EXPECT_EQ(asked.prompt, QStringLiteral("Пожалуйста, подготовьте принтер!"));
        EXPECT_EQ(asked.title, QStringLiteral("Печать таблицы"));
        EXPECT_EQ(asked.buttons, platform::MsgButtons::OKCancel);
        EXPECT_EQ(asked.icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(PdfPageCount(pdf), answer == platform::MsgResult::OK ? 1 : 0);
    }
}

TEST_F(EphemerisWindowsTest, SaveAndAddGoThroughTheWindowsDialog)
{
    WorkFolders folders;
    const QString path = folders.out.filePath(QStringLiteral("months.htm"));
    Ephemer* january = OpenOne(EphemerisKind::Longitudes, 1, 1950);
    Ephemer* february = OpenOne(EphemerisKind::Latitudes, 2, 1950);
    std::vector<platform::DialogRequest> asked;
    QString answer;
    const platform::ScopedDialogResponder choose([&](const platform::DialogRequest& r) {
        asked.push_back(r);
        return platform::DialogAnswer { !answer.isEmpty(), answer, 0 };
    });
    const platform::ScopedMsgBoxResponder messages(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });

    january->mnuEphemerSave_Click();
    EXPECT_FALSE(QFile::exists(path));
    answer = path;
    january->mnuEphemerSave_Click();
    february->mnuEphemerAddToFile_Click();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].kind, platform::DialogRequest::Kind::Save);
    EXPECT_EQ(asked[0].filter, QStringLiteral("Файлы HTML|*.htm"));
    EXPECT_EQ(asked[2].filter, QStringLiteral("HTML-файлы|*.htm"));
    EXPECT_EQ(asked[0].initDir, appDir_.path());
    EXPECT_TRUE(platform::MsgBoxLog().empty());
    const QString text
        = platform::DecodeText(platform::ReadFileBytes(path).bytes, platform::CodePage::Cp1251);
    EXPECT_TRUE(text.contains(QStringLiteral("<H2>Эфемериды  2- 1950  [Деклинации]</H2>\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("<HTML>")), 1);

    // Adding to a file that is not there says why and writes nothing.
    answer = folders.out.filePath(QStringLiteral("none.htm"));
    february->mnuEphemerAddToFile_Click();
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    QFile none(answer);
    EXPECT_FALSE(none.open(QIODevice::ReadOnly));
    EXPECT_EQ(platform::MsgBoxLog()[0].prompt,
        QStringLiteral("Не удалось записать файл ") + answer + QStringLiteral(": ")
            + none.errorString());
    EXPECT_EQ(platform::MsgBoxLog()[0].title, QStringLiteral("Ошибка записи файла"));
    EXPECT_FALSE(QFile::exists(answer));

    // A file that cannot be written is named in the message.
    platform::ClearMsgBoxLog();
    answer = path + QStringLiteral("/inside.htm");
    january->mnuEphemerSave_Click();
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.startsWith(
        QStringLiteral("Не удалось записать файл ") + answer));
}

// A month that cannot be saved or added to a file: the box names the file and says why, in the
// system's words, never that a file it could not read is damaged.
TEST_F(EphemerisWindowsTest, AFailedSaveOrAddSaysWhy)
{
    WorkFolders folders;
    ASSERT_TRUE(folders.Valid());
    Ephemer* month = OpenOne(EphemerisKind::Longitudes, 1, 1950);
    QString answer = folders.out.filePath(QStringLiteral("page.htm"));
    const platform::ScopedDialogResponder choose([&](const platform::DialogRequest&) {
        return platform::DialogAnswer { true, answer, 0 };
    });
    const platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    month->mnuEphemerSave_Click();
    ASSERT_TRUE(platform::MsgBoxLog().empty());
    const struct {
        const char* item;
        QString existing; // the page a month is added to
    } writes[] = { { "mnuEphemerSave", {} }, { "mnuEphemerAddToFile", answer } };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.item);
        const WriteFailureCases failures(folders.out.filePath(QString::fromLatin1(write.item)),
            QStringLiteral("months.htm"), write.existing);
        QAction* item = platform::MenuItem(month, QString::fromLatin1(write.item));
        ASSERT_NE(item, nullptr);
        for (const WriteFailure& failure : failures.cases) {
            answer = failure.path;
            ExpectSaveFailureReported(failure, [&] { item->trigger(); });
        }
    }

    // A page to add to that is a FIFO without a writer held the add in its opening for ever, and
    // one over the reading bound was taken whole: both refused at once with the reason, the file
    // left as it was.
    QAction* add = platform::MenuItem(month, QStringLiteral("mnuEphemerAddToFile"));
    ASSERT_NE(add, nullptr);
    const QString fifo = folders.out.filePath(QStringLiteral("fifo.htm"));
    ASSERT_TRUE(MakeFifo(fifo));
    const QString over = folders.out.filePath(QStringLiteral("over.htm"));
    const QByteArray overBytes = QByteArray(platform::kMaxReadBytes + 1, ' ');
    {
        QFile file(over);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(overBytes);
    }
    for (const auto& [page, reason] :
        { std::pair { fifo, "это не обычный файл" }, std::pair { over, "файл больше 8 МБ" } }) {
        SCOPED_TRACE(page.toStdString());
        answer = page;
        platform::ClearMsgBoxLog();
        const GuardedRun run = RunWithHangGuard(
            page.toStdString(), [&] { add->trigger(); }, page == fifo ? fifo : QString());
        EXPECT_FALSE(run.rescued) << "waited in the FIFO for a writer";
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
        EXPECT_EQ(platform::MsgBoxLog()[0].prompt,
            QStringLiteral("Не удалось записать файл ") + page + QStringLiteral(": ")
                + QString::fromUtf8(reason));
    }
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(ReadBytes(over) == overBytes);
}

// Every cell of a month's window against the body set computed at 0h UT of its day, the glyph
// over a column naming its body; both kinds, in tropical and in sidereal reckoning.
TEST_F(EphemerisWindowsTest, EveryCellShowsItsBodyAtZeroHoursOfItsDay)
{
    struct Case {
        EphemerisKind kind;
        int month, year;
        core::AyanamsaChoice ayanamsa;
    };
    const Case cases[] = {
        { EphemerisKind::Latitudes, 12, 2023, core::AyanamsaChoice::Tropical },
        { EphemerisKind::Latitudes, 4, 1961, core::AyanamsaChoice::Lahiri },
        { EphemerisKind::Longitudes, 7, 2024, core::AyanamsaChoice::Lahiri },
    };
    const auto columns = tables::EphemerisColumns();
    for (const Case& c : cases) {
        core::DesignStores().ayanamsa = c.ayanamsa;
        Ephemer* w = OpenOne(c.kind, c.month, c.year);
        ShownCells shown(*w);
        core::ChartState& s = core::Chart();
        for (int d = 1; d <= w->Table().Days(); ++d) {
            core::JulDay(c.year, c.month, d, 0, true);
            s.T = core::JulCent(s.JD);
            core::SidTime0();
            core::CalcPlanets(s.T);
            shown.Text(QString::fromLatin1(columns[0].cellList), d, platform::NumberText(d));
            shown.Text(QString::fromLatin1(columns[1].cellList), d,
                platform::FormatFixed(s.SidTime, 1, 4));
            for (std::size_t k = 2; k < columns.size(); ++k) {
                const auto glyph = std::find_if(
                    core::kBodyGlyphs.begin(), core::kBodyGlyphs.end(), [&](const char* g) {
                        return QLatin1String(g) == QString::fromUtf8(columns[k].header);
                    });
                ASSERT_NE(glyph, core::kBodyGlyphs.end()) << columns[k].header;
                const int body = static_cast<int>(glyph - core::kBodyGlyphs.begin()) + 1;
                const double value = c.kind == EphemerisKind::Longitudes ? s.NatalLon(body)
                    : core::ChartState::HasNatalLat(body)                ? s.NatalLat(body)
                                                                         : 0.0;
                shown.Text(QString::fromLatin1(columns[k].cellList), d,
                    platform::FormatFixed(value, 1, 4));
            }
        }
        EXPECT_EQ(shown.Report(), "") << c.month << "-" << c.year;
    }
}

} // namespace

// Maximised, restored and in a small window alike, the vertical bar runs down the whole left
// side and the horizontal one along the whole top, and at their ends they bring the last day's
// row into view whole, right of and below the bars: its date with the horizontal bar at its
// start, its last column with the bar at its end. Restored, the window is as large as its page
// within the main window's area.
TEST_F(EphemerisWindowsTest, TheWholeMonthIsReachableInAnyWindowSize)
{
    shell::MainWindow().show();
    Ephemer* window = OpenOne(EphemerisKind::Longitudes, 1, 1950);
    QWidget* frame = platform::Forms::WindowOf(window);
    QWidget* page = window->Client();
    QWidget* form = page->parentWidget();
    const auto onScreen = [&](const char* column, int row) {
        return window->CellOf(QString::fromLatin1(column), row).pixels.translated(page->pos());
    };
    const QSize area = platform::Forms::MdiArea()->viewport()->size();
    for (const char* state : { "maximised", "restored", "small" }) {
        SCOPED_TRACE(state);
        if (state == std::string("restored")) {
            frame->showNormal();
            QApplication::processEvents();
            EXPECT_EQ(frame->size(), frame->size().expandedTo(page->size()).boundedTo(area));
        } else if (state == std::string("small")) {
            frame->resize(360, 200);
        }
        QApplication::processEvents();
        const QRect room = form->rect();
        EXPECT_EQ(window->scrTop->geometry().bottom(), room.bottom());
        EXPECT_EQ(window->scrLeft->geometry().right(), room.right());
        const QRect visible(QPoint(window->scrTop->geometry().right() + 1,
                                window->scrLeft->geometry().bottom() + 1),
            room.bottomRight());

        window->scrLeft->setValue(0);
        window->scrTop->setValue(0);
        EXPECT_TRUE(visible.contains(onScreen("lblDate", 0))) << "the header's first cell";
        window->scrTop->setValue(window->scrTop->maximum());
        EXPECT_TRUE(visible.contains(onScreen("lblDate", 31)));
        window->scrLeft->setValue(window->scrLeft->maximum());
        EXPECT_TRUE(visible.contains(onScreen("lblVaksya", 31)));
    }
}
