#pragma once

#include "platform/Colors.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <iosfwd>
#include <vector>

namespace platform {

// Units of a drawing surface. Twips are fixed at 15 to the pixel (96 dots per inch), so a picture
// drawn in twips is the same on every machine; a centimetre is 1440 / 2.54 twips.
enum class Scaling { User, Twips, Pixels, Centimetres };

inline constexpr double kTwipsPerPixel = 15.0;
inline constexpr double kTwipsPerCentimetre = 1440.0 / 2.54;

// Whole pixels of a length in twips (window and control sizes), rounded to the nearest.
int TwipsToPixels(double twips);
inline constexpr double PixelsToTwips(double pixels)
{
    return pixels * kTwipsPerPixel;
}

// A place in twips, as the design gives controls: left and top edge relative to the container,
// then width and height.
struct TwipsRect {
    int left, top, width, height;
    bool operator==(const TwipsRect&) const = default;
};
QRect TwipsToPixels(const TwipsRect& place);

// Whether boxes and circles are filled with the fill colour.
enum class Fill { Solid, Transparent };

// What Line draws between its two points: the straight line, the outline of the box with these
// corners (inside filled with the fill colour when the fill style is solid), or the box filled
// with the line's own colour.
enum class LineShape { Line, Box, BoxFilled };

// How Print leaves the current point: on the next line at the left edge, or just after the text.
enum class PrintEnd { LineFeed, Stay };

// One recorded drawing operation, in the coordinates of the scale in force when it was made.
struct DrawOp {
    enum class Kind { Cls, PSet, Line, Box, BoxFilled, Circle, Print };
    Kind kind = Kind::Cls;
    double x1 = 0; // point, first end or corner, centre, or top-left corner of a text
    double y1 = 0;
    double x2 = 0; // second end or corner; for a circle x2 is the radius (x units)
    double y2 = 0;
    Color color = 0; // line or point colour, text colour for Print, background for Cls
    bool filled = false; // Box and Circle drawn with the solid fill style
    Color fillColor = 0; // ... and their fill colour
    QString text {}; // Print: the text as given (glyph letters stay letters)
    QString fontName {}; // Print: the font as the program names it
    double fontSize = 0; // Print: points
    bool fontBold = false; // Print
    bool lineFeed = false; // Print: the line-feed form
    // Print: where the letters' ink fell on the surface, in pixels, and the surface it was drawn
    // on (empty when nothing was drawn), so that a text the picture's edge cuts can be found.
    QRect inkPixels {};
    QSize surfacePixels {};
};

std::ostream& operator<<(std::ostream& out, const DrawOp& op);

// A drawing surface with a persistent image. Every operation draws into the image, which survives
// covering and resizing, is what the widget shows, and is what printing and picture export take.
// The surface (what the scale spans) has the size of the widget unless a fixed size is set. The
// image behind it has the largest size the widget has actually had (its design size until the
// window is made larger), and grows only when the widget grows past it: a window made smaller
// and then larger again shows everything drawn before, and a window that keeps its design size
// costs no more memory than its picture (733 x 500 pixels are 1.4 MB at 4 bytes a pixel, where
// a screen of 1600 x 1000 would be 6.4 MB). A newly uncovered area that was never drawn shows
// the background colour. A user scale always stretches over the current surface, so the next
// drawing fills a resized surface.
//
// The picture (Image()) is what was drawn: the part of the image from the top-left corner to the
// surface's size at the last Cls, grown to the surface of any later drawing. After a window has
// been made smaller, printing and export still take all that was drawn; a window made larger (or
// maximised and restored) without drawing adds only background to the screen, not to the picture.
//
// Coordinates: the current scale maps a point to a fractional pixel position; the pixel drawn is
// the one that contains it (so with the user scale (-3, 2)-(3, -2) on 600 x 400 pixels the point
// (-3, 2) is pixel (0, 0), (0, 0) is pixel (300, 200) and (3, -2) lies just outside).
// Texts are printed with their top-left corner at the current point, whichever way y runs.
//
// Single points are written straight into the image; lines, boxes, circles and texts share one
// painter that stays open between operations and is closed before the image is shown, read or
// saved, so long runs of drawing calls cost no set-up each.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // Surface.
    // Fixes the image at this size in pixels, whatever the widget's size (map windows, tests,
    // offscreen drawing). The present drawing is kept at the top left.
    void SetImageSize(int width, int height);
    QSize ImageSize() const; // pixels of the surface the scale spans
    // Pixels of the image kept behind the surface, at 4 bytes a pixel: the largest surface the
    // widget has had (or the fixed size); empty before the first drawing on an unsized widget.
    QSize StoreSize() const;
    const QImage& Image(); // the picture, all drawing so far included (see above)
    // Writes the image as a BMP file; false when it cannot be written, with the message naming
    // the file and the system's reason in *error, and then an earlier file of that name is left
    // as it was.
    bool SavePicture(const QString& path, QString* error = nullptr);
    // The background picture: shown at the top left over the background colour at once, and again
    // by every Cls, until another picture (or a null one) is set.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    // Scale.
    void SetScaleMode(Scaling mode); // a fixed unit: its origin is the top-left corner
    Scaling ScaleMode() const { return mode_; }
    // User scale with (x1, y1) at the top-left corner of the surface and (x2, y2) at the bottom
    // right; y2 < y1 makes y point up. Throws std::invalid_argument for an empty or non-finite
    // range.
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const; // signed: negative when the scale runs right to left
    double ScaleHeight() const; // signed: negative when y points up
    double ToPixelX(double x) const; // fractional pixel position of a coordinate
    double ToPixelY(double y) const;
    double FromPixelX(double px) const;
    double FromPixelY(double py) const;

    // Drawing state.
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color c) { foreColor_ = c; }
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color c) { backColor_ = c; } // takes effect at the next Cls
    Color FillColor() const { return fillColor_; }
    void SetFillColor(Color c) { fillColor_ = c; }
    Fill FillStyle() const { return fillStyle_; }
    void SetFillStyle(Fill style) { fillStyle_ = style; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int pixels); // at least 1
    QString FontName() const { return fontName_; }
    void SetFontName(const QString& name);
    double FontSize() const { return fontSize_; }
    void SetFontSize(double points);
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool bold);
    bool FontUnderline() const { return fontUnderline_; }
    void SetFontUnderline(bool underline);

    // Drawing. Every operation is recorded while recording is on.
    // Fills the image with the background colour and the background picture; the current point
    // goes back to (0, 0).
    void Cls();
    // Sets one point (a dot of DrawWidth pixels) in the fore colour or the given colour; the
    // point becomes the current point.
    void PSet(double x, double y);
    void PSet(double x, double y, Color color);
    // Draws from (x1, y1) to (x2, y2) in the fore colour or the given colour, as a line or a box;
    // the second point becomes the current point.
    void Line(double x1, double y1, double x2, double y2);
    void Line(
        double x1, double y1, double x2, double y2, Color color, LineShape shape = LineShape::Line);
    // Circle of a radius in x units around (x, y), in the fore colour or the given colour, filled
    // with the fill colour when the fill style is solid. A radius under half a pixel sets the
    // centre pixel alone. The centre becomes the current point.
    void Circle(double x, double y, double radius);
    void Circle(double x, double y, double radius, Color color);
    // Prints a text in the current font and the fore colour, on a transparent background, with
    // its top-left corner at the current point; see PrintEnd for where the point goes next.
    void Print(const QString& text, PrintEnd end = PrintEnd::LineFeed);
    // Extent of a text in the current font, in current units (both always positive).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QString()) const;
    // Where the letters of a text printed now at the current point would put their ink, in
    // pixels of the surface (the inkPixels Print records); empty for a text without letters or a
    // point too far off to draw.
    QRect TextInk(const QString& text) const;

    // Recording.
    void StartRecording() { recording_ = true; }
    void StopRecording() { recording_ = false; }
    void ClearRecording() { recorded_.clear(); }
    bool IsRecording() const { return recording_; }
    const std::vector<DrawOp>& Recording() const { return recorded_; }
    // Surfaces made while this is on record from their first operation (the test tools that
    // open a window as the program does and print what it drew).
    static void RecordNewSurfaces(bool on);

signals:
    // Mouse events on the surface, with the pointer's position in the current scale.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QSize sizeHint() const override;

private:
    void EnsureImage();
    // Before every drawing operation: the image ready and the picture grown to the surface.
    void BeginDrawing();
    QPainter& Painter();
    void EndPainter();
    void MarkDirty();
    void Record(DrawOp op);
    const QFont& CurrentFont() const;
    // Units of the current scale per pixel; userExtent and pixels serve the user scale.
    double UnitsPerPixel(double userExtent, int pixels) const;
    double UnitsPerPixelX() const;
    double UnitsPerPixelY() const;
    // The pixel that holds a point; false for a point too far off to draw (or not finite).
    bool PixelOf(double x, double y, QPoint* pixel) const;
    void PlotPixel(QPoint pixel, Color color);
    QPen PenOf(Color color) const;

    QImage image_;
    QSize largest_; // the largest surface so far
    QSize extent_; // the picture: the largest surface drawn on since the last Cls
    QImage view_; // the picture cut from a larger image, made again after drawing
    bool viewStale_ = true;
    QPainter painter_;
    QImage picture_;
    bool fixedSize_ = false;
    QSize fixedImageSize_;
    bool updatePending_ = false;

    Scaling mode_ = Scaling::Twips;
    double userLeft_ = 0;
    double userTop_ = 0;
    double userWidth_ = 1;
    double userHeight_ = 1;

    double currentX_ = 0;
    double currentY_ = 0;
    Color foreColor_ = kBlack;
    Color backColor_ = kWhite;
    Color fillColor_ = kBlack;
    Fill fillStyle_ = Fill::Transparent;
    int drawWidth_ = 1;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    bool fontUnderline_ = false;
    mutable QFont font_;
    mutable bool fontDirty_ = true;

    bool recording_ = false;
    std::vector<DrawOp> recorded_;
};

} // namespace platform
