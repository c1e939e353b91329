/*
 * A drawing surface widget that keeps its picture in an off-screen RGB32 QImage and paints that
 * image on screen. Coordinates arrive in the current scale mode and are turned into pixels by
 * ToPixelX/Y and PixelOf. Each drawing call records a DrawOp when recording is on and moves the
 * current position. It then lets BeginDrawing and EnsureImage size the image, paints through one
 * QPainter kept open between calls, and asks for one repaint through MarkDirty. The image grows to
 * the largest size the widget has had, unless a fixed size is set, while extent_ marks the size of
 * the present picture that Image() crops to. The painter must be ended before the image is
 * replaced, written directly or read.
 */
#include "platform/PictureBox.h"

#include "platform/Bmp2Jpg.h"
#include "platform/Glyphs.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace platform {

namespace {

// Points farther than this from the surface are not drawn: no picture of the program comes
// near it, and it keeps every pixel position inside the range of an int.
constexpr double kFarPixel = 1.0e7;

// Any value outside the enum prints as "?".
const char* KindName(DrawOp::Kind kind)
{
    switch (kind) {
    case DrawOp::Kind::Cls:
        return "Cls";
    case DrawOp::Kind::PSet:
        return "PSet";
    case DrawOp::Kind::Line:
        return "Line";
    case DrawOp::Kind::Box:
        return "Box";
    case DrawOp::Kind::BoxFilled:
        return "BoxFilled";
    case DrawOp::Kind::Circle:
        return "Circle";
    case DrawOp::Kind::Print:
        return "Print";
    }
    return "?";
}

} // namespace

int TwipsToPixels(double twips)
{
    // Rounded to the nearest pixel and clamped to ±kFarPixel so the cast to int stays in range;
    // NaN and infinities give 0.
    const double pixels = std::round(twips / kTwipsPerPixel);
    return std::isfinite(pixels) ? static_cast<int>(std::clamp(pixels, -kFarPixel, kFarPixel)) : 0;
}

QRect TwipsToPixels(const TwipsRect& r)
{
    // Each field is converted on its own, so the width is the rounded width rather than the
    // difference of two rounded edges.
    return QRect(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
        TwipsToPixels(r.height));
}

// A line prints as, for example, Line(0, 0) - (100, 50) colour 255; Print adds the quoted text,
// the font name, the size and the flags.
std::ostream& operator<<(std::ostream& out, const DrawOp& op)
{
    out << KindName(op.kind) << '(' << op.x1 << ", " << op.y1;
    if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Box
        || op.kind == DrawOp::Kind::BoxFilled)
        out << ") - (" << op.x2 << ", " << op.y2;
    else if (op.kind == DrawOp::Kind::Circle)
        out << ") r " << op.x2 << " (";
    out << ") colour " << op.color;
    if (op.filled)
        out << " fill " << op.fillColor;
    if (op.kind == DrawOp::Kind::Print) {
        out << " \"" << op.text.toStdString() << "\" " << op.fontName.toStdString() << ' '
            << op.fontSize << (op.fontBold ? " bold" : "") << (op.lineFeed ? " LF" : "");
    }
    return out;
}

namespace {
// Read only by the constructor: switching it affects surfaces made afterwards, not existing ones.
bool gRecordNewSurfaces = false;
} // namespace

void PictureBox::RecordNewSurfaces(bool on)
{
    gRecordNewSurfaces = on;
}

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
    , recording_(gRecordNewSurfaces)
{
    // paintEvent fills its whole area itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // MouseMove is emitted while no button is held, too.
    setMouseTracking(true);
}

PictureBox::~PictureBox()
{
    // The painter works on image_, so it is ended before that member is destroyed.
    EndPainter();
}

// ---- surface -------------------------------------------------------------------------------

void PictureBox::SetImageSize(int width, int height)
{
    // From now on the surface and sizeHint use this size instead of the widget's; negative sizes
    // become 0.
    fixedSize_ = true;
    fixedImageSize_ = QSize(std::max(0, width), std::max(0, height));
    EnsureImage();
    updateGeometry();
}

QSize PictureBox::ImageSize() const
{
    return fixedSize_ ? fixedImageSize_ : size();
}

QSize PictureBox::StoreSize() const
{
    // The backing image's size is the fixed size or the largest widget size seen, so shrinking the
    // widget loses no drawing.
    return fixedSize_ ? fixedImageSize_ : largest_;
}

// Trace without a fixed size: at 400 × 300 and then 200 × 500, largest_ becomes 400 × 500. A new
// image of that size is filled with the back colour, and the old image is copied at its top-left
// corner.
void PictureBox::EnsureImage()
{
    const QSize surface = ImageSize();
    if (fixedSize_) {
        if (extent_ != surface)
            viewStale_ = true;
        extent_ = surface;
    } else {
        // Nothing drawn yet and no room to draw: no image is made for an unsized widget.
        if (surface.isEmpty() && image_.isNull())
            return;
        largest_ = largest_.expandedTo(surface);
    }
    const QSize wanted = StoreSize();
    if (image_.size() == wanted)
        return;
    // The open painter holds the old image, which is about to be replaced.
    EndPainter();
    // Only a fixed size of 0 in either direction empties the image here.
    if (wanted.isEmpty()) {
        image_ = QImage();
        viewStale_ = true;
        return;
    }
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(ToQColor(backColor_));
    if (!image_.isNull()) {
        QPainter copy(&grown);
        copy.drawImage(0, 0, image_);
    }
    image_ = std::move(grown);
    MarkDirty();
}

void PictureBox::BeginDrawing()
{
    EnsureImage();
    // What is drawn now belongs to the picture at the surface's present size.
    const QSize surface = ImageSize();
    // After Cls or SetPicture, extent_ is invalid, so it restarts at the present size; otherwise
    // it only grows.
    if (!extent_.isValid() || surface.width() > extent_.width()
        || surface.height() > extent_.height()) {
        extent_ = extent_.expandedTo(surface);
        viewStale_ = true;
    }
}

// The returned reference points at image_ or at the cached view_ and stays valid until the next
// call changes them.
const QImage& PictureBox::Image()
{
    EnsureImage();
    EndPainter();
    // Nothing drawn yet: the picture is the blank surface.
    const QSize drawn = extent_.isValid() ? extent_ : ImageSize();
    // For example, a 400 × 500 image holding a picture of 200 × 500 returns a 200 × 500 copy. The
    // copy is rebuilt only when drawing has marked it stale or the size has changed.
    const QSize shown = drawn.boundedTo(image_.size());
    if (image_.isNull() || shown == image_.size())
        return image_;
    if (viewStale_ || view_.size() != shown) {
        view_ = image_.copy(QRect(QPoint(0, 0), shown));
        viewStale_ = false;
    }
    return view_;
}

bool PictureBox::SavePicture(const QString& path, QString* error)
{
    // Saved as BMP, cropped the same way as Image().
    return WriteImageFile(Image(), path, "BMP", error);
}

void PictureBox::SetPicture(const QImage& picture)
{
    // Kept so that Cls paints it again under the cleared surface.
    picture_ = picture;
    extent_ = QSize();
    BeginDrawing();
    if (image_.isNull())
        return;
    QPainter& p = Painter();
    p.fillRect(image_.rect(), ToQColor(backColor_));
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
    MarkDirty();
}

QPainter& PictureBox::Painter()
{
    // Opened lazily on the first shape and left open across calls, so a batch of drawing shares
    // one begin.
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        // Shapes stay crisp like the classic surface; only text is smoothed.
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
    }
    return painter_;
}

void PictureBox::EndPainter()
{
    if (painter_.isActive())
        painter_.end();
}

void PictureBox::MarkDirty()
{
    viewStale_ = true;
    // One repaint request per batch of drawing, not one per point.
    if (!updatePending_) {
        updatePending_ = true;
        update();
    }
}

void PictureBox::Record(DrawOp op)
{
    if (recording_)
        recorded_.push_back(std::move(op));
}

// ---- scale ---------------------------------------------------------------------------------

void PictureBox::SetScaleMode(Scaling mode)
{
    // The Scale getters depend on mode_, so they are read before mode_ changes, and coordinates
    // keep their meaning across the switch.
    if (mode == Scaling::User && mode_ != Scaling::User) {
        // Keep the present mapping, now as a user scale.
        userLeft_ = ScaleLeft();
        userTop_ = ScaleTop();
        userWidth_ = ScaleWidth();
        userHeight_ = ScaleHeight();
    }
    mode_ = mode;
}

// For example, Scale(0, 100, 200, 0) gives width 200 and height −100, so y grows upward. Negative
// extents are allowed; zero ones are rejected.
void PictureBox::Scale(double x1, double y1, double x2, double y2)
{
    const double width = x2 - x1;
    const double height = y2 - y1;
    if (!std::isfinite(width) || !std::isfinite(height) || width == 0 || height == 0)
        throw std::invalid_argument("PictureBox::Scale: empty or non-finite range");
    userLeft_ = x1;
    userTop_ = y1;
    userWidth_ = width;
    userHeight_ = height;
    mode_ = Scaling::User;
}

double PictureBox::ScaleLeft() const
{
    return mode_ == Scaling::User ? userLeft_ : 0.0;
}

double PictureBox::ScaleTop() const
{
    return mode_ == Scaling::User ? userTop_ : 0.0;
}

double PictureBox::ScaleWidth() const
{
    if (mode_ == Scaling::User)
        return userWidth_;
    // Outside user scale the extent follows the surface: its pixels times the units per pixel.
    return ImageSize().width() * UnitsPerPixelX();
}

double PictureBox::ScaleHeight() const
{
    if (mode_ == Scaling::User)
        return userHeight_;
    return ImageSize().height() * UnitsPerPixelY();
}

double PictureBox::UnitsPerPixel(double userExtent, int pixels) const
{
    switch (mode_) {
    case Scaling::Twips:
        return kTwipsPerPixel;
    case Scaling::Pixels:
        return 1.0;
    case Scaling::Centimetres:
        return kTwipsPerPixel / kTwipsPerCentimetre;
    case Scaling::User:
        break;
    }
    // max(1, …) keeps an empty surface from dividing by zero. For example, a width of 200 over 400
    // pixels is 0.5 units a pixel.
    return userExtent / std::max(1, pixels);
}

double PictureBox::UnitsPerPixelX() const
{
    return UnitsPerPixel(userWidth_, ImageSize().width());
}

double PictureBox::UnitsPerPixelY() const
{
    return UnitsPerPixel(userHeight_, ImageSize().height());
}

double PictureBox::ToPixelX(double x) const
{
    // With that scale and ScaleLeft 0, x = 50 maps to pixel 100.
    return (x - ScaleLeft()) / UnitsPerPixelX();
}

double PictureBox::ToPixelY(double y) const
{
    return (y - ScaleTop()) / UnitsPerPixelY();
}

double PictureBox::FromPixelX(double px) const
{
    return ScaleLeft() + px * UnitsPerPixelX();
}

double PictureBox::FromPixelY(double py) const
{
    return ScaleTop() + py * UnitsPerPixelY();
}

bool PictureBox::PixelOf(double x, double y, QPoint* pixel) const
{
    // floor picks the pixel that contains the point, negative coordinates included.
    const double px = std::floor(ToPixelX(x));
    const double py = std::floor(ToPixelY(y));
    // On failure *pixel is left untouched, and the caller draws nothing.
    if (!(std::fabs(px) < kFarPixel && std::fabs(py) < kFarPixel))
        return false; // also rejects NaN
    *pixel = QPoint(static_cast<int>(px), static_cast<int>(py));
    return true;
}

// ---- drawing state -------------------------------------------------------------------------

void PictureBox::SetDrawWidth(int pixels)
{
    drawWidth_ = std::max(1, pixels);
}

void PictureBox::SetFontName(const QString& name)
{
    fontName_ = name;
    fontDirty_ = true;
}

void PictureBox::SetFontSize(double points)
{
    fontSize_ = points;
    fontDirty_ = true;
}

void PictureBox::SetFontBold(bool bold)
{
    fontBold_ = bold;
    fontDirty_ = true;
}

void PictureBox::SetFontUnderline(bool underline)
{
    fontUnderline_ = underline;
    fontDirty_ = true;
}

const QFont& PictureBox::CurrentFont() const
{
    // A mutable cache behind a const method, rebuilt only after a font setter has marked it dirty.
    if (fontDirty_) {
        font_ = DisplayFont(fontName_, fontSize_, fontBold_, fontUnderline_);
        fontDirty_ = false;
    }
    return font_;
}

QPen PictureBox::PenOf(Color color) const
{
    QPen pen(ToQColor(color));
    pen.setWidth(drawWidth_);
    // Round caps make a wide point a round dot.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// ---- drawing -------------------------------------------------------------------------------

void PictureBox::Cls()
{
    // The current position goes back to (0, 0) in scale units.
    Record({ .kind = DrawOp::Kind::Cls, .color = backColor_ });
    currentX_ = 0;
    currentY_ = 0;
    // A cleared surface starts a new picture of the surface's present size.
    extent_ = QSize();
    BeginDrawing();
    if (image_.isNull())
        return;
    // Without a picture the image is filled directly, which needs the painter ended; with a
    // picture, the picture is painted back over the background.
    if (picture_.isNull()) {
        EndPainter();
        image_.fill(ToQColor(backColor_));
    } else {
        QPainter& p = Painter();
        p.fillRect(image_.rect(), ToQColor(backColor_));
        p.drawImage(0, 0, picture_);
    }
    MarkDirty();
}

void PictureBox::PSet(double x, double y)
{
    PSet(x, y, foreColor_);
}

void PictureBox::PSet(double x, double y, Color color)
{
    // Thousands of points a drawing: no record is even built unless one is kept.
    if (recording_)
        Record({ .kind = DrawOp::Kind::PSet, .x1 = x, .y1 = y, .color = color });
    currentX_ = x;
    currentY_ = y;
    BeginDrawing();
    QPoint pixel;
    // A point off the surface still moves the current position.
    if (image_.isNull() || !PixelOf(x, y, &pixel))
        return;
    PlotPixel(pixel, color);
}

void PictureBox::PlotPixel(QPoint pixel, Color color)
{
    // A wider point goes through the painter, which clips, so only the direct write below needs
    // the bounds test.
    if (drawWidth_ > 1) {
        QPainter& p = Painter();
        p.setPen(PenOf(color));
        p.drawPoint(pixel);
    } else {
        const QSize size = image_.size();
        if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= size.width()
            || pixel.y() >= size.height())
            return;
        // The fast path for runs of single points: straight into the image's memory, which no
        // open painter may be holding at the same time.
        EndPainter();
        // System colours are resolved through ToQColor; other colours are built from their
        // components.
        const QRgb rgb = IsSystemColor(color) ? ToQColor(color).rgb()
                                              : qRgb(RedOf(color), GreenOf(color), BlueOf(color));
        reinterpret_cast<QRgb*>(image_.scanLine(pixel.y()))[pixel.x()] = rgb;
    }
    MarkDirty();
}

void PictureBox::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, foreColor_, LineShape::Line);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, Color color, LineShape shape)
{
    DrawOp op { .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = color };
    switch (shape) {
    case LineShape::Line:
        op.kind = DrawOp::Kind::Line;
        break;
    case LineShape::Box:
        op.kind = DrawOp::Kind::Box;
        // A box records its fill only when the fill style is solid.
        op.filled = fillStyle_ == Fill::Solid;
        op.fillColor = op.filled ? fillColor_ : 0;
        break;
    case LineShape::BoxFilled:
        op.kind = DrawOp::Kind::BoxFilled;
        break;
    }
    Record(op);
    currentX_ = x2;
    currentY_ = y2;
    BeginDrawing();
    QPoint a;
    QPoint b;
    // If either corner lies beyond kFarPixel nothing is painted, though the call is still recorded
    // and the position moved.
    if (image_.isNull() || !PixelOf(x1, y1, &a) || !PixelOf(x2, y2, &b))
        return;
    QPainter& p = Painter();
    if (shape == LineShape::Line) {
        p.setPen(PenOf(color));
        p.drawLine(a, b);
    } else {
        // Both corner pixels belong to the box, whichever order the corners come in.
        const QRect box(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
        if (shape == LineShape::BoxFilled) {
            p.fillRect(box, ToQColor(color));
        } else {
            if (fillStyle_ == Fill::Solid)
                p.fillRect(box, ToQColor(fillColor_));
            p.setPen(PenOf(color));
            p.setBrush(Qt::NoBrush);
            // A stroked rectangle covers its width plus the pen: one pixel less keeps the outline
            // on the corner pixels.
            p.drawRect(box.adjusted(0, 0, -1, -1));
        }
    }
    MarkDirty();
}

void PictureBox::Circle(double x, double y, double radius)
{
    Circle(x, y, radius, foreColor_);
}

void PictureBox::Circle(double x, double y, double radius, Color color)
{
    const bool filled = fillStyle_ == Fill::Solid;
    Record({ .kind = DrawOp::Kind::Circle,
        .x1 = x,
        .y1 = y,
        .x2 = radius,
        .color = color,
        .filled = filled,
        .fillColor = filled ? fillColor_ : 0 });
    currentX_ = x;
    currentY_ = y;
    BeginDrawing();
    QPoint centre;
    if (image_.isNull() || !PixelOf(x, y, &centre))
        return;
    // The radius is measured in horizontal units; fabs keeps it positive for a negative radius or
    // a negative scale width.
    const double r = std::fabs(radius / UnitsPerPixelX());
    if (!(r < kFarPixel))
        return;
    // Under half a pixel, the circle is drawn as a single pixel.
    if (r < 0.5) {
        PlotPixel(centre, color);
        return;
    }
    QPainter& p = Painter();
    p.setPen(PenOf(color));
    if (filled)
        p.setBrush(ToQColor(fillColor_));
    else
        p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(centre), r, r);
    MarkDirty();
}

void PictureBox::Print(const QString& text, PrintEnd end)
{
    DrawOp op { .kind = DrawOp::Kind::Print,
        .x1 = currentX_,
        .y1 = currentY_,
        .color = foreColor_,
        .text = text,
        .fontName = fontName_,
        .fontSize = fontSize_,
        .fontBold = fontBold_,
        .lineFeed = end == PrintEnd::LineFeed };
    BeginDrawing();
    const QFont& font = CurrentFont();
    const QFontMetrics metrics(font);
    // The ink box and the drawing both use this text, not the text passed in.
    const QString shown = DisplayText(fontName_, text);
    QPoint topLeft;
    if (!image_.isNull() && !shown.isEmpty() && PixelOf(currentX_, currentY_, &topLeft)) {
        // Text is placed by its top-left corner at the current position, but drawText takes the
        // baseline, one ascent lower.
        const QPoint baseline(topLeft.x(), topLeft.y() + metrics.ascent());
        // The ink box costs a second shaping of the text: only a kept record reads it.
        if (recording_) {
            op.inkPixels = metrics.tightBoundingRect(shown).translated(baseline);
            op.surfacePixels = ImageSize();
            Record(std::move(op));
        }
        QPainter& p = Painter();
        p.setFont(font);
        p.setPen(ToQColor(foreColor_));
        p.drawText(baseline, shown);
        MarkDirty();
    } else if (recording_) {
        Record(std::move(op));
    }
    // The current position moves even when nothing was drawn. LineFeed returns to the left of the
    // scale and goes down one line height; otherwise x moves by the text's advance.
    if (end == PrintEnd::LineFeed) {
        currentX_ = ScaleLeft();
        currentY_ += metrics.height() * UnitsPerPixelY();
    } else {
        currentX_ += metrics.horizontalAdvance(shown) * UnitsPerPixelX();
    }
}

double PictureBox::TextWidth(const QString& text) const
{
    const QFontMetrics metrics(CurrentFont());
    // fabs keeps the width positive under a scale with a negative extent.
    return std::fabs(metrics.horizontalAdvance(DisplayText(fontName_, text)) * UnitsPerPixelX());
}

double PictureBox::TextHeight(const QString&) const
{
    // The text is not used: every text is one line height tall.
    const QFontMetrics metrics(CurrentFont());
    return std::fabs(metrics.height() * UnitsPerPixelY());
}

QRect PictureBox::TextInk(const QString& text) const
{
    const QFontMetrics metrics(CurrentFont());
    const QString shown = DisplayText(fontName_, text);
    QPoint topLeft;
    if (shown.isEmpty() || !PixelOf(currentX_, currentY_, &topLeft))
        return {};
    // The pixel box of the text's ink at the current position, as Print would draw it; an empty
    // QRect when nothing would show.
    return metrics.tightBoundingRect(shown).translated(topLeft.x(), topLeft.y() + metrics.ascent());
}

// ---- widget --------------------------------------------------------------------------------

void PictureBox::paintEvent(QPaintEvent* event)
{
    // Cleared first, so drawing done after this repaint schedules another one.
    updatePending_ = false;
    // A surface nothing was drawn on shows its background without an image behind it.
    if (!image_.isNull())
        EnsureImage();
    EndPainter();
    QPainter p(this);
    const QRect area = event->rect();
    // The back colour covers any part of the widget that the image does not reach.
    p.fillRect(area, ToQColor(backColor_));
    if (!image_.isNull())
        p.drawImage(area.topLeft(), image_, area);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Without an image only largest_ is noted, so the first drawing makes an image large enough.
    if (image_.isNull())
        largest_ = largest_.expandedTo(ImageSize());
    else
        EnsureImage();
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // Positions are given in scale units, the same units the drawing calls take.
    emit MouseDown(event->button(), event->modifiers(), FromPixelX(at.x()), FromPixelY(at.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    emit MouseMove(event->buttons(), event->modifiers(), FromPixelX(at.x()), FromPixelY(at.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    emit MouseUp(event->button(), event->modifiers(), FromPixelX(at.x()), FromPixelY(at.y()));
}

QSize PictureBox::sizeHint() const
{
    // A fixed size is also the widget's preferred size.
    return fixedSize_ ? fixedImageSize_ : QWidget::sizeHint();
}

} // namespace platform
