/*
 * Tests the point tables, each of which fills its cells from the global chart state when it opens.
 * Each test either sets chart fields directly or computes a full chart (the fixed Moscow moment or
 * each sample chart), opens the table through its opener, and compares cell texts with literal
 * strings or with values rebuilt from the same chart fields and formatters. The chart and the
 * default locale are shared by all tables, so the chart must be set before a window opens. A later
 * change shows only after an explicit recalculation or a menu refill. StateBits snapshots the
 * chart so the positions tests can prove a table left it unchanged.
 */
#include "PointFixture.h"
#include "common/SampleCharts.h"
#include "common/ShownCells.h"

#include "core/CalcError.h"
#include "core/DegreeMath.h"
#include "core/theory/Planets.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/Text.h"
#include "tables/points/Equator.h"
#include "tables/points/LivPoint.h"
#include "tables/points/MidPoints.h"
#include "tables/points/Parsy.h"
#include "tables/points/PointBodies.h"
#include "tables/points/TocTab.h"
#include "tables/points/TransTab.h"
#include "tables/points/frmHelio.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace tables;

namespace {

// An empty subclass that groups these tests; its SetUp opens the main window and types the name
// "Анна", which the titles and name labels below expect.
class PointTablesTest : public PointTest { };

// Column c's cell of row r in the 15 x 15 tables; r and c index kFifteenBodies.
QString Cell(const TableWindow& t, int r, int c)
{
    // Maps the column index through kFifteenColumns to the column's name, then reads row r of that
    // column; rows and columns share the order of kFifteenBodies, so index 0 is the Sun and 1 the
    // Moon.
    return t.Text(QString::fromLatin1(kFifteenColumns[c]), r);
}

// Each cell is base + row body - column body, taken modulo 360. The base is the chosen cusp when
// the edit text matches a list entry exactly, and 0 otherwise. For example "ic" gives 0 + 10 - 100
// = -90, shown as 270, and "I" gives 250 - 10 = 240.
TEST_F(PointTablesTest, PartsCountFromThePickedCusp)
{
    core::ChartState& s = core::Chart();
    // The fields are set before the window opens because the table reads them while loading.
    s.Sun = 10;
    s.Moon = 100;
    s.Mercury = 250;
    s.Asc = 123.456789;
    s.Ic = 300;
    // The title joins the table's caption to the name typed in SetUp.
    Parsy* parsy = Open<Parsy>();
    EXPECT_EQ(parsy->windowTitle(), QStringLiteral("Парсы Анна"));
    const struct {
        const char* cusp;
        int row, column;
        const char* text;
    } cases[] = {
        { "Asc", 1, 0, " 213.456789" }, // Asc + Moon - Sun
        { "Asc", 0, 1, " 33.456789" }, // Asc + Sun - Moon
        { "Asc", 7, 7, " 123.456789" }, // the diagonal shows the cusp
        { "Ic", 0, 1, " 210" },
        { "ic", 0, 1, " 270" }, // not a list text: base 0
        { "asc", 1, 0, " 90" },
        { "I", 2, 0, " 240" }, // typing on the way to "IX"
        { "Ic", 2, 1, " 90" }, // 300 + 250 - 100 = 450
        { "Ic", 0, 0, " 300" },
    };
    for (const auto& c : cases) {
        // Each case replaces the whole edit text, so the cell reflects only that case's cusp,
        // whatever earlier cases chose.
        parsy->lstCusp->setEditText(QString::fromLatin1(c.cusp)); // Change refills
        EXPECT_EQ(Cell(*parsy, c.row, c.column), c.text) << c.cusp << " " << c.row << c.column;
    }
    // A sum of exactly 360 shows as 0 (Norm360 takes whole turns off 360 too).
    s.Moon = 70;
    parsy->CalcParsy();
    EXPECT_EQ(Cell(*parsy, 1, 0), " 0");
    // Every pair sums to twice the base, modulo 360.
    for (int r = 0; r < 15; ++r) {
        for (int c = 0; c < 15; ++c) {
            // With cell(r,c) = base + a_r - a_c, the body terms cancel in cell(r,c) + cell(c,r).
            // Subtracting 2 * Ic and taking std::remainder folds the result into [-180, 180], so
            // it must come out at 0.
            const double sum = platform::TextValue(Cell(*parsy, r, c))
                + platform::TextValue(Cell(*parsy, c, r)) - 2 * s.Ic;
            EXPECT_NEAR(std::remainder(sum, 360), 0, 1e-9) << r << " " << c;
        }
    }
}

// The cell is (a + b) / 2 with no wrap, so 350 and 10 give 180 rather than 0. The diagonal repeats
// the body's own longitude, and 0.5 prints without a leading zero.
TEST_F(PointTablesTest, MidpointsAreThePlainMean)
{
    core::ChartState& s = core::Chart();
    const struct {
        double a, b;
        const char* text;
        const char* diagonal; // of a
    } cases[] = {
        { 10, 20, " 15", " 10" },
        { 350, 10, " 180", " 350" }, // the far midpoint
        { 359, 359, " 359", " 359" },
        { 0.5, 0.5, " .5", " .5" },
    };
    for (const auto& c : cases) {
        s.Sun = c.a;
        s.Moon = c.b;
        // A fresh window is opened and unloaded for each case because the midpoints are computed
        // only on load.
        MidPoints* table = Open<MidPoints>();
        EXPECT_EQ(Cell(*table, 0, 1), c.text) << c.a << " " << c.b;
        EXPECT_EQ(Cell(*table, 1, 0), c.text) << c.a << " " << c.b;
        EXPECT_EQ(Cell(*table, 0, 0), c.diagonal) << c.a;
        platform::Forms::Unload(table);
    }
}

// The printer picture: Cancel prints nothing and leaves the window where it was; OK puts it at
// the top left corner and prints one page. The picture is hidden while asked and shown after.
TEST_F(PointTablesTest, PrintPictureAsksWithoutIconAndPrintsOnOk)
{
    // The folder supplies the output path for the test PDFs; the test stops if it could not be
    // made.
    WorkFolders folders;
    ASSERT_TRUE(folders.Valid());
    MidPoints* table = Open<MidPoints>();
    platform::Forms::Show(table);
    QWidget* frame = platform::Forms::WindowOf(table);
    // The frame starts away from the corner, so the OK pass can show it moved to (0, 0) while the
    // Cancel pass shows it left at (40, 30).
    frame->move(40, 30);
    for (const auto answer : { platform::MsgResult::Cancel, platform::MsgResult::OK }) {
        // Each answer writes to its own file name, so the Cancel pass is checked against a file
        // that nothing prints.
        const QString pdf = folders.out.filePath(QStringLiteral("p%1.pdf").arg(int(answer)));
        platform::Printer::SetOutputPdfForTests(pdf);
        bool hiddenWhileAsked = false;
        // The responder records whether the print picture was hidden at the moment of asking, then
        // returns this pass's answer. It is scoped, so it lasts only for this iteration.
        platform::ScopedMsgBoxResponder respond([&](const platform::MsgBoxRequest&) {
            hiddenWhileAsked = table->imgPrint->isHidden();
            return answer;
        });
        // imgPrint_Click returns true only when the answer is OK, and exactly one question is
        // expected in the log for each pass.
        EXPECT_EQ(table->imgPrint_Click(), answer == platform::MsgResult::OK);
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
        EXPECT_EQ(platform::MsgBoxLog()[0].title, QStringLiteral("Печать таблицы"));
        EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::None);
        EXPECT_EQ(platform::MsgBoxLog()[0].buttons, platform::MsgButtons::OKCancel);
        EXPECT_TRUE(hiddenWhileAsked);
        EXPECT_FALSE(table->imgPrint->isHidden());
        const bool ok = answer == platform::MsgResult::OK;
        // Cancel must leave no page at all, while OK prints exactly one.
        EXPECT_EQ(PdfPageCount(pdf), ok ? 1 : 0);
        EXPECT_EQ(frame->pos(), ok ? QPoint(0, 0) : QPoint(40, 30));
    }
    // Clearing the PDF output path keeps later tests from writing to this test's file.
    platform::Printer::SetOutputPdfForTests({});
    EXPECT_EQ(table->imgPrint->toolTip(), QStringLiteral("Печать"));
}

// Each row text is a leading space plus two coordinates, each cut to eight characters with a sign
// position. For example " 198.465" and "-7.81943" come from Sun 200 with obliquity 23.44. A body
// left at 0 shows " 0  0".
TEST_F(PointTablesTest, CoordinateRowsCutEightCharacters)
{
    core::ChartState& s = core::Chart();
    s.Eps = 23.44;
    s.Sun = 200;
    s.Rahu = 45;
    s.Moon = 90.5;
    s.MoonLat = -5;
    const struct {
        CoordSystem system;
        int body;
        const char* text;
    } cases[] = {
        { CoordSystem::Equatorial, kSun, " 198.465 -7.81943" },
        { CoordSystem::Lunar, kRahu, " 359.884  3.63208" }, // the node comes off after the rotation
        { CoordSystem::Galactic, kRahu, " 118.926  37.8504" },
        { CoordSystem::Equatorial, kLilith, " 0  0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Equator::RowText(c.system, c.body), c.text) << c.body;

    // Next to the equinox both coordinates are tiny: cut from the decimals, the exponent of an
    // exponent form would be lost (" 5.27857" for 0.0000528).
    s.Sun = 0.0000575;
    // The negative longitude wraps into 0..360 for the first coordinate (359.999), while the
    // second keeps its sign.
    EXPECT_EQ(Equator::RowText(CoordSystem::Equatorial, kSun), " .000052  .000022");
    s.Sun = -0.0000575;
    EXPECT_EQ(Equator::RowText(CoordSystem::Equatorial, kSun), " 359.999 -.000022");
    // The Sun is restored before the window opens, so its first fill matches the first case above.
    s.Sun = 200;

    // The window opens in equatorial mode; a coordinate menu item checks itself, unchecks the
    // others, and refills the rows and the mode label.
    Equator* table = Open<Equator>();
    EXPECT_EQ(table->Text(QStringLiteral("lblSunP"), 0), " 198.465 -7.81943");
    EXPECT_EQ(table->Text(QStringLiteral("lblCoordMode"), 0), "Экваториальные координаты");
    table->mnuCoordLun->trigger();
    EXPECT_TRUE(table->mnuCoordLun->isChecked());
    EXPECT_FALSE(table->mnuCoordEquator->isChecked());
    EXPECT_EQ(table->Text(QStringLiteral("lblRahuP"), 0), " 359.884  3.63208");
    EXPECT_EQ(table->Text(QStringLiteral("lblCoordMode"), 0), "Лунные координаты");
    s.Sun = 0; // a refill reads the chart of that moment
    table->mnuCoordEquator->trigger();
    EXPECT_EQ(table->Text(QStringLiteral("lblSunP"), 0), " 0  0");
    EXPECT_EQ(table->Text(QStringLiteral("lblName"), 0), "Анна");
}

// The same chart under tropical and sidereal reckoning gives the same coordinates: each
// longitude, the lunar node included, goes back to the tropical ecliptic before it is turned.
TEST_F(PointTablesTest, CoordinatesAreTheSameInEveryReckoning)
{
    // Both passes compute the same moment and collect the rows for all three systems and every
    // body, first under tropical reckoning and then under Lahiri.
    std::vector<QString> rows[2];
    for (int pass = 0; pass < 2; ++pass) {
        ComputeMoscow(pass == 0 ? core::AyanamsaChoice::Tropical : core::AyanamsaChoice::Lahiri);
        for (CoordSystem system :
            { CoordSystem::Equatorial, CoordSystem::Lunar, CoordSystem::Galactic })
            for (int body = 1; body <= core::kBodyCount; ++body)
                rows[pass].push_back(Equator::RowText(system, body));
    }
    // An ayanamsa above 24 degrees shows that the sidereal pass really moved the longitudes, so
    // the equal rows are not a trivial match.
    EXPECT_GT(core::Chart().NatalAyanamsaDeg, 24);
    EXPECT_EQ(rows[0], rows[1]);
}

// The row holds three numbers: 0.233 * lon, 0.3 * (360 - lon) and 0.233 * Norm360(lon - Asc). For
// lon 300 with Asc 120 that gives 69.90, 18.00 and 0.233 * 180 = 41.94.
TEST_F(PointTablesTest, LifePointsInTheFixedFormat)
{
    core::Chart().Asc = 120;
    LivPoint* table = Open<LivPoint>();
    const struct {
        double lon;
        const char* ru;
        const char* c;
    } cases[] = {
        { 300, "69,90     18,00     41,94", "69.90     18.00     41.94" },
        { 0, "0,00     108,00     55,92", "0.00     108.00     55.92" },
        { 120, "27,96     72,00     0,00", "27.96     72.00     0.00" }, // on the ascendant
    };
    for (const auto& c : cases) {
        // CalcTocki runs once per case, yet the row is read under two locales. The decimal
        // separator therefore follows the default locale at the time RowText is called.
        table->CalcTocki(c.lon);
        Russian();
        EXPECT_EQ(table->RowText(), QString::fromUtf8(c.ru)) << c.lon;
        English();
        EXPECT_EQ(table->RowText(), QString::fromUtf8(c.c)) << c.lon;
    }
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Жизненные точки Анна"));
}

// Every member of the chart state as bits, so that a comparison catches any change at all.
std::vector<std::uint64_t> StateBits()
{
    core::ChartState& s = core::Chart();
    std::vector<std::uint64_t> bits;
    auto add = [&bits](double v) { bits.push_back(std::bit_cast<std::uint64_t>(v)); };
    for (int body = 1; body <= core::kBodyCount; ++body) {
        add(s.NatalLon(body));
        add(s.SecondLon(body));
        if (core::ChartState::HasNatalLat(body))
            add(s.NatalLat(body));
        if (core::ChartState::HasHelLon(body))
            add(s.HelLon(body));
        if (core::ChartState::HasHelLat(body))
            add(s.HelLat(body));
    }
    for (int n = 1; n <= 12; ++n)
        add(s.Cusp(n));
    for (double v : { s.SunTrop, s.AyanamsaDeg, s.NatalAyanamsaDeg, s.SecondAyanamsaDeg, s.T, s.JD,
             s.Eps, s.RA, s.Decl })
        add(v);
    return bits;
}

// The table is built from an already computed Lahiri chart. The record fields are filled because
// the table's date and place line reads them.
TEST_F(PointTablesTest, PositionsTableLeavesTheChartAsItFoundIt)
{
    ComputeMoscow(core::AyanamsaChoice::Lahiri);
    shell::NewHoro& record = shell::NewHoro::Instance();
    record.txtTown->setText(QStringLiteral("Москва"));
    record.lstDay->setEditText(QStringLiteral("5"));
    record.lstMonth->setEditText(QStringLiteral("7"));
    record.lstYear->setText(QStringLiteral("2024"));
    record.lstHour->setEditText(QStringLiteral("14"));
    record.lstMin->setEditText(QStringLiteral("3"));
    const std::vector<std::uint64_t> before = StateBits();
    const std::string name = core::Chart().AyanamsaName;
    // Changing the ayanamsa choice after the chart is computed checks that the table neither
    // recomputes with the new choice nor changes the chart or its ayanamsa name.
    core::DesignStores().ayanamsa = core::AyanamsaChoice::Raman; // changed after the chart
    Russian();
    tables::ShowTocTab();
    TocTab* table = platform::Forms::DefaultIfLoaded<TocTab>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(StateBits(), before);
    EXPECT_EQ(core::Chart().AyanamsaName, name);

    // The Moon moves 12 to 15 degrees a day; Ketu's mark is fixed, Mercury's computed.
    const QString moon = table->Text(QStringLiteral("lblPos"), kMoon - 1);
    // The daily motion is the last space-separated field of the row. Its comma is turned into a
    // point before parsing, and the comma's presence shows that the motion follows the Russian
    // setting.
    const double moonPerDay = platform::TextValue(
        moon.section(QLatin1Char(' '), -1).replace(QLatin1Char(','), QLatin1Char('.')));
    EXPECT_GT(moonPerDay, 11.5) << moon.toStdString();
    EXPECT_LT(moonPerDay, 15.5) << moon.toStdString();
    EXPECT_TRUE(moon.contains(QLatin1Char(','))) << "the motion follows the regional setting";
    EXPECT_EQ(table->Text(QStringLiteral("lblMark"), kKetu - 1), "R");
    EXPECT_EQ(table->Text(QStringLiteral("lblPos"), kLilith - 1), L8(core::Chart().Lilith));
    const QString moment = table->Text(QStringLiteral("lblDateMesto"), 0);
    EXPECT_TRUE(moment.startsWith(QStringLiteral("Москва "))) << moment.toStdString();
    EXPECT_TRUE(moment.endsWith(QStringLiteral("   5.7.2024 14.3"))) << moment.toStdString();

    // Shown again while open: the same window, not refilled.
    core::Chart().Lilith = 1;
    tables::ShowTocTab();
    EXPECT_EQ(platform::Forms::DefaultIfLoaded<TocTab>(), table);
    EXPECT_NE(table->Text(QStringLiteral("lblPos"), kLilith - 1), " 1");
}

// Position text is the longitude cut to eight characters, then either the latitude cut to six
// characters or a twelve-space gap, then the motion with two decimals in the locale's separator.
// For example 0.98527 shows as 0,99, and 359.9999 is cut to 359.999 rather than rounded. The node
// rows show only the longitude.
TEST_F(PointTablesTest, PositionsTableTexts)
{
    core::ChartState& s = core::Chart();
    s.AyanamsaName = " Айанамса не учитывается";
    s.Sun = 5.1234567;
    s.Proserpina = 359.9999;
    s.MoonLat = -0.5;
    s.MercuryLat = -1.23456;
    DailyMotion motion;
    motion.perDay[kSun - 1] = 0.98527;
    motion.perDay[kMoon - 1] = -0.5;
    Russian();
    const struct {
        int body;
        const char* text;
    } cases[] = {
        { kSun, " 5.12345            0,99" },
        { kProserpina, " 359.999            0,00" },
        { kMoon, " 0 -.5 -0,50" },
        { kMercury, " 0 -1.234 0,00" },
        { kRahu, " 0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TocTab::PositionText(c.body, motion), QString::fromUtf8(c.text)) << c.body;
    // A latitude next to a node keeps its size: cut from the decimals, not from "-2.9E-05".
    s.MoonLat = -0.000029;
    s.Moon = 0.0000123;
    // The Moon at 0.0000123 keeps ".000012", and the latitude -0.000029 is cut to six characters
    // as "-.0000".
    EXPECT_EQ(TocTab::PositionText(kMoon, motion), QString::fromUtf8(" .000012 -.0000 -0,50"));
    English();
    EXPECT_EQ(TocTab::PositionText(kSun, motion), " 5.12345            0.99");

    s.T = 1.0; // a moment the theory can compute
    // With the ayanamsa at 0 the line is the name, a space, " 0" and the degree sign.
    tables::ShowTocTab();
    TocTab* table = platform::Forms::DefaultIfLoaded<TocTab>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Text(QStringLiteral("lblAyan"), 0), " Айанамса не учитывается  0°");
}

// A moment the theory cannot compute: the failure reaches the opener, no window stays and the
// chart state is as it was, for either body set.
TEST_F(PointTablesTest, PositionsTableFailureLeavesNoWindow)
{
    // An infinite T cannot be computed, so both openers throw CalcError. No table window may
    // remain loaded, and the snapshot must match.
    core::Chart().T = std::numeric_limits<double>::infinity();
    const std::vector<std::uint64_t> before = StateBits();
    EXPECT_THROW(tables::ShowTocTab(), core::CalcError);
    EXPECT_EQ(platform::Forms::DefaultIfLoaded<TocTab>(), nullptr);
    EXPECT_THROW(tables::ShowTransTab(), core::CalcError);
    EXPECT_EQ(platform::Forms::DefaultIfLoaded<TransTab>(), nullptr);
    EXPECT_EQ(StateBits(), before);
    for (QWidget* w : platform::Forms::Loaded())
        EXPECT_EQ(qobject_cast<TableWindow*>(w), nullptr);
}

// The second set's table after a transit: the set's own longitudes, latitudes (none for Vaksya)
// and motions an hour either side of the second moment, the motions as full number texts whatever
// the regional setting; its own window under the design caption; the chart state as it was.
TEST_F(PointTablesTest, SecondSetPositionsTable)
{
    // A natal chart without ayanamsa, then a second moment in January 2025, so the second set's
    // longitudes differ from the natal ones.
    ComputeMoscow(core::AyanamsaChoice::None);
    core::ComputeSecondMoment({ "2025", "1", "10", "9", "30", "55", "45", "37", "30", "3" });
    core::ChartState& s = core::Chart();
    const std::vector<std::uint64_t> before = StateBits();

    // The second set two hours apart, as the table must take it.
    const core::ChartState saved = s;
    // One hour in the units of T, taken as Julian centuries of 36525 days.
    constexpr double kHour = 1.0 / (36525.0 * 24.0);
    std::array<double, core::kBodyCount> earlier {};
    core::CalcTranPlanets(saved.T - kHour);
    for (int body = 1; body <= core::kBodyCount; ++body)
        earlier[body - 1] = s.SecondLon(body);
    core::CalcTranPlanets(saved.T + kHour);
    std::array<double, core::kBodyCount> perDay {};
    for (int body = 1; body <= core::kBodyCount; ++body)
        perDay[body - 1] = 12 * std::remainder(s.SecondLon(body) - earlier[body - 1], 360);
    // CalcTranPlanets overwrote the second set, so the saved chart is put back before the table
    // reads it.
    s = saved;

    Russian();
    tables::ShowTransTab();
    TransTab* table = platform::Forms::DefaultIfLoaded<TransTab>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(StateBits(), before);
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Транзитные планеты"));
    EXPECT_TRUE(table->isWindow()) << "a window of its own, not in the main window";
    EXPECT_EQ(platform::Forms::WindowOf(table), table);

    // The gap stands for the missing latitude, as in the Sun and Proserpina rows; the rows with
    // latitudes use single spaces around B6 instead.
    const QString gap(12, QLatin1Char(' '));
    // NumberText does not depend on the regional setting, which is why the Moon's row has no comma
    // even under Russian.
    auto motion = [&](int body) { return platform::NumberText(perDay[body - 1]); };
    const struct {
        int body;
        QString text;
    } rows[] = {
        { kSun, L8(s.SunT) + gap + motion(kSun) },
        { kMoon, L8(s.MoonT) + " " + B6(s.MoonTLat) + " " + motion(kMoon) },
        { kMercury, L8(s.MercuryT) + " " + B6(s.MercuryTLat) + " " + motion(kMercury) },
        { kProserpina, L8(s.ProserpinaT) + gap + motion(kProserpina) },
        { kChiron, L8(s.ChironT) + " " + B6(s.ChironTLat) + " " + motion(kChiron) },
        { kLilith, L8(s.LilithT) },
        { kRahu, L8(s.RahuT) },
        { kKetu, L8(s.KetuT) },
        { kVaksya, L8(s.VaksyaT) + gap + motion(kVaksya) },
    };
    for (const auto& row : rows)
        EXPECT_EQ(table->Text(QStringLiteral("lblPos"), row.body - 1), row.text) << row.body;
    const QString moon = table->Text(QStringLiteral("lblPos"), kMoon - 1);
    EXPECT_FALSE(moon.contains(QLatin1Char(','))) << moon.toStdString();
    EXPECT_GT(perDay[kMoon - 1], 11.5);
    EXPECT_LT(perDay[kMoon - 1], 15.5);
    EXPECT_NE(s.MoonT, s.Moon) << "the second moment differs from the natal one";
    // Mercury's mark follows the sign of its computed motion, while Ketu is marked "R" whatever
    // its motion.
    EXPECT_EQ(
        table->Text(QStringLiteral("lblMark"), kMercury - 1), MotionMark(perDay[kMercury - 1]));
    EXPECT_EQ(table->Text(QStringLiteral("lblMark"), kKetu - 1), "R");
    // The head and house blocks read the chart state as the natal table does.
    EXPECT_EQ(table->Text(QStringLiteral("lblName"), 0), QStringLiteral("Анна"));
    // For this chart the fourth row of the house block shows the ascendant, read from the same
    // chart state.
    EXPECT_EQ(table->Text(QStringLiteral("lblCuspLon"), 3), L8(s.Asc));
}

// The Moon's row pairs its heliocentric longitude with its ordinary latitude. The Earth's latitude
// is the fixed text "0.000", with a point even under Russian. Row 13 reads an unset body, so both
// coordinates are 0,000.
TEST_F(PointTablesTest, HeliocentricRows)
{
    core::ChartState& s = core::Chart();
    s.EarthHel = s.MoonHel = 5.25;
    s.MoonLat = -5.1234;
    s.MarsHel = 123.4567;
    s.MarsHelLat = 1.5;
    Russian();
    ShowFrmHelio(QStringLiteral("Гелиоцентрические координаты [Анна]"));
    // The opener only shows the window, so it is found as the last loaded form.
    auto* table = qobject_cast<frmHelio*>(platform::Forms::Loaded().back());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Гелиоцентрические координаты [Анна]"));
    const struct {
        int row;
        const char *glyph, *lambda, *beta;
    } rows[] = {
        { 1, ".", "5,250", "0.000" }, // the Earth's latitude is a fixed text
        { 2, "B", "5,250", "-5,123" },
        { 5, "E", "123,457", "1,500" },
        { 13, "}", "0,000", "0,000" },
    };
    for (const auto& r : rows) {
        EXPECT_EQ(table->Text(QStringLiteral("lblPlan"), r.row), r.glyph) << r.row;
        EXPECT_EQ(table->Text(QStringLiteral("lblLambda"), r.row), QString::fromUtf8(r.lambda));
        EXPECT_EQ(table->Text(QStringLiteral("lblBeta"), r.row), QString::fromUtf8(r.beta));
    }
    EXPECT_EQ(table->CellOf(QStringLiteral("lblPlan"), 13).place.top, 5495);
}

// Every row of the point tables read on the sample charts and compared with the chart state and
// the engines the rows come from.

QString Glyph(int body)
{
    // Body numbers start at 1, while the glyph table starts at index 0.
    return QString::fromLatin1(core::kBodyGlyphs[static_cast<std::size_t>(body - 1)]);
}

// For each sample chart the expected rows are the Earth, the Moon and eleven more bodies, in table
// order from row 1. ShownCells collects each mismatch, and an empty report means every cell
// matched. Row 14 must not exist.
TEST_F(PointTablesTest, HeliocentricRowsShowTheirBodiesOnEveryChart)
{
    for (const SampleChart& chart : kSampleCharts) {
        ComputeSample(chart);
        ShowFrmHelio(QStringLiteral("Гелиоцентрические координаты"));
        auto* table = qobject_cast<frmHelio*>(platform::Forms::Loaded().back());
        ASSERT_NE(table, nullptr);
        core::ChartState& s = core::Chart();
        struct Row {
            QString glyph;
            double lambda;
            QString beta;
        };
        std::vector<Row> rows = {
            { QStringLiteral("."), s.EarthHel, QStringLiteral("0.000") },
            { Glyph(kMoon), s.MoonHel, platform::Format0_000(s.MoonLat) },
        };
        for (int body : { kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune, kPluto,
                 kProserpina, kChiron, kVaksya })
            rows.push_back({ Glyph(body), s.HelLon(body), platform::Format0_000(s.HelLat(body)) });
        ShownCells shown(*table);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const int row = static_cast<int>(k) + 1;
            shown.Text(QStringLiteral("lblPlan"), row, rows[k].glyph);
            shown.Text(QStringLiteral("lblLambda"), row, platform::Format0_000(rows[k].lambda));
            shown.Text(QStringLiteral("lblBeta"), row, rows[k].beta);
        }
        shown.Absent(QStringLiteral("lblPlan"), static_cast<int>(rows.size()) + 1);
        EXPECT_EQ(shown.Report(), "") << chart.name;
        // The window is unloaded so the next chart opens and fills a fresh one.
        platform::Forms::Unload(table);
    }
}

// The labels follow kFifteenBodies order, and each label's single cell holds the three life-point
// numbers separated by five spaces.
TEST_F(PointTablesTest, LifePointRowsShowTheirBodiesOnEveryChart)
{
    const char* const values[] = { "lblSun", "lblMoon", "lblMercury", "lblVenus", "lblMars",
        "lblJupiter", "lblSaturn", "lblUran", "lblNeptun", "lblPluton", "lblProserpina",
        "lblChiron", "lblLilith", "lblSelena", "lblVaksya" };
    for (const SampleChart& chart : kSampleCharts) {
        ComputeSample(chart);
        LivPoint* table = Open<LivPoint>();
        core::ChartState& s = core::Chart();
        ShownCells shown(*table);
        const QString gap = QStringLiteral("     ");
        for (std::size_t k = 0; k < kFifteenBodies.size(); ++k) {
            const int body = kFifteenBodies[k];
            const double lon = s.NatalLon(body);
            shown.Text(QStringLiteral("lblGlyph"), static_cast<int>(k), Glyph(body));
            shown.Text(QString::fromLatin1(values[k]), 0,
                platform::FormatFixedNamed(0.233 * lon) + gap
                    + platform::FormatFixedNamed(0.3 * (360 - lon)) + gap
                    + platform::FormatFixedNamed(0.233 * core::Norm360(lon - s.Asc)));
        }
        EXPECT_EQ(shown.Report(), "") << chart.name;
        platform::Forms::Unload(table);
    }
}

// Each sample chart is turned into all three systems. The last system is equatorial, and each
// system's menu item must end up checked.
TEST_F(PointTablesTest, CoordinateRowsShowTheirBodiesInEachSystemOnEveryChart)
{
    struct Row {
        const char* label;
        int body;
        bool latitude; // false: turned with latitude 0
    };
    const Row rows[] = { { "lblSunP", kSun, false }, { "lblMoonP", kMoon, true },
        { "lblMercuryP", kMercury, true }, { "lblVenusP", kVenus, true },
        { "lblMarsP", kMars, true }, { "lblJupiterP", kJupiter, true },
        { "lblSaturnP", kSaturn, true }, { "lblUranP", kUranus, true },
        { "lblNeptunP", kNeptune, true }, { "lblPlutonP", kPluto, true },
        { "lblProserpinaP", kProserpina, false }, { "lblChironP", kChiron, true },
        { "lblLilithP", kLilith, false }, { "lblSelenaP", kSelena, false },
        { "lblRahuP", kRahu, false }, { "lblKetuP", kKetu, false },
        { "lblVaksyaP", kVaksya, true } };
    for (const SampleChart& chart : kSampleCharts) {
        ComputeSample(chart);
        Equator* table = Open<Equator>();
        struct System {
            QAction* item;
            CoordSystem system;
            const char* mode;
        };
        for (const System& sys :
            { System { table->mnuCoordLun, CoordSystem::Lunar, "Лунные координаты" },
                System {
                    table->mnuCoordGalaxis, CoordSystem::Galactic, "Галактические координаты" },
                System { table->mnuCoordEquator, CoordSystem::Equatorial,
                    "Экваториальные координаты" } }) {
            sys.item->trigger();
            ShownCells shown(*table);
            shown.Text(QStringLiteral("lblCoordMode"), 0, QString::fromUtf8(sys.mode));
            for (std::size_t k = 0; k < std::size(rows); ++k) {
                const Row& row = rows[k];
                // Bodies flagged false are turned with latitude 0, matching what the table is
                // expected to use for them.
                const SkyPoint point = NatalBodyIn(
                    sys.system, row.body, row.latitude ? core::Chart().NatalLat(row.body) : 0);
                shown.Text(QString::fromLatin1(row.label), 0,
                    L8(point.first) + QLatin1Char(' ') + L8(point.second));
                shown.Text(QStringLiteral("lblGlyph"), static_cast<int>(k), Glyph(row.body));
            }
            EXPECT_EQ(shown.Report(), "") << chart.name << ", " << sys.mode;
            EXPECT_TRUE(sys.item->isChecked()) << sys.mode;
        }
        platform::Forms::Unload(table);
    }
}

TEST_F(PointTablesTest, PositionRowsShowTheirBodiesAndMotionMarksOnEveryChart)
{
    struct Known {
        std::size_t chart;
        int body;
        const char* mark;
    };
    // These marks are fixed for charts 0 and 2, so the rule built below from the motion's sign is
    // also checked against known answers.
    const Known known[] = { { 0, kSaturn, "R" }, { 0, kPluto, "R" }, { 0, kMercury, "D" },
        { 2, kMercury, "R" }, { 2, kJupiter, "R" }, { 2, kMars, "D" } };
    const char* const cusps[12]
        = { "Asc", "II", "III", "Ic", "V", "VI", "Dsc", "VIII", "IX", "Mc", "XI", "XII" };
    for (std::size_t n = 0; n < kSampleCharts.size(); ++n) {
        const SampleChart& chart = kSampleCharts[n];
        ComputeSample(chart);
        const DailyMotion motion = DailyMotionOf(BodySet::Natal);
        tables::ShowTocTab();
        TocTab* table = platform::Forms::DefaultIfLoaded<TocTab>();
        ASSERT_NE(table, nullptr);
        core::ChartState& s = core::Chart();
        ShownCells shown(*table);
        for (int body = 1; body <= core::kBodyCount; ++body) {
            const int k = body - 1;
            // A positive change marks "D", a negative one "R" and exactly zero "S", except for the
            // fixed marks noted below.
            const double change = motion.change[static_cast<std::size_t>(k)];
            // The lights, Lilith and Selena always direct, Ketu always retrograde.
            const QString mark = body == kSun || body == kMoon || body == kLilith || body == kSelena
                ? QStringLiteral("D")
                : body == kKetu ? QStringLiteral("R")
                : change > 0    ? QStringLiteral("D")
                : change < 0    ? QStringLiteral("R")
                                : QStringLiteral("S");
            shown.Text(QStringLiteral("lblMark"), k, mark);
            shown.Text(QStringLiteral("lblGlyph"), k, Glyph(body));
            shown.Text(QStringLiteral("lblPos"), k, TocTab::PositionText(body, motion));
        }
        for (int k = 0; k < 12; ++k) {
            // The row order of the cusps is not assumed. Each caption is looked up in the list,
            // and its position plus one gives the cusp number whose longitude that row must show;
            // an unknown caption stops the test.
            const QString caption = table->Text(QStringLiteral("lblCusp"), k);
            const auto cusp = std::find_if(std::begin(cusps), std::end(cusps),
                [&caption](const char* c) { return caption == QLatin1String(c); });
            ASSERT_NE(cusp, std::end(cusps)) << caption.toStdString();
            shown.Text(QStringLiteral("lblCuspLon"), k,
                L8(s.Cusp(static_cast<int>(cusp - std::begin(cusps)) + 1)));
        }
        // The ayanamsa line is the name, a space, the eight-character degrees and the degree sign.
        shown.Text(QStringLiteral("lblAyan"), 0,
            QString::fromStdString(s.AyanamsaName) + QLatin1Char(' ') + L8(s.AyanamsaDeg)
                + QStringLiteral("°"));
        EXPECT_EQ(shown.Report(), "") << chart.name;
        for (const Known& k : known) {
            if (k.chart == n) {
                EXPECT_EQ(table->Text(QStringLiteral("lblMark"), k.body - 1), k.mark)
                    << chart.name << ", body " << k.body;
            }
        }
        platform::Forms::Unload(table);
    }
}

} // namespace
