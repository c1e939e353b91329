/*
 * Tests for the second-moment dialogs (Transit, Solar, Lunar, Lunatio). Each test drives a dialog
 * through its fields and buttons, then checks the shared chart from core::Chart(), the main
 * window's panels, the house options and the message-box log. The fixture builds a natal chart
 * from the Moscow fields before each test. It registers a second-chart window whose opening only
 * counts into opened_, so a test can tell whether an OK reached the chart window. One test also
 * runs an external chart-dump program and compares its printed values with the chart state as
 * text.
 */
#include "common/ShellFixture.h"

#include "core/DegreeMath.h"
#include "core/Houses.h"
#include "dialogs/DialogWindows.h"
#include "dialogs/Lunar.h"
#include "dialogs/Lunatio.h"
#include "dialogs/Solar.h"
#include "dialogs/Transit.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <map>

namespace {

using dialogs::SecondMomentDialog;
using shell::ChartFields;
using shell::NewHoro;

class SecondMomentTest : public ShellTest {
protected:
    // Order matters here: chart windows are cleared before the counter is registered, and the
    // natal fields are set before RecalcNatal. The dialogs read their defaults from that natal
    // chart, for example the natal Sun shown in Solar's lblSun.
    void SetUp() override
    {
        ShellTest::SetUp();
        shell::ClearChartWindowsForTests();
        // Tests expect opened_ to be 1 after a good OK and 0 after every refused one.
        shell::RegisterChartWindow(shell::ChartKind::Second, shell::kWheel, [this] { ++opened_; });
        NewHoro::Instance().SetFields(Moscow());
        NewHoro::Instance().RecalcNatal();
    }
    void TearDown() override
    {
        // Only second-moment dialogs are deleted, so no dialog's edited fields carry into the next
        // test.
        for (QWidget* w : platform::Forms::Loaded()) {
            if (qobject_cast<SecondMomentDialog*>(w))
                delete w;
        }
        // Clearing after the deletions also drops the counter callback, which captures this and
        // would otherwise outlive the fixture.
        shell::ClearChartWindowsForTests();
        ShellTest::TearDown();
    }

    // Writes the place and moment fields of a dialog.
    static void Set(SecondMomentDialog& d, const ChartFields& f)
    {
        d.lstYear->setText(f.year);
        d.WriteList(d.lstMonth, f.month);
        d.WriteList(d.lstDay, f.day);
        d.WriteList(d.lstHour, f.hour);
        d.WriteList(d.lstMin, f.minute);
        d.lstLatDeg->setText(f.latDeg);
        d.lstLatMin->setText(f.latMin);
        d.lstLonDeg->setText(f.lonDeg);
        d.lstLonMin->setText(f.lonMin);
        d.WriteList(d.lstGr, f.zone);
        d.txtTown->setText(f.town);
    }

    int opened_ = 0;
};

// The transit dialog's polar rule chooses the houses of the chart its OK builds, from the
// latitude degrees it is built with: the equal houses from the MC beyond 66 degrees either way,
// Placidus otherwise. The keys typed on the way choose nothing.
TEST_F(SecondMomentTest, TransitPolarRuleChoosesTheHouseSystem)
{
    shell::Options& options = shell::Options::Instance();
    struct Case {
        const char* lat;
        bool polar;
    };
    // The cases bracket the rule on both signs: 66 and -66 stay Placidus, while 66.5 and -67 are
    // polar. So the test is strictly beyond 66 in absolute value.
    for (const Case& c : { Case { "66", false }, Case { "66.5", true }, Case { "-66", false },
             Case { "-67", true }, Case { "7", false }, Case { "70", true } }) {
        // Resetting home to 3 each round makes every case start from the same system, not from the
        // previous case's result.
        options.SetHome(3);
        dialogs::Transit::ShowDialog();
        dialogs::Transit& t = dialogs::Transit::Instance();
        t.lstLatMin->setText("0");
        // The degree text is replaced key by key, so "66.5" passes through "6", "66" and "66.".
        // The check below proves none of these partial values applied the rule.
        t.lstLatDeg->selectAll();
        QTest::keyClicks(t.lstLatDeg, QString::fromLatin1(c.lat));
        EXPECT_EQ(options.txtHome->text(), "3") << c.lat;
        ASSERT_TRUE(t.btnOK_Click()) << c.lat;
        // Polar: option 15 is checked and option 1 is cleared. Otherwise option 1 is checked.
        EXPECT_EQ(options.HouseOptionChecked(15), c.polar) << c.lat;
        EXPECT_EQ(options.HouseOptionChecked(1), !c.polar) << c.lat;
        for (int code : { 13, 14, 1, 2 })
            EXPECT_EQ(options.HouseOptionEnabled(code), !c.polar) << c.lat << " option " << code;
        // The home text follows the chosen system: "15" when polar, "1" otherwise, never the
        // starting "3".
        EXPECT_EQ(options.txtHome->text(), c.polar ? "15" : "1") << c.lat;
        EXPECT_EQ(core::Chart().HouseSysName, c.polar ? core::kHouseEqualMc : core::kHousePlacidus)
            << c.lat;
    }
}

// Opening the transit dialog once chose Placidus through the polar rule on its design latitude.
TEST_F(SecondMomentTest, OpeningTheTransitDialogKeepsTheHouseSystem)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    shell::Options& options = shell::Options::Instance();
    options.SetHome(3);
    NewHoro::Instance().RecalcNatal();
    // The system of the natal chart recalculated with home 3 is the one the transit OK must keep.
    const std::string natalSystem = core::Chart().HouseSysName;
    dialogs::Transit::ShowDialog();
    dialogs::Transit::Instance().btnCancel_Click();
    // The events are processed after Cancel so the dialog's deferred destruction runs. The next
    // ShowDialog then builds it again, and its construction is tested a second time.
    QCoreApplication::processEvents();
    EXPECT_EQ(options.txtHome->text(), "3");
    dialogs::Transit::ShowDialog();
    ASSERT_TRUE(dialogs::Transit::Instance().btnOK_Click());
    EXPECT_EQ(options.txtHome->text(), "3");
    EXPECT_EQ(core::Chart().HouseSysName, natalSystem);
    // The responder would answer any message, so this check is what proves none was shown.
    EXPECT_EQ(platform::MsgBoxLog().size(), 0u);
}

TEST_F(SecondMomentTest, TransitLoadsMoscowNowAndTakesTheChartName)
{
    // Registering the dialog windows makes "Transit" runnable and, as the loop checks, adds the
    // three return commands too.
    dialogs::RegisterDialogWindows();
    ASSERT_TRUE(shell::RunCommand(QStringLiteral("Transit")));
    for (const char* id : { "Solar", "Lunar", "Lunatio" })
        EXPECT_TRUE(shell::HasCommand(QString::fromLatin1(id))) << id;
    dialogs::Transit& t = dialogs::Transit::Instance();
    EXPECT_EQ(t.txtName->text(), "Иванов Транзит");
    EXPECT_EQ(t.txtTown->text(), "Москва");
    EXPECT_EQ(t.lstGr->currentText(), "3");
    EXPECT_EQ(t.lstLatDeg->text() + ":" + t.lstLatMin->text(), "55:45");
    // The day is shown as two characters, for example "05".
    EXPECT_EQ(t.lstDay->currentText().size(), 2);
    // Typed values are not completed from the lists.
    for (QComboBox* list : { t.lstMonth, t.lstDay, t.lstHour, t.lstMin, t.lstGr })
        EXPECT_EQ(list->completer(), nullptr);
    // The summer box moves the zone an hour each way, as a number text.
    t.chkSummer->setChecked(true);
    // The handler is called directly after each setChecked. The zone text comes back with a
    // leading blank, "3" becoming " 4" and then " 3". The exact-string checks depend on that
    // blank.
    t.chkSummer_Click();
    EXPECT_EQ(t.lstGr->currentText(), " 4");
    t.chkSummer->setChecked(false);
    t.chkSummer_Click();
    EXPECT_EQ(t.lstGr->currentText(), " 3");
    // Cancel destroys it; the next opening starts from the defaults.
    t.txtTown->setText("Тверь");
    t.btnCancel_Click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogs::Transit::Loaded());
    EXPECT_EQ(dialogs::Transit::Instance().txtTown->text(), "Москва");
}

TEST_F(SecondMomentTest, TransitOkBuildsTheSecondMomentAsChartdumpDoes)
{
    dialogs::Transit::ShowDialog();
    dialogs::Transit& t = dialogs::Transit::Instance();
    // The fields give 10-01-2025 09:30 in zone 3, at latitude -10°30' and longitude 37°30'.
    Set(t, { {}, "2025", "01", "10", "09", "30", "-10", "30", "37", "30", "3", "Город" });
    core::ChartState& s = core::Chart();
    // The natal Sun and Asc are saved to check that the OK leaves the natal Sun alone and moves
    // the natal Asc into AscNat.
    const double natalSun = s.Sun, natalAsc = s.Asc;
    ASSERT_TRUE(t.btnOK_Click());
    QCoreApplication::processEvents();
    EXPECT_EQ(opened_, 1);
    EXPECT_FALSE(dialogs::Transit::Loaded());
    // The minutes are added whatever the sign of the degrees.
    EXPECT_DOUBLE_EQ(s.GeoLat, -9.5);
    EXPECT_EQ(s.Sun, natalSun);
    EXPECT_EQ(s.AscNat, natalAsc);
    EXPECT_FALSE(s.HideNatalCusps);
    EXPECT_EQ(shell::MainWindow().ChartMode(), "2");
    EXPECT_EQ(shell::MainWindow().Panel(1), "Иванов Транзит (Транзит)");
    // The format is town, latitude, longitude, three blanks, then day-month-year and hour:minute
    // as the fields hold them.
    EXPECT_EQ(shell::MainWindow().Panel(2), "Город -10:30 37:30   10-01-2025 09:30");

    QProcess dump;
    // The natal moment is given in decimals, where 55°45' is 55.75 and 37°30' is 37.5. The second
    // moment repeats the dialog's values with the latitude already at -9.5.
    dump.start(QStringLiteral(VELMAR_CHARTDUMP),
        { "date=2024-07-05", "time=14:03", "zone=3", "lat=55.75", "lon=37.5",
            "second=2025-01-10,09:30,3,-9.5,37.5" });
    // The dump gets ten seconds. A nonzero exit prints its error output in the failure.
    ASSERT_TRUE(dump.waitForFinished(10000));
    ASSERT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
    std::map<std::string, std::string> values;
    for (const QByteArray& line : dump.readAllStandardOutput().split('\n')) {
        // Each line is split at its first blank. Lines with no blank, or starting with one, are
        // skipped, and a repeated name keeps its last value.
        const qsizetype blank = line.indexOf(' ');
        if (blank > 0)
            values[line.left(blank).toStdString()] = line.mid(blank + 1).toStdString();
    }
    // The values are compared as text to ten decimals, so the dump's printed values must match in
    // that fixed form.
    auto text = [](double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.10f", v);
        return std::string(buf);
    };
    const std::pair<const char*, double> members[] = { { "JD", s.JD }, { "RAMC", s.RAMC },
        { "Asc", s.Asc }, { "Mc", s.Mc }, { "AscNat", s.AscNat }, { "XiiNat", s.XiiNat },
        { "Sun", s.Sun }, { "Moon", s.Moon }, { "SunT", s.SunT }, { "MoonT", s.MoonT },
        { "PlutonT", s.PlutonT }, { "RahuT", s.RahuT }, { "VaksyaT", s.VaksyaT } };
    for (const auto& [name, value] : members)
        EXPECT_EQ(values[name], text(value)) << name;
}

TEST_F(SecondMomentTest, PanelTwoKeepsTheFieldTextsAsTheyStand)
{
    dialogs::Transit& t = dialogs::Transit::Instance();
    Set(t, { {}, "2025", "1", "05", "9", "", "55", "45", "37", "30", "3", "Москва" });
    ASSERT_TRUE(t.btnOK_Click());
    // Nothing is padded or completed: month "1" and hour "9" stay as typed, and the empty minute
    // leaves a bare colon.
    EXPECT_EQ(shell::MainWindow().Panel(2), "Москва 55:45 37:30   05-1-2025 9:");
}

TEST_F(SecondMomentTest, FailedOkIsReportedAndKeepsDialogAndNatalChart)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    core::ChartState& s = core::Chart();
    const double sun = s.Sun, moon = s.Moon, rahu = s.Rahu;
    // "1e400" lies beyond the double range, while "1e300" is a finite number that names no date.
    // Both must be refused by OK and by the search button.
    for (const char* year : { "1e400", "1e300" }) {
        dialogs::Lunatio& d = dialogs::Lunatio::Instance();
        d.lstYear->setText(QString::fromLatin1(year));
        EXPECT_FALSE(d.btnOK_Click()) << year;
        EXPECT_FALSE(d.btnTime_Click()) << year;
        QCoreApplication::processEvents();
        // A refusal keeps the dialog loaded even after deferred events run.
        EXPECT_TRUE(dialogs::Lunatio::Loaded()) << year;
        EXPECT_EQ(s.Sun, sun) << year;
        EXPECT_EQ(s.Moon, moon) << year;
        EXPECT_EQ(s.Rahu, rahu) << year;
    }
    EXPECT_EQ(opened_, 0);
    // Two years times two buttons gives four messages, one for each refusal.
    ASSERT_EQ(platform::MsgBoxLog().size(), 4u);
    EXPECT_FALSE(platform::MsgBoxLog()[0].prompt.isEmpty());
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical);
}

// A transit for the year 6000 fails in the planets after its houses were written; the next good
// transit once saved those houses as the natal ring.
TEST_F(SecondMomentTest, AnOkThatFailsLateLeavesTheWholeChartStateAsItWas)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    // The whole chart state is copied so that every field read after the failure can be compared
    // with its earlier value.
    const core::ChartState before = core::Chart();
    const QString panel1 = shell::MainWindow().Panel(1);
    dialogs::Transit& t = dialogs::Transit::Instance();
    Set(t, { {}, "6000", "01", "10", "09", "30", "55", "45", "37", "30", "3", "Москва" });
    ASSERT_FALSE(t.btnOK_Click());
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    const core::ChartState& s = core::Chart();
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(core::Chart().Cusp(n), const_cast<core::ChartState&>(before).Cusp(n)) << n;
    // Pointers to members let one loop compare each double field, with its name labelling a
    // failure.
    const std::pair<const char*, double core::ChartState::*> members[]
        = { { "JD", &core::ChartState::JD }, { "T", &core::ChartState::T },
              { "SidTime", &core::ChartState::SidTime }, { "Eps", &core::ChartState::Eps },
              { "RAMC", &core::ChartState::RAMC }, { "UT", &core::ChartState::UT },
              { "AscNat", &core::ChartState::AscNat }, { "GeoLat", &core::ChartState::GeoLat },
              { "Sun", &core::ChartState::Sun } };
    for (const auto& [name, member] : members)
        EXPECT_EQ(s.*member, before.*member) << name;
    // The failed OK must not retitle the first panel either.
    EXPECT_EQ(shell::MainWindow().Panel(1), panel1);

    // The next good transit keeps the natal ring.
    Set(t, { {}, "2025", "01", "10", "09", "30", "55", "45", "37", "30", "3", "Москва" });
    ASSERT_TRUE(t.btnOK_Click());
    // AscNat equals the natal Asc from before, not an Asc written by the year-6000 attempt.
    EXPECT_EQ(core::Chart().AscNat, before.Asc);
}

// The moment dialogs refuse what the new-chart dialog refuses, after the minute carry: 23:60
// carried to 24:00 builds its chart, 31 February names the day and builds nothing.
TEST_F(SecondMomentTest, ImpossibleMomentsAreRefusedAfterTheMinuteCarry)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    const core::ChartState before = core::Chart();
    dialogs::Transit& t = dialogs::Transit::Instance();
    // February 31 of 1999 must be refused.
    Set(t, { {}, "1999", "02", "31", "09", "30", "55", "45", "37", "30", "3", "Москва" });
    EXPECT_FALSE(t.btnOK_Click());
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains("«День»"))
        << platform::MsgBoxLog()[0].prompt.toStdString();
    // The refused day stays as typed and is not corrected.
    EXPECT_EQ(t.lstDay->currentText(), "31");
    EXPECT_TRUE(dialogs::Transit::Loaded());
    EXPECT_EQ(core::Chart().JD, before.JD);
    EXPECT_EQ(opened_, 0);

    dialogs::Lunar& lunar = dialogs::Lunar::Instance();
    // The Lunar dialog starts at 23:59 in zone 0, the zone it already shows.
    Set(lunar, { {}, "2024", "03", "10", "23", "59", "55", "45", "37", "30", "0", "Москва" });
    lunar.WriteList(lunar.lstMin, "60");
    // Minute 60 carries one hour: 23:60 becomes " 24: 0", both rewritten with a leading blank.
    EXPECT_EQ(lunar.lstHour->currentText() + ":" + lunar.lstMin->currentText(), " 24: 0");
    EXPECT_TRUE(lunar.btnOK_Click());
    EXPECT_EQ(opened_, 1);
    // The count is still one, from the February case, so 24:00 raised no message.
    EXPECT_EQ(platform::MsgBoxLog().size(), 1u);
}

TEST_F(SecondMomentTest, ReturnFieldHandlersRunOnEveryWrite)
{
    dialogs::Lunar& d = dialogs::Lunar::Instance();
    struct Step {
        QComboBox* SecondMomentDialog::*list;
        const char* text;
        const char* day;
        const char* hour;
        const char* minute;
    };
    struct Case {
        const char* name;
        const char* day;
        const char* hour;
        const char* minute;
        const char* zone;
        std::vector<Step> steps;
    };
    // Worked cases: day 31 at 23:30 plus zone 3 gives 26:30, shown as day 32 at 2:30. Starting at
    // 10:10, zone 5.5 gives 15:40. Going to zone 3 moves it by -2.5 hours to 13:10, to zone -3.5
    // by -6.5 hours to 6:40, and to zone -12 by -8.5 hours to 22:10 of day 4. Ten million minutes
    // are 166666 hours and 40 minutes.
    const Case cases[] = {
        // 23:30 UT, zone 3: 2 o'clock of the next day; the month is not touched.
        { "zone over midnight", "31", "23", "30", "0",
            { { &SecondMomentDialog::lstGr, "3", " 32", " 2", "30" } } },
        { "zone before midnight", "1", "1", "30", "0",
            { { &SecondMomentDialog::lstGr, "-3", " 0", " 22", "30" } } },
        // A change of zone moves the clock by the difference from the zone it shows.
        { "zone 3 then 4", "5", "10", "0", "0",
            { { &SecondMomentDialog::lstGr, "3", " 5", " 13", "0" },
                { &SecondMomentDialog::lstGr, "4", " 5", " 14", "0" },
                { &SecondMomentDialog::lstGr, "4", " 5", " 14", "0" },
                { &SecondMomentDialog::lstGr, "0", " 5", " 10", "0" } } },
        { "half-hour zone and back", "5", "10", "10", "0",
            { { &SecondMomentDialog::lstGr, "5.5", " 5", " 15", " 40" },
                { &SecondMomentDialog::lstGr, "3", " 5", " 13", " 10" },
                { &SecondMomentDialog::lstGr, "-3.5", " 5", " 6", " 40" },
                { &SecondMomentDialog::lstGr, "-12", " 4", " 22", " 10" } } },
        { "minute 75", "5", "10", "0", "0",
            { { &SecondMomentDialog::lstMin, "75", "5", " 11", " 15" } } },
        // Whole hours carry at once, as many as there are.
        { "minute 125", "5", "0", "0", "0",
            { { &SecondMomentDialog::lstMin, "125", "5", " 2", " 5" } } },
        { "minute 185", "5", "0", "0", "0",
            { { &SecondMomentDialog::lstMin, "185", "5", " 3", " 5" } } },
        { "ten million minutes", "5", "0", "0", "0",
            { { &SecondMomentDialog::lstMin, "10000000", "5", " 166666", " 40" } } },
        { "half hour carried over a full hour", "5", "10", "40", "0",
            { { &SecondMomentDialog::lstHour, "10.5", "5", " 11", " 10" } } },
        // The carry starts at exactly sixty.
        { "minute 59", "5", "10", "0", "0",
            { { &SecondMomentDialog::lstMin, "59", "5", "10", "59" } } },
        { "minute 60", "5", "10", "0", "0",
            { { &SecondMomentDialog::lstMin, "60", "5", " 11", " 0" } } },
        { "half-hour zone", "5", "10", "10", "0",
            { { &SecondMomentDialog::lstGr, "5.5", " 5", " 15", " 40" } } },
    };
    for (const Case& c : cases) {
        // The zone is written first, as "0", while the previous case's clock still shows. The day,
        // hour and minute writes that follow then overwrite whatever that shift did.
        d.WriteList(d.lstGr, "0");
        d.WriteList(d.lstDay, c.day);
        d.WriteList(d.lstHour, c.hour);
        d.WriteList(d.lstMin, c.minute);
        int n = 0;
        for (const Step& step : c.steps) {
            // Minute 59 leaves "10" and "59" without blanks. Only a carry or a shift rewrites the
            // fields, and it always adds the leading blank.
            d.WriteList(d.*step.list, QString::fromLatin1(step.text));
            EXPECT_EQ(d.lstDay->currentText(), step.day) << c.name << " step " << n;
            EXPECT_EQ(d.lstHour->currentText(), step.hour) << c.name << " step " << n;
            EXPECT_EQ(d.lstMin->currentText(), step.minute) << c.name << " step " << n;
            ++n;
        }
    }
    // Typing runs the handler too.
    d.WriteList(d.lstHour, "10");
    // Typed text runs the same handler: 10:61 becomes " 11" and " 1".
    d.lstMin->setEditText("61");
    EXPECT_EQ(d.lstHour->currentText(), " 11");
    EXPECT_EQ(d.lstMin->currentText(), " 1");
}

TEST_F(SecondMomentTest, FieldValuesNoDateCanHoldAreReportedAndChangeNothing)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    dialogs::Solar& d = dialogs::Solar::Instance();
    struct Case {
        const char* name;
        QComboBox* SecondMomentDialog::*list;
        const char* hour;
        const char* typed;
        const char* message; // null where nothing is said before OK
    };
    // 1e30 minutes carried hour by hour once overflowed the stack; an infinite hour from
    // 1e308 + 1e308 once ended the program from the zone handler, which now leaves a zone beyond
    // 24 hours for OK to report.
    const Case cases[] = {
        { "minutes beyond a date", &SecondMomentDialog::lstMin, "7", "1e30", "дата" },
        { "hour plus zone beyond a number", &SecondMomentDialog::lstGr, "1e308", "1e308", nullptr },
    };
    for (const Case& c : cases) {
        // The log is cleared per case, so each count below covers that case alone.
        platform::ClearMsgBoxLog();
        d.WriteList(d.lstGr, "0");
        d.WriteList(d.lstDay, "5");
        d.WriteList(d.lstMin, "0");
        // The hour is written after the zone is reset to 0, so the typed value is the only change
        // left to handle.
        d.WriteList(d.lstHour, c.hour);
        (d.*c.list)->setEditText(QString::fromLatin1(c.typed)); // typed, through the signal
        // One critical message is expected where c.message is set; otherwise none, leaving the
        // fault for OK.
        ASSERT_EQ(platform::MsgBoxLog().size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical) << c.name;
            EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(QString::fromUtf8(c.message)))
                << c.name << ": " << platform::MsgBoxLog()[0].prompt.toStdString();
        }
        // Either way nothing moves: the day and hour keep their texts, and the typed field keeps
        // exactly what was typed.
        EXPECT_EQ(d.lstDay->currentText(), "5") << c.name;
        EXPECT_EQ(d.lstHour->currentText(), c.hour) << c.name;
        EXPECT_EQ((d.*c.list)->currentText(), c.typed) << c.name;
    }
}

TEST_F(SecondMomentTest, ReturnDialogsLoadGreenwichAndTheNatalLongitude)
{
    core::ChartState& s = core::Chart();
    dialogs::Solar& solar = dialogs::Solar::Instance();
    // Solar starts at the natal month and day, 07 and 05.
    EXPECT_EQ(solar.lstMonth->currentText(), "07");
    EXPECT_EQ(solar.lstDay->currentText(), "05");
    EXPECT_EQ(solar.lstHour->currentText(), " 0");
    EXPECT_EQ(solar.lstMin->currentText(), "0");
    EXPECT_EQ(solar.lblSun->text(), platform::NumberText(s.Sun));
    dialogs::Lunar& lunar = dialogs::Lunar::Instance();
    EXPECT_EQ(lunar.lblSun->text(), platform::NumberText(s.Moon));
    EXPECT_TRUE(lunar.lstHour->currentText().startsWith(' '));
    dialogs::Lunatio& lunation = dialogs::Lunatio::Instance();
    EXPECT_EQ(lunation.Mn1, s.Moon);
    // Lunatio shows the natal phase, the Moon minus the Sun wrapped into 0–360 by Norm360.
    EXPECT_EQ(lunation.lblSun->text(), platform::NumberText(core::Norm360(s.Moon - s.Sun)));
    for (SecondMomentDialog* d :
        std::initializer_list<SecondMomentDialog*> { &solar, &lunar, &lunation }) {
        // All three return dialogs open on the same place: zone 0 at 51:31 and 00:00.
        EXPECT_EQ(d->txtTown->text(), "Гринвич");
        EXPECT_EQ(d->lstGr->currentText(), "0");
        EXPECT_EQ(d->lstLatDeg->text() + ":" + d->lstLatMin->text(), "51:31");
        EXPECT_EQ(d->lstLonDeg->text() + ":" + d->lstLonMin->text(), "00:00");
    }
}

TEST_F(SecondMomentTest, SolarSearchInTheBirthYearFindsTheBirthMoment)
{
    dialogs::Solar& d = dialogs::Solar::Instance();
    d.lstYear->setText("2024");
    ASSERT_TRUE(d.btnTime_Click());
    // 14:03 in zone 3 is 11:03 UT; the search follows the true Sun, the chart shows the apparent
    // one, a few minutes of time apart.
    EXPECT_EQ(d.lstYear->text(), " 2024");
    EXPECT_EQ(d.lstMonth->currentText(), " 7");
    EXPECT_EQ(d.lstDay->currentText(), " 5");
    const double minutes = platform::TextValue(d.lstHour->currentText()) * 60
        + platform::TextValue(d.lstMin->currentText());
    // 11:03 UT is 11 × 60 + 3 = 663 minutes. The 10-minute tolerance covers the gap between the
    // true and the apparent Sun.
    EXPECT_NEAR(minutes, 11 * 60 + 3, 10);
    EXPECT_NEAR(d.SunMain, core::Chart().Sun, 1e-9);

    ASSERT_TRUE(d.btnOK_Click());
    EXPECT_EQ(shell::MainWindow().Panel(1), "Иванов (Соляр)");
    // The chart built at the found moment puts the transit Sun within 0.01 degree of the natal
    // Sun.
    EXPECT_NEAR(core::Chart().SunT, core::Chart().Sun, 0.01);
}

TEST_F(SecondMomentTest, LunationOkPutsTheNatalMoonBack)
{
    core::ChartState& s = core::Chart();
    const double moon = s.Moon;
    dialogs::Lunatio& d = dialogs::Lunatio::Instance();
    Set(d, { {}, "2026", "3", "1", "12", "0", "51", "31", "00", "00", "0", "Гринвич" });
    ASSERT_TRUE(d.btnTime_Click());
    ASSERT_TRUE(d.btnOK_Click());
    // The OK must restore the natal Moon exactly after its search.
    EXPECT_EQ(s.Moon, moon);
    EXPECT_EQ(shell::MainWindow().Panel(1), "Иванов (Лунация)");
    // The found moment repeats the natal phase.
    EXPECT_NEAR(
        std::remainder(core::Norm360(s.MoonT - s.SunT) - core::Norm360(s.Moon - s.Sun), 360.0), 0,
        0.05);
    // The lunation OK opens the second-chart window once.
    EXPECT_EQ(opened_, 1);
}

} // namespace
