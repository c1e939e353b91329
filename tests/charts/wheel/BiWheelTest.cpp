/*
 * Tests for the CirChar2 bi-wheel. They cover its scale on any surface, the order and colours of
 * the five aspect-line groups, the glyph radii of both rings, the rings, ticks and information
 * block, the right column that tracks the window width, the defaults of a fresh window and saving
 * its picture. Every drawing reads the global chart from core::Chart(), so each test sets the
 * longitudes it needs before it draws. Wheel() builds windows outside the main window, owned by
 * the fixture and released in TearDown. ShowCirChar2 opens a wheel inside the main window, which
 * the test then looks up in platform::Forms::Loaded().
 */
#include "WheelFixture.h"

#include "common/WriteFailures.h"

#include "charts/wheel/CirChar2.h"
#include "platform/CommonDialog.h"
#include "platform/Glyphs.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "shell/Commands.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>

#include <functional>
#include <vector>

namespace {

using charts::CirChar2;
using charts::WheelPoint;

// Exact colours as packed integers: red in the lowest byte, green one byte up (255 * 256), blue
// two bytes up (255 * 65536). Lines are compared with these values and not with the charts::
// colour constants.
constexpr platform::Color kExactRed = 255;
constexpr platform::Color kExactGreen = 255 * 256;
constexpr platform::Color kExactBlue = 255 * 65536;
constexpr platform::Color kExactBlack = 0;

class BiWheelTest : public WheelTest {
protected:
    // A bi-wheel outside the main window with a fixed 3 : 2 surface, recording its drawing.
    CirChar2* Wheel()
    {
        // The raw pointer is handed to biwheels_ at once, so every wheel is destroyed at TearDown
        // even when an assertion ends the test early.
        auto* wheel = new CirChar2();
        biwheels_.emplace_back(wheel);
        // 900 by 600 pixels is the 3 : 2 surface. Recording starts after sizing, so each later
        // DrawOp is captured in order.
        wheel->Surface()->SetImageSize(900, 600);
        wheel->Surface()->StartRecording();
        return wheel;
    }
    void TearDown() override
    {
        // The wheels are released before the base fixture tears down, so none of them outlives the
        // state it was built on.
        biwheels_.clear();
        WheelTest::TearDown();
    }
    std::vector<std::unique_ptr<CirChar2>> biwheels_;
};

// Every body and cusp of both sets within half a degree of 10: each pair an exact conjunction,
// each point its own.
void CrowdAtTen()
{
    // Called before Wheel() or DrawHoro(), because the drawing reads these longitudes from the
    // global chart.
    core::ChartState& s = core::Chart();
    for (int k = 1; k <= core::kBodyCount; ++k) {
        // Each body gets an offset of its own. Natal body 1 lands at 10.01 and second-set body 1
        // at 10.21, so the two rings never share a position and line ends can be told apart.
        s.NatalLon(k) = 10 + 0.01 * k;
        s.SecondLon(k) = 10.2 + 0.01 * k;
    }
    for (int n = 1; n <= 12; ++n) {
        // Moment cusps step down from 9.89 (cusp 1) and saved natal cusps step up from 10.31, so
        // the cusps stay distinct from every body.
        s.Cusp(n) = 9.9 - 0.01 * n;
        s.CuspNat(n) = 10.3 + 0.01 * n;
    }
}

// A bi-wheel made taller once redrew as a tall ellipse: a unit is as long across as down, the
// design range fits the tighter side and the wheel sits in the middle.
TEST_F(BiWheelTest, TheWheelStaysRoundOnAnySurface)
{
    CirChar2* wheel = Wheel();
    const QSize sizes[] = { { 900, 600 }, { 900, 1200 }, { 1500, 600 }, { 600, 600 } };
    for (const QSize& size : sizes) {
        wheel->Surface()->SetImageSize(size.width(), size.height());
        wheel->DrawHoro();
        const platform::PictureBox& pic = *wheel->Surface();
        // Pixels for one design unit across. The Y difference below is taken the other way round
        // because the assertion expects both spans to be positive.
        const double across = pic.ToPixelX(1) - pic.ToPixelX(0);
        const double down = pic.ToPixelY(0) - pic.ToPixelY(1);
        EXPECT_NEAR(across, down, 1e-9) << size.width() << "x" << size.height();
        // The design range is 6 units across and 4 down, so the tighter side sets the scale. At
        // 900x1200, min(150, 300) = 150 pixels per unit. At 1500x600, min(250, 150) = 150.
        EXPECT_NEAR(across, std::min(size.width() / 6.0, size.height() / 4.0), 1e-9)
            << size.width() << "x" << size.height();
        // The design origin, the wheel's centre, maps to the middle of the surface in both
        // directions.
        EXPECT_NEAR(pic.ToPixelX(0), size.width() / 2.0, 1e-9);
        EXPECT_NEAR(pic.ToPixelY(0), size.height() / 2.0, 1e-9);
    }
}

TEST_F(BiWheelTest, GroupsWalkTheirPairsInOrder)
{
    CrowdAtTen();
    CirChar2* w = Wheel();
    using Points = std::vector<std::pair<WheelPoint, WheelPoint>>;
    // Every i < j pair of the 17 points, i-major: 17 * 16 / 2 = 136 lines, starting (0,1), (0,2),
    // and so on.
    auto within = [](const charts::BodyPoints& p) {
        Points pairs;
        for (int i = 0; i < 17; ++i)
            for (int j = i + 1; j < 17; ++j)
                pairs.emplace_back(p[i], p[j]);
        return pairs;
    };
    // Outer-major product of the two sets: 17 * 12 = 204 against cusps, 17 * 17 = 289 between the
    // rings. fromInner swaps which end the expected line starts from, without changing the order.
    auto across = [](const auto& outer, const auto& inner, bool fromInner) {
        Points pairs;
        for (const WheelPoint& o : outer)
            for (const WheelPoint& i : inner)
                pairs.emplace_back(fromInner ? i : o, fromInner ? o : i);
        return pairs;
    };
    // The expected pairs below copy the point arrays, so those arrays must be filled by a draw
    // before the cases are built.
    w->DrawHoro(); // the points
    struct Case {
        const char* name;
        std::size_t frame;
        Points expected;
    };
    // The frame number selects the group: 0 natal within itself, 1 and 2 against cusps, 3 between
    // the rings, 4 second set within itself.
    const Case cases[] = {
        { "natal with natal", 0, within(w->natalPoints) },
        { "natal to the cusps of the moment", 1,
            across(w->natalPoints, w->momentCuspPoints, false) },
        { "second set to the saved natal cusps", 2,
            across(w->secondPoints, w->natalCuspPoints, false) },
        // The second-set body goes first into AngDist, the line starts at the natal body.
        { "natal with the second set", 3, across(w->secondPoints, w->natalPoints, true) },
        { "second with second", 4, within(w->secondPoints) },
    };
    for (const Case& c : cases) {
        // In CrowdAtTen every pair is exact, so orb and exact mode must draw the same lines in the
        // same order.
        for (bool orb : { false, true }) {
            const std::vector<DrawOp> lines = DrawGroups(w, { c.frame }, orb);
            ASSERT_EQ(lines.size(), c.expected.size()) << c.name;
            // Each line is checked end by end against its expected pair, which pins both the walk
            // order and the direction of the line.
            for (std::size_t m = 0; m < lines.size(); ++m) {
                const auto& [from, to] = c.expected[m];
                EXPECT_NEAR(lines[m].x1, from.X, 1e-6) << c.name << " line " << m;
                EXPECT_NEAR(lines[m].y1, from.Y, 1e-6) << c.name << " line " << m;
                EXPECT_NEAR(lines[m].x2, to.X, 1e-6) << c.name << " line " << m;
                EXPECT_NEAR(lines[m].y2, to.Y, 1e-6) << c.name << " line " << m;
            }
        }
    }
    // All five at once, in the redraw order.
    EXPECT_EQ(DrawGroups(w, { 0, 1, 2, 3, 4 }, false).size(), 136u + 204 + 289 + 204 + 136);
}

TEST_F(BiWheelTest, ExactLinesTakeTheFixedClassColoursAndNodesMakeADiameter)
{
    // The comments give each pair's separation from the Sun at 10: Moon 90.3, Venus 120.2, Mars
    // 36.1, Jupiter 30.4 - 10 = 20.4. Rahu and Ketu lie exactly 180 apart.
    core::ChartState& s = core::Chart();
    SpreadBodies(3.3);
    s.Sun = 10;
    s.Moon = 100.3; // square: black
    s.Venus = 130.2; // trine: red
    s.Mars = 46.1; // 36: green
    s.Jupiter = 30.4; // 20: blue
    s.Rahu = 200;
    s.Ketu = 20;
    s.Asc = 0;
    CirChar2* w = Wheel();
    // Only group 0 (natal with natal) in exact mode, so each recorded line belongs to one natal
    // pair.
    const std::vector<DrawOp> lines = DrawGroups(w, { 0 }, false);
    // The colour of the first recorded line joining natal points a and b (1-based), or nullopt if
    // no line joins them.
    auto colourOf = [&](int a, int b) -> std::optional<platform::Color> {
        for (const DrawOp& l : lines)
            if (Joins(l, w->natalPoints[a - 1], w->natalPoints[b - 1]))
                return l.color;
        return std::nullopt;
    };
    EXPECT_EQ(colourOf(1, 2), kExactBlack);
    EXPECT_EQ(colourOf(1, 4), kExactRed);
    EXPECT_EQ(colourOf(1, 5), kExactGreen);
    EXPECT_EQ(colourOf(1, 6), kExactBlue);
    // ASSERT, because the loop below only has something to check if the Rahu–Ketu line exists.
    ASSERT_EQ(colourOf(15, 16), kExactBlack);
    for (const DrawOp& l : lines) {
        if (Joins(l, w->natalPoints[14], w->natalPoints[15])) {
            // Both ends lie on one radius 180 apart, so the line's midpoint is the wheel's centre.
            EXPECT_NEAR((l.x1 + l.x2) / 2, 0, 1e-6);
            EXPECT_NEAR((l.y1 + l.y2) / 2, 0, 1e-6);
        }
    }
}

TEST_F(BiWheelTest, HiddenNatalRingStillEndsLinesAtTheSavedCusps)
{
    CrowdAtTen();
    core::ChartState& s = core::Chart();
    CirChar2* w = Wheel();
    auto natalRingLabels
        = [w] { return WheelPrints(w->Surface()->Recording(), "Asc", "Arial").size(); };
    // The first draw runs with the ring visible and records its single label.
    DrawGroups(w, { 2 }, false);
    EXPECT_EQ(natalRingLabels(), 1u);
    // A direction computed meanwhile hides the ring and the saved cusps move on.
    s.HideNatalCusps = true;
    // The saved cusps move to 10.26 through 10.37. The expected lines must end at these new
    // positions, not at those of the first draw.
    for (int n = 1; n <= 12; ++n)
        s.CuspNat(n) = 10.25 + 0.01 * n;
    const std::vector<DrawOp> lines = DrawGroups(w, { 2 }, false);
    EXPECT_EQ(natalRingLabels(), 0u);
    // 204 = 17 second-set bodies times 12 saved cusps. Every line is still drawn while the ring
    // itself is hidden.
    ASSERT_EQ(lines.size(), 204u);
    // The saved ascendant placed on kPointRadius at the screen angle derived from s.Asc and
    // s.AscNat. It must match AscX/AscY and the end of the first line.
    const WheelPoint asc
        = charts::PolarPoint(charts::kPointRadius, charts::ScreenAngle(s.Asc, s.AscNat, M_PI));
    EXPECT_NEAR(w->AscX(), asc.X, 1e-12);
    EXPECT_NEAR(w->AscY(), asc.Y, 1e-12);
    EXPECT_TRUE(Joins(lines[0], w->secondPoints[0], asc));
}

TEST_F(BiWheelTest, GlyphRadiiOfBothRings)
{
    CirChar2* w = Wheel();
    struct Case {
        double angle, x, y;
        float inner, outer;
    };
    // d = x - y. A |d| of 5 or less counts as near. With angle 180 or less a near body gets
    // 1.2/1.25 and a far one 1.12/1.17. Past 180 a near body gets 1.13/1.245, and at d = -20 it
    // gets 1.05/1.165.
    const Case cases[] = {
        { 180, 10, 15, 1.2f, 1.25f }, // d = -5 counts as near
        { 180, 15, 10, 1.2f, 1.25f }, // d = 5
        { 180, 10, 15.01, 1.12f, 1.17f },
        { 180.5, 10, 15, 1.13f, 1.245f }, // past 180 the lower base, also inside the gap
        { 181, 10, 15, 1.13f, 1.245f },
        { 181, 10, 30, 1.05f, 1.165f },
        { 0, 358, 2, 1.12f, 1.17f }, // 356 apart, not near
        { 360, 2, 2, 1.13f, 1.245f },
    };
    for (const Case& c : cases) {
        // Exact float equality holds because the radii come back as the float constants listed,
        // not as computed values.
        EXPECT_EQ(w->GetRad(c.angle, c.x, c.y), c.inner) << c.angle << " " << c.x - c.y;
        // GetRad leaves the difference x - y in A, and GetTranRad leaves its result in Rad. Both
        // are checked as side effects.
        EXPECT_EQ(w->A, c.x - c.y);
        EXPECT_EQ(w->GetTranRad(c.angle, c.x, c.y), c.outer) << c.angle << " " << c.x - c.y;
        EXPECT_EQ(w->Rad, c.outer);
    }
}

TEST_F(BiWheelTest, EachBodyIsComparedWithEveryEarlierBodyOfItsRing)
{
    core::ChartState& s = core::Chart();
    for (int k = 1; k <= core::kBodyCount; ++k) {
        s.NatalLon(k) = 30 + 9.0 * k;
        s.SecondLon(k) = 30 + 9.0 * k;
    }
    // Asc 0; Sun 320 and Moon 317 stand close in the upper half, Mercury far off at 200.
    for (auto lon : { &core::ChartState::Sun, &core::ChartState::SunT })
        s.*lon = 320;
    for (auto lon : { &core::ChartState::Moon, &core::ChartState::MoonT })
        s.*lon = 317;
    for (auto lon : { &core::ChartState::Mercury, &core::ChartState::MercuryT })
        s.*lon = 200;
    s.Asc = 0;
    CirChar2* w = Wheel();
    w->DrawHoro();
    auto radii = [w](const char* glyph, platform::Color colour) {
        std::vector<double> r;
        for (const DrawOp& op : WheelPrints(w->Surface()->Recording(), glyph))
            if (op.color == colour)
                r.push_back(Radius(op.x1, op.y1));
        return r;
    };
    struct Case {
        const char* glyph;
        double inner, outer;
    };
    for (const Case& c :
        { Case { "A", 1.1, 1.19 }, Case { "B", 1.2, 1.25 }, Case { "C", 1.12, 1.17 } }) {
        // Black prints are the natal ring and kRed prints are the second set. Each glyph must
        // appear exactly once in each.
        const std::vector<double> natal = radii(c.glyph, platform::kBlack);
        const std::vector<double> second = radii(c.glyph, charts::kRed);
        ASSERT_EQ(natal.size(), 1u) << c.glyph;
        ASSERT_EQ(second.size(), 1u) << c.glyph;
        // B, near the earlier body at 320, is pushed out to 1.2/1.25. C, far off at 200, keeps
        // 1.12/1.17.
        EXPECT_NEAR(natal[0], c.inner, 1e-6) << c.glyph;
        EXPECT_NEAR(second[0], c.outer, 1e-6) << c.glyph;
    }
}

TEST_F(BiWheelTest, RingsTicksAndInformationBlock)
{
    // Tick and ring runs of the bi-wheel.
    struct Run {
        double from, to, step;
        int count;
    };
    // The expected counts pin how many positions each run visits: 20 for 1.6..1.8 by 0.01, 9 by
    // 0.025, 301 for 1.3..1.6 by 0.001.
    for (const Run& r : { Run { 1.6, 1.8, 0.01, 20 }, Run { 1.6, 1.75, 0.01, 15 },
             Run { 1.6, 1.8, 0.025, 9 }, Run { 1.3, 1.6, 0.001, 301 } })
        EXPECT_EQ(charts::RadialRun(r.from, r.to, r.step, [](double) {}), r.count) << r.to;

    core::ChartState& s = core::Chart();
    SpreadBodies(5);
    // Second-set body k sits at 7.5 + 12k, starting with 19.5.
    for (int k = 1; k <= core::kBodyCount; ++k)
        s.SecondLon(k) = 7.5 + 12 * k;
    s.SunT = 360; // prints as 0 Aries
    shell::MainWindow().SetPanel(1, "Иванов (Транзит)");
    charts::ShowCirChar2();
    CirChar2* w = nullptr;
    // The last CirChar2 in load order is the one ShowCirChar2 just opened.
    for (QWidget* form : platform::Forms::Loaded())
        if (auto* c = qobject_cast<CirChar2*>(form))
            w = c;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Иванов (Транзит)");
    // At load the window is 11000 twips wide and RightX is 87 % of that, 9570. Right2X and Right3X
    // sit 200 and 700 twips further right.
    EXPECT_EQ(w->RightX, 9570.0f);
    EXPECT_EQ(w->Right2X, 9770.0f);
    EXPECT_EQ(w->Right3X, 10270);
    w->Surface()->StartRecording();
    w->DrawHoro();
    const auto& rec = w->Surface()->Recording();
    const auto sun = Prints(rec, "A", platform::kGlyphFont);
    ASSERT_GE(sun.size(), 2u);
    // The natal Sun glyph stands in the left column at x 50, and the second-set Sun in red at
    // RightX.
    EXPECT_EQ(sun[0].x1, 50);
    EXPECT_EQ(sun[1].x1, 9570);
    EXPECT_EQ(sun[1].color, charts::kRed);
    const auto zero = Prints(rec, "00°00'", "Arial");
    ASSERT_EQ(zero.size(), 1u);
    // SunT = 360 is the only value that prints as 00°00', so exactly one such print exists, in the
    // Right2X column at row 1050.
    EXPECT_EQ(zero[0].x1, 9770);
    EXPECT_EQ(zero[0].y1, 1050);
    // The Descendant's label stands opposite the Ascendant.
    bool dsc = false;
    for (const DrawOp& op : rec)
        if (op.kind == DrawOp::Kind::Print && op.text.startsWith("Dsc ")) {
            // The Dsc label stands at design (-2.2, 0), on the far side of the centre from the
            // Ascendant's side.
            EXPECT_NEAR(op.x1, -2.2, 1e-9);
            EXPECT_NEAR(op.y1, 0, 1e-9);
            dsc = true;
        }
    EXPECT_TRUE(dsc);
}

TEST_F(BiWheelTest, RightColumnFollowsTheWindowWidthOfTheRedraw)
{
    shell::MainWindow().SetPanel(1, "Иванов (Транзит)");
    charts::ShowCirChar2();
    CirChar2* w = nullptr;
    for (QWidget* form : platform::Forms::Loaded())
        if (auto* c = qobject_cast<CirChar2*>(form))
            w = c;
    ASSERT_NE(w, nullptr);
    QWidget* frame = platform::Forms::WindowOf(w);
    // The load width in pixels is that of 11000 twips, the width that gave RightX 9570 in the test
    // above.
    EXPECT_EQ(frame->width(), platform::TwipsToPixels(11000));

    // Resizing alone redraws nothing; the next redraw (a glyph size) reads the new outer width:
    // 900 pixels are 13500 twips, and 87 % of that is 11745.
    frame->resize(900, frame->height());
    // RightX is only recomputed on a redraw, so it keeps its load value here.
    EXPECT_EQ(w->RightX, 9570.0f);
    w->Surface()->StartRecording();
    platform::MenuItem(w->menuBar, QStringLiteral("mnuSetFont11"))->trigger();
    EXPECT_EQ(w->RightX, 11745.0f);
    EXPECT_EQ(w->Right3X, 11745 + 700);
    const auto sun = Prints(w->Surface()->Recording(), "A", platform::kGlyphFont);
    ASSERT_GE(sun.size(), 2u);
    EXPECT_EQ(sun[1].x1, 11745);

    // Narrower than at load: the column moves left with it.
    frame->resize(600, frame->height());
    platform::MenuItem(w->menuBar, QStringLiteral("mnuSetFont9"))->trigger();
    // 600 pixels are 9000 twips at the same 15 twips per pixel, and 87 % of 9000 is 7830.
    EXPECT_EQ(w->RightX, 7830.0f);
}

TEST_F(BiWheelTest, FreshWindowMenusAndPanel)
{
    CirChar2* w = Wheel();
    struct Group {
        QCheckBox* chk;
        QRadioButton* orb;
        bool drawn, orbMode;
    };
    // Defaults of a fresh window: only group 4 (second with second) is drawn. Orb mode is on for
    // the first and last groups, exact mode for the other three.
    for (const Group& g : { Group { w->chkDrawPlan, w->optOrbPlan, false, true },
             Group { w->chkDrawCusp, w->optOrbCusp, false, false },
             Group { w->chkTranCusNatPl, w->optOrbTranCusNatPl, false, false },
             Group { w->chkTranNat, w->optOrbTranNat, false, false },
             Group { w->chkTranPl, w->optOrbTranPl, true, true } }) {
        EXPECT_EQ(g.chk->isChecked(), g.drawn) << g.chk->parentWidget()->objectName().toStdString();
        EXPECT_EQ(g.orb->isChecked(), g.orbMode)
            << g.chk->parentWidget()->objectName().toStdString();
    }
    EXPECT_TRUE(w->ItemNamed("mnuSetFont9")->isChecked());
    // Hooks to windows of other folders follow their commands.
    QAction* table = w->ItemNamed("mnuTabTocTab");
    QAction* map = w->ItemNamed("mnuAstroMapMap");
    // Both hooks start disabled because no command of theirs is registered yet.
    EXPECT_FALSE(table->isEnabled());
    EXPECT_FALSE(map->isEnabled());
    int tables = 0;
    // Registering TransAsp enables the table item, and triggering it runs the registered command
    // exactly once.
    shell::SetCommand(QStringLiteral("TransAsp"), [&](const QString&) { ++tables; });
    EXPECT_TRUE(table->isEnabled());
    table->trigger();
    EXPECT_EQ(tables, 1);
    // The panel opens with Shift alone.
    w->Form_MouseDown(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(w->frAsp->isHidden());
    w->Form_MouseDown(Qt::RightButton, Qt::NoModifier);
    EXPECT_TRUE(w->frAsp->isHidden());
    w->Form_MouseDown(Qt::RightButton, Qt::ShiftModifier);
    EXPECT_FALSE(w->frAsp->isHidden());
}

TEST_F(BiWheelTest, SaveWritesBmpUnderAnyNameAndToolbarTickFollowsTheToolbar)
{
    CirChar2* w = Wheel();
    w->DrawHoro();
    // The .jpg name is deliberate: the file must still start with the BMP signature "BM".
    const QString path = AppFile("chart.jpg");
    {
        // The responder lives only in this block, so later dialogs are not answered automatically.
        platform::ScopedDialogResponder dialog([&](const platform::DialogRequest&) {
            return platform::DialogAnswer { true, path };
        });
        w->mnuChartSaveAs_Click();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), "BM");

    shell::Main& main = shell::MainWindow();
    const bool shown = main.ToolbarShown();
    // Toggling from the wheel flips the main toolbar and the wheel's tick together. Toggling from
    // the main window must reach the tick as well.
    w->ToggleMainToolbar();
    EXPECT_EQ(main.ToolbarShown(), !shown);
    EXPECT_EQ(w->mnuOptionToolbar->isChecked(), !shown);
    main.ToggleToolbar();
    EXPECT_EQ(w->mnuOptionToolbar->isChecked(), shown);
}

// A picture that cannot be saved, as BMP ("&Сохранить") or as JPEG: the box names the file and
// says why, in the system's words.
TEST_F(BiWheelTest, AFailedPictureSaveSaysWhy)
{
    CirChar2* w = Wheel();
    w->DrawHoro();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The dialog returns whatever answer holds when it is asked, so each failure case changes the
    // path by updating this variable.
    QString answer;
    const platform::ScopedDialogResponder dialog([&](const platform::DialogRequest&) {
        return platform::DialogAnswer { true, answer };
    });
    // Every message box is answered OK, so the failure report never blocks the test.
    const platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    const struct {
        const char* item;
        const char* fileName;
    } saves[] = { { "mnuChartSaveAs", "chart.bmp" }, { "mnuSaveImg", "chart.jpg" } };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.item);
        // The failing paths are built under a directory named after the menu item, so the BMP and
        // JPEG runs do not share files.
        const WriteFailureCases failures(
            root.filePath(QString::fromLatin1(save.item)), QString::fromLatin1(save.fileName));
        for (const WriteFailure& failure : failures.cases) {
            answer = failure.path;
            ExpectSaveFailureReported(failure, [&] { w->ItemNamed(save.item)->trigger(); });
        }
    }
}

} // namespace
