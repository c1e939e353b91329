#include "PointFixture.h"

#include "core/Pipeline.h"

#include "platform/Glyphs.h"
#include "platform/PictureBox.h"
#include "tables/points/Coordinates.h"
#include "tables/points/PointBodies.h"
#include "tables/points/frmCosmos.h"

#include "platform/CommonDialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace tables;

namespace {

class SkyMapTest : public PointTest { };

// Where the map printed a text: the recorded Print operations, by text.
std::vector<QPointF> PrintedAt(const platform::PictureBox& pic, const QString& text)
{
    std::vector<QPointF> at;
    for (const platform::DrawOp& op : pic.Recording()) {
        if (op.kind == platform::DrawOp::Kind::Print && op.text == text)
            at.emplace_back(op.x1, op.y1);
    }
    return at;
}

TEST_F(SkyMapTest, EquatorialMapPlacesGlyphsAndGrid)
{
    core::ChartState& s = core::Chart();
    s.Eps = 23.44;
    s.Sun = 0;
    s.Moon = 200;
    platform::PictureBox::RecordNewSurfaces(true);
    frmCosmos* map = Open<frmCosmos>();
    platform::PictureBox::RecordNewSurfaces(false);
    const platform::PictureBox& pic = *map->Surface();
    const QString caption
        = QStringLiteral("Космическая карта (экваториальная система координат) [Анна]");
    EXPECT_EQ(map->windowTitle(), caption);
    EXPECT_EQ(PrintedAt(pic, caption), std::vector<QPointF> { QPointF(5, 85) });
    // The Sun at 0 would stand with its top left corner at (-2, 3), partly beyond the left edge;
    // it is moved inside, against the edge, and a few pixels up, off the equator's number " 0 ".
    const std::vector<QPointF> sun = PrintedAt(pic, QStringLiteral("A"));
    ASSERT_EQ(sun.size(), 1u);
    EXPECT_EQ(sun[0].x(), 0);
    EXPECT_GT(sun[0].y(), 3);
    EXPECT_LT(sun[0].y(), 3 + 4 * 180.0 / pic.ImageSize().height()); // under four pixels
    const std::vector<QPointF> moon = PrintedAt(pic, QStringLiteral("B"));
    ASSERT_EQ(moon.size(), 1u);
    EXPECT_NEAR(moon[0].x(), 198.465 - 2, 1e-3);
    EXPECT_NEAR(moon[0].y(), -7.81943 + 3, 1e-4);
    // Numbers print as number text and a blank; the meridian 360's label, whose place (362, 89)
    // lies beyond the right edge, ends at the edge.
    EXPECT_EQ(PrintedAt(pic, QStringLiteral("-60 ")), std::vector<QPointF> { QPointF(0, -62) });
    const std::vector<QPointF> last = PrintedAt(pic, QStringLiteral(" 360 "));
    ASSERT_EQ(last.size(), 1u);
    EXPECT_NEAR(last[0].x(), 360 - 12.273, 1e-3); // 12.273: the label's width in the grid's face
    EXPECT_EQ(last[0].y(), 89);
    // Rahu, Ketu, Lilith and Selena are not drawn.
    for (const char* glyph : { "M", "N", "O", "P" })
        EXPECT_TRUE(PrintedAt(pic, QString::fromLatin1(glyph)).empty()) << glyph;
}

// The glyphs stand where they stand whatever the reckoning; the lunar and galactic maps shift
// them by their node, not the curve.
// The picture stands north up: the caption and the meridians' numbers light the top band of the
// picture, the bottom band holds only grid dots. The ecliptic climbs from the equinox at 0 to the
// system's tilt at 90 and sinks to minus the tilt at 270.
TEST_F(SkyMapTest, TheSkyStandsNorthUpWithTheEclipticRisingFromTheEquinox)
{
    core::Chart().Eps = 23.44;
    platform::PictureBox::RecordNewSurfaces(true);
    frmCosmos* map = Open<frmCosmos>();
    platform::PictureBox::RecordNewSurfaces(false);
    for (QAction* item : { map->mnuChartEquator, map->mnuChartMoon, map->mnuChartGalaxis }) {
        item->trigger();
        const double tilt = SystemTilt(item == map->mnuChartEquator ? CoordSystem::Equatorial
                : item == map->mnuChartMoon                         ? CoordSystem::Lunar
                                                                    : CoordSystem::Galactic);
        auto dotAt = [&](double x, double y) {
            const auto& ops = map->Surface()->Recording();
            return std::any_of(ops.begin(), ops.end(), [&](const platform::DrawOp& op) {
                return op.kind == platform::DrawOp::Kind::PSet && op.x1 == x
                    && std::abs(op.y1 - y) < 1e-9;
            });
        };
        EXPECT_TRUE(dotAt(0, 0)) << tilt;
        EXPECT_TRUE(dotAt(90, tilt)) << tilt;
        EXPECT_TRUE(dotAt(270, -tilt)) << tilt;
        EXPECT_FALSE(dotAt(0, tilt)) << tilt;
        map->Surface()->ClearRecording();

        const QImage picture = map->Surface()->Image();
        const int band = picture.height() / 20;
        auto lit = [&](int top) {
            int count = 0;
            for (int y = top; y < top + band; ++y)
                for (int x = 0; x < picture.width(); ++x)
                    count += picture.pixelColor(x, y) != Qt::black;
            return count;
        };
        EXPECT_GT(lit(0), 2 * lit(picture.height() - band)) << tilt;
    }
}

// Neptune stands within a few degrees of 0 Aries from 2025 to 2027, so its glyph met the "0" of
// the equator's number at the left edge on every equatorial map of those years. A glyph keeps its
// letters off the map's texts (caption and numbers of the grid) on all three maps; the Sun at 0
// stands there too.
TEST_F(SkyMapTest, GlyphsKeepOffTheTextsOfTheMap)
{
    const core::MomentFields moments[] = {
        { "2025", "3", "20", "12", "0", "55", "45", "37", "37", "3" },
        { "2026", "12", "15", "8", "47", "55", "45", "37", "37", "3" },
        { "2027", "7", "1", "0", "0", "55", "45", "37", "37", "3" },
    };
    for (const core::MomentFields& moment : moments) {
        core::ComputeNatal(moment);
        platform::PictureBox::RecordNewSurfaces(true);
        frmCosmos* map = Open<frmCosmos>();
        platform::PictureBox::RecordNewSurfaces(false);
        platform::PictureBox& pic = *map->Surface();
        for (QAction* item : { map->mnuChartEquator, map->mnuChartMoon, map->mnuChartGalaxis }) {
            pic.ClearRecording();
            item->trigger();
            std::vector<platform::DrawOp> texts, glyphs;
            for (const platform::DrawOp& op : pic.Recording()) {
                if (op.kind == platform::DrawOp::Kind::Print && !op.inkPixels.isEmpty())
                    (op.fontName == platform::kGlyphFont ? glyphs : texts).push_back(op);
            }
            ASSERT_EQ(glyphs.size(), 13u);
            for (const platform::DrawOp& glyph : glyphs)
                for (const platform::DrawOp& text : texts)
                    EXPECT_FALSE(glyph.inkPixels.adjusted(-2, -1, 2, 1).intersects(text.inkPixels))
                        << moment.year << "-" << moment.month << " " << item->text().toStdString()
                        << ": glyph " << glyph.text.toStdString() << " at " << glyph.x1 << ","
                        << glyph.y1 << " on \"" << text.text.toStdString() << "\"";
        }
        map->CloseWindow();
    }
}

TEST_F(SkyMapTest, GlyphPointsAreTheSameInEveryReckoning)
{
    std::vector<QPointF> points[2];
    for (int pass = 0; pass < 2; ++pass) {
        ComputeMoscow(pass == 0 ? core::AyanamsaChoice::Tropical : core::AyanamsaChoice::Lahiri);
        for (CoordSystem system :
            { CoordSystem::Equatorial, CoordSystem::Lunar, CoordSystem::Galactic })
            for (int body : { kSun, kMoon, kMars, kVaksya })
                points[pass].push_back(frmCosmos::GlyphPoint(system, body));
    }
    ASSERT_EQ(points[0].size(), points[1].size());
    for (std::size_t k = 0; k < points[0].size(); ++k) {
        EXPECT_NEAR(points[0][k].x(), points[1][k].x(), 1e-9) << k;
        EXPECT_NEAR(points[0][k].y(), points[1][k].y(), 1e-9) << k;
    }
}

TEST_F(SkyMapTest, MapsRedrawFromTheChartOfTheMoment)
{
    core::ChartState& s = core::Chart();
    s.Eps = 23.44;
    s.Rahu = 45;
    frmCosmos* map = Open<frmCosmos>();
    shell::NewHoro::Instance().txtName->setText(QStringLiteral("Борис"));
    map->DrawGalaxy();
    EXPECT_EQ(map->windowTitle(),
        QStringLiteral("Космическая карта (галактическая система координат) [Борис]"));
    EXPECT_NEAR(frmCosmos::GlyphPoint(CoordSystem::Lunar, kSun).x(), 315 - 2, 1e-9);
    EXPECT_NEAR(frmCosmos::GlyphPoint(CoordSystem::Galactic, kSun).x(), 92.5 - 2, 1e-9);
}

TEST_F(SkyMapTest, MenuSwitchesMapsAndSavesTheImage)
{
    WorkFolders folders;
    ASSERT_TRUE(folders.Valid());
    frmCosmos* map = Open<frmCosmos>();
    const std::vector<QAction*> items { map->mnuChartEquator, map->mnuChartMoon,
        map->mnuChartGalaxis };
    const char* const titles[] = { "экваториальная", "лунная", "галактическая" };
    // Each item, twice over and in an order that leaves every pair: its mark alone, its map.
    for (const std::size_t k : std::initializer_list<std::size_t> { 1, 1, 2, 0, 2, 1, 0 }) {
        items[k]->trigger();
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->isChecked(), i == k) << k << " " << i;
        EXPECT_TRUE(map->windowTitle().contains(QString::fromUtf8(titles[k]))) << k;
    }

    const QString jpeg = folders.out.filePath(QStringLiteral("sky.jpg"));
    for (const bool accept : { false, true }) {
        platform::ScopedDialogResponder answer([&](const platform::DialogRequest& r) {
            EXPECT_EQ(r.filter, QStringLiteral("JPEG|*.jpg"));
            EXPECT_TRUE(r.initDir.isEmpty());
            return platform::DialogAnswer { accept, jpeg };
        });
        map->SaveImage();
        EXPECT_EQ(QFileInfo::exists(jpeg), accept);
    }
    QImageReader reader(jpeg);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), map->Surface()->Image().size());
    EXPECT_TRUE(QDir(folders.work.path()).entryList(QDir::Files).isEmpty())
        << "no temporary picture left behind";
}

} // namespace
