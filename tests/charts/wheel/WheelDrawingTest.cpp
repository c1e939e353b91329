#include "WheelFixture.h"

#include "charts/wheel/WheelGeometry.h"
#include "platform/Glyphs.h"

#include <QAction>

namespace {

using charts::CirChart;
using charts::WheelPoint;

// Recorded single points of a colour whose radius lies in [from, to].
int PointsBetween(const std::vector<DrawOp>& rec, platform::Color color, double from, double to)
{
    int n = 0;
    for (const DrawOp& op : rec) {
        if (op.kind == DrawOp::Kind::PSet && op.color == color) {
            const double r = Radius(op.x1, op.y1);
            if (r >= from - 1e-9 && r <= to + 1e-9)
                ++n;
        }
    }
    return n;
}

// Points of a colour on the direction a (degrees) between the radii from and to.
int PointsOnRay(
    const std::vector<DrawOp>& rec, platform::Color color, double a, double from, double to)
{
    int n = 0;
    for (const DrawOp& op : rec) {
        if (op.kind == DrawOp::Kind::PSet && op.color == color) {
            const double r = Radius(op.x1, op.y1);
            if (r >= from - 1e-9 && r <= to + 1e-9 && AngleGap(AngleOf(op.x1, op.y1), a) < 1e-6)
                ++n;
        }
    }
    return n;
}

TEST(WheelGeometryTest, RunsCountAsACountedLoopDoes)
{
    struct Case {
        double from, to, step;
        int count;
        double last;
    };
    for (const Case& c : { Case { 1.6, 1.8, 0.01, 20, 1.79 }, Case { 1.6, 1.75, 0.01, 15, 1.74 },
             Case { 1.3, 1.6, 0.001, 301, 1.6 }, Case { 1.6, 1.8, 0.025, 9, 1.8 } }) {
        double last = 0;
        EXPECT_EQ(charts::RadialRun(c.from, c.to, c.step, [&](double r) { last = r; }), c.count)
            << c.from << ".." << c.to << " by " << c.step;
        EXPECT_NEAR(last, c.last, 1e-9);
    }
}

TEST_F(WheelTest, RingsBoundariesTicksAndPointsAreRunsOfSinglePoints)
{
    core::ChartState& s = core::Chart();
    s.Asc = 10;
    for (int n = 1; n <= 12; ++n)
        s.Cusp(n) = 10 + 30 * (n - 1);
    SpreadBodies(3);
    const auto& rec = DrawnWheel()->Surface()->Recording();

    // A point every 0.001 radian from 0 to 6.283 on each ring; the twelve sign boundaries
    // start on the ring at 1.3 and end on the ring at 1.6.
    EXPECT_EQ(PointsBetween(rec, charts::kRingColor, 1.0, 1.0), 6284);
    EXPECT_EQ(PointsBetween(rec, charts::kRingColor, 1.3, 1.3), 6284 + 12);
    EXPECT_EQ(PointsBetween(rec, charts::kRingColor, 1.6, 1.6), 6284 + 12);
    // Twelve boundaries of 301 points, ends included (the rings hold their own points).
    EXPECT_EQ(PointsBetween(rec, charts::kRingColor, 1.3005, 1.5995), 12 * 299);
    EXPECT_EQ(PointsBetween(rec, charts::kRed, 1.6, 1.8), 3 * 20 + 15); // Asc, Mc, Ic; Dsc
    EXPECT_EQ(PointsBetween(rec, charts::kBlue, 1.6, 1.75), 4 * 15);
    EXPECT_EQ(PointsBetween(rec, charts::kMagenta, 1.6, 1.75), 4 * 15);
    EXPECT_EQ(PointsBetween(rec, charts::kBlue, 0.98, 0.98), 12); // cusp points
    EXPECT_EQ(PointsBetween(rec, charts::kRed, 0.98, 0.98), 17); // body points
}

TEST_F(WheelTest, AriesBoundaryOnTheRightAndItsGlyphFifteenDegreesClockwise)
{
    core::Chart().Asc = 0;
    const auto& rec = DrawnWheel()->Surface()->Recording();
    // The boundary's 301 points and the two rings' points at angle 0.
    EXPECT_EQ(PointsOnRay(rec, charts::kRingColor, 0, 1.3, 1.6), 301 + 2);
    const auto aries = WheelPrints(rec, "Q", platform::kGlyphFont);
    ASSERT_EQ(aries.size(), 1u);
    const DrawOp& glyph = aries[0];
    EXPECT_NEAR(Radius(glyph.x1, glyph.y1), 1.45, 1e-12);
    EXPECT_NEAR(AngleOf(glyph.x1, glyph.y1), 345, 1e-9); // below the axis: clockwise
    EXPECT_EQ(glyph.fontSize, 9);
    EXPECT_EQ(WheelPrints(rec, "|", platform::kGlyphFont).size(), 1u); // Pisces on the ring
}

TEST_F(WheelTest, AscendantAtThreeOClockMcAtTheTopAndLabels)
{
    core::ChartState& s = core::Chart();
    s.Asc = 100;
    s.Mc = 10;
    s.Dsc = 280;
    s.Ic = 190;
    s.Xii = 359.999;
    s.Ix = 5.5;
    s.Viii = 123.456;
    const auto& rec = DrawnWheel()->Surface()->Recording();
    EXPECT_EQ(PointsOnRay(rec, charts::kRed, 0, 1.6, 1.8), 20);
    EXPECT_EQ(PointsOnRay(rec, charts::kRed, 90, 1.6, 1.8), 20);
    EXPECT_EQ(PointsOnRay(rec, charts::kRed, 180, 1.6, 1.75), 15); // Dsc, shorter
    // XII and IX stand beside the MC at the top, where their labels would cover "Mc 10.00": they
    // move off it, and the others stand where their cusps put them.
    struct Label {
        const char* text;
        double radius, angle;
        bool crowded = false;
    };
    const auto mc = Prints(rec, QStringLiteral("Mc 10.00"), QStringLiteral("Arial"));
    ASSERT_EQ(mc.size(), 1u);
    for (const Label& l : { Label { "Asc 100.00", 1.82, 0 }, Label { "Mc 10.00", 2.0, 90 },
             Label { "Dsc 280.00", 2.2, 180 }, Label { "Ic 190.00", 1.82, 270 },
             Label { "XII 360.00", 1.85, 100.001, true }, Label { "IX 5.50", 2.0, 94.5, true },
             Label { "VIII 123.46", 2.2, 336.544 } }) {
        const auto found = Prints(rec, QString::fromUtf8(l.text), QStringLiteral("Arial"));
        ASSERT_EQ(found.size(), 1u) << l.text;
        if (l.crowded) {
            EXPECT_FALSE(found[0].inkPixels.intersects(mc[0].inkPixels)) << l.text;
        } else {
            EXPECT_NEAR(Radius(found[0].x1, found[0].y1), l.radius, 1e-9) << l.text;
            EXPECT_NEAR(AngleOf(found[0].x1, found[0].y1), l.angle, 1e-9) << l.text;
        }
        EXPECT_EQ(found[0].fontSize, 8);
        EXPECT_FALSE(found[0].lineFeed) << l.text;
    }
}

TEST_F(WheelTest, SavedCuspPointsLieOnTheirOwnCuspsAndSurviveARedraw)
{
    core::ChartState& s = core::Chart();
    s.Asc = 37.5;
    const double cusps[12] = { 37.5, 61, 83, 104.2, 131, 166, 217.5, 241, 263, 284.2, 311, 346 };
    for (int n = 1; n <= 12; ++n)
        s.Cusp(n) = cusps[n - 1];
    CirChart* wheel = DrawnWheel();
    const charts::CuspPoints first = wheel->cuspPoints;
    for (int n = 0; n < 12; ++n) {
        const WheelPoint& p = first[n];
        EXPECT_NEAR(Radius(p.X, p.Y), 0.98, 1e-12) << "cusp " << n + 1;
        EXPECT_NEAR(AngleOf(p.X, p.Y), core::Norm360(s.Asc - cusps[n]), 1e-9) << "cusp " << n + 1;
    }
    EXPECT_GT(Radius(first[8].X - first[7].X, first[8].Y - first[7].Y), 0.1); // IX vs VIII

    wheel->Surface()->ClearRecording();
    wheel->SetGlyphSize(12);
    for (int n = 0; n < 12; ++n) {
        EXPECT_EQ(wheel->cuspPoints[n].X, first[n].X);
        EXPECT_EQ(wheel->cuspPoints[n].Y, first[n].Y);
    }
    const auto& rec = wheel->Surface()->Recording();
    ASSERT_FALSE(rec.empty());
    EXPECT_EQ(rec.front().kind, DrawOp::Kind::Cls);
    EXPECT_EQ(WheelPrints(rec, "Q", platform::kGlyphFont).at(0).fontSize, 12); // sign ring
    EXPECT_EQ(WheelPrints(rec, "A", platform::kGlyphFont).at(0).fontSize, 12); // the Sun
    EXPECT_EQ(Prints(rec, "A", platform::kGlyphFont).at(0).fontSize, 8); // its row in the block
    EXPECT_EQ(wheel->PlanetFontSize(), 12);
    for (QAction* item : wheel->mnuSetFont)
        EXPECT_EQ(item->isChecked(), item->text() == "12") << item->text().toStdString();
}

} // namespace
