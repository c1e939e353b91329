/*
 * Drives the progression, profection and diurnal-direction dialogs against a fixed natal chart and
 * checks the arcs and Julian day they write into the shared chart state. Each test fills the
 * dialog fields through Set, then presses OK or Cancel and reads the results from core::Chart(),
 * the main-window panels and two window counters. SetUp registers wheel windows for the arc-moved
 * and directed chart kinds, which only bump those counters, and computes the natal chart. TearDown
 * deletes the loaded dialogs, so every test opens fresh default instances.
 */
#include "common/ShellFixture.h"

#include "core/ChartState.h"
#include "dialogs/DialogWindows.h"
#include "dialogs/MovedChartDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

using dialogs::MovedChartDialog;
using shell::NewHoro;

// Moscow, 1 January 2000, 15:00 in zone 3: 12:00 UT, Julian day 2451545.
shell::ChartFields Birth()
{
    return { "Иванов", "2000", "01", "01", "15", "00", "55", "45", "37", "30", "3", "Москва" };
}

// A target moment in the zone of the natal chart, as field texts; Set reads them as Latin-1.
struct Target {
    const char *year, *month, *day, *hour, *minute;
};

class MovedChartDialogTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Clearing first keeps registrations from piling up across tests, so each redraw counts
        // once.
        shell::ClearChartWindowsForTests();
        shell::RegisterChartWindow(shell::ChartKind::ArcMoved, shell::kWheel, [this] { ++arc_; });
        shell::RegisterChartWindow(
            shell::ChartKind::Directed, shell::kWheel, [this] { ++directed_; });
        NewHoro::Instance().SetFields(Birth());
        // Recalculating fills lblA with the natal Julian day that the arcs are measured from.
        NewHoro::Instance().RecalcNatal();
    }
    void TearDown() override
    {
        // Default instances outlive a test unless deleted; without this a hidden SutDir would
        // carry its last target into the next test.
        for (QWidget* w : platform::Forms::Loaded()) {
            if (qobject_cast<MovedChartDialog*>(w))
                delete w;
        }
        shell::ClearChartWindowsForTests();
        ShellTest::TearDown();
    }

    static void Set(MovedChartDialog& d, const Target& t)
    {
        // The year is a line edit and the other fields are editable combos, hence setText versus
        // setEditText.
        d.lstYear->setText(QString::fromLatin1(t.year));
        d.lstMonth->setEditText(QString::fromLatin1(t.month));
        d.lstDay->setEditText(QString::fromLatin1(t.day));
        d.lstHour->setEditText(QString::fromLatin1(t.hour));
        d.lstMin->setEditText(QString::fromLatin1(t.minute));
    }

    // Returns the shared default form, creating it when none is loaded.
    template <class T> static T& Open() { return platform::Forms::DefaultInstance<T>(); }

    // Counts redraws of the arc-moved wheel (progression and profection) and of the directed
    // wheel.
    int arc_ = 0;
    int directed_ = 0;
};

TEST_F(MovedChartDialogTest, ArcAndDirectedMomentFromTheSpanSinceBirth)
{
    core::ChartState& s = core::Chart();
    // Precondition: the natal moment is 12:00 UT on 1 January 2000.
    ASSERT_DOUBLE_EQ(NewHoro::Instance().lblA->text().toDouble(), 2451545);
    // Kept to show that the direction leaves the natal positions alone.
    const double natalSun = s.Sun;
    struct Case {
        Target target;
        double progression, profection, directedJD;
    };
    // Targets are local zone-3 times. 2000-12-31 21:00 is 18:00 UT, JD 2451910.25, which is 365.25
    // days or one year after birth. That gives a progression of 1 degree, a profection of 30 and a
    // directed JD one day later. 1999-01-01 09:00 gives -365.25 days and mirrors it.
    const Case cases[] = {
        { { "2000", "12", "31", "21", "00" }, 1, 30, 2451546 },
        { { "2000", "01", "01", "15", "00" }, 0, 0, 2451545 },
        // Before birth the arc runs backwards.
        { { "1999", "01", "01", "09", "00" }, -1, -30, 2451544 },
    };
    for (const Case& c : cases) {
        // Label naming the case in each failure message.
        const std::string at = c.target.year + std::string("-") + c.target.month + "-"
            + c.target.day + " " + c.target.hour;
        Set(Open<dialogs::Progress>(), c.target);
        ASSERT_TRUE(Open<dialogs::Progress>().btnOK_Click()) << at;
        EXPECT_NEAR(s.ProgArc, c.progression, 1e-9) << at;
        EXPECT_EQ(shell::MainWindow().Panel(1), "Иванов (Прогрессия градус в год)") << at;

        Set(Open<dialogs::Prefect>(), c.target);
        ASSERT_TRUE(Open<dialogs::Prefect>().btnOK_Click()) << at;
        EXPECT_NEAR(s.ProgArc, c.profection, 1e-8) << at;
        EXPECT_EQ(shell::MainWindow().Panel(1), "Иванов (Префекция)") << at;
        // Profection writes the target into the second panel as day-month-year.
        EXPECT_EQ(shell::MainWindow().Panel(2),
            QString::fromLatin1(c.target.day) + "-" + c.target.month + "-" + c.target.year)
            << at;

        Set(Open<dialogs::SutDir>(), c.target);
        ASSERT_TRUE(Open<dialogs::SutDir>().btnOK_Click()) << at;
        EXPECT_NEAR(s.SutDirJD, c.directedJD, 1e-6) << at;
        EXPECT_TRUE(s.HideNatalCusps) << at;
        EXPECT_EQ(s.Sun, natalSun) << at;
        EXPECT_EQ(shell::MainWindow().Panel(1), "Иванов(Суточная дирекция)") << at;
    }
    // Three cases each redraw the arc wheel twice (progression, profection) and the directed wheel
    // once.
    EXPECT_EQ(arc_, 6);
    EXPECT_EQ(directed_, 3);
}

TEST_F(MovedChartDialogTest, DirectionSetIsTheSecondSetOfTheDirectedMoment)
{
    core::ChartState& s = core::Chart();
    const double asc = s.Asc, natalMoon = s.Moon;
    Set(Open<dialogs::SutDir>(), { "2010", "01", "01", "15", "00" });
    ASSERT_TRUE(Open<dialogs::SutDir>().btnOK_Click());
    // Ten years after birth: ten days after it; the Moon moves about 13 degrees a day.
    const double moved = core::Chart().MoonT - natalMoon;
    // MoonT - Moon lies in (-360, 360); adding 720 before fmod wraps it into [0, 360). About ten
    // days of lunar motion clears 100.
    EXPECT_GT(std::fmod(moved + 720, 360), 100);
    EXPECT_EQ(s.Asc, asc); // no houses for the directed moment
}

TEST_F(MovedChartDialogTest, SummerBoxReadsTheTargetAnHourEarlierInUniversalTime)
{
    // With the summer box, 22:00 is read as 21:00 local, the one-year case above.
    Set(Open<dialogs::Progress>(), { "2000", "12", "31", "22", "00" });
    Open<dialogs::Progress>().chkSummer->setChecked(true);
    ASSERT_TRUE(Open<dialogs::Progress>().btnOK_Click());
    EXPECT_NEAR(core::Chart().ProgArc, 1, 1e-9);
}

TEST_F(MovedChartDialogTest, LifecycleOfTheThreeDialogs)
{
    // Progression and profection go with OK and Cancel alike.
    Open<dialogs::Progress>().btnOK_Click();
    EXPECT_EQ(platform::Forms::DefaultIfLoaded<dialogs::Progress>(), nullptr);
    Open<dialogs::Prefect>().btnCancel_Click();
    EXPECT_EQ(platform::Forms::DefaultIfLoaded<dialogs::Prefect>(), nullptr);

    // The direction is hidden by OK and shows the last target again.
    dialogs::SutDir& d = Open<dialogs::SutDir>();
    Set(d, { "1987", "03", "04", "05", "06" });
    ASSERT_TRUE(d.btnOK_Click());
    ASSERT_EQ(platform::Forms::DefaultIfLoaded<dialogs::SutDir>(), &d);
    EXPECT_TRUE(d.isHidden());
    dialogs::ShowSutDir();
    EXPECT_EQ(d.lstYear->text() + d.lstMonth->currentText() + d.lstDay->currentText()
            + d.lstHour->currentText() + d.lstMin->currentText(),
        "19870304"
        "0506");
    // Cancel destroys it; the next opening starts from the clock.
    d.btnCancel_Click();
    EXPECT_EQ(platform::Forms::DefaultIfLoaded<dialogs::SutDir>(), nullptr);
    EXPECT_NE(Open<dialogs::SutDir>().lstYear->text(), "1987");
}

TEST_F(MovedChartDialogTest, FailuresAreNamedAndKeepTheDialogOpen)
{
    // Answers every message box, so the failures are logged without waiting.
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    core::ChartState& s = core::Chart();
    // A marker value that a failed OK must not overwrite.
    s.ProgArc = 7;
    shell::Options::Instance().txtChar->setText("круг");
    EXPECT_FALSE(Open<dialogs::Progress>().btnOK_Click());
    // 1e400 overflows a double, so the year cannot be read.
    Open<dialogs::SutDir>().lstYear->setText("1e400");
    EXPECT_FALSE(Open<dialogs::SutDir>().btnOK_Click());
    EXPECT_NE(platform::Forms::DefaultIfLoaded<dialogs::Progress>(), nullptr);
    EXPECT_NE(platform::Forms::DefaultIfLoaded<dialogs::SutDir>(), nullptr);
    EXPECT_EQ(arc_ + directed_, 0);
    EXPECT_EQ(s.ProgArc, 7);
    // One critical message per failure; its title is not the out-of-memory one, and the first
    // names the bad text.
    ASSERT_EQ(platform::MsgBoxLog().size(), 2u);
    for (const platform::MsgBoxRequest& r : platform::MsgBoxLog()) {
        EXPECT_EQ(r.icon, platform::MsgIcon::Critical);
        EXPECT_NE(r.title, "Мало памяти") << r.prompt.toStdString();
    }
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains("круг"));
}

TEST_F(MovedChartDialogTest, TheThreeDialogsAreCommands)
{
    dialogs::RegisterDialogWindows();
    EXPECT_TRUE(shell::HasCommand("Prefect"));
    ASSERT_TRUE(shell::RunCommand("SutDir"));
    EXPECT_EQ(
        platform::Forms::DefaultIfLoaded<dialogs::SutDir>()->windowTitle(), "Суточная дирекция");
    ASSERT_TRUE(shell::RunCommand("Progress"));
    const dialogs::Progress* p = platform::Forms::DefaultIfLoaded<dialogs::Progress>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "Прогрессия");
    // A freshly opened dialog shows a two-digit day and a four-digit year.
    EXPECT_EQ(p->lstDay->currentText().size(), 2);
    EXPECT_EQ(p->lstYear->text().size(), 4);
}

} // namespace
