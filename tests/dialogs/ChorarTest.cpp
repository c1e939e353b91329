/*
 * Tests the horary dialog Chorar. The fixture registers a natal wheel window that only counts how
 * often it opens, and it can pin the dialog's random draw so the Ascendant is predictable. OK
 * builds a chart for noon of the chosen date with whole-sign houses starting from a sign picked by
 * that draw. The place and the new-chart record stay as they were. The computed positions are
 * compared with the output of a separate dump program, and a failed OK must show a critical
 * message, keep the dialog open and open no window.
 */
#include "common/ShellFixture.h"

#include "core/Pipeline.h"
#include "dialogs/Chorar.h"
#include "dialogs/DialogWindows.h"
#include "platform/MsgBox.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace {

using dialogs::Chorar;

class ChorarTest : public ShellTest {
protected:
    // Clearing the registry before registering leaves this counting lambda as the only natal wheel
    // window. RegisterDialogWindows makes the "Chorar" command open the dialog.
    void SetUp() override
    {
        ShellTest::SetUp();
        shell::ClearChartWindowsForTests();
        shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kWheel, [this] { ++opened_; });
        dialogs::RegisterDialogWindows();
    }
    void TearDown() override
    {
        // Clearing again before the base teardown drops the registered lambda, which captures this
        // fixture.
        shell::ClearChartWindowsForTests();
        ShellTest::TearDown();
    }

    // The dialog with the Ascendant's random number fixed.
    Chorar& Dialog(double r)
    {
        Chorar& d = Chorar::Instance();
        // Chorar is a single instance, so each call replaces the draw with a constant for the next
        // OK.
        d.Random = [r] { return r; };
        return d;
    }

    // Stays 0 whenever OK fails.
    int opened_ = 0;
};

// Runs the dump program and waits up to ten seconds for it to exit with code 0. Each output line
// "NAME value" is split at its first blank, and lines that start with a blank or have none, such
// as the empty tail after the last newline, are skipped.
std::map<std::string, std::string> Chartdump(const QStringList& arguments)
{
    QProcess dump;
    dump.start(QStringLiteral(VELMAR_CHARTDUMP), arguments);
    EXPECT_TRUE(dump.waitForFinished(10000));
    EXPECT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
    std::map<std::string, std::string> values;
    for (const QByteArray& line : dump.readAllStandardOutput().split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        if (blank > 0)
            values[line.left(blank).toStdString()] = line.mid(blank + 1).toStdString();
    }
    return values;
}

// Ten decimals, so chart values can be compared with the dump's output as text.
std::string Text(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10f", v);
    return buf;
}

TEST_F(ChorarTest, DefaultsBuildNoonOfTheFirstOfJanuary1950)
{
    // The chart the dialog is asked for: a record at 55°45' N, its natal chart current.
    shell::NewHoro& record = shell::NewHoro::Instance();
    record.SetFields({ QStringLiteral("Петров"), "1975", "11", "20", "14", "10", "55", "45", "37",
        "37", "3", QStringLiteral("Москва") });
    // RecalcNatal makes the chart state this record's chart, which lets the test confirm later
    // that OK leaves GeoLat and RAMC untouched.
    record.RecalcNatal();
    const shell::ChartFields fields = record.Fields();
    core::ChartState& s = core::Chart();
    const double geoLat = s.GeoLat;
    const double ramc = s.RAMC;
    // 55°45' is 55 + 45/60 = 55.75.
    ASSERT_NEAR(geoLat, 55.75, 1e-9);

    ASSERT_TRUE(shell::RunCommand(QStringLiteral("Chorar")));
    Chorar& d = Dialog(0.95);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.lstYear->text() + "|" + d.lstMonth->currentText() + "|" + d.lstDay->currentText(),
        "1950|1|1");
    EXPECT_EQ(d.lstMonth->count(), 12);
    // Day items carry a leading blank: item 30 is " 31".
    EXPECT_EQ(d.lstDay->itemText(30), " 31");
    EXPECT_EQ(d.lstDay->completer(), nullptr);
    ASSERT_TRUE(d.btnOK_Click());
    QCoreApplication::processEvents();
    EXPECT_FALSE(Chorar::Loaded());
    EXPECT_EQ(opened_, 1);

    // 1 January 1950 at 0h is JD 2433282.5, so noon is 2433283.0. UT is kept as a fraction of a
    // day, so noon is 0.5.
    EXPECT_EQ(s.JD, 2433283.0);
    EXPECT_EQ(s.UT, 0.5);
    EXPECT_EQ(s.HouseSysName, "Условный хорар");
    EXPECT_EQ(shell::MainWindow().Panel(1), "Условный хорар");
    EXPECT_EQ(shell::MainWindow().Panel(2), "1-1-1950");
    EXPECT_EQ(shell::MainWindow().ChartMode(), "1");
    // Whole signs from Capricorn; the cusp on the beginning of Aries is 0, not 360.
    const double cusps[] = { 270, 300, 330, 0, 30, 60, 90, 120, 150, 180, 210, 240 };
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(s.Cusp(n), cusps[n - 1]) << "cusp " << n;
    // Neither the place nor the chart record is written: they stay the chart's it was asked for.
    EXPECT_EQ(s.GeoLat, geoLat);
    EXPECT_EQ(s.RAMC, ramc);
    EXPECT_EQ(record.Fields(), fields);

    // The dump runs at zone and coordinates 0; the positions at this moment must match the chart
    // the dialog built.
    const auto dump = Chartdump({ "date=1950-01-01", "time=12:00", "zone=0", "lat=0", "lon=0" });
    EXPECT_EQ(dump.at("JD"), Text(s.JD));
    EXPECT_EQ(dump.at("T"), Text(s.T));
    EXPECT_EQ(dump.at("SidTime"), Text(s.SidTime));
    EXPECT_EQ(dump.at("Eps"), Text(s.Eps));
    const char* bodies[] = { "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uran",
        "Neptun", "Pluton", "Proserpina", "Chiron", "Lilith", "Selena", "Rahu", "Ketu", "Vaksya" };
    // Bodies are numbered from 1, in the order of the names above.
    for (int k = 1; k <= core::kBodyCount; ++k)
        EXPECT_EQ(dump.at(bodies[k - 1]), Text(s.NatalLon(k))) << bodies[k - 1];
}

TEST_F(ChorarTest, AscendantIsOneOfTenSignBeginnings)
{
    struct Case {
        double r;
        double asc;
    };
    // A number a hair below 1, and 1 itself from a generator that hands it out, stay in
    // Capricorn.
    for (const Case& c : { Case { 0, 0 }, Case { 0.0999, 0 }, Case { 0.1, 30 }, Case { 0.55, 150 },
             Case { 0.95, 270 }, Case { std::nextafter(1.0, 0.0), 270 }, Case { 1, 270 } }) {
        ASSERT_TRUE(Dialog(c.r).btnOK_Click()) << c.r;
        QCoreApplication::processEvents();
        EXPECT_EQ(core::Chart().Asc, c.asc) << c.r;
        for (int n = 1; n <= 12; ++n) {
            const double cusp = core::Chart().Cusp(n);
            // Each cusp is the Ascendant plus 30 degrees per house, wrapped below 360: 270 + 90
            // gives 0.
            EXPECT_TRUE(cusp >= 0 && cusp < 360) << c.r << " cusp " << n;
            EXPECT_EQ(cusp, std::fmod(c.asc + 30 * (n - 1), 360.0)) << c.r << " cusp " << n;
        }
    }
    // Each dialog draws its own numbers.
    std::set<double> drawn;
    // This is the dialog's own generator. Two hundred draws must all fall in [0, 1), and more than
    // 100 of them must differ.
    for (int i = 0; i < 200; ++i) {
        const double r = Chorar::Instance().Random();
        EXPECT_TRUE(r >= 0 && r < 1) << r;
        drawn.insert(r);
    }
    EXPECT_GT(drawn.size(), 100u);
}

TEST_F(ChorarTest, EmptyYearIsYearZero)
{
    Chorar& d = Dialog(0);
    d.lstYear->clear();
    // An emptied year field is read as year 0. Panel 2 then shows the year text as it stands,
    // empty.
    ASSERT_TRUE(d.btnOK_Click());
    // 1 January of year 0 (1 BC), noon, proleptic Gregorian.
    EXPECT_EQ(core::Chart().JD, 1721060.0);
    EXPECT_EQ(shell::MainWindow().Panel(2), "1-1-");
}

// A failure is reported with what went wrong, and the dialog stays open for a correction.
TEST_F(ChorarTest, FailuresAreReportedAndKeepTheDialog)
{
    struct Case {
        const char* what;
        const char* year;
        const char* pictureCode;
        const char* message; // a part of the message
    };
    // The picture code comes from the options field txtChar. 1e400 is beyond any double, so the
    // message names the year field.
    const Case cases[] = {
        { "picture code abc", "1950", "abc", "abc" },
        { "year 6000", "6000", "1", "теории" },
        { "year beyond any number", "1e400", "1", "«Год»" },
    };
    for (const Case& c : cases) {
        platform::ClearMsgBoxLog();
        platform::ScopedMsgBoxResponder answer(
            [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
        shell::Options::Instance().txtChar->setText(QString::fromLatin1(c.pictureCode));
        Chorar& d = Dialog(0.5);
        d.lstYear->setText(QString::fromLatin1(c.year));
        // Panel 1 is set to a marker, so the test can tell whether a failed OK left the status bar
        // alone.
        shell::MainWindow().SetPanel(1, "до");
        EXPECT_FALSE(d.btnOK_Click()) << c.what;
        QCoreApplication::processEvents();
        EXPECT_TRUE(Chorar::Loaded()) << c.what;
        EXPECT_EQ(shell::MainWindow().Panel(1), "до") << c.what;
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u) << c.what;
        EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical) << c.what;
        EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(QString::fromUtf8(c.message)))
            << c.what << ": " << platform::MsgBoxLog()[0].prompt.toStdString();
    }
    // No case opened a chart window.
    EXPECT_EQ(opened_, 0);
}

} // namespace
