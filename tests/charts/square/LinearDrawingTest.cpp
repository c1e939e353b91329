// The linear strip, checked on the recorded drawing of a bare surface of the window's client size.

#include "common/Fixture.h"

#include "charts/square/LinearDrawing.h"
#include "core/ChartState.h"
#include "platform/Colors.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <vector>

using platform::DrawOp;

namespace {

constexpr platform::Color kRed = platform::Rgb(255, 0, 0);

class LinearDrawingTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        pic_.SetImageSize(622, 333);
        pic_.SetScaleMode(platform::Scaling::Twips);
        pic_.StartRecording();
    }

    platform::PictureBox pic_;
};

} // namespace

TEST_F(LinearDrawingTest, PlacesRunAheadOfTheTicksBySixteenPointSevenTwipsADegree)
{
    const struct {
        double lon;
        double x;
    } xs[] = { { 0, 1500 }, { 30, 2001 }, { 120, 3504 }, { 359.99, 7511 }, { 29.99, 2000 } };
    for (const auto& c : xs)
        EXPECT_EQ(charts::StripX(c.lon), c.x) << c.lon;
    const struct {
        double lat;
        double y;
    } ys[] = { { 0, 1500 }, { 7.5, 3000 }, { -7.5, 0 }, { 0.33, 1566 } };
    for (const auto& c : ys)
        EXPECT_DOUBLE_EQ(charts::StripY(c.lat), c.y) << c.lat;
}

TEST_F(LinearDrawingTest, ScaleHasTheAxisTwelveTicksAndTheSignGlyphsLeftOfThem)
{
    charts::DrawStripScale(pic_);
    const std::vector<DrawOp>& rec = pic_.Recording();
    ASSERT_EQ(rec.size(), 1u + 12 * 2);
    EXPECT_EQ(rec[0].kind, DrawOp::Kind::Line);
    EXPECT_EQ(std::vector<double>({ rec[0].x1, rec[0].y1, rec[0].x2, rec[0].y2 }),
        std::vector<double>({ 1500, 3000, 7500, 3000 }));
    const char* signs = "QRSTUVWXYZ{\\";
    for (int k = 0; k < 12; ++k) {
        const DrawOp& tick = rec[static_cast<std::size_t>(1 + 2 * k)];
        const DrawOp& glyph = rec[static_cast<std::size_t>(2 + 2 * k)];
        EXPECT_EQ(tick.kind, DrawOp::Kind::Line);
        EXPECT_EQ(tick.x1, 1500 + 500 * k);
        EXPECT_EQ(tick.x2, tick.x1);
        EXPECT_EQ(tick.y2, 2800);
        EXPECT_EQ(tick.color, platform::kBlack);
        // No tick at the end of the axis.
        EXPECT_NE(tick.x1, 7500);
        EXPECT_EQ(glyph.text, QString(QLatin1Char(signs[k])));
        EXPECT_EQ(glyph.fontName, platform::kGlyphFont);
        EXPECT_EQ(glyph.x1, tick.x1 - 50);
        EXPECT_EQ(glyph.y1, 2600);
    }
}

TEST_F(LinearDrawingTest, BodiesByLongitudeAndLatitudeThenRedCuspsWithLabels)
{
    core::ChartState& s = core::Chart();
    for (int body = 1; body <= core::kBodyCount; ++body)
        s.NatalLon(body) = 10.0 * body;
    s.Sun = 0;
    s.Moon = 359.99;
    s.MoonLat = -7.5;
    s.Mercury = 120;
    s.MercuryLat = 7.5;
    s.PlutonLat = 17.25;
    for (int n = 1; n <= 12; ++n)
        s.Cusp(n) = 30.0 * (n - 1);

    charts::PlaceStripBodies(pic_);
    const std::vector<DrawOp>& rec = pic_.Recording();
    // Sixteen glyphs (Vaksya is not drawn), then a stroke and a label per cusp.
    ASSERT_EQ(rec.size(), 16u + 12 * 2);
    const char* glyphs = "ABCDEFGHIJKLMNOP";
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(rec[static_cast<std::size_t>(k)].kind, DrawOp::Kind::Print);
        EXPECT_EQ(rec[static_cast<std::size_t>(k)].text, QString(QLatin1Char(glyphs[k])));
        EXPECT_EQ(rec[static_cast<std::size_t>(k)].fontName, platform::kGlyphFont);
    }
    const auto at = [&](int k) { return std::vector<double>({ rec[k].x1, rec[k].y1 }); };
    EXPECT_EQ(at(0), std::vector<double>({ 1500, 1500 }));
    EXPECT_EQ(at(1), std::vector<double>({ 7511, 0 }));
    EXPECT_EQ(at(2), std::vector<double>({ 3504, 3000 }));
    // Pluto's latitude of +17.25 puts it below the cusp labels.
    EXPECT_EQ(at(9), std::vector<double>({ 1500 + 1670, 4950 }));
    // No latitude for Lilith, Selena and the nodes: they stand on latitude 0.
    for (int k = 12; k < 16; ++k)
        EXPECT_EQ(rec[static_cast<std::size_t>(k)].y1, 1500) << glyphs[k];

    const char* labels[]
        = { "Asc", "II", "III", "Ic", "V", "VI", "Dsc", "VIII", "IX", "Msc", "XI", "XII" };
    for (int n = 1; n <= 12; ++n) {
        const DrawOp& stroke = rec[static_cast<std::size_t>(16 + 2 * (n - 1))];
        const DrawOp& label = rec[static_cast<std::size_t>(17 + 2 * (n - 1))];
        const double x = charts::StripX(30.0 * (n - 1));
        EXPECT_EQ(stroke.kind, DrawOp::Kind::Line);
        EXPECT_EQ(std::vector<double>({ stroke.x1, stroke.y1, stroke.x2, stroke.y2 }),
            std::vector<double>({ x, 3000, x, 3500 }))
            << n;
        EXPECT_EQ(stroke.color, kRed);
        EXPECT_EQ(label.text, QString::fromLatin1(labels[n - 1]));
        EXPECT_EQ(label.fontName, "Arial");
        EXPECT_EQ(std::vector<double>({ label.x1, label.y1 }), std::vector<double>({ x, 3550 }));
    }
}
