#include "WheelFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>

namespace {

using charts::CirChart;

constexpr platform::Color kExactRed = 255;
constexpr platform::Color kExactBlack = 0;

// Number of lines joining the two points.
int LinesJoining(
    const std::vector<DrawOp>& rec, const charts::WheelPoint& a, const charts::WheelPoint& b)
{
    int n = 0;
    for (const DrawOp& line : Lines(rec))
        n += Joins(line, a, b) ? 1 : 0;
    return n;
}

class WheelAspectsTest : public WheelTest {
protected:
    void SetUp() override
    {
        WheelTest::SetUp();
        core::ChartState& s = core::Chart();
        SpreadBodies(3);
        s.Sun = 10;
        s.Moon = 70.4; // 60.4 from the Sun: within the exact window of 60
        s.Venus = 72; // 62 from the Sun: within the orb of 60 only
        s.Rahu = 100;
        s.Ketu = 280;
        s.Asc = 10.3; // the Sun 0.3 from the Ascendant
        for (int n = 2; n <= 12; ++n)
            s.Cusp(n) = 10.3 + 30 * (n - 1) + 1.3; // 1 degree and more off any aspect of the Sun
        s.Mc = 280.1; // the Sun 90.1 from the MC: an exact square
    }
    const charts::WheelPoint& Body(CirChart* w, int k) { return w->planetPoints[k - 1]; }
    const charts::WheelPoint& CuspPoint(CirChart* w, int n) { return w->cuspPoints[n - 1]; }
};

TEST_F(WheelAspectsTest, NewWheelDrawsBodyLinesWithOrbsAndNoCuspLines)
{
    // Four distinct class colours, so the nodes' line shows which class it was drawn in:
    // red 255, black (10, 20, 30), green 65280, blue 16711680.
    constexpr platform::Color kBlackClass = 10 + 256 * 20 + 65536 * 30;
    {
        QFile settings(QDir(appDir_.path()).filePath(QStringLiteral("velmar.cfg")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("1\r\n1\r\n1\r\n255\r\n0\r\n0\r\n10\r\n20\r\n30\r\n0\r\n255\r\n0\r\n"
                       "0\r\n0\r\n255\r\n");
    }
    shell::Options::Unload();
    CirChart* w = DrawnWheel();
    EXPECT_TRUE(w->chkDrawPlan->isChecked());
    EXPECT_TRUE(w->optOrbPlan->isChecked());
    EXPECT_FALSE(w->chkDrawCusp->isChecked());
    EXPECT_TRUE(w->optTocCusp->isChecked());
    const auto& rec = w->Surface()->Recording();
    EXPECT_EQ(LinesJoining(rec, Body(w, 1), Body(w, 4)), 1); // Sun-Venus, 62 with orb 3
    EXPECT_EQ(LinesJoining(rec, Body(w, 1), Body(w, 2)), 1);
    for (int n = 1; n <= 12; ++n)
        for (int k = 1; k <= core::kBodyCount; ++k)
            EXPECT_EQ(LinesJoining(rec, Body(w, k), CuspPoint(w, n)), 0) << k << " to cusp " << n;

    // Rahu-Ketu: the 180 degree aspect in the black class colour, through the centre.
    const auto lines = Lines(rec);
    auto nodes = std::find_if(lines.begin(), lines.end(),
        [&](const DrawOp& l) { return Joins(l, Body(w, 15), Body(w, 16)); });
    ASSERT_NE(nodes, lines.end());
    EXPECT_EQ(nodes->color, kBlackClass);
    EXPECT_NEAR((nodes->x1 + nodes->x2) / 2, 0, 1e-6);
    EXPECT_NEAR((nodes->y1 + nodes->y2) / 2, 0, 1e-6);
    // Lines lie over everything else.
    EXPECT_EQ(rec.back().kind, DrawOp::Kind::Line);
}

TEST_F(WheelAspectsTest, ExactBodyLinesKeepOnlyHalfDegreeAspectsInFixedColours)
{
    CirChart probe;
    probe.optTocPlan->setChecked(true);
    probe.Surface()->SetImageSize(900, 600);
    probe.Surface()->StartRecording();
    probe.DrawHoro();
    const auto& rec = probe.Surface()->Recording();
    const auto lines = Lines(rec);
    auto sunMoon = std::find_if(lines.begin(), lines.end(),
        [&](const DrawOp& l) { return Joins(l, Body(&probe, 1), Body(&probe, 2)); });
    ASSERT_NE(sunMoon, lines.end());
    EXPECT_EQ(sunMoon->color, kExactRed);
    EXPECT_EQ(LinesJoining(rec, Body(&probe, 1), Body(&probe, 4)), 0);
    auto nodes = std::find_if(lines.begin(), lines.end(),
        [&](const DrawOp& l) { return Joins(l, Body(&probe, 15), Body(&probe, 16)); });
    ASSERT_NE(nodes, lines.end());
    EXPECT_EQ(nodes->color, kExactBlack);

    probe.chkDrawPlan->setChecked(false);
    probe.Surface()->ClearRecording();
    probe.DrawHoro();
    EXPECT_TRUE(Lines(probe.Surface()->Recording()).empty());
}

TEST_F(WheelAspectsTest, CuspLinesJoinBodiesToTheCuspsTheyAspect)
{
    CirChart probe;
    probe.chkDrawPlan->setChecked(false);
    probe.chkDrawCusp->setChecked(true);
    probe.Surface()->SetImageSize(900, 600);
    probe.Surface()->StartRecording();
    probe.DrawHoro(); // exact
    auto rec = probe.Surface()->Recording();
    const auto lines = Lines(rec);
    auto toAsc = std::find_if(lines.begin(), lines.end(),
        [&](const DrawOp& l) { return Joins(l, Body(&probe, 1), CuspPoint(&probe, 1)); });
    ASSERT_NE(toAsc, lines.end());
    EXPECT_EQ(toAsc->color, kExactRed);
    // The line runs from the body to the cusp.
    EXPECT_NEAR(toAsc->x1, Body(&probe, 1).X, 1e-6);
    EXPECT_EQ(LinesJoining(rec, Body(&probe, 1), CuspPoint(&probe, 10)), 1); // square to MC
    for (int n : { 2, 3, 4, 5, 6, 7, 8, 9, 11, 12 })
        EXPECT_EQ(LinesJoining(rec, Body(&probe, 1), CuspPoint(&probe, n)), 0) << "cusp " << n;

    // With orbs the Sun also reaches the cusps 1.3 degrees off its aspects.
    probe.optOrbCusp->setChecked(true);
    probe.Surface()->ClearRecording();
    probe.DrawHoro();
    rec = probe.Surface()->Recording();
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(LinesJoining(rec, Body(&probe, 1), CuspPoint(&probe, n)), 1) << "cusp " << n;
}

} // namespace
