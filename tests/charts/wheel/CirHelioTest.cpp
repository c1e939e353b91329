/*
 * Tests of the heliocentric scheme window. The fixture opens schemes through Forms::Open with
 * Load, tracks them with guarded pointers, and unloads any still alive in TearDown. Most tests set
 * body longitudes in the shared chart state, redraw with recording on, and read the recorded
 * operations. Points come as white axis points followed by one ray per body, and prints as the
 * title, two axis labels and one glyph per body. Other tests check the JPEG export through the
 * save dialog and its failure report. The last one checks that each request opens its own
 * fixed-size MDI child, whose File menu is then the only menu on the main menu bar.
 */
#include "common/Fixture.h"

#include "charts/wheel/CirHelio.h"

#include "core/ChartState.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

using charts::CirHelio;
using platform::Color;
using platform::DrawOp;
using platform::Rgb;

// Tolerance for coordinates, which are compared in the scheme's user units.
constexpr double kTol = 1e-9;
// Mercury's ray and glyph color; filtering the recording on it singles out Mercury's drawing.
constexpr Color kYellow = Rgb(255, 255, 0);

class CirHelioTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        // The output folder must exist before any test writes into it.
        ASSERT_TRUE(outDir_.isValid());
        // Called so that the main window exists before any scheme is opened.
        shell::MainWindow();
        // The name typed into the dialog is the one the caption and the title show, as the caption
        // test checks.
        shell::NewHoro::Instance().txtName->setText(QStringLiteral("Иванов"));
    }

    void TearDown() override
    {
        // A QPointer becomes null when its scheme is deleted elsewhere, for instance through its
        // own Close item, so only the survivors are unloaded.
        for (const QPointer<CirHelio>& helio : opened_) {
            if (helio)
                platform::Forms::Unload(helio);
        }
        VelmarTest::TearDown();
    }

    // A scheme of the chart as it stands, drawn again with the recording on.
    CirHelio* Recorded()
    {
        // Open has already drawn once through Load. Recording starts after that, so the second
        // Load leaves a recording of exactly one full drawing.
        CirHelio* helio = Open();
        helio->Surface()->StartRecording();
        helio->Load();
        return helio;
    }

    CirHelio* Open()
    {
        // Forms::Open is given Load as the method to run on the new scheme.
        auto* helio = platform::Forms::Open(new CirHelio(), &CirHelio::Load);
        opened_.emplace_back(helio);
        return helio;
    }

    QTemporaryDir outDir_;
    std::vector<QPointer<CirHelio>> opened_;
};

// Keeps the operations of one kind in recording order, which the tests rely on when they index
// points and prints.
std::vector<DrawOp> OpsOf(CirHelio& helio, DrawOp::Kind kind)
{
    std::vector<DrawOp> result;
    for (const DrawOp& op : helio.Surface()->Recording()) {
        if (op.kind == kind)
            result.push_back(op);
    }
    return result;
}

// Converts degrees to radians; for example, 90 gives pi/2.
double Dir(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

TEST_F(CirHelioTest, MercuryAtZeroHasTwoRayPointsAndItsGlyphApartOnTheZeroAxis)
{
    core::Chart().MercuryHel = 0;
    core::Chart().JupiterHel = 100; // the other yellowish body, kept off the 0° axis
    CirHelio* helio = Recorded();

    std::vector<DrawOp> yellowPoints;
    for (const DrawOp& op : OpsOf(*helio, DrawOp::Kind::PSet)) {
        if (op.color == kYellow)
            yellowPoints.push_back(op);
    }
    // With the longitude at 0, Mercury's two ray points lie on the x axis at radius 0 and 0.07.
    ASSERT_EQ(yellowPoints.size(), 2u);
    EXPECT_NEAR(yellowPoints[0].x1, 0, kTol);
    EXPECT_NEAR(yellowPoints[0].y1, 0, kTol);
    EXPECT_NEAR(yellowPoints[1].x1, 0.07, kTol);
    EXPECT_NEAR(yellowPoints[1].y1, 0, kTol);

    const std::vector<DrawOp> prints = OpsOf(*helio, DrawOp::Kind::Print);
    ASSERT_FALSE(prints.empty());
    const auto glyph = std::find_if(
        prints.begin(), prints.end(), [](const DrawOp& op) { return op.text == "C"; });
    ASSERT_NE(glyph, prints.end());
    // The glyph sits on the same axis at radius 0.25, apart from the ray's end at 0.07.
    EXPECT_NEAR(glyph->x1, 0.25, kTol);
    EXPECT_NEAR(glyph->y1, 0, kTol);
    EXPECT_EQ(glyph->color, kYellow);
    EXPECT_EQ(glyph->fontName, platform::kGlyphFont);
    EXPECT_EQ(glyph->fontSize, 12);
}

TEST_F(CirHelioTest, EveryBodyHasItsRayAndGlyphOnItsOwnLongitude)
{
    struct Case {
        const char* body;
        // A pointer to member lets one table set each body's longitude on the shared chart state.
        double core::ChartState::*longitude;
        double value;
        int rayPoints; // 0, 0.07, ... up to the ray length, that length included
        Color rayColor;
        const char* glyph;
        double glyphRadius;
        Color glyphColor;
    };
    // Every body on a longitude of its own, so a body read from another's member shows.
    const Case cases[] = {
        { "Mercury", &core::ChartState::MercuryHel, 13, 2, Rgb(255, 255, 0), "C", 0.25,
            Rgb(255, 255, 0) },
        { "Venus", &core::ChartState::VenusHel, 47, 8, Rgb(255, 100, 0), "D", 0.5,
            Rgb(255, 100, 0) },
        { "Earth", &core::ChartState::EarthHel, 95.5, 13, Rgb(0, 255, 0), ".", 1, Rgb(0, 255, 0) },
        { "Mars", &core::ChartState::MarsHel, 128, 21, Rgb(255, 100, 0), "E", 1.4, Rgb(255, 0, 0) },
        { "Jupiter", &core::ChartState::JupiterHel, 161, 28, Rgb(255, 255, 170), "F", 1.9,
            Rgb(255, 255, 170) },
        { "Saturn", &core::ChartState::SaturnHel, 190, 32, Rgb(255, 255, 170), "G", 2.2,
            Rgb(255, 255, 170) },
        { "Chiron", &core::ChartState::ChironHel, 222, 36, Rgb(170, 255, 0), "L", 2.5,
            Rgb(170, 255, 0) },
        { "Uranus", &core::ChartState::UranHel, 251, 39, Rgb(170, 0, 255), "H", 2.7,
            Rgb(170, 0, 255) },
        { "Neptune", &core::ChartState::NeptunHel, 284, 42, Rgb(0, 170, 255), "I", 2.9,
            Rgb(0, 170, 255) },
        { "Pluto", &core::ChartState::PlutonHel, 307, 46, Rgb(170, 0, 255), "J", 3.2,
            Rgb(170, 0, 255) },
        { "Proserpina", &core::ChartState::ProserpinaHel, 333, 49, Rgb(170, 200, 100), "K", 3.4,
            Rgb(170, 200, 100) },
        { "Vaksya", &core::ChartState::VaksyaHel, 359.5, 41, Rgb(50, 0, 255), "}", 2.8,
            Rgb(50, 0, 255) },
    };
    // All longitudes are set before drawing, so one recording holds every body.
    for (const Case& c : cases)
        core::Chart().*c.longitude = c.value;
    CirHelio* helio = Recorded();

    // The rays follow the axes (151 + 134 white points) in the order of the bodies.
    const std::vector<DrawOp> points = OpsOf(*helio, DrawOp::Kind::PSet);
    // Ray points start right after the 151 + 134 axis points.
    std::size_t next = 151 + 134;
    for (const Case& c : cases) {
        const double a = Dir(c.value);
        // Point i of a ray lies at radius 0.07 i along the body's direction. For example, Earth at
        // 95.5° with 13 points ends at radius 0.84.
        for (int i = 0; i < c.rayPoints; ++i, ++next) {
            ASSERT_LT(next, points.size()) << c.body;
            const DrawOp& p = points[next];
            EXPECT_EQ(p.color, c.rayColor) << c.body << " point " << i;
            EXPECT_NEAR(p.x1, 0.07 * i * std::cos(a), kTol) << c.body << " point " << i;
            EXPECT_NEAR(p.y1, 0.07 * i * std::sin(a), kTol) << c.body << " point " << i;
        }
        if (HasFailure())
            return; // the later bodies would only repeat the shift
    }
    EXPECT_EQ(next, points.size()) << "nothing but axes and rays is drawn as points";

    // Title, the two axis labels, then one glyph per body in the same order.
    const std::vector<DrawOp> prints = OpsOf(*helio, DrawOp::Kind::Print);
    // Three prints come before the glyphs: the title and the two axis labels.
    ASSERT_EQ(prints.size(), 3 + std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        const DrawOp& g = prints[3 + k];
        const double a = Dir(c.value);
        EXPECT_EQ(g.text, QString::fromLatin1(c.glyph)) << c.body;
        EXPECT_EQ(g.color, c.glyphColor) << c.body;
        // Each glyph lies at its own radius along its body's direction, so Mars at 128° is printed
        // at radius 1.4.
        EXPECT_NEAR(g.x1, c.glyphRadius * std::cos(a), kTol) << c.body;
        EXPECT_NEAR(g.y1, c.glyphRadius * std::sin(a), kTol) << c.body;
        EXPECT_EQ(g.fontName, platform::kGlyphFont) << c.body;
        EXPECT_EQ(g.fontSize, 12) << c.body;
    }
}

TEST_F(CirHelioTest, CaptionTitleAxesAndBlackBackground)
{
    CirHelio* helio = Recorded();
    EXPECT_EQ(helio->windowTitle(), QStringLiteral("Гелиоцентрическая схема [Иванов]"));

    const std::vector<DrawOp> prints = OpsOf(*helio, DrawOp::Kind::Print);
    ASSERT_GE(prints.size(), 3u);
    EXPECT_EQ(prints[0].text, QStringLiteral("Иванов Гелиоцентрическая карта"));
    EXPECT_EQ(prints[0].x1, 50); // twips: the user scale comes after the title
    EXPECT_EQ(prints[0].y1, 50);
    EXPECT_EQ(prints[0].color, platform::kWhite);
    EXPECT_NE(prints[0].fontName, platform::kGlyphFont);

    // The 0° axis runs to 4.5 (151 points), the 90° axis to 3.99 (134 points: 4 is no step).
    const std::vector<DrawOp> points = OpsOf(*helio, DrawOp::Kind::PSet);
    ASSERT_GE(points.size(), 285u);
    for (std::size_t i = 0; i < 285; ++i)
        EXPECT_EQ(points[i].color, platform::kWhite) << "axis point " << i;
    // Index 150 is the last of the 151 points of the 0° axis, and index 284 the last point of the
    // 90° axis.
    EXPECT_NEAR(points[150].x1, 4.5, kTol);
    EXPECT_NEAR(points[150].y1, 0, kTol);
    EXPECT_NEAR(points[284].x1, 0, kTol);
    EXPECT_NEAR(points[284].y1, 3.99, kTol);
    struct Label {
        const char* text;
        double x, y;
    } labels[] = { { "0", 4.5, 0 }, { "90", 0, 3.99 } };
    for (std::size_t k = 0; k < 2; ++k) {
        const DrawOp& p = prints[1 + k];
        EXPECT_EQ(p.text, QString::fromLatin1(labels[k].text));
        EXPECT_NEAR(p.x1, labels[k].x, kTol) << labels[k].text;
        EXPECT_NEAR(p.y1, labels[k].y, kTol) << labels[k].text;
        EXPECT_EQ(p.fontSize, 10) << labels[k].text;
        EXPECT_EQ(p.color, platform::kWhite) << labels[k].text;
    }

    // The Sun at the origin lies left of and below the middle of a black client area.
    platform::PictureBox& pic = *helio->Surface();
    const QImage& image = pic.Image();
    // The client area is 534 by 495 pixels.
    EXPECT_EQ(image.size(), QSize(534, 495));
    EXPECT_LT(pic.ToPixelX(0), image.width() / 2.0);
    EXPECT_GT(pic.ToPixelY(0), image.height() / 2.0);
    // The bottom-right pixel, away from the drawing, is black once the alpha byte is masked off.
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1) & 0xFFFFFFu, 0u);
}

TEST_F(CirHelioTest, JpegExportIsTheWindowImageAndCancelWritesNothing)
{
    core::Chart().EarthHel = 200;
    CirHelio* helio = Open();
    const QString path = outDir_.filePath(QStringLiteral("scheme.jpg"));
    bool accept = true;
    std::vector<platform::DialogRequest> requests;
    // Each request is logged. While accept is true the answer is the path; otherwise it is a
    // cancel with an empty path.
    platform::ScopedDialogResponder dialogs([&](const platform::DialogRequest& r) {
        requests.push_back(r);
        return platform::DialogAnswer { accept, accept ? path : QString() };
    });
    platform::ScopedMsgBoxResponder boxes(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });

    // The menu item leads to the same export that SaveImage runs directly below.
    helio->mnuSaveToImage->trigger();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, platform::DialogRequest::Kind::Save);
    EXPECT_EQ(requests[0].filter, QStringLiteral("JPEG|*.jpg"));
    EXPECT_TRUE(requests[0].initDir.isEmpty());

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage jpeg = reader.read();
    const QImage& window = helio->Surface()->Image();
    ASSERT_EQ(jpeg.size(), window.size());
    // Lossy, but the same picture: black ground, rays and glyphs where the window has them.
    double difference = 0;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            const QRgb a = jpeg.pixel(x, y);
            const QRgb b = window.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                + std::abs(qBlue(a) - qBlue(b));
        }
    }
    EXPECT_LT(difference / (3.0 * window.width() * window.height()), 4.0);
    EXPECT_LT(qGray(jpeg.pixel(jpeg.width() - 2, jpeg.height() - 2)), 16);
    EXPECT_TRUE(platform::MsgBoxLog().empty());
    // The picture is written only at the chosen path.
    EXPECT_EQ(QDir(outDir_.path()).entryList(QDir::Files), QStringList { "scheme.jpg" });
    EXPECT_TRUE(QDir(appDir_.path()).entryList(QDir::Files).isEmpty())
        << "no picture file is left in the application folder";

    // Cancel after an export that chose a name writes nothing.
    ASSERT_TRUE(QFile::remove(path));
    accept = false;
    helio->SaveImage();
    // The dialog is still shown a second time; only the file is not written.
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(platform::MsgBoxLog().empty());
}

TEST_F(CirHelioTest, FailedExportIsReportedAndWritesNothing)
{
    CirHelio* helio = Open();
    // A folder that does not exist, so writing the file into it fails.
    const QString missingFolder = outDir_.filePath(QStringLiteral("missing"));
    const QString path = missingFolder + QStringLiteral("/scheme.jpg");
    platform::ScopedDialogResponder dialogs([&](const platform::DialogRequest&) {
        return platform::DialogAnswer { true, path };
    });
    platform::ScopedMsgBoxResponder boxes(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });

    helio->SaveImage();

    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    const platform::MsgBoxRequest& box = platform::MsgBoxLog()[0];
    EXPECT_EQ(box.icon, platform::MsgIcon::Critical);
    // The error's prompt names the file that could not be written.
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("scheme.jpg"))) << box.prompt.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    // The export does not create the missing folder.
    EXPECT_FALSE(QFile::exists(missingFolder));
    EXPECT_TRUE(QDir(outDir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(CirHelioTest, EachRequestOpensAFixedMdiChildThatKeepsItsChart)
{
    QMdiArea* area = shell::MainWindow().Mdi();
    ASSERT_NE(area, nullptr);
    // Lists the schemes now in the MDI area, found by the type of the widget inside each
    // subwindow.
    const auto schemes = [&] {
        std::vector<CirHelio*> result;
        for (QMdiSubWindow* frame : area->subWindowList()) {
            if (auto* helio = qobject_cast<CirHelio*>(frame->widget()))
                result.push_back(helio);
        }
        return result;
    };

    // Each call opens a new scheme. Changing the name in between shows that the first scheme keeps
    // its own caption.
    charts::ShowCirHelio();
    shell::NewHoro::Instance().txtName->setText(QStringLiteral("Петров"));
    charts::ShowCirHelio();
    const std::vector<CirHelio*> open = schemes();
    ASSERT_EQ(open.size(), 2u);
    for (CirHelio* helio : open)
        opened_.emplace_back(helio);
    EXPECT_EQ(open[0]->windowTitle(), QStringLiteral("Гелиоцентрическая схема [Иванов]"))
        << "a scheme is not redrawn for a later chart";
    EXPECT_EQ(open[1]->windowTitle(), QStringLiteral("Гелиоцентрическая схема [Петров]"));

    auto* frame = qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(open[1]));
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(area->activeSubWindow(), frame);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QSize size = frame->size();
    // The resize is refused, so the frame keeps its size.
    frame->resize(size + QSize(100, 100));
    EXPECT_EQ(frame->size(), size) << "the border is fixed";

    // The active scheme's menu is the frame's, and its Close item closes that scheme alone.
    QStringList menus;
    for (QAction* action : shell::MainWindow().menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, QStringList { "&Файл" });
    QPointer<CirHelio> closing = open[1];
    open[1]->mnuFileExit->trigger();
    // The Close item's deletion is deferred. Sending the DeferredDelete events runs it now, so the
    // guarded pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(schemes().size(), 1u);
}

} // namespace
