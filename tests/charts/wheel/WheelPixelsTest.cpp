// Where the natal wheel lands in pixels: the recorded drawing is in wheel units, so a scale that
// squashes the picture passes every test on the record; here the rings must come out round and
// centred on the surface, and the cusp lines must end on them, as the user sees them.

#include "WheelFixture.h"

#include "charts/wheel/WheelGeometry.h"

#include <QMdiSubWindow>

#include <cmath>
#include <cstdlib>

namespace {

using charts::CirChart;

class WheelPixelsTest : public WheelTest {
protected:
    // The rings' points and the line ends that lie on a ring (in wheel units) lie on it in
    // pixels too, within a pixel, around the middle of the surface.
    static void ExpectRoundAndCentred(const platform::PictureBox* pic, const char* when)
    {
        const QSize size = pic->ImageSize();
        SCOPED_TRACE(
            QStringLiteral("%1 x %2 px").arg(size.width()).arg(size.height()).toStdString());
        EXPECT_NEAR(pic->ToPixelX(0), size.width() / 2.0, 1) << when;
        EXPECT_NEAR(pic->ToPixelY(0), size.height() / 2.0, 1) << when;
        const double pixelsPerUnit = std::fabs(pic->ToPixelX(1) - pic->ToPixelX(0));
        int onRings = 0, off = 0;
        auto check = [&](double x, double y) {
            for (const double radius : charts::kRingRadii) {
                if (std::fabs(Radius(x, y) - radius) > 1e-6)
                    continue;
                ++onRings;
                const double dx = pic->ToPixelX(x) - pic->ToPixelX(0);
                const double dy = pic->ToPixelY(y) - pic->ToPixelY(0);
                // The surface is the client area, a pixel or two from 3 : 2; a squashed scale is
                // far more.
                if (std::fabs(std::hypot(dx, dy) - radius * pixelsPerUnit)
                        > 0.03 * radius * pixelsPerUnit + 1
                    && off++ < 3)
                    ADD_FAILURE() << when << ": (" << x << ", " << y << ") on ring " << radius
                                  << " lands " << std::hypot(dx, dy) << " px from the centre, not "
                                  << radius * pixelsPerUnit;
            }
        };
        for (const DrawOp& op : pic->Recording()) {
            if (op.kind == DrawOp::Kind::PSet)
                check(op.x1, op.y1);
            if (op.kind == DrawOp::Kind::Line) {
                check(op.x1, op.y1);
                check(op.x2, op.y2);
            }
        }
        EXPECT_GT(onRings, 1000) << when << ": the rings were drawn";
    }
};

TEST_F(WheelPixelsTest, RingsAreRoundAndCentredAtDesignSizeAndAfterAResize)
{
    shell::MainWindow().show(); // a hidden frame lays out no child window
    CirChart* w = OpenIvanovWheel();
    ASSERT_NE(w, nullptr);
    platform::PictureBox* pic = w->Surface();
    pic->StartRecording();
    w->DrawHoro();
    ExpectRoundAndCentred(pic, "design size");

    // A larger window keeps the wheel's proportions when it is drawn again.
    QWidget* frame = w;
    while (frame->parentWidget() && !qobject_cast<QMdiSubWindow*>(frame))
        frame = frame->parentWidget();
    const QSize before = pic->ImageSize();
    frame->resize(frame->width() * 3 / 2, frame->height() * 3 / 2);
    QCoreApplication::processEvents();
    pic->ClearRecording();
    w->SetSize();
    EXPECT_NE(pic->ImageSize(), before);
    ExpectRoundAndCentred(pic, "after a resize");
}

// A drawing reaches the screen: the surface is painted again after the wheel redraws.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(WheelPixelsTest, ARedrawIsPaintedOnTheScreen)
{
    shell::MainWindow().show();
    CirChart* w = OpenIvanovWheel();
    ASSERT_NE(w, nullptr);
    for (int n = 0; n < 5; ++n)
        QCoreApplication::processEvents();
    PaintCounter counter;
    w->Surface()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    ASSERT_EQ(counter.paints, 0) << "the window has settled";
    w->SetSize();
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    w->Surface()->removeEventFilter(&counter);
}

} // namespace
