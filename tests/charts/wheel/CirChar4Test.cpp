/*
 * Tests for the directed wheel window CirChar4. They cover opening it from a natal wheel through
 * the direction dialog, checked against an external chartdump run, and its sign ring, labels and
 * information block. They also cover glyph radii of both rings, aspect lines drawn by panel group,
 * the panel, menus and tool strip, and printing, export and exit. Most tests write the global
 * core::Chart() state before loading or redrawing a window, because drawing reads it. Orb strings
 * changed in core::DesignStores() are put back with ResetDesignStores so later tests see the
 * defaults.
 */
#include "WheelFixture.h"

#include "charts/wheel/CirChar4.h"
#include "dialogs/DialogWindows.h"
#include "dialogs/MovedChartDialog.h"
#include "platform/CommonDialog.h"
#include "platform/Glyphs.h"
#include "platform/HelpViewer.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "shell/Commands.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using charts::CirChar4;
using charts::WheelPoint;

// Exact-line colours for the red and blue aspect classes; they fill slots 0 and 3 of the
// exactColour table in LinesBetweenNatalAndDirectedBodies.
constexpr platform::Color kExactRed = 255;
constexpr platform::Color kExactBlue = 255 * 65536;

// Frames of the panel, top to bottom.
enum Frame : std::size_t { kPlanets, kToCusp, kTranNat, kTranPl };

// Fixture owning the windows built by Loaded; the dispatch-opened windows are found through Opened
// instead.
class CirChar4Test : public WheelTest {
protected:
    void SetUp() override
    {
        // Base setup first, then the dialog windows are registered so commands triggered by the
        // tests can open them, as the direction item opens SutDir.
        WheelTest::SetUp();
        dialogs::RegisterDialogWindows();
    }
    void TearDown() override
    {
        // Owned windows are destroyed before the base fixture tears down, so none outlives the
        // state it was built on.
        owned4_.clear();
        WheelTest::TearDown();
    }
    // A window outside the main window with a 3 : 2 surface, loaded, recording its drawing.
    CirChar4* Loaded()
    {
        // The surface size is set before Form_Load so the load sees the 3 : 2 surface. Recording
        // starts only after the load, so the recording holds just the draws the test makes later.
        auto* w = new CirChar4();
        owned4_.emplace_back(w);
        w->Surface()->SetImageSize(900, 600);
        w->Form_Load();
        w->Surface()->StartRecording();
        return w;
    }
    // The directed wheels the dispatch opened, in load order.
    static std::vector<CirChar4*> Opened()
    {
        // qobject_cast yields null for forms of other classes, so those are skipped.
        std::vector<CirChar4*> found;
        for (QWidget* form : platform::Forms::Loaded())
            if (auto* w = qobject_cast<CirChar4*>(form))
                found.push_back(w);
        return found;
    }
    // Holds every window made by Loaded; cleared in TearDown.
    std::vector<std::unique_ptr<CirChar4>> owned4_;
};

// "DD°MM'" of a longitude, as the information block prints it.
QString Position(double lon)
{
    // SplitLon writes DegInSign and Minutes into the global chart state, so each call overwrites
    // those fields. For example, 5.12 gives "05°07'": 0.12 degrees is 7.2 minutes and prints as
    // 07.
    core::SplitLon(lon);
    core::ChartState& s = core::Chart();
    return QString::asprintf("%02d°%02d'", s.DegInSign, s.Minutes);
}

bool Printed(const std::vector<DrawOp>& rec, const QString& text, double x, double y,
    const QString& font = {})
{
    // A print matches only when its start point lies within 1e-4 of (x, y) in both coordinates.
    for (const DrawOp& op : Prints(rec, text, font))
        if (std::fabs(op.x1 - x) < 1e-4 && std::fabs(op.y1 - y) < 1e-4)
            return true;
    return false;
}

// The natal chart of chartdump for a moment in Moscow: longitude by member name.
std::map<std::string, double> ChartdumpNatal(const char* date, const char* time)
{
    // Runs the chartdump tool for the same place and zone the natal form uses (55°45' and 37°30'
    // are 55.75 and 37.5), so its output can be compared body by body.
    QProcess dump;
    dump.start(QStringLiteral(VELMAR_CHARTDUMP),
        { QString("date=") + date, QString("time=") + time, "zone=3", "lat=55.75", "lon=37.5" });
    // EXPECT rather than ASSERT because gtest's ASSERT macros need a void function; on failure the
    // map simply comes back short.
    EXPECT_TRUE(dump.waitForFinished(10000));
    EXPECT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
    std::map<std::string, double> values;
    // Each line is read as "name value", split at the first space. A line with no space, one
    // starting with a space, or one whose value does not parse is skipped. A repeated name keeps
    // its last value.
    for (const QByteArray& line : dump.readAllStandardOutput().split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        bool ok = false;
        const double v = line.mid(blank + 1).toDouble(&ok);
        if (blank > 0 && ok)
            values[line.left(blank).toStdString()] = v;
    }
    return values;
}

// Natal chart in Moscow, 1 January 2000, 15:00 zone 3, directed from its wheel to 31 December
// 2000, 21:00: a year and a quarter of a day after birth is one day after it.
TEST_F(CirChar4Test, DirectionFromTheNatalWheelOpensTheDirectedWheel)
{
    shell::NewHoro& natal = shell::NewHoro::Instance();
    // Fields in order: name, year, month, day, hour, minute, latitude degrees and minutes,
    // longitude degrees and minutes, zone, town.
    natal.SetFields(
        { "Иванов", "2000", "01", "01", "15", "00", "55", "45", "37", "30", "3", "Москва" });
    ASSERT_TRUE(natal.btnOK_Click());
    // The wheel just opened by the natal form is the last in the list.
    charts::CirChart* wheel = OpenWheels().back();
    QAction* direction = platform::MenuItem(wheel->menuBar, "mnuChartSutDir");
    ASSERT_TRUE(direction->isEnabled());
    direction->trigger();
    auto* dialog = platform::Forms::DefaultIfLoaded<dialogs::SutDir>();
    ASSERT_NE(dialog, nullptr);
    dialog->lstDay->setEditText("31");
    dialog->lstMonth->setEditText("12");
    dialog->lstYear->setText("2000");
    dialog->lstHour->setEditText("21");
    dialog->lstMin->setEditText("00");
    core::ChartState& s = core::Chart();
    // Saved so the test can check that the direction leaves the global natal Asc and Sun
    // unchanged.
    const double natalAsc = s.Asc, natalSun = s.Sun;
    // Only surfaces created while this is on record, so the window built inside btnOK_Click keeps
    // its first drawing; it is turned off so later windows are unaffected.
    platform::PictureBox::RecordNewSurfaces(true);
    ASSERT_TRUE(dialog->btnOK_Click());
    platform::PictureBox::RecordNewSurfaces(false);
    // Exactly one directed wheel must come out of the dialog.
    ASSERT_EQ(Opened().size(), 1u);
    CirChar4* w = Opened().back();
    EXPECT_EQ(w->windowTitle(), "Иванов(Суточная дирекция)");
    EXPECT_EQ(s.Asc, natalAsc);
    EXPECT_EQ(s.Sun, natalSun);

    const std::vector<DrawOp>& rec = w->Surface()->Recording();
    EXPECT_TRUE(Printed(rec, "Иванов(Суточная дирекция)", 50, 50, "Arial Cyr"));
    // The information block steps by 200: the title at y 50, the date at 250.
    EXPECT_TRUE(Printed(rec, "31-12-2000", 50, 250, "Arial Cyr"));
    // The right column is the natal chart of the day after birth; the cusps stay natal.
    const std::map<std::string, double> next = ChartdumpNatal("2000-01-02", "15:00");
    // The order matches body indices: entry k is body k + 1.
    const char* const bodies[]
        = { "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uran", "Neptun",
              "Pluton", "Proserpina", "Chiron", "Lilith", "Selena", "Rahu", "Ketu", "Vaksya" };
    for (int k = 0; k < core::kBodyCount; ++k) {
        ASSERT_EQ(next.count(bodies[k]), 1u) << bodies[k];
        // The 1e-9 tolerance expects the window's second set to equal the tool's chart for that
        // moment.
        EXPECT_NEAR(s.SecondLon(k + 1), next.at(bodies[k]), 1e-9) << bodies[k];
        // Rows start at y 1050 and step by 200, so the third body (index 2) sits at 1450. Directed
        // values go at x 9770, natal values at 250.
        EXPECT_TRUE(Printed(rec, Position(next.at(bodies[k])), 9770, 1050 + 200 * k, "Arial"))
            << bodies[k];
        EXPECT_TRUE(Printed(rec, Position(s.NatalLon(k + 1)), 250, 1050 + 200 * k, "Arial"))
            << bodies[k];
    }
    // The Asc label shows the natal value to two decimals: the cusps are not directed.
    EXPECT_FALSE(WheelPrints(rec, QString::asprintf("Asc %.2f", natalAsc), "Arial").empty());
    // Both rings: each body's glyph once in black inside and once in red outside.
    for (const char* glyph : core::kBodyGlyphs) {
        int natalGlyphs = 0, directedGlyphs = 0;
        for (const DrawOp& op : WheelPrints(rec, glyph, platform::kGlyphFont))
            (op.color == charts::kRed ? directedGlyphs : natalGlyphs) += 1;
        EXPECT_EQ(natalGlyphs, 1) << glyph;
        EXPECT_EQ(directedGlyphs, 1) << glyph;
    }

    // A new window: the glyph size 9, and of the aspect lines only the directed bodies' exact
    // lines to the cusps.
    EXPECT_TRUE(w->ItemNamed("mnuSetFont9")->isChecked());
    EXPECT_EQ(w->GlyphSize(), 9);
    // The recording is cleared so only the lines of this one redraw are counted.
    w->Surface()->ClearRecording();
    w->DrawHoro();
    const std::vector<DrawOp> lines = Lines(w->Surface()->Recording());
    ASSERT_FALSE(lines.empty());
    // Every line must run between some directed body and some moment cusp point; no other kind of
    // line may appear.
    for (const DrawOp& line : lines) {
        bool toCusp = false;
        for (const WheelPoint& body : w->secondPoints)
            for (const WheelPoint& cusp : w->momentCuspPoints)
                toCusp = toCusp || Joins(line, body, cusp);
        EXPECT_TRUE(toCusp);
    }
    // TocToCusp's return is the number of lines it drew.
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(w->TocToCusp()));
    // Expected state per group at load: only the cusp group is drawn, and only the planet group is
    // in orb mode.
    struct State {
        QCheckBox* chk;
        QRadioButton* orb;
        bool drawn, orbMode;
    };
    for (const State& g : { State { w->chkDrawPlan, w->optOrbPlan, false, true },
             State { w->chkDrawCusp, w->optOrbCusp, true, false },
             State { w->chkTranNat, w->optOrbTranNat, false, false },
             State { w->chkTranPl, w->optOrbTranPl, false, false } }) {
        // The group box name labels a failure.
        EXPECT_EQ(g.chk->isChecked(), g.drawn) << g.chk->parentWidget()->objectName().toStdString();
        EXPECT_EQ(g.orb->isChecked(), g.orbMode);
    }
    // This window does not build the cusp-of-transit-to-natal checkbox.
    EXPECT_EQ(w->chkTranCusNatPl, nullptr);

    // Redraws read the window's own chart: a later second set and status text do not show.
    const QString ownTitle = shell::MainWindow().Panel(1);
    shell::MainWindow().SetPanel(1, "Петров (Транзит)");
    // 359.99 would print "29°59'" in the first directed row, since 359.99 is 29.99 degrees into
    // the last sign.
    core::Chart().SunT = 359.99;
    w->Surface()->ClearRecording();
    // Triggering the checked glyph size item redraws the window.
    w->ItemNamed("mnuSetFont9")->trigger();
    EXPECT_FALSE(Printed(w->Surface()->Recording(), "Петров (Транзит)", 50, 50));
    EXPECT_TRUE(Printed(w->Surface()->Recording(), ownTitle, 50, 50));
    EXPECT_FALSE(Printed(w->Surface()->Recording(), "29°59'", 9770, 1050));
    // The window's command made its own chart the current one.
    EXPECT_EQ(core::Chart().SunT, w->LoadedChart().State().SunT);
    EXPECT_EQ(w->windowTitle(), "Иванов(Суточная дирекция)");
}

TEST_F(CirChar4Test, SignRingCuspLabelsAndInformationBlock)
{
    core::ChartState& s = core::Chart();
    // The Sun's row is expected to print "05°07'" below.
    SpreadBodies(5.12);
    // Twelve equal houses of 30 degrees starting at 0.
    for (int n = 1; n <= 12; ++n)
        s.Cusp(n) = 30.0 * (n - 1);
    s.Dsc = 123; // the label stays opposite the Ascendant
    s.Ix = 359.996;
    s.HouseSysName = "Плацидус";
    // The leading space shows as a double space after the colon in the printed line.
    s.AyanamsaName = " Айанамса не учитывается";
    s.AyanamsaDeg = 0;
    // Panel 2 is the source of the date line in the information block.
    shell::MainWindow().SetPanel(2, "31-12-2000");
    CirChar4* w = Loaded();
    w->DrawHoro();
    const std::vector<DrawOp>& rec = w->Surface()->Recording();
    struct Text {
        const char* text;
        QString font;
        double x, y;
    };
    // Wheel units for the sign glyphs: radius 1.45 at 15 degrees, since 1.45·cos 15° ≈ 1.4006 and
    // 1.45·sin 15° ≈ 0.3753. The two column headers sit at RightX and Right3X, y 1000.
    for (const Text& t : {
             Text { "Q", platform::kGlyphFont, 1.4006, -0.3753 }, // Aries, 15 degrees below Asc
             Text { "|", platform::kGlyphFont, 1.4006, 0.3753 }, // Pisces on the ring
             Text { "Dsc 123.00", "Arial", -2.2, 0 },
             Text { "31-12-2000", "Arial Cyr", 50, 250 },
             Text { "Дома: Плацидус", "Arial Cyr", 50, 450 },
             Text { "Айанамса:  Айанамса не учитывается  0°", "Arial Cyr", 50, 650 },
             Text { "05°07'", "Arial", 250, 1050 }, // 5.12: minutes cut, not rounded
             Text { "A", platform::kGlyphFont, 9570, 1000 },
             Text { "Q", platform::kGlyphFont, 10270, 1000 },
         }) {
        bool found = false;
        for (const DrawOp& op : Prints(rec, QString::fromUtf8(t.text), t.font))
            found = found || (std::fabs(op.x1 - t.x) < 1e-4 && std::fabs(op.y1 - t.y) < 1e-4);
        EXPECT_TRUE(found) << t.text;
    }
    // 359.996 rounds to "360.00" rather than wrapping to 0, and is printed once.
    EXPECT_EQ(WheelPrints(rec, "IX 360.00", "Arial").size(), 1u);
    // The right column follows the outer width: 11000 twips at load.
    struct Column {
        double width;
        float x;
    };
    // Both pairs place the column at 0.87 of the width: 11000 gives 9570, 10000 gives 8700.
    for (const Column& c : { Column { 11000, 9570 }, Column { 10000, 8700 } })
        EXPECT_EQ(charts::RightColumnX(c.width), c.x) << c.width;
    EXPECT_EQ(w->RightX, 9570.0f);
    // The second column is 200 to the right of RightX, the third 700.
    EXPECT_EQ(w->Right2X, 9770.0f);
    EXPECT_EQ(w->Right3X, 10270);
}

TEST_F(CirChar4Test, GlyphRadiiOfBothRings)
{
    CirChar4* w = Loaded();
    struct Radii {
        double angle, x, y;
        float inner, outer;
    };
    // Whole-degree bands; the angles between them take the base of their half of the wheel.
    for (const Radii& c : { Radii { 43, 317, 320, 1.2f, 1.25f }, Radii { 223, 5, 0, 1.13f, 1.245f },
             Radii { 40, 10, 15, 1.2f, 1.25f }, Radii { 40, 15, 10, 1.2f, 1.25f },
             Radii { 40, 10, 15.01, 1.12f, 1.17f }, Radii { 40, 358, 2, 1.12f, 1.17f },
             Radii { 90, 0, 30, 1.12f, 1.17f }, Radii { 90.5, 0, 30, 1.12f, 1.17f },
             Radii { 91, 0, 30, 1.12f, 1.17f }, Radii { 180, 0, 30, 1.12f, 1.17f },
             Radii { 180.5, 0, 30, 1.05f, 1.165f }, Radii { 181, 0, 30, 1.05f, 1.165f },
             Radii { 270.5, 0, 30, 1.05f, 1.165f }, Radii { 360, 0, 30, 1.05f, 1.165f } }) {
        // The message carries the angle and x - y to identify the failing case.
        EXPECT_EQ(w->GetRad(c.angle, c.x, c.y), c.inner) << c.angle << " " << c.x - c.y;
        EXPECT_EQ(w->GetTranRad(c.angle, c.x, c.y), c.outer) << c.angle << " " << c.x - c.y;
    }

    core::ChartState& s = core::Chart();
    SpreadBodies(150);
    // Directed bodies start on the natal ones; the following lines move only those under test.
    for (int k = 1; k <= core::kBodyCount; ++k)
        s.SecondLon(k) = s.NatalLon(k);
    s.Asc = 0;
    s.Sun = 320;
    s.Moon = 317; // screen angle 43, 3 degrees from the Sun
    // Venus, Mars and Jupiter of the outer ring close together, far from the bodies before them.
    s.SunT = 200;
    s.MoonT = 230;
    s.MercuryT = 260;
    s.VenusT = 300;
    s.MarsT = 302;
    s.JupiterT = 304;
    w->DrawHoro();
    // 0.98 from the centre at 43 degrees: 0.98·cos 43° ≈ 0.7167 and 0.98·sin 43° ≈ 0.6684.
    const WheelPoint moon = w->natalPoints[1];
    EXPECT_NEAR(moon.X, 0.716727, 1e-6);
    EXPECT_NEAR(moon.Y, 0.668358, 1e-6);
    // Radius of the first print of the glyph in the given colour, or 0 if there is none.
    auto radius = [w](const char* glyph, platform::Color colour) {
        for (const DrawOp& op : WheelPrints(w->Surface()->Recording(), glyph))
            if (op.color == colour)
                return Radius(op.x1, op.y1);
        return 0.0;
    };
    // The natal glyph gets 1.2, the value GetRad gives for angle 43 with 317 and 320.
    EXPECT_NEAR(radius("B", platform::kBlack), 1.2, 1e-6);
    struct Outer {
        const char* glyph;
        double radius;
    };
    // Three outer glyphs are raised or shifted off the base of 1.17 that "D" keeps.
    for (const Outer& o :
        { Outer { "A", 1.19 }, Outer { "D", 1.17 }, Outer { "E", 1.25 }, Outer { "F", 1.25 } })
        EXPECT_NEAR(radius(o.glyph, charts::kRed), o.radius, 1e-6) << o.glyph;
}

TEST_F(CirChar4Test, LinesBetweenNatalAndDirectedBodies)
{
    core::ChartState& s = core::Chart();
    // Expected class of the Sun-to-Sun line in orb mode and in exact mode (nullopt: no line), with
    // the orb strings for the 20 and 30 degree aspects.
    struct Case {
        double natal, directed;
        std::optional<core::AspectClass> orb, exact;
        const char* orb20 = "1.5";
        const char* orb30 = "2";
    };
    using C = core::AspectClass;
    // 90.5 still counts as exact and 90.6 does not. 350 and 10 are 20 apart across 0. In the last
    // case, 25.5 lies within 20 ± 6 and 30 ± 5, and the 20 window is checked first.
    const Case cases[] = {
        { 0, 3, C::Red, std::nullopt }, { 0, 0.4, C::Red, C::Red }, { 350, 10, C::Blue, C::Blue },
        { 0, 90.5, C::Black, C::Black }, { 0, 90.6, C::Black, std::nullopt },
        { 0, 25, std::nullopt, std::nullopt },
        { 0, 37.5, C::Green, std::nullopt }, // in the windows of 36 and 40: the smaller wins
        { 0, 42.5, C::Blue, std::nullopt }, // in the windows of 40 and 45
        { 0, 25.5, C::Blue, std::nullopt, "6", "5" }, // wider orbs: 20 before 30
    };
    // Indexed by the class number in exact mode; orb mode uses the option's class colours instead.
    const platform::Color exactColour[] = { kExactRed, 0, 255 * 256, kExactBlue };
    for (const Case& c : cases) {
        SpreadBodies(200);
        for (int k = 1; k <= core::kBodyCount; ++k)
            s.SecondLon(k) = s.NatalLon(k) + 0.25;
        s.Sun = c.natal;
        s.SunT = c.directed;
        // The orbs are written before Loaded so the new window reads them.
        core::DesignStores().orbs[16] = c.orb20;
        core::DesignStores().orbs[4] = c.orb30;
        CirChar4* w = Loaded();
        for (bool orb : { true, false }) {
            std::optional<platform::Color> colour;
            // Draws only the natal-to-directed group and keeps the colour of the line from natal
            // Sun to directed Sun.
            for (const DrawOp& line : DrawGroups(w, { kTranNat }, orb))
                if (Joins(line, w->natalPoints[0], w->secondPoints[0]))
                    colour = line.color;
            const std::optional<C> expected = orb ? c.orb : c.exact;
            // A line must appear exactly when a class is expected.
            ASSERT_EQ(colour.has_value(), expected.has_value())
                << c.directed << (orb ? " orb" : " exact");
            if (expected) {
                EXPECT_EQ(*colour,
                    orb ? shell::Options::Instance().ClassColor(static_cast<int>(*expected))
                        : exactColour[static_cast<int>(*expected)])
                    << c.directed << (orb ? " orb" : " exact");
            }
        }
    }
    // Resets the orbs so later tests see the defaults.
    core::ResetDesignStores();
}

TEST_F(CirChar4Test, NatalPairsInOrderAndTheNodesAcrossTheCentre)
{
    core::ChartState& s = core::Chart();
    // Longitudes 10.01 to 10.17, all within 0.16, so every pair is an exact conjunction.
    for (int k = 1; k <= core::kBodyCount; ++k)
        s.NatalLon(k) = 10 + 0.01 * k; // every pair an exact conjunction
    CirChar4* w = Loaded();
    const std::vector<DrawOp> lines = DrawGroups(w, { kPlanets }, false);
    // 17 bodies give 17·16/2 = 136 pairs.
    ASSERT_EQ(lines.size(), 136u);
    std::size_t pair = 0;
    // Lines come in pair order: (0,1), (0,2) … (0,16), (1,2), and so on.
    for (int i = 0; i < core::kBodyCount; ++i)
        for (int j = i + 1; j < core::kBodyCount; ++j, ++pair)
            EXPECT_TRUE(Joins(lines[pair], w->natalPoints[i], w->natalPoints[j]))
                << "pair " << pair + 1;

    // With an orb of 30 for the 150 degree aspect the opposite nodes fall into its window first.
    SpreadBodies(3);
    // The nodes are exactly 180 apart; with an orb of 30 the 150 window reaches 180, so it claims
    // the line with class 0.
    s.Rahu = 100;
    s.Ketu = 280;
    core::DesignStores().orbs[3] = "30";
    std::optional<DrawOp> nodes;
    for (const DrawOp& line : DrawGroups(w, { kPlanets }, true))
        if (Joins(line, w->natalPoints[14], w->natalPoints[15]))
            nodes = line;
    // Reset before the asserts so a failing ASSERT cannot leave the wide orb behind.
    core::ResetDesignStores();
    ASSERT_TRUE(nodes.has_value());
    EXPECT_EQ(nodes->color, shell::Options::Instance().ClassColor(0));
    // The endpoints are opposite at equal radius, so the line's midpoint is the centre.
    EXPECT_NEAR((nodes->x1 + nodes->x2) / 2, 0, 1e-6);
    EXPECT_NEAR((nodes->y1 + nodes->y2) / 2, 0, 1e-6);
}

TEST_F(CirChar4Test, CuspLinesEndAtTheCuspTested)
{
    core::ChartState& s = core::Chart();
    SpreadBodies(3.3);
    for (int k = 1; k <= core::kBodyCount; ++k)
        s.SecondLon(k) = s.NatalLon(k);
    for (int n = 1; n <= 12; ++n)
        s.Cusp(n) = 5 + 29.0 * (n - 1);
    CirChar4* w = Loaded();
    for (int n = 1; n <= 12; ++n) {
        // The directed Sun sits exactly on cusp n, so exactly one line from it must end at that
        // cusp's point.
        s.SunT = s.Cusp(n);
        std::vector<DrawOp> fromSun;
        for (const DrawOp& line : DrawGroups(w, { kToCusp }, false))
            if (std::fabs(line.x1 - w->secondPoints[0].X) < 1e-6
                && std::fabs(line.y1 - w->secondPoints[0].Y) < 1e-6)
                fromSun.push_back(line);
        const WheelPoint cusp
            = charts::PolarPoint(charts::kPointRadius, charts::ScreenAngle(s.Asc, s.Cusp(n), M_PI));
        ASSERT_EQ(fromSun.size(), 1u) << "cusp " << n;
        EXPECT_NEAR(fromSun[0].x2, cusp.X, 1e-6) << "cusp " << n;
        EXPECT_NEAR(fromSun[0].y2, cusp.Y, 1e-6) << "cusp " << n;
    }
    w->chkDrawCusp->setChecked(false);
    w->Surface()->ClearRecording();
    w->DrawHoro();
    // With the cusp group unchecked and the other groups off at load, a redraw draws no lines.
    EXPECT_TRUE(Lines(w->Surface()->Recording()).empty());
}

TEST_F(CirChar4Test, PanelMenusAndToolStrip)
{
    SpreadBodies(3);
    CirChar4* w = Loaded();
    // Shift alone opens the panel; "Отмена" draws nothing, the next glyph size draws the tick.
    for (Qt::KeyboardModifiers keys : { Qt::KeyboardModifiers(Qt::NoModifier),
             Qt::ShiftModifier | Qt::ControlModifier, Qt::ShiftModifier | Qt::AltModifier })
        w->Form_MouseDown(Qt::LeftButton, keys);
    EXPECT_TRUE(w->frAsp->isHidden());
    w->Form_MouseDown(Qt::RightButton, Qt::ShiftModifier);
    EXPECT_FALSE(w->frAsp->isHidden());
    w->chkTranNat->setChecked(true);
    w->optOrbTranNat->setChecked(true);
    // Cancel hides the panel without redrawing, so the recording stays empty.
    w->btnAspCancel_Click();
    EXPECT_TRUE(w->frAsp->isHidden());
    EXPECT_TRUE(w->Surface()->Recording().empty());
    w->ItemNamed("mnuSetFont12")->trigger();
    EXPECT_EQ(w->GlyphSize(), 12);
    EXPECT_FALSE(w->ItemNamed("mnuSetFont9")->isChecked());
    const std::size_t drawn = Lines(w->Surface()->Recording()).size();
    // The redraw count equals the sum of the two line-drawing methods' returns.
    EXPECT_EQ(drawn, static_cast<std::size_t>(w->TocToCusp() + w->DrawAspectesToTrans()));

    // The items of the windows not built yet are disabled; the others reach their windows.
    for (const char* item : { "mnuTabTranAsp", "mnuMapMap", "mnuTownEdit", "mnuStarEdit" })
        EXPECT_FALSE(w->ItemNamed(item)->isEnabled()) << item;
    EXPECT_EQ(w->ItemNamed("mnuSaveToImg")->text(), "Сохранить о&браз карты");
    for (const char* menu : { "mnuTables", "mnuMap", "mnuTools", "mnuWindowS" })
        EXPECT_NE(platform::SubMenu(w->menuBar, menu), nullptr) << menu;
    int saved = 0, orbs = 0;
    // The shell commands are replaced with counters. AspEdit is reached twice, from the menu item
    // and from btnOrb.
    shell::SetCommand("WriteChartFile", [&](const QString&) { ++saved; });
    shell::SetCommand("AspEdit", [&](const QString&) { ++orbs; });
    w->ItemNamed("mnuChartSaveAs")->trigger();
    w->ItemNamed("mnuOptionAspedit")->trigger();
    w->btnOrb->click();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(orbs, 2);
    w->frAsp->hide();
    // The item shows the panel again after it was hidden.
    w->ItemNamed("mnuOptAsp")->trigger();
    EXPECT_FALSE(w->frAsp->isHidden());
    w->ItemNamed("mnuOptionOpt")->trigger();
    EXPECT_TRUE(shell::Options::Instance().isVisible());

    // "&?" is the help command itself; the panel's "?" asks for its own topic; the strip's
    // picture shows the HTML start page.
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    QAction* help = w->ItemNamed("mnuHelp");
    // mnuHelp has no submenu; triggering it sets help context 10, and the panel's button sets
    // 1007.
    ASSERT_EQ(help->menu(), nullptr);
    help->trigger();
    EXPECT_EQ(shell::MainWindow().dlgHelp.HelpContext(), 10);
    w->btnAspHelp->click();
    EXPECT_EQ(shell::MainWindow().dlgHelp.HelpContext(), 1007);
    // The start page is written into the app folder so the strip's help button has a page to open.
    ASSERT_TRUE(QDir(appDir_.path()).mkpath("help"));
    QFile page(AppFile("help/index.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>index</body></html>");
    page.close();
    w->ToolButtonOf(charts::ToolButton::Help)->click();
    EXPECT_EQ(platform::HelpViewer::Instance().windowTitle(), "Справка");

    // The local strip: the item shows and hides it, the strip's close button clears the tick.
    QAction* local = w->ItemNamed("mnuOptionLocalToolbar");
    // The strip is visible at load, so the first trigger hides it and clears the tick.
    local->trigger();
    EXPECT_TRUE(w->picTools->isHidden());
    EXPECT_FALSE(local->isChecked());
    local->trigger();
    EXPECT_FALSE(w->picTools->isHidden());
    w->btnCloseTools_Click();
    EXPECT_FALSE(local->isChecked());
    EXPECT_TRUE(w->picTools->isHidden());
}

TEST_F(CirChar4Test, PrintExportAndExitReportAndKeepTheWindow)
{
    QTemporaryDir work, out;
    const QString previous = QDir::currentPath();
    // The empty work folder becomes current, so the test can check that print and export leave
    // nothing there; restored at the end.
    QDir::setCurrent(work.path());
    SpreadBodies(3);
    charts::ShowCirChar4();
    CirChar4* w = Opened().back();
    platform::MsgResult reply = platform::MsgResult::OK;
    // reply is captured by reference, so every later change to it changes the answer.
    platform::ScopedMsgBoxResponder answer([&](const platform::MsgBoxRequest&) { return reply; });

    // A print goes to the printer, leaves no file and no background behind.
    const QString pdf = out.filePath("directed.pdf");
    // Printer output goes to a PDF for this one print; more than 10000 bytes shows a page was
    // drawn.
    platform::Printer::SetOutputPdfForTests(pdf);
    w->ToolButtonOf(charts::ToolButton::Print)->click();
    platform::Printer::SetOutputPdfForTests({});
    EXPECT_GT(QFileInfo(pdf).size(), 10000);
    EXPECT_TRUE(w->Surface()->Picture().isNull());
    // No printer: reported after the question; the strip comes back, the window stays.
    platform::Printer::SetNoPrinterForTests(true);
    platform::ClearMsgBoxLog();
    w->mnuChartPrint_Click();
    platform::Printer::SetNoPrinterForTests(false);
    ASSERT_EQ(platform::MsgBoxLog().size(), 2u);
    EXPECT_EQ(platform::MsgBoxLog()[1].title, QString::fromUtf8(platform::kPrinterTitle));
    EXPECT_FALSE(w->picTools->isHidden());
    // A picture that cannot be written is reported.
    platform::ClearMsgBoxLog();
    {
        platform::ScopedDialogResponder dialog([&](const platform::DialogRequest&) {
            // An accepted save to a missing folder makes the image write fail.
            return platform::DialogAnswer { true, out.filePath("нет/папки.jpg") };
        });
        w->ItemNamed("mnuSaveToImg")->trigger();
    }
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(QDir(work.path()).isEmpty());

    // Exit: No keeps the program and this window; Yes ends the program.
    platform::ClearMsgBoxLog();
    // No: one question, the program keeps running and the window stays loaded. Yes then ends the
    // program once.
    reply = platform::MsgResult::No;
    w->ExitProgram();
    EXPECT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(processEnds_, 0);
    EXPECT_TRUE(platform::Forms::IsLoaded(w));
    reply = platform::MsgResult::Yes;
    w->ExitProgram();
    EXPECT_EQ(processEnds_, 1);

    // "&Закрыть" closes the window.
    w->ItemNamed("mnuChartClose")->trigger();
    // Processing events lets the close complete before Opened is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Opened().empty());
    QDir::setCurrent(previous);
}

} // namespace
