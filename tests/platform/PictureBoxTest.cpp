#include "platform/PictureBox.h"
#include "platform/Bmp2Jpg.h"
#include "platform/Glyphs.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

using platform::Color;
using platform::DrawOp;
using platform::PictureBox;
using platform::Rgb;
using platform::Scaling;

namespace {

constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kGreen = Rgb(0, 255, 0);

QRgb Pixel(PictureBox& box, int x, int y)
{
    return box.Image().pixel(x, y) & 0xFFFFFFu;
}

QRgb RgbOf(Color c)
{
    return platform::ToQColor(c).rgb() & 0xFFFFFFu;
}

// Pixels that differ from the white background.
std::vector<QPoint> Ink(PictureBox& box)
{
    const QImage& image = box.Image();
    std::vector<QPoint> ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                ink.emplace_back(x, y);
        }
    }
    return ink;
}

QRect Bounds(const std::vector<QPoint>& points)
{
    QRect r;
    for (const QPoint& p : points)
        r = r.isNull() ? QRect(p, p) : r.united(QRect(p, p));
    return r;
}

std::unique_ptr<PictureBox> Surface(int width, int height)
{
    auto box = std::make_unique<PictureBox>();
    box->SetImageSize(width, height);
    box->Cls();
    return box;
}

} // namespace

TEST(PictureBoxTest, WheelScaleMapsCornersAndCentreOnAnySurface)
{
    struct Case {
        int width, height;
        QPoint centre, quarter; // pixels of (0, 0) and of (1.5, -1)
    };
    const Case cases[] = {
        { 600, 400, { 300, 200 }, { 450, 300 } }, // 3 : 2, circles stay round
        { 500, 500, { 250, 250 }, { 375, 375 } }, // square: the scale stretches
        { 733, 500, { 366, 250 }, { 549, 375 } }, // a wheel window's client area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        auto box = Surface(c.width, c.height);
        box->Scale(-3, 2, 3, -2);
        EXPECT_DOUBLE_EQ(box->ToPixelX(-3), 0);
        EXPECT_DOUBLE_EQ(box->ToPixelY(2), 0);
        EXPECT_DOUBLE_EQ(box->ToPixelX(3), c.width);
        EXPECT_DOUBLE_EQ(box->ToPixelY(-2), c.height);
        EXPECT_DOUBLE_EQ(box->FromPixelY(0), 2);

        box->PSet(-3, 2, kRed); // top-left corner
        box->PSet(0, 0, kRed); // centre
        box->PSet(1.5, -1, kRed); // y points up: negative y is the lower half
        box->PSet(3 - 1e-9, -2 + 1e-9, kRed); // just inside the bottom-right corner
        box->PSet(3, -2, kRed); // the corner itself lies just outside
        const std::vector<QPoint> ink = Ink(*box);
        const std::vector<QPoint> expected
            = { { 0, 0 }, c.centre, c.quarter, { c.width - 1, c.height - 1 } };
        ASSERT_EQ(ink.size(), expected.size());
        for (const QPoint& p : expected) {
            EXPECT_EQ(Pixel(*box, p.x(), p.y()), RgbOf(kRed)) << p.x() << ", " << p.y();
        }
    }
}

TEST(PictureBoxTest, FixedUnitsConvertAtFifteenTwipsAPixel)
{
    struct Case {
        Scaling mode;
        double coordinate; // units
        double pixels;
    };
    const Case cases[] = {
        { Scaling::Twips, 15, 1 },
        { Scaling::Twips, 1440, 96 }, // an inch
        { Scaling::Twips, 11000, 11000 / 15.0 },
        { Scaling::Centimetres, 2.54, 96 },
        { Scaling::Centimetres, 1, 1440 / 2.54 / 15 },
        { Scaling::Pixels, 37, 37 },
    };
    auto box = Surface(733, 500);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << ": " << c.coordinate);
        box->SetScaleMode(c.mode);
        EXPECT_NEAR(box->ToPixelX(c.coordinate), c.pixels, 1e-9);
        EXPECT_NEAR(box->ToPixelY(c.coordinate), c.pixels, 1e-9);
        EXPECT_NEAR(box->FromPixelX(c.pixels), c.coordinate, 1e-9);
    }

    box->SetScaleMode(Scaling::Twips);
    EXPECT_DOUBLE_EQ(box->ScaleWidth(), 733 * 15);
    EXPECT_DOUBLE_EQ(box->ScaleHeight(), 500 * 15);
    box->SetScaleMode(Scaling::Centimetres);
    EXPECT_NEAR(box->ScaleWidth(), 733 * 15 / (1440 / 2.54), 1e-12);

    // A wheel drawing leaves the user scale behind; the next drawing's twips start at the corner.
    box->Scale(-3, 2, 3, -2);
    box->SetScaleMode(Scaling::Twips);
    EXPECT_DOUBLE_EQ(box->ScaleLeft(), 0);
    EXPECT_DOUBLE_EQ(box->ToPixelX(0), 0);
    box->PSet(150, 300, kBlue);
    EXPECT_EQ(Pixel(*box, 10, 20), RgbOf(kBlue));

    // Text extents follow the unit too.
    box->SetFontName("Arial");
    box->SetFontSize(8);
    const double twips = box->TextWidth("Asc 123.45");
    box->SetScaleMode(Scaling::Pixels);
    EXPECT_DOUBLE_EQ(twips, 15 * box->TextWidth("Asc 123.45"));
}

TEST(PictureBoxTest, EmptyOrNonFiniteUserScaleIsRefused)
{
    auto box = Surface(100, 100);
    EXPECT_THROW(box->Scale(1, 0, 1, 5), std::invalid_argument);
    EXPECT_THROW(box->Scale(0, 2, 5, 2), std::invalid_argument);
    EXPECT_THROW(
        box->Scale(0, 0, std::numeric_limits<double>::infinity(), 5), std::invalid_argument);
    EXPECT_EQ(box->ScaleMode(), Scaling::Twips);

    // Coordinates that cannot be drawn are skipped, not turned into wild pixels.
    box->PSet(std::numeric_limits<double>::quiet_NaN(), 0, kRed);
    box->Line(0, 0, 1e300, 1e300, kRed);
    EXPECT_TRUE(Ink(*box).empty());
}

TEST(PictureBoxTest, PrintAnchorsTheTextTopLeftAtTheCurrentPoint)
{
    struct Case {
        const char* name;
        bool yUp;
    };
    for (const Case& c : { Case { "wheel scale, y up", true }, Case { "twips, y down", false } }) {
        SCOPED_TRACE(c.name);
        auto box = Surface(600, 400);
        box->SetFontName("Arial");
        box->SetFontSize(36);
        if (c.yUp) {
            box->Scale(-3, 2, 3, -2);
            box->SetCurrentX(1);
            box->SetCurrentY(1);
        } else {
            box->SetScaleMode(Scaling::Twips);
            box->SetCurrentX(400 * 15);
            box->SetCurrentY(100 * 15);
        }
        const double x0 = box->CurrentX();
        const double y0 = box->CurrentY();
        const double width = box->TextWidth("HH");
        const double height = box->TextHeight();
        const double heightPixels = height / std::fabs(box->ScaleHeight()) * 400;
        const QRect predicted = box->TextInk("HH");

        box->Print("HH", platform::PrintEnd::Stay);
        const QRect ink = Bounds(Ink(*box));
        ASSERT_FALSE(ink.isNull());
        // Where the letters were said to fall before they were printed, within the pixel the
        // smoothing of their edges adds.
        EXPECT_TRUE(predicted.adjusted(-1, -1, 1, 1).contains(ink));
        EXPECT_TRUE(ink.adjusted(-1, -1, 1, 1).contains(predicted));
        EXPECT_GE(ink.left(), 400);
        EXPECT_LE(ink.left(), 406);
        EXPECT_GE(ink.top(), 100); // nothing above the anchor
        EXPECT_LT(ink.top(), 100 + heightPixels / 2); // the letters hang from it
        EXPECT_LT(ink.bottom(), 100 + heightPixels);
        EXPECT_DOUBLE_EQ(box->CurrentX(), x0 + width);
        EXPECT_DOUBLE_EQ(box->CurrentY(), y0);

        // The line-feed form goes to the left edge of the next line down the screen.
        box->Print("HH");
        EXPECT_DOUBLE_EQ(box->CurrentX(), box->ScaleLeft());
        EXPECT_NEAR(box->CurrentY(), c.yUp ? y0 - height : y0 + height, 1e-9);
    }
}

TEST(PictureBoxTest, RecordingListsOperationsInUserCoordinates)
{
    auto box = Surface(600, 400);
    box->StartRecording();
    box->Cls();
    box->Scale(-3, 2, 3, -2);
    box->SetForeColor(Rgb(4, 0, 0));
    box->PSet(0.98, 0);
    box->Line(0.5, 0.5, -0.5, -0.5, kRed);
    box->SetFillStyle(platform::Fill::Solid);
    box->SetFillColor(kGreen);
    box->Line(-1, 1, 1, -1, kBlue, platform::LineShape::Box);
    box->Circle(0, 0, 0.2);
    box->SetFontName(platform::kGlyphFont);
    box->SetFontSize(9);
    box->SetFontBold(true);
    box->SetCurrentX(1.45);
    box->SetCurrentY(0.39);
    box->Print("Q", platform::PrintEnd::Stay);
    box->StopRecording();
    box->PSet(0, 0); // not recorded

    const std::vector<DrawOp>& ops = box->Recording();
    ASSERT_EQ(ops.size(), 6u);
    testing::Message listing;
    for (const DrawOp& op : ops)
        listing << op << '\n';
    SCOPED_TRACE(listing);

    EXPECT_EQ(ops[0].kind, DrawOp::Kind::Cls);
    EXPECT_EQ(ops[0].color, platform::kWhite);

    EXPECT_EQ(ops[1].kind, DrawOp::Kind::PSet);
    EXPECT_DOUBLE_EQ(ops[1].x1, 0.98);
    EXPECT_DOUBLE_EQ(ops[1].y1, 0);
    EXPECT_EQ(ops[1].color, 4u);

    EXPECT_EQ(ops[2].kind, DrawOp::Kind::Line);
    EXPECT_DOUBLE_EQ(ops[2].x2, -0.5);
    EXPECT_DOUBLE_EQ(ops[2].y2, -0.5);
    EXPECT_EQ(ops[2].color, kRed);

    EXPECT_EQ(ops[3].kind, DrawOp::Kind::Box);
    EXPECT_TRUE(ops[3].filled);
    EXPECT_EQ(ops[3].fillColor, kGreen);
    EXPECT_EQ(ops[3].color, kBlue);

    EXPECT_EQ(ops[4].kind, DrawOp::Kind::Circle);
    EXPECT_DOUBLE_EQ(ops[4].x2, 0.2);
    EXPECT_EQ(ops[4].color, 4u);

    EXPECT_EQ(ops[5].kind, DrawOp::Kind::Print);
    EXPECT_EQ(ops[5].text, "Q"); // the letter, not the painted symbol
    EXPECT_EQ(ops[5].fontName, platform::kGlyphFont);
    EXPECT_DOUBLE_EQ(ops[5].fontSize, 9);
    EXPECT_TRUE(ops[5].fontBold);
    EXPECT_FALSE(ops[5].lineFeed);
    EXPECT_DOUBLE_EQ(ops[5].x1, 1.45);
    EXPECT_DOUBLE_EQ(ops[5].y1, 0.39);
    EXPECT_EQ(ops[5].color, 4u);

    box->ClearRecording();
    EXPECT_TRUE(box->Recording().empty());
}

TEST(PictureBoxTest, MixedOperationsAllReachTheImage)
{
    // Points go straight into the image, the rest through an open painter: each hand-over
    // between the two must keep what the other drew.
    auto box = Surface(100, 100);
    box->SetScaleMode(Scaling::Pixels);
    box->PSet(5, 5, kRed);
    box->Line(10, 50, 90, 50, kBlue);
    box->PSet(6, 6, kRed);
    box->SetFontName("Arial");
    box->SetFontSize(12);
    box->SetCurrentX(20);
    box->SetCurrentY(70);
    box->Print("W");
    box->PSet(7, 7, kGreen);
    box->Line(10, 90, 90, 90, kBlue);

    EXPECT_EQ(Pixel(*box, 5, 5), RgbOf(kRed));
    EXPECT_EQ(Pixel(*box, 6, 6), RgbOf(kRed));
    EXPECT_EQ(Pixel(*box, 7, 7), RgbOf(kGreen));
    EXPECT_EQ(Pixel(*box, 50, 50), RgbOf(kBlue));
    EXPECT_EQ(Pixel(*box, 50, 90), RgbOf(kBlue));
    int textInk = 0;
    for (const QPoint& p : Ink(*box))
        textInk += p.y() >= 70 && p.y() < 88 ? 1 : 0;
    EXPECT_GT(textInk, 10);
}

TEST(PictureBoxTest, BoxesOutlineOrFillTheirCornerPixels)
{
    struct Case {
        const char* name;
        platform::LineShape shape;
        platform::Fill fill;
        QRgb inside;
    };
    const Case cases[] = {
        { "outline", platform::LineShape::Box, platform::Fill::Transparent, 0xFFFFFF },
        { "outline, solid fill style", platform::LineShape::Box, platform::Fill::Solid,
            RgbOf(kGreen) },
        { "filled with the line colour", platform::LineShape::BoxFilled, platform::Fill::Solid,
            RgbOf(kBlue) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = Surface(40, 40);
        box->SetScaleMode(Scaling::Pixels);
        box->SetFillStyle(c.fill);
        box->SetFillColor(kGreen);
        box->Line(30, 25, 10, 5, kBlue, c.shape); // corners given in either order
        EXPECT_EQ(Pixel(*box, 10, 5), RgbOf(kBlue));
        EXPECT_EQ(Pixel(*box, 30, 25), RgbOf(kBlue));
        EXPECT_EQ(Pixel(*box, 30, 5), RgbOf(kBlue));
        EXPECT_EQ(Pixel(*box, 20, 15), c.inside);
        EXPECT_EQ(Pixel(*box, 31, 15), 0xFFFFFFu);
        EXPECT_EQ(Pixel(*box, 20, 26), 0xFFFFFFu);
        EXPECT_DOUBLE_EQ(box->CurrentX(), 10);
        EXPECT_DOUBLE_EQ(box->CurrentY(), 5);
    }
}

TEST(PictureBoxTest, CircleRadiusIsInXUnitsAndTinyCirclesAreDots)
{
    // x units of 10 pixels, y units of 20: the circle stays round at 2 x units = 20 pixels.
    auto box = Surface(100, 100);
    box->Scale(0, 0, 10, 5);
    box->Circle(5, 2.5, 2, kRed);
    EXPECT_EQ(Pixel(*box, 70, 50), RgbOf(kRed));
    EXPECT_EQ(Pixel(*box, 50, 70), RgbOf(kRed));
    EXPECT_EQ(Pixel(*box, 50, 50), 0xFFFFFFu);
    EXPECT_EQ(Pixel(*box, 50, 90), 0xFFFFFFu);

    // A map line is a chain of circles far below a pixel: each must leave its dot.
    auto map = Surface(800, 400);
    map->Scale(-180, 90, 180, -90);
    map->SetForeColor(kBlue);
    for (int lat = -89; lat <= 90; ++lat) // -90 is the bottom edge, just outside
        map->Circle(0, lat, 0.2);
    EXPECT_EQ(Ink(*map).size(), 180u);
    EXPECT_EQ(Pixel(*map, 400, 200), RgbOf(kBlue));
}

TEST(PictureBoxTest, ClsRestoresTheBackgroundPicture)
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(2, 3, qRgb(0, 0, 255));

    auto box = Surface(40, 40);
    box->SetScaleMode(Scaling::Pixels);
    box->PSet(30, 30, kRed);
    box->SetPicture(picture); // shows at once, over the background
    EXPECT_EQ(Pixel(*box, 2, 3), RgbOf(kBlue));
    EXPECT_EQ(Pixel(*box, 30, 30), 0xFFFFFFu);

    box->PSet(30, 30, kRed);
    box->SetCurrentX(12);
    box->Cls();
    EXPECT_EQ(Pixel(*box, 2, 3), RgbOf(kBlue)); // the picture stays under every drawing
    EXPECT_EQ(Pixel(*box, 30, 30), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(box->CurrentX(), 0);
}

TEST(PictureBoxTest, DrawingSurvivesResizeAndTheUserScaleStretches)
{
    PictureBox box;
    box.resize(300, 200);
    box.Cls();
    box.Scale(-3, 2, 3, -2);
    box.PSet(0, 0, kRed);
    EXPECT_EQ(Pixel(box, 150, 100), RgbOf(kRed));

    box.resize(600, 400);
    box.PSet(0, 0, kBlue);
    ASSERT_EQ(box.Image().size(), QSize(600, 400));
    EXPECT_EQ(Pixel(box, 150, 100), RgbOf(kRed)); // the old drawing stays where it was
    EXPECT_EQ(Pixel(box, 500, 300), 0xFFFFFFu); // the new area is background
    EXPECT_EQ(Pixel(box, 300, 200), RgbOf(kBlue));
}

TEST(PictureBoxTest, SavedBitmapReadsBackWithTheSameSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto box = Surface(733, 500);
    box->SetScaleMode(Scaling::Pixels);
    box->PSet(10, 20, kRed);

    const QString path = dir.filePath("temp.bmp");
    ASSERT_TRUE(box->SavePicture(path));
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "bmp");
    const QImage back = reader.read();
    ASSERT_EQ(back.size(), QSize(733, 500));
    EXPECT_EQ(back.pixel(10, 20) & 0xFFFFFFu, RgbOf(kRed));
    EXPECT_EQ(back.pixel(11, 20) & 0xFFFFFFu, 0xFFFFFFu);

    const QString nowhere = dir.filePath("missing/temp.bmp");
    EXPECT_FALSE(box->SavePicture(nowhere));
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST(PictureBoxTest, MouseEventsReportTheCurrentScale)
{
    PictureBox box;
    box.SetImageSize(800, 400);
    box.resize(800, 400);
    box.Scale(-180, 90, 180, -90);
    std::vector<QPointF> seen;
    QObject::connect(&box, &PictureBox::MouseMove,
        [&](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
            seen.emplace_back(x, y);
        });
    for (const QPointF at : { QPointF(0, 0), QPointF(400, 200), QPointF(600, 300) }) {
        QMouseEvent move(
            QEvent::MouseMove, at, box.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &move);
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], QPointF(-180, 90));
    EXPECT_EQ(seen[1], QPointF(0, 0));
    EXPECT_EQ(seen[2], QPointF(90, -45));
}

TEST(PictureBoxTest, ImageIsTheLargestSizeTheWidgetHadNotTheScreen)
{
    PictureBox box;
    box.resize(300, 200);
    box.Cls();
    EXPECT_EQ(box.StoreSize(), QSize(300, 200)) << "a window at its design size";
    // Each step: the widget's new size, then the image kept behind it.
    const std::pair<QSize, QSize> steps[] = {
        { { 200, 100 }, { 300, 200 } }, // smaller: the image stays
        { { 400, 150 }, { 400, 200 } }, // wider only: grows in width
        { { 100, 500 }, { 400, 500 } }, // taller only: grows in height
    };
    for (const auto& [widget, image] : steps) {
        box.resize(widget);
        box.PSet(0, 0, kRed);
        EXPECT_EQ(box.StoreSize(), image) << widget.width() << "x" << widget.height();
    }
}

// A window maximised and restored without drawing exported the maximised size with the chart in
// a corner: the picture is what was drawn, grown only by drawing on a larger surface.
TEST(PictureBoxTest, PictureIsWhatWasDrawnNotTheLargestWindow)
{
    PictureBox box;
    box.resize(733, 500);
    box.Cls();
    box.Line(0, 0, 700, 400, kRed, platform::LineShape::Line);
    const QImage drawn = box.Image().copy();
    ASSERT_EQ(drawn.size(), QSize(733, 500));

    box.resize(1598, 862); // maximised
    EXPECT_EQ(box.Image(), drawn) << "maximised, nothing drawn yet";
    box.resize(733, 500); // restored
    EXPECT_EQ(box.Image(), drawn);

    // Drawing on the larger surface makes it part of the picture, also after restoring.
    box.resize(1000, 600);
    box.PSet(900, 550, kBlue);
    box.resize(733, 500);
    EXPECT_EQ(box.Image().size(), QSize(1000, 600));
}

TEST(PictureBoxTest, PictureKeepsEverythingDrawnWhenTheWindowShrinksAndGrowsAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        QSize drawn, small;
    };
    // The second is larger than the offscreen screen: the image grows beyond it.
    const Case cases[] = { { { 700, 500 }, { 300, 200 } }, { { 1400, 1000 }, { 100, 900 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawn.width() << "x" << c.drawn.height());
        PictureBox box;
        box.resize(c.drawn);
        box.Cls();
        box.Scale(-3, 2, 3, -2);
        box.Line(-3, 2, 3, -2, kRed, platform::LineShape::Line);
        box.Circle(2.5, -1.5, 0.4, kBlue);
        box.Line(2, 1.5, 2.9, 1.9, kGreen, platform::LineShape::BoxFilled);
        const QImage drawn = box.Image().copy();
        ASSERT_EQ(drawn.size(), c.drawn);

        box.resize(c.small);
        EXPECT_EQ(box.Image(), drawn) << "export and print take the whole picture";
        const QString jpg = dir.filePath("wheel.jpg");
        ASSERT_TRUE(platform::EncodeJpeg(box.Image(), jpg));
        EXPECT_EQ(QImageReader(jpg).size(), c.drawn);

        box.resize(c.drawn);
        EXPECT_EQ(box.Image(), drawn) << "every pixel is back";

        // A drawing made at the small size is a picture of that size.
        box.resize(c.small);
        box.Cls();
        EXPECT_EQ(box.Image().size(), c.small);
    }
}
