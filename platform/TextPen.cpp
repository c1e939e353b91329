#include "platform/TextPen.h"

#include "platform/FitFace.h"
#include "platform/Glyphs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace platform {

QFont TextPen::Font(const QString& name, double points) const
{
    QFont font(DisplayFamily(name));
    font.setPointSizeF(points > 0 ? points : 1.0);
    font.setBold(fontBold_);
    return font;
}

PageOp TextPen::TextOp(double x, double y, const QString& text) const
{
    PageOp op;
    op.kind = PageOp::Kind::Text;
    op.x1 = op.x2 = x;
    op.y1 = op.y2 = y;
    op.text = text;
    op.fontName = fontName_;
    op.fontSize = fontSize_;
    op.fontBold = fontBold_;
    op.color = fontColor_;
    return op;
}

TextPen::PaintedText TextPen::Paint(
    QPainter& painter, const PenPlace& place, const QString& text, double room) const
{
    PaintedText painted { TextOp(place.x, place.y, text), {} };
    PageOp& op = painted.op;
    const QPaintDevice* device = painter.device();
    const QString shown = DisplayText(fontName_, text);
    QFont font = Font(fontName_, fontSize_);
    QFontMetricsF metrics(font, device);
    // A text fitted into another face stays on the line its own face gives it, so that the
    // texts of one row keep one baseline whichever of them had to be narrowed.
    const double ascent = metrics.ascent();
    if (std::isinf(room)) {
        painted.right = [metrics, shown, x = place.x, unitsPerDot = place.unitsPerDot] {
            return x + metrics.horizontalAdvance(shown) * unitsPerDot;
        };
    } else {
        // The face FitFace settles on is the last one it measured: its font and advance stay.
        QString measuredName = fontName_;
        double measuredPoints = fontSize_;
        double advance = 0; // dots
        const FittedFace face
            = FitFace(fontName_, fontSize_, room, [&](const QString& name, double points) {
                  if (name != measuredName || points != measuredPoints) {
                      measuredName = name;
                      measuredPoints = points;
                      font = Font(name, points);
                      metrics = QFontMetricsF(font, device);
                  }
                  advance = metrics.horizontalAdvance(shown);
                  return advance * place.unitsPerDot;
              });
        op.fontName = face.fontName;
        op.fontSize = face.points;
        op.x2 = place.x + advance * place.unitsPerDot;
    }
    op.y2 = place.y + (ascent + metrics.descent()) * place.unitsPerDot;
    painter.setFont(font);
    painter.setPen(ToQColor(fontColor_));
    painter.drawText(QPointF(place.dots.x(), place.dots.y() + ascent), shown);
    return painted;
}

} // namespace platform
