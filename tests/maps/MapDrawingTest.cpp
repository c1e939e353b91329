// The recorded drawing of the map lines on a surface with the map windows' scale.

#include "maps/MapDrawing.h"
#include "maps/MapLines.h"
#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Kind = platform::DrawOp::Kind;

class MapDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pic.SetImageSize(799, 397);
        pic.Scale(-180, 90, 180, -90);
        pic.StartRecording();
    }
    std::vector<platform::DrawOp> Ops(Kind kind) const
    {
        std::vector<platform::DrawOp> ops;
        std::copy_if(pic.Recording().begin(), pic.Recording().end(), std::back_inserter(ops),
            [kind](const platform::DrawOp& op) { return op.kind == kind; });
        return ops;
    }
    platform::PictureBox pic;
};

constexpr double kEps = 23.44;

TEST_F(MapDrawingTest, NoBodyLeavesTheFourParallelsOnly)
{
    maps::DrawMapLines(pic, kEps, 0, {});
    ASSERT_EQ(pic.Recording().front().kind, Kind::Cls);
    const auto points = Ops(Kind::PSet);
    ASSERT_EQ(points.size(), 4u * 361);
    EXPECT_EQ(pic.Recording().size(), 1 + points.size());
    struct Line {
        double lat;
        platform::Color color;
    };
    const Line lines[] = { { 66.5, platform::Rgb(0, 0, 255) }, { -66.5, platform::Rgb(0, 0, 255) },
        { 23.5, platform::Rgb(255, 0, 0) }, { -23.5, platform::Rgb(255, 0, 0) } };
    for (int l = 0; l < 4; ++l) {
        const auto& first = points[static_cast<std::size_t>(l * 361)];
        const auto& last = points[static_cast<std::size_t>(l * 361 + 360)];
        EXPECT_EQ(first.x1, -180);
        EXPECT_EQ(last.x1, 180);
        EXPECT_EQ(first.y1, lines[l].lat);
        EXPECT_EQ(first.color, lines[l].color);
    }
}

TEST_F(MapDrawingTest, LabelsMeridiansAndCurvesOfOneBody)
{
    const double g = maps::GreenwichAngle(kEps, 0, 37.5);
    const platform::Color orange = platform::Rgb(255, 128, 0);
    const maps::MapRow sun { 0, { 90, 0 }, orange };
    maps::DrawMapLines(pic, kEps, g, { &sun, 1 });

    const auto labels = Ops(Kind::Print);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, QStringLiteral("SU-MC"));
    EXPECT_NEAR(labels[0].x1, 127.5 - 5, 1e-9);
    EXPECT_EQ(labels[0].y1, 88);
    EXPECT_EQ(labels[1].text, QStringLiteral("SU-IC"));
    EXPECT_NEAR(labels[1].x1, -52.5 - 5, 1e-9);
    EXPECT_EQ(labels[1].y1, -80);
    for (const auto& label : labels) {
        EXPECT_EQ(label.color, orange);
        EXPECT_EQ(label.fontSize, 8);
    }

    const auto circles = Ops(Kind::Circle);
    // 181 on each meridian, then the rising curve and the setting curve from 66.55 down by
    // 0.01: 13311 points each.
    ASSERT_EQ(circles.size(), 2u * 181 + 2u * 13311);
    EXPECT_NEAR(circles[0].x1, 127.5, 1e-9);
    EXPECT_EQ(circles[0].y1, -90);
    EXPECT_EQ(circles[180].y1, 90);
    EXPECT_NEAR(circles[181].x1, -52.5, 1e-9);
    EXPECT_EQ(circles[0].x2, maps::kDotRadius);
    const auto& ascFirst = circles[362];
    EXPECT_NEAR(ascFirst.y1, 66.55, 1e-9);
    const auto& dscFirst = circles[362 + 13311];
    EXPECT_NEAR(dscFirst.y1, 66.55, 1e-9);
    // At the equator the curves cross 90 degrees from the meridians.
    const auto equator = std::find_if(circles.begin() + 362, circles.end(),
        [](const platform::DrawOp& op) { return std::abs(op.y1) < 0.005; });
    ASSERT_NE(equator, circles.end());
    EXPECT_NEAR(equator->x1, 37.5, 0.05);
    EXPECT_TRUE(std::all_of(circles.begin(), circles.end(),
        [&](const platform::DrawOp& op) { return op.color == orange; }));
}

TEST_F(MapDrawingTest, BodyOnTheEquatorDrawsStraightCurves)
{
    // Right ascension 0 and declination 0: the curves are the meridians 90 degrees away.
    const maps::MapRow moon { 1, { 0, 0 }, platform::Rgb(128, 255, 128) };
    maps::DrawMapLines(pic, kEps, 0, { &moon, 1 });
    const auto circles = Ops(Kind::Circle);
    ASSERT_EQ(circles.size(), 2u * 181 + 2u * 1800);
    for (std::size_t k = 362; k < circles.size(); ++k) {
        const bool asc = k < 362 + 1800;
        ASSERT_NEAR(circles[k].x1, asc ? -90 : 90, 1e-9) << k;
    }
    EXPECT_NEAR(circles[362].y1, 89.99, 1e-9);
}

} // namespace

namespace {

TEST(WorldPicture, RegisteredWithTheMapScale)
{
    const QImage world = maps::WorldPicture();
    ASSERT_EQ(world.size(), QSize(800, 400));
    // The pixel of a place under the map windows' scale.
    auto at = [&](double lon, double lat) {
        return world.pixelColor(static_cast<int>((lon + 180) * maps::kMapWidthPixels / 360),
            static_cast<int>((90 - lat) * maps::kMapHeightPixels / 180));
    };
    auto sea = [](const QColor& c) { return c.blue() > c.red() + 20; };
    struct Place {
        const char* name;
        double lon, lat;
        bool land;
    };
    for (const Place& p :
        { Place { "Moscow", 37.62, 55.75, true }, Place { "Pacific", -150, 0, false },
            Place { "Sahara", 10, 23, true }, Place { "Atlantic", -30, 30, false },
            Place { "Brasilia", -47.9, -15.8, true }, Place { "Indian Ocean", 75, -20, false } })
        EXPECT_EQ(!sea(at(p.lon, p.lat)), p.land) << p.name;
}

} // namespace
