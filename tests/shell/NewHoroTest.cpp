/*
 * Tests of the new-horoscope dialog fill its fields through SetFields or simulated key presses,
 * press OK through btnOK_Click, and then check the shared chart state in core::Chart(), the main
 * window's panels, the log of message boxes and how many chart windows were opened. Message boxes
 * and file dialogs are answered by scoped responders, so each failure is checked by its logged
 * prompt, title and icon. The fixture registers a natal window that only counts openings, so a
 * successful OK shows up as a rise in opened_. Further tests compare the dialog's chart with an
 * external dump tool, and cover dispatch by kind and picture code, the quit prompt, the toolbar
 * toggle, minimise-all and the carries the field writer keeps.
 */
#include "common/ShellFixture.h"

#include "ChartArgs.h"

#include "core/CalcError.h"
#include "core/Pipeline.h"
#include "core/TimeScales.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/ChartFiles.h"
#include "shell/Dispatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QToolBar>

#include <cstdio>
#include <functional>
#include <map>
#include <new>

namespace {

using shell::ChartFields;
using shell::NewHoro;

// Each test starts from the shell fixture's own setup, then replaces the natal window for picture
// code shell::kWheel with a lambda that counts calls.
class NewHoroTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kWheel, [this] { ++opened_; });
    }
    // Tests compare this counter before and after OK to tell whether a chart was actually built
    // and its window requested.
    int opened_ = 0;
};

// The moment text is read by position: day at 0, month at 3, year at 6 (four digits), hour at 11
// and minute at 14, so it must be exactly 16 characters long. The zone list puts "-12" first and "
// 0" at index 12, so non-negative values carry a leading space where a minus would stand.
TEST_F(NewHoroTest, LoadTakesTheCurrentMomentAndMoscow)
{
    NewHoro& d = NewHoro::Instance();
    const QString moment = d.txtFDat->text();
    ASSERT_EQ(moment.size(), 16);
    EXPECT_EQ(d.lstDay->currentText(), moment.mid(0, 2));
    EXPECT_EQ(d.lstMonth->currentText(), moment.mid(3, 2));
    EXPECT_EQ(d.lstYear->text(), moment.mid(6, 4));
    EXPECT_EQ(d.lstHour->currentText(), moment.mid(11, 2));
    EXPECT_EQ(d.lstMin->currentText(), moment.mid(14, 2));
    EXPECT_EQ(d.txtTown->text(), "Москва");
    EXPECT_EQ(d.lstGr->currentText(), "3");
    EXPECT_EQ(d.lstLatDeg->text() + ":" + d.lstLatMin->text(), "55:45");
    EXPECT_EQ(d.lstLonDeg->text() + ":" + d.lstLonMin->text(), "37:30");
    EXPECT_EQ(d.lstGr->itemText(0), "-12");
    EXPECT_EQ(d.lstGr->itemText(12), " 0");
    EXPECT_EQ(d.lstMin->itemText(0), " 1");
}

TEST_F(NewHoroTest, PipelineWritesPlaceTimeAndStatus)
{
    NewHoro& d = NewHoro::Instance();
    ChartFields f = Moscow();
    // Worked example: -37 degrees with Moscow's 30 minutes gives -37 + 30/60 = -36.5, and the
    // latitude 55 + 45/60 gives 55.75.
    f.lonDeg = "-37"; // minutes are added whatever the sign
    d.SetFields(f);
    ASSERT_TRUE(d.btnOK_Click());
    const core::ChartState& s = core::Chart();
    EXPECT_DOUBLE_EQ(s.GeoLon, -36.5);
    EXPECT_DOUBLE_EQ(s.GeoLat, 55.75);
    // 14:03 local time in zone 3 is 11:03 UT, which is 11 + 3/60 = 11.05 hours.
    EXPECT_DOUBLE_EQ(s.UT, 11.05);
    EXPECT_EQ(opened_, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(shell::MainWindow().Panel(1), "Иванов (Натал)");
    EXPECT_EQ(shell::MainWindow().Panel(2), "Москва 55:45 -37:30   05-07-2024 14:03");
    EXPECT_EQ(shell::MainWindow().ChartMode(), "1");
    // The JD label is printed with a leading space in place of a sign, and its text parses back to
    // the chart's JD.
    EXPECT_NEAR(platform::TextValue(d.lblA->text()), s.JD, 1e-8);
    EXPECT_EQ(d.lblA->text().left(1), " ");
    // A second OK with the plain record shows the panel follows the new longitude and that each OK
    // opens a window again.
    d.SetFields(Moscow());
    d.btnOK_Click();
    EXPECT_EQ(shell::MainWindow().Panel(2), "Москва 55:45 37:30   05-07-2024 14:03");
    EXPECT_EQ(opened_, 2);
}

// UT is local time minus the zone: 23:30 in zone 3 gives 20.5 on the same day, and 01:00 gives -2.
// A negative UT stays as it is, while the JD converted back by JDToDate lands on the previous day,
// the 4th.
TEST_F(NewHoroTest, DayFractionCrossesMidnight)
{
    struct Case {
        const char* hour;
        const char* minute;
        double ut;
        int day;
    } cases[] = { { "23", "30", 20.5, 5 }, { "01", "00", -2, 4 } };
    for (const Case& c : cases) {
        ChartFields f = Moscow();
        f.hour = c.hour;
        f.minute = c.minute;
        NewHoro::Instance().SetFields(f);
        NewHoro::Instance().RecalcNatal();
        EXPECT_DOUBLE_EQ(core::Chart().UT, c.ut) << c.hour;
        core::JDToDate(core::Chart().JD);
        EXPECT_EQ(core::Chart().CalDay, c.day) << c.hour;
    }
}

TEST_F(NewHoroTest, SummerHourFoldsIntoTheZone)
{
    NewHoro& d = NewHoro::Instance();
    // Each click on the summer-time box moves the zone one hour: zone 3 becomes " 4", and the
    // second click brings it back to " 3".
    d.chkSummer->click();
    EXPECT_EQ(d.lstGr->currentText(), " 4");
    d.chkSummer->click();
    EXPECT_EQ(d.lstGr->currentText(), " 3");
}

// At latitude 66 house option 1 stays enabled and checked. At ±67 option 15 is forced on, the
// listed codes are disabled and code 30 stays available. Going back to 55 enables option 1 again
// but leaves 15 checked.
TEST_F(NewHoroTest, PolarRuleSwitchesToEqualHousesFromMc)
{
    NewHoro& d = NewHoro::Instance();
    shell::Options& o = shell::Options::Instance();
    d.lstLatDeg->setText("66");
    d.PolarRule();
    EXPECT_TRUE(o.HouseOptionEnabled(1));
    EXPECT_TRUE(o.HouseOptionChecked(1));
    for (const char* polar : { "67", "-67" }) {
        d.lstLatDeg->setText(polar);
        d.PolarRule();
        EXPECT_TRUE(o.HouseOptionChecked(15)) << polar;
        EXPECT_EQ(o.HouseCodeText(), "15");
        for (int code : { 13, 14, 1, 2, 3, 11, 10, 8 })
            EXPECT_FALSE(o.HouseOptionEnabled(code)) << polar << " code " << code;
        EXPECT_TRUE(o.HouseOptionEnabled(30));
    }
    d.lstLatDeg->setText("55");
    d.PolarRule();
    EXPECT_TRUE(o.HouseOptionEnabled(1));
    EXPECT_TRUE(o.HouseOptionChecked(15));
}

TEST_F(NewHoroTest, CancelDiscardsTheRecordOkKeepsIt)
{
    NewHoro::Instance().SetFields(Moscow());
    NewHoro::Instance().btnOK_Click();
    shell::ShowNewHoro();
    EXPECT_EQ(NewHoro::Instance().Fields(), Moscow());
    NewHoro::Instance().btnCancel_Click();
    // Pending events are processed before Loaded is checked, so the unload that Cancel starts has
    // finished by then.
    QCoreApplication::processEvents();
    EXPECT_FALSE(NewHoro::Loaded());
    // A freshly loaded dialog shows the defaults again: an empty name, Moscow and the current
    // moment rather than the saved record.
    shell::ShowNewHoro();
    EXPECT_EQ(NewHoro::Instance().txtName->text(), "");
    EXPECT_EQ(NewHoro::Instance().txtTown->text(), "Москва");
    EXPECT_NE(NewHoro::Instance().lstYear->text(), "2024");
}

TEST_F(NewHoroTest, FailuresAreReportedAndTheDialogStaysOpen)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    NewHoro& d = NewHoro::Instance();
    d.show();
    ChartFields f = Moscow();
    // "1e400" overflows a double, so the year cannot be parsed.
    f.year = "1e400";
    d.SetFields(f);
    EXPECT_FALSE(d.btnOK_Click());
    // A chart picture code that is not a number.
    d.SetFields(Moscow());
    shell::Options::Instance().txtChar->setText("круг");
    EXPECT_FALSE(d.btnOK_Click());
    // A date far beyond the planetary theory.
    f = Moscow();
    f.year = "6000";
    // The picture code is set back to a valid value so that the third failure comes from the date
    // alone.
    shell::Options::Instance().txtChar->setText("1");
    d.SetFields(f);
    EXPECT_FALSE(d.btnOK_Click());
    ASSERT_EQ(platform::MsgBoxLog().size(), 3u);
    for (const auto& r : platform::MsgBoxLog()) {
        EXPECT_EQ(r.icon, platform::MsgIcon::Critical);
        // None of the three failures may be reported with the low-memory text, which is kept for
        // real allocation failures.
        EXPECT_NE(r.prompt, "Черезвычайно мало памяти...");
    }
    EXPECT_TRUE(platform::MsgBoxLog()[1].prompt.contains("круг"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(opened_, 0);
}

// OK refuses a field that is no number, a date the calendar does not have, a time outside the
// day and a place beyond the poles or the date line, naming the field: nothing is computed, the
// chart, the house system and the typed fields stay. The extremes that exist still build a chart.
TEST_F(NewHoroTest, ImpossibleInputIsRefusedNamingTheField)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    NewHoro& d = NewHoro::Instance();
    d.SetFields(Moscow());
    ASSERT_TRUE(d.btnOK_Click());
    // The chart built here is the baseline: every refused case below must leave this JD and this
    // house code exactly as they are.
    const double jd = core::Chart().JD;
    const QString houses = shell::Options::Instance().HouseCodeText();
    struct Case {
        std::function<void(ChartFields&)> change;
        const char* field; // the name the message gives, or null where the chart is built
    };
    // Calendar rules by example: 31.02.1999, 29.02.1900 and 31.04 are refused as «День», while
    // 29.02.2000 is accepted. 24:00 is accepted and 24:01 is not. With hour 25 and minute 61 both
    // bad, the message names «ММ». The extremes -90 latitude, -180 longitude, zone 13.5 and minute
    // 59.5 all build a chart.
    const Case cases[] = {
        { [](ChartFields& f) { f.year = "abcd"; }, "«Год»" },
        { [](ChartFields& f) { f.day = ""; }, "«День»" },
        { [](ChartFields& f) { f.year = "20x6"; }, "«Год»" },
        { [](ChartFields& f) { f.day = "5.5"; }, "«День»" },
        { [](ChartFields& f) { f.day = "31", f.month = "02", f.year = "1999"; }, "«День»" },
        { [](ChartFields& f) { f.day = "29", f.month = "02", f.year = "1900"; }, "«День»" },
        { [](ChartFields& f) { f.day = "31", f.month = "04"; }, "«День»" },
        { [](ChartFields& f) { f.month = "13"; }, "«Месяц»" },
        { [](ChartFields& f) { f.hour = "25", f.minute = "61"; }, "«ММ»" },
        { [](ChartFields& f) { f.hour = "25"; }, "«ЧЧ»" },
        { [](ChartFields& f) { f.hour = "-1"; }, "«ЧЧ»" },
        { [](ChartFields& f) { f.hour = "24", f.minute = "1"; }, "«ЧЧ»" },
        { [](ChartFields& f) { f.latDeg = "99", f.latMin = "99"; }, "«Широта»" },
        { [](ChartFields& f) { f.latDeg = "-91", f.latMin = "0"; }, "«Широта»" },
        { [](ChartFields& f) { f.latMin = "сорок"; }, "«Широта, Мин»" },
        { [](ChartFields& f) { f.lonDeg = "200", f.lonMin = "70"; }, "«Долгота»" },
        { [](ChartFields& f) { f.zone = "МСК"; }, "«Часовой пояс»" },
        { [](ChartFields& f) { f.year = "1e400"; }, "«Год»" },
        { [](ChartFields& f) { f.day = "29", f.month = "02", f.year = "2000"; }, nullptr },
        { [](ChartFields& f) { f.hour = "24", f.minute = "0"; }, nullptr },
        { [](ChartFields& f) { f.hour = " 7", f.minute = "59.5"; }, nullptr },
        { [](ChartFields& f) { f.latDeg = "-90", f.latMin = "0"; }, nullptr },
        { [](ChartFields& f) { f.lonDeg = "-180", f.lonMin = "0"; }, nullptr },
        { [](ChartFields& f) { f.zone = "13.5"; }, nullptr },
    };
    // built holds the count of windows expected so far, so each accepted case must open exactly
    // one more window.
    int built = opened_;
    for (const Case& c : cases) {
        ChartFields f = Moscow();
        c.change(f);
        // Text for failed expectations: the field name, or the whole input for cases that should
        // build a chart.
        const std::string what = c.field
            ? c.field
            : (f.day + "." + f.month + "." + f.year + " " + f.hour + ":" + f.minute + " " + f.latDeg
                + " " + f.lonDeg + " " + f.zone)
                  .toStdString();
        // The log is cleared for every case, so the exactly-one-box check sees only this case's
        // message.
        platform::ClearMsgBoxLog();
        // As typed: no value is one the program wrote past the calendar.
        d.SetFields(f, {});
        d.show();
        const bool ok = d.btnOK_Click();
        if (!c.field) {
            EXPECT_TRUE(ok) << what;
            EXPECT_EQ(opened_, ++built) << what;
            EXPECT_TRUE(platform::MsgBoxLog().empty()) << what;
            continue;
        }
        EXPECT_FALSE(ok) << what;
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u) << what;
        EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical) << what;
        EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(QString::fromUtf8(c.field)))
            << what << ": " << platform::MsgBoxLog()[0].prompt.toStdString();
        // After a refusal the typed texts, the chart's JD, the house code and the window count
        // must all be exactly as they were before OK.
        EXPECT_EQ(d.Fields(), f) << what;
        EXPECT_TRUE(d.isVisible()) << what;
        EXPECT_EQ(core::Chart().JD, jd) << what;
        EXPECT_EQ(shell::Options::Instance().HouseCodeText(), houses) << what;
        EXPECT_EQ(opened_, built) << what;
    }
}

// Degrees and minutes that add up beyond the largest double: reported as a calculation failure,
// the dialog stays open and no infinite latitude is left in the chart state.
TEST_F(NewHoroTest, InfiniteLatitudeIsReportedAndKeepsTheDialogOpen)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    NewHoro& d = NewHoro::Instance();
    d.SetFields(Moscow());
    ASSERT_TRUE(d.btnOK_Click());
    const double latitude = core::Chart().GeoLat;
    ChartFields f = Moscow();
    // Worked example: 1.79e308 + 1.79e308/60 is about 1.8198e308. That exceeds the largest double,
    // about 1.7977e308, so the latitude would become infinite.
    f.latDeg = "1.79e308";
    f.latMin = "1.79e308";
    d.SetFields(f);
    d.show();
    EXPECT_FALSE(d.btnOK_Click());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(opened_, 1);
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains("широта"))
        << platform::MsgBoxLog()[0].prompt.toStdString();
    // The refused latitude must not reach the chart; GeoLat keeps the value from the first,
    // successful OK.
    EXPECT_EQ(core::Chart().GeoLat, latitude);
}

// The dialog's chart is the one the command-line tool computes for the same input: every member
// of the dump, natal and after a second moment, compared as printed. The minutes are chosen so
// that degrees + minutes / 60 is no short decimal.
TEST_F(NewHoroTest, OkGivesTheChartOfTheDumpTool)
{
    // Seventeen significant digits print the exact double that degrees + minutes/60 gives, for
    // example 55 + 47/60 = 55.78333…, so the tool parses the same value the dialog computes.
    auto degrees = [](double deg, double min) { return QString::number(deg + min / 60, 'g', 17); };
    const QString lat = degrees(55, 47);
    const QString lon = degrees(-37, 29); // minutes count whatever the sign of the degrees
    const QString second
        = "second=2031-11-30,02:17,-5," + degrees(-33, 52) + "," + degrees(151, 13);
    ChartFields natal = Moscow();
    natal.latMin = "47";
    natal.lonDeg = "-37";
    natal.lonMin = "29";
    natal.zone = "3.5";
    // These transit fields match the "second=" argument: 2031-11-30 02:17, zone -5, latitude
    // -33°52' and longitude 151°13'.
    const core::MomentFields transit
        = { "2031", "11", "30", "02", "17", "-33", "52", "151", "13", "-5" };

    struct Case {
        const char* name;
        const char* house;
        core::AyanamsaChoice ayanamsa;
        bool second;
    } cases[] = { { "natal, Placidus, tropical", "1", core::AyanamsaChoice::Tropical, false },
        { "second moment, Koch, Lahiri", "30", core::AyanamsaChoice::Lahiri, true },
        { "second moment, whole signs, Raman", "14", core::AyanamsaChoice::Raman, true } };
    for (const Case& c : cases) {
        shell::Options& options = shell::Options::Instance();
        // The house code and ayanamsa are set in Options before OK, so the dialog's chart uses the
        // same settings passed to the tool as house= and ayanamsa=.
        options.txtHome->setText(c.house);
        options.SetOptAyanam(static_cast<int>(c.ayanamsa));
        NewHoro::Instance().SetFields(natal);
        ASSERT_TRUE(NewHoro::Instance().btnOK_Click()) << c.name;
        if (c.second)
            core::ComputeSecondMoment(transit);
        const std::string program = tools::ChartDumpText(c.second);

        QStringList args = { "date=2024-07-05", "time=14:03", "zone=3.5", "lat=" + lat,
            "lon=" + lon, QStringLiteral("house=") + c.house,
            "ayanamsa=" + QString::number(static_cast<int>(c.ayanamsa)) };
        if (c.second)
            args << second;
        QProcess dump;
        dump.start(QStringLiteral(VELMAR_CHARTDUMP), args);
        // The dump tool gets up to ten seconds; a non-zero exit prints its stderr with the
        // failure.
        ASSERT_TRUE(dump.waitForFinished(10000));
        ASSERT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
        const std::string tool = dump.readAllStandardOutput().toStdString();
        // The program's dump and the tool's stdout must match character for character, members and
        // printed precision alike.
        EXPECT_EQ(program, tool) << c.name;
        // A member name that only the expected dump holds must appear, so two equally empty or
        // truncated outputs cannot pass.
        EXPECT_NE(tool.find(c.second ? "XiiNat " : "VaksyaHelLat "), std::string::npos);
    }
}

TEST_F(NewHoroTest, DispatchOpensByKindAndPictureCode)
{
    // All registrations are cleared, including the fixture's counter, so only the windows
    // registered below exist.
    shell::ClearChartWindowsForTests();
    std::map<std::pair<int, int>, int> opened;
    const shell::ChartKind kinds[] = { shell::ChartKind::Natal, shell::ChartKind::Second,
        shell::ChartKind::ArcMoved, shell::ChartKind::Directed };
    for (shell::ChartKind kind : kinds)
        for (int code = 1; code <= 6; ++code) {
            // Natal windows exist for codes 1 to 6; the other three kinds lack codes 2 and 6.
            const bool exists = kind == shell::ChartKind::Natal || (code != 2 && code != 6);
            if (exists)
                shell::RegisterChartWindow(kind, code, [&opened, kind, code] {
                    ++opened[{ static_cast<int>(kind), code }];
                });
        }
    bool (*show[])()
        = { shell::ShowNatalChart, shell::ShowChart2, shell::ShowChart3, shell::ShowChart4 };
    for (int k = 0; k < 4; ++k)
        for (int code = 1; code <= 7; ++code) {
            // Spaces around the code are accepted. Code 7 has no window for any kind, so every
            // show function must return false for it.
            shell::Options::Instance().txtChar->setText(" " + QString::number(code) + " ");
            const bool expected = code <= 6 && (k == 0 || (code != 2 && code != 6));
            EXPECT_EQ(show[k](), expected) << "kind " << k + 1 << " code " << code;
            // The map key uses k + 1 against static_cast<int>(kind), so this check relies on
            // Natal, Second, ArcMoved and Directed converting to 1 to 4.
            const int count = opened[std::make_pair(k + 1, code)];
            EXPECT_EQ(count, expected ? 1 : 0);
        }
    for (const char* bad : { "", "1x", "абв" }) {
        shell::Options::Instance().txtChar->setText(bad);
        // Text that is empty or not a whole number throws PictureCodeError instead of returning
        // false.
        EXPECT_THROW(shell::ShowNatalChart(), shell::PictureCodeError) << bad;
    }
}

TEST_F(NewHoroTest, QuitAnsweredNoFromBothPaths)
{
    shell::Main& main = shell::MainWindow();
    main.show();
    int asked = 0;
    platform::ScopedMsgBoxResponder no([&asked](const platform::MsgBoxRequest& r) {
        ++asked;
        EXPECT_EQ(r.prompt, "Вы желаете закончить работу?");
        EXPECT_EQ(r.title, "Прекращение работы");
        EXPECT_EQ(r.buttons, platform::MsgButtons::YesNo);
        return platform::MsgResult::No;
    });
    const int beeps = platform::BeepCount();
    // Both the Exit menu handler and closing the window ask the same Yes/No question. Answering No
    // keeps the window, so close() returns false.
    main.mnuExit_Click();
    EXPECT_TRUE(main.close() == false);
    EXPECT_EQ(asked, 2);
    // The two prompts together produce six beeps, measured against the count taken before them.
    EXPECT_EQ(platform::BeepCount() - beeps, 6);
    EXPECT_TRUE(main.isVisible());
    // processEnds_ comes from the fixture; zero means neither path ended the program.
    EXPECT_EQ(processEnds_, 0);
}

TEST_F(NewHoroTest, ToolbarItemTogglesTheToolbar)
{
    shell::Main& main = shell::MainWindow();
    main.show();
    EXPECT_TRUE(main.ToolbarShown());
    main.ToggleToolbar();
    EXPECT_FALSE(main.ToolbarShown());
    EXPECT_FALSE(main.tlbMain->isVisible());
    main.ToggleToolbar();
    EXPECT_TRUE(main.tlbMain->isVisible());
    // The handler itself and the menu item both toggle the mark and the toolbar together.
    const std::pair<const char*, std::function<void()>> paths[]
        = { { "handler", [&main] { main.mnuSettingToolbar_Click(); } },
              { "menu", [&main] { main.mnuSettingToolbar->trigger(); } } };
    // Each path toggles twice, so it ends with the toolbar shown and the next path starts from the
    // same state.
    for (const auto& [name, toggle] : paths) {
        toggle();
        EXPECT_FALSE(main.mnuSettingToolbar->isChecked()) << name;
        EXPECT_FALSE(main.tlbMain->isVisible()) << name;
        toggle();
        EXPECT_TRUE(main.mnuSettingToolbar->isChecked()) << name;
        EXPECT_TRUE(main.tlbMain->isVisible()) << name;
    }
}

// A chart window that cannot open: the failure is named (the classic low-memory text only for a
// real allocation failure) and the dialog comes back for the user.
TEST_F(NewHoroTest, FailureOfTheChartWindowLeavesTheDialogShown)
{
    struct Case {
        const char* name;
        std::function<void()> window;
        const char* prompt;
        const char* title;
    } cases[] = {
        { "calc", [] { throw core::CalcError("Деление на ноль."); }, "Деление на ноль.",
            "Ошибка расчёта" },
        { "memory", [] { throw std::bad_alloc(); }, "Черезвычайно мало памяти...", "Мало памяти" },
    };
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    NewHoro& d = NewHoro::Instance();
    for (const Case& c : cases) {
        // The registered natal window throws, so OK fails after validation has passed; the last
        // logged box is the one this case produced.
        shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kWheel, c.window);
        d.SetFields(Moscow());
        d.show();
        EXPECT_FALSE(d.btnOK_Click()) << c.name;
        EXPECT_TRUE(d.isVisible()) << c.name;
        ASSERT_FALSE(platform::MsgBoxLog().empty());
        const platform::MsgBoxRequest& r = platform::MsgBoxLog().back();
        EXPECT_EQ(r.prompt, c.prompt) << c.name;
        EXPECT_EQ(r.title, c.title) << c.name;
        EXPECT_EQ(r.icon, platform::MsgIcon::Critical) << c.name;
    }
}

// "Minimise all" reaches the single dialogs and store windows, not only the chart windows.
TEST_F(NewHoroTest, MinimizeAllTakesTheShellWindowsAlong)
{
    shell::Main& main = shell::MainWindow();
    main.show();
    QWidget* windows[] = { &NewHoro::Instance(), &shell::Options::Instance() };
    for (QWidget* w : windows)
        w->show();
    // The main window itself must stay as it is while the dialog and Options windows are
    // minimised.
    platform::Forms::MinimizeAll();
    for (QWidget* w : windows)
        EXPECT_TRUE(w->isMinimized()) << w->objectName().toStdString();
    EXPECT_FALSE(main.isMinimized());
}

} // namespace

namespace {

// Joins the twelve fields with '|' into one string, so a mismatch prints as readable text in the
// test output.
std::string Joined(const ChartFields& f)
{
    return QStringList { f.name, f.year, f.month, f.day, f.hour, f.minute, f.latDeg, f.latMin,
        f.lonDeg, f.lonMin, f.zone, f.town }
        .join(u'|')
        .toStdString();
}

// Sends the press and the release straight to the target with sendEvent, so no event loop is
// needed. Keys that type no character are sent with empty text.
void Press(QWidget* target, Qt::Key key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace

TEST_F(NewHoroTest, EnterInAListChangesNoFieldAndOpensHelp)
{
    // The test's application folder has no help file: the viewer says so, the request is made.
    platform::ScopedMsgBoxResponder quiet(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    NewHoro& d = NewHoro::Instance();
    d.SetFields(Moscow());
    const std::pair<const char*, QComboBox*> lists[]
        = { { "День", d.lstDay }, { "Месяц", d.lstMonth }, { "ЧЧ", d.lstHour }, { "ММ", d.lstMin },
              { "Часовой пояс", d.lstGr } };
    for (const auto& [name, list] : lists) {
        // The help context is reset before each press, so a value of 60 afterwards can only come
        // from this Return.
        shell::MainWindow().dlgHelp.SetHelpContext(0);
        list->lineEdit()->selectAll(); // as Tab leaves it
        Press(list, Qt::Key_Return);
        EXPECT_EQ(Joined(d.Fields()), Joined(Moscow())) << name;
        EXPECT_EQ(shell::MainWindow().dlgHelp.HelpContext(), 60) << name;
    }
}

// Writing the record rewrites only the fields whose text changes: a field the user is typing into
// keeps its cursor and what Undo takes back when its own text is written over it. The carries are
// the ones the writer gives, whether a field was written or left as it stood.
TEST_F(NewHoroTest, WritingTheRecordLeavesTheUnchangedFieldsAndTakesTheCarriesGiven)
{
    NewHoro& d = NewHoro::Instance();
    d.SetFields(Moscow());
    d.lstYear->selectAll();
    for (const QChar digit : QStringLiteral("1999"))
        Press(d.lstYear, static_cast<Qt::Key>(digit.unicode()), QString(digit));
    Press(d.lstYear, Qt::Key_Left);
    ASSERT_EQ(d.lstYear->text(), "1999");
    ASSERT_EQ(d.lstYear->cursorPosition(), 3);
    ChartFields typed = d.Fields();
    // Writing back identical text must not reset the line edit, so the cursor position and Undo
    // survive.
    d.SetFields(typed, d.Carried());
    EXPECT_EQ(d.lstYear->cursorPosition(), 3);
    EXPECT_TRUE(d.lstYear->isUndoAvailable());
    // Another name written beside it.
    typed.name = "Петров";
    d.SetFields(typed, d.Carried());
    EXPECT_EQ(d.txtName->text(), "Петров");
    EXPECT_EQ(d.lstYear->cursorPosition(), 3);

    // A day one past January's end and an hour past the day, as a chart file carries them.
    ChartFields carried = Moscow();
    carried.year = "2000";
    carried.month = "01";
    carried.day = "32";
    carried.hour = "25";
    using Carries = shell::Carries;
    // Carries are given as { day, hour }; Carried() reports which of the two the last write or
    // edit left set.
    struct Step {
        const char* what;
        std::function<void()> act;
        Carries expected;
        const char* day;
    };
    const Step steps[] = {
        { "written with both carries",
            [&] {
                d.SetFields(carried, { true, true });
            },
            { true, true }, "32" },
        { "the same texts written as plain values", [&] { d.SetFields(carried, {}); }, {}, "32" },
        { "the same texts written with the day carried",
            [&] {
                d.SetFields(carried, { true, false });
            },
            { true, false }, "32" },
        { "the same texts written as read back", [&] { d.SetFields(carried); }, { true, true },
            "32" },
        { "15 typed over the day",
            [&] {
                // Typing into the day clears only the day's carry; the hour keeps the carry it was
                // written with.
                d.lstDay->lineEdit()->selectAll();
                Press(d.lstDay, Qt::Key_1, "1");
                Press(d.lstDay, Qt::Key_5, "5");
            },
            { false, true }, "15" },
        { "the fields as they stand written with the hour carried",
            [&] {
                d.SetFields(d.Fields(), { false, true });
            },
            { false, true }, "15" },
        { "the carried record written again",
            [&] {
                d.SetFields(carried, { true, true });
            },
            { true, true }, "32" },
    };
    for (const Step& step : steps) {
        // SCOPED_TRACE tags every failure with the step's name, since the three checks below are
        // shared by all steps.
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(d.lstDay->currentText(), step.day);
        EXPECT_EQ(d.Carried().day, step.expected.day);
        EXPECT_EQ(d.Carried().hour, step.expected.hour);
    }
}

TEST_F(NewHoroTest, TypedZoneIsKeptAndSavedAsTyped)
{
    platform::ScopedMsgBoxResponder quiet(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    NewHoro& d = NewHoro::Instance();
    d.SetFields(Moscow());
    d.lstGr->lineEdit()->selectAll();
    Press(d.lstGr, Qt::Key_Minus, "-");
    Press(d.lstGr, Qt::Key_1, "1");
    EXPECT_EQ(d.lstGr->currentText(), "-1");
    // Tab must keep the typed "-1" and not replace it with one of the list's own items.
    Press(d.lstGr, Qt::Key_Tab);
    EXPECT_EQ(d.lstGr->currentText(), "-1");

    const QString path = AppFile("zone.vlm");
    // The save dialog is answered with OK and this path, so WriteChartFile writes there without
    // asking.
    platform::ScopedDialogResponder choose([path](const platform::DialogRequest&) {
        return platform::DialogAnswer { true, path, 0 };
    });
    ASSERT_TRUE(shell::WriteChartFile());
    const platform::TextReadResult file = platform::ReadTextFile(path);
    ASSERT_TRUE(file.ok);
    ASSERT_EQ(file.lines.size(), 12);
    // The saved line holds "-1" exactly as typed, not a value rewritten in the list's own format.
    EXPECT_EQ(file.lines[10], "-1");
}
