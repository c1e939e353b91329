/*
 * Tests for CirChar3, which moves the natal set by ProgArc into the second set and draws both
 * rings. They cover the load arithmetic, the default and per-group lines, the arc diagonals, the
 * exact test at its single-precision limit, the glyph radii, the information block, the menus and
 * tool strip, and printing. Open() shows the window inside the main window as the dispatch does.
 * Loaded() builds an owned window with its own 900x600 surface and runs Form_Load, which writes
 * the moved set. Chart values are therefore set before either call, and recording starts only
 * after loading.
 */
#include "WheelFixture.h"

#include "charts/wheel/CirChar3.h"
#include "dialogs/MovedChartDialog.h"
#include "platform/Glyphs.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "shell/Commands.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>

#include <memory>
#include <vector>

namespace {

using charts::CirChar3;
using charts::WheelPoint;

// The same packed red as in the bi-wheel tests.
constexpr platform::Color kExactRed = 255;

class CirChar3Test : public WheelTest {
protected:
    // Opens the window as the dispatch does and records its next drawings.
    CirChar3* Open()
    {
        charts::ShowCirChar3();
        CirChar3* w = nullptr;
        for (QWidget* form : platform::Forms::Loaded())
            if (auto* c = qobject_cast<CirChar3*>(form))
                w = c;
        w->Surface()->StartRecording();
        return w;
    }
    // A window outside the main window with a 3 : 2 surface, loaded (moved set written).
    CirChar3* Loaded()
    {
        auto* w = new CirChar3();
        owned3_.emplace_back(w);
        w->Surface()->SetImageSize(900, 600);
        // Form_Load writes the moved longitudes into the chart's second set, which the checks
        // after Loaded() read.
        w->Form_Load();
        w->Surface()->StartRecording();
        return w;
    }
    void TearDown() override
    {
        // Owned windows are released before the base fixture tears down.
        owned3_.clear();
        WheelTest::TearDown();
    }
    std::vector<std::unique_ptr<CirChar3>> owned3_;
};

TEST_F(CirChar3Test, LoadMovesTheNatalSetByTheArc)
{
    core::ChartState& s = core::Chart();
    SpreadBodies(3);
    // Ketu exactly opposite Rahu, so its moved position follows the same arc as every other body.
    s.Ketu = core::Norm360(s.Rahu + 180);
    struct Case {
        double arc, sun, sunT;
    };
    for (const Case& c :
        { Case { 0, 10, 10 }, Case { -15, 10, 355 }, Case { 375, 10, 25 }, Case { 350, 10, 0 } }) {
        s.Sun = c.sun;
        s.ProgArc = c.arc;
        Loaded();
        EXPECT_NEAR(s.SunT, c.sunT, 1e-9) << c.arc;
        // The Sun is checked by the case itself, so the loop starts at body 2.
        for (int k = 2; k <= core::kBodyCount; ++k)
            EXPECT_NEAR(s.SecondLon(k), core::Norm360(s.NatalLon(k) + c.arc), 1e-9)
                << c.arc << " body " << k;
    }
    // Arc 0: the two columns of the block show the same positions.
    s.ProgArc = 0;
    CirChar3* w = Loaded();
    w->DrawHoro();
    for (int k = 0; k < core::kBodyCount; ++k) {
        // SplitLon fills DegInSign and Minutes, which build the printed text of this body.
        core::SplitLon(s.NatalLon(k + 1));
        const QString text = QString::asprintf("%02d°%02d'", s.DegInSign, s.Minutes);
        int left = 0, right = 0;
        for (const DrawOp& op : Prints(w->Surface()->Recording(), text, "Arial"))
            (op.x1 < 1000 ? left : right) += 1;
        EXPECT_EQ(left, right) << k;
        EXPECT_GE(right, 1) << k;
    }
}

TEST_F(CirChar3Test, NewWindowDrawsOnlyTheMovedBodiesExactLinesToTheCusps)
{
    core::ChartState& s = core::Chart();
    // Everything within half a degree of 10: every pair of every group is an exact conjunction.
    for (int k = 1; k <= core::kBodyCount; ++k)
        s.NatalLon(k) = 10 + 0.01 * k;
    for (int n = 1; n <= 12; ++n)
        s.Cusp(n) = 9.9 - 0.01 * n;
    s.ProgArc = 0;
    shell::MainWindow().SetPanel(1, "Иванов (Прогрессия градус в год)");
    CirChar3* w = Open();
    EXPECT_EQ(w->windowTitle(), "Иванов (Прогрессия градус в год)");
    w->DrawHoro();
    const std::vector<DrawOp> lines = Lines(w->Surface()->Recording());
    // By default only the cusp group is drawn: 17 moved bodies times 12 moment cusps.
    ASSERT_EQ(lines.size(), 17u * 12u);
    // Body-major, each from the moved body to the cusp, in the exact red of the conjunction.
    for (std::size_t p = 0; p < lines.size(); ++p) {
        // Body-major order. Line p = 13, for example, joins moved body 1 to cusp 1, both counted
        // from 0.
        EXPECT_TRUE(Joins(lines[p], w->secondPoints[p / 12], w->momentCuspPoints[p % 12])) << p;
        EXPECT_NEAR(lines[p].x1, w->secondPoints[p / 12].X, 1e-6) << p;
        EXPECT_EQ(lines[p].color, kExactRed) << p;
    }
    struct Group {
        QCheckBox* chk;
        QRadioButton *orb, *toc;
        bool drawn, orbMode;
    };
    // Defaults: only the cusp group is drawn and only the first group is in orb mode. Each orb
    // button is the exact opposite of its toc button.
    for (const Group& g : { Group { w->chkDrawPlan, w->optOrbPlan, w->optTocPlan, false, true },
             Group { w->chkDrawCusp, w->optOrbCusp, w->optTocCusp, true, false },
             Group { w->chkTranNat, w->optOrbTranNat, w->optTocTranNat, false, false },
             Group { w->chkTranPl, w->optOrbTranPl, w->optTocTranPl, false, false } }) {
        EXPECT_EQ(g.chk->isChecked(), g.drawn) << g.chk->parentWidget()->objectName().toStdString();
        EXPECT_EQ(g.orb->isChecked(), g.orbMode);
        EXPECT_EQ(g.toc->isChecked(), !g.orbMode);
    }
    // The four groups, each alone: 136 within a ring, 204 to the cusps, 289 between the rings.
    EXPECT_EQ(DrawGroups(w, { 0 }, true).size(), 136u);
    EXPECT_EQ(DrawGroups(w, { 1 }, true).size(), 204u);
    const std::vector<DrawOp> across = DrawGroups(w, { 2 }, false);
    ASSERT_EQ(across.size(), 289u);
    // Moved body major; the line starts at the natal body.
    EXPECT_NEAR(across[1].x1, w->natalPoints[1].X, 1e-6);
    EXPECT_NEAR(across[1].x2, w->secondPoints[0].X, 1e-6);
    EXPECT_EQ(DrawGroups(w, { 3 }, false).size(), 136u);
}

TEST_F(CirChar3Test, DiagonalsBetweenTheRingsFollowTheArc)
{
    core::ChartState& s = core::Chart();
    SpreadBodies(3);
    struct Case {
        double arc;
        int exact, orb;
    };
    // Every body meets its own moved place at the arc folded into 0..180.
    for (const Case& c : { Case { 30.2, 17, 17 }, Case { 31, 0, 17 }, Case { 375, 0, 0 } }) {
        s.ProgArc = c.arc;
        CirChar3* w = Loaded();
        for (bool orb : { false, true }) {
            int diagonals = 0;
            for (const DrawOp& line : DrawGroups(w, { 2 }, orb)) {
                for (int k = 0; k < core::kBodyCount; ++k) {
                    if (!Joins(line, w->natalPoints[k], w->secondPoints[k]))
                        continue;
                    ++diagonals;
                    // Only exact mode has a fixed colour to check, the exact red.
                    if (!orb) {
                        EXPECT_EQ(line.color, kExactRed) << c.arc;
                    }
                }
            }
            EXPECT_EQ(diagonals, orb ? c.orb : c.exact) << c.arc << (orb ? " orb" : " exact");
        }
    }
}

TEST_F(CirChar3Test, ExactTestSeesTheSeparationInSinglePrecision)
{
    core::ChartState& s = core::Chart();
    SpreadBodies(200);
    for (int n = 1; n <= 12; ++n)
        s.Cusp(n) = 200 + 7 * n;
    struct Case {
        double second;
        bool drawn;
    };
    // 90.500003 and 90.500004 lie a millionth apart on either side of the limit, so the outcome
    // depends on the single-precision separation. 89.5 and 90.6 check the limit from below and
    // clearly beyond.
    for (const Case& c : { Case { 90.500003, true }, Case { 90.500004, false }, Case { 89.5, true },
             Case { 90.6, false } }) {
        s.Sun = 0;
        s.ProgArc = 0;
        // Asc is the first cusp, which makes the Sun at 0 versus cusp 1 the only pair under test.
        s.Asc = c.second; // the first cusp
        CirChar3* w = Loaded();
        bool cusp = false;
        for (const DrawOp& line : DrawGroups(w, { 1 }, false))
            cusp = cusp || Joins(line, w->secondPoints[0], w->momentCuspPoints[0]);
        EXPECT_EQ(cusp, c.drawn) << c.second;
    }
    for (const Case& c : { Case { 120.500003, true }, Case { 120.500004, false } }) {
        s.Sun = 0;
        s.Moon = c.second;
        s.ProgArc = 0;
        CirChar3* w = Loaded();
        // With arc 0 the moved set equals the natal set, so frames 0 and 3 must agree on the
        // trine.
        for (std::size_t frame : { 0u, 3u }) {
            const charts::BodyPoints& points = frame == 0 ? w->natalPoints : w->secondPoints;
            bool trine = false;
            for (const DrawOp& line : DrawGroups(w, { frame }, false))
                trine = trine || Joins(line, points[0], points[1]);
            EXPECT_EQ(trine, c.drawn) << c.second << " frame " << frame;
        }
    }
}

TEST_F(CirChar3Test, GlyphRadiiKeepThePushedRadiusOfThePreviousBody)
{
    CirChar3* w = Loaded();
    struct Radii {
        double angle, x, y;
        float inner, outer;
    };
    // d = x - y. The pair 359, 2 is 357 apart and not near, 10, 15 is near. Past 180 a near body
    // gets 1.13/1.245, while at 180 a far body (d = -20) keeps 1.12/1.17.
    for (const Radii& c : { Radii { 90, 359, 2, 1.12f, 1.17f }, Radii { 90.5, 10, 15, 1.2f, 1.25f },
             Radii { 180.5, 10, 15, 1.13f, 1.245f }, Radii { 180, 10, 30, 1.12f, 1.17f } }) {
        EXPECT_EQ(w->GetRad(c.angle, c.x, c.y), c.inner) << c.angle;
        EXPECT_EQ(w->A, c.x - c.y);
        EXPECT_EQ(w->GetTranRad(c.angle, c.x, c.y), c.outer) << c.angle;
    }
    EXPECT_FALSE(w->GetRad(90, 359, 2) > 1.12f); // exactly the threshold: not pushed

    core::ChartState& s = core::Chart();
    SpreadBodies(30);
    s.Asc = 0;
    // Sun 320 and Moon 317 stand close. C keeps the pushed 1.2/1.25 below, unlike the bi-wheel's
    // 1.12/1.17 for the same layout.
    s.Sun = 320;
    s.Moon = 317;
    s.Mercury = 200;
    s.ProgArc = 0;
    w = Loaded();
    w->DrawHoro();
    auto radius = [w](const char* glyph, platform::Color colour) {
        for (const DrawOp& op : WheelPrints(w->Surface()->Recording(), glyph))
            if (op.color == colour)
                return Radius(op.x1, op.y1);
        return 0.0;
    };
    struct Case {
        const char* glyph;
        double inner, outer;
    };
    for (const Case& c :
        { Case { "A", 1.1, 1.19 }, Case { "B", 1.2, 1.25 }, Case { "C", 1.2, 1.25 },
            Case { "D", 1.05, 1.165 } }) { // Venus at 66: its own radius, lower half
        EXPECT_NEAR(radius(c.glyph, platform::kBlack), c.inner, 1e-6) << c.glyph;
        EXPECT_NEAR(radius(c.glyph, charts::kRed), c.outer, 1e-6) << c.glyph;
    }
}

TEST_F(CirChar3Test, InformationBlockAndCuspLabels)
{
    core::ChartState& s = core::Chart();
    SpreadBodies(3);
    s.Sun = 125.5;
    s.Moon = 359.99;
    // 359.99 + 0.01 reaches 360, which prints 00°00' in the moved column.
    s.ProgArc = 0.01; // the moved Moon reaches 360: 0 Aries
    s.HouseSysName = "Плацидус";
    s.AyanamsaName = "Тропический";
    s.AyanamsaDeg = 0;
    s.Asc = 100;
    s.Mc = 10;
    shell::MainWindow().SetPanel(2, "31-12-2000");
    CirChar3* w = Loaded();
    w->DrawHoro();
    const auto& rec = w->Surface()->Recording();
    struct Text {
        const char* text;
        QString font;
        double x, y;
    };
    // Rows step by 200 twips: the Sun's row at 1050, the Moon's at 1250. The left-column degrees
    // stand at x 250, the moved column at 9770.
    for (const Text& t : { Text { "31-12-2000", "Arial Cyr", 50, 250 },
             Text { "Дома: Плацидус", "Arial Cyr", 50, 450 },
             Text { "Айанамса: Тропический  0°", "Arial Cyr", 50, 650 },
             Text { "05°30'", "Arial", 250, 1050 }, Text { "29°59'", "Arial", 250, 1250 },
             Text { "00°00'", "Arial", 9770, 1250 }, Text { "U", platform::kGlyphFont, 750, 1000 },
             Text { "\\", platform::kGlyphFont, 750, 1200 },
             Text { "Q", platform::kGlyphFont, 10270, 1200 } }) {
        bool found = false;
        for (const DrawOp& op : Prints(rec, QString::fromUtf8(t.text), t.font))
            found = found || (op.x1 == t.x && op.y1 == t.y);
        EXPECT_TRUE(found) << t.text;
    }
    // The MC at 12 o'clock, its label from (0, 2.0).
    bool mc = false;
    for (const DrawOp& op : rec)
        if (op.kind == DrawOp::Kind::Print && op.text.startsWith("Mc ")) {
            // Mc at 10 and Asc at 100 put the MC straight up, with its label at design height 2.0
            // on the vertical axis.
            EXPECT_NEAR(op.x1, 0, 1e-9);
            EXPECT_NEAR(op.y1, 2.0, 1e-9);
            mc = true;
        }
    EXPECT_TRUE(mc);
}

TEST_F(CirChar3Test, MenusPanelAndToolStrip)
{
    SpreadBodies(3);
    CirChar3* w = Open();
    // The panel opens with Shift alone.
    w->Form_MouseDown(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(w->frAsp->isHidden());
    // Unlike the bi-wheel test, the middle button with Shift opens the panel here.
    w->Form_MouseDown(Qt::MiddleButton, Qt::ShiftModifier);
    EXPECT_FALSE(w->frAsp->isHidden());
    // Hooks to windows not built here stay disabled until their commands exist.
    for (const char* item : { "mnuTabTranAsp", "mnuMapMap", "mnuTownEdit", "mnuStarEdit" })
        EXPECT_FALSE(w->ItemNamed(item)->isEnabled()) << item;
    EXPECT_TRUE(w->ItemNamed("mnuSetFont9")->isChecked());
    // The local toolbar item toggles the strip; the strip's close button clears the tick.
    QAction* local = w->ItemNamed("mnuOptionLocalToolbar");
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->isChecked());
    local->trigger();
    EXPECT_FALSE(local->isChecked());
    EXPECT_TRUE(w->picTools->isHidden());
    local->trigger();
    EXPECT_FALSE(w->picTools->isHidden());
    // The close button hides the strip and clears the local tick that the item toggles.
    w->btnCloseTools_Click();
    EXPECT_FALSE(local->isChecked());
    // The toolbar item follows the main window's toolbar.
    const bool shown = shell::MainWindow().ToolbarShown();
    w->ItemNamed("mnuOptionToolbar")->trigger();
    EXPECT_EQ(w->mnuOptionToolbar->isChecked(), !shown);
    w->ItemNamed("mnuOptionToolbar")->trigger();
    EXPECT_EQ(shell::MainWindow().ToolbarShown(), shown);
    // Saving the chart record goes through its command.
    int saved = 0;
    // The item calls the registered WriteChartFile command and writes nothing itself, so the
    // counter shows exactly one call.
    shell::SetCommand(QStringLiteral("WriteChartFile"), [&](const QString&) { ++saved; });
    w->ItemNamed("mnuChartSaveAs")->trigger();
    EXPECT_EQ(saved, 1);
    // "Закрыть" closes the window.
    w->ItemNamed("mnuChartClose")->trigger();
    // The close completes in the event loop. IsLoaded reports the window gone only after events
    // are processed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(platform::Forms::IsLoaded(w));
}

TEST_F(CirChar3Test, PrintLeavesNoFileAndNoBackground)
{
    QTemporaryDir work, out;
    const QString previous = QDir::currentPath();
    // Working in an empty temporary directory lets the final isEmpty check catch any file that
    // printing leaves behind.
    QDir::setCurrent(work.path());
    SpreadBodies(3);
    CirChar3* w = Open();
    const QString pdf = out.filePath(QStringLiteral("arc.pdf"));
    // Printing goes to a PDF in a separate directory. Passing an empty path afterwards ends that
    // redirection.
    platform::Printer::SetOutputPdfForTests(pdf);
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    w->mnuChartPrint_Click();
    platform::Printer::SetOutputPdfForTests({});
    EXPECT_GT(QFileInfo(pdf).size(), 10000);
    // A null picture means the print left no background image on the surface.
    EXPECT_TRUE(w->Surface()->Picture().isNull());
    w->CloseWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QDir(work.path()).isEmpty());
    // Restores the process's working directory for later tests.
    QDir::setCurrent(previous);
}

} // namespace
