#include "platform/TextPen.h"

#include "platform/FitFace.h"
#include "platform/Glyphs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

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

PageOp TextPen::Paint(
    QPainter& painter, const PenPlace& place, const QString& text, double room) const
{
    PageOp op = TextOp(place.x, place.y, text);
    const QPaintDevice* device = painter.device();
    const QString shown = DisplayText(fontName_, text);
    const FittedFace face
        = FitFace(fontName_, fontSize_, room, [&](const QString& name, double points) {
              return QFontMetricsF(Font(name, points), device).horizontalAdvance(shown)
                  * place.unitsPerDot;
          });
    const QFont font = Font(face.fontName, face.points);
    const QFontMetricsF metrics(font, device);
    op.fontName = face.fontName;
    op.fontSize = face.points;
    op.x2 = place.x + metrics.horizontalAdvance(shown) * place.unitsPerDot;
    op.y2 = place.y + metrics.height() * place.unitsPerDot;
    painter.setFont(font);
    painter.setPen(ToQColor(fontColor_));
    painter.drawText(QPointF(place.dots.x(), place.dots.y() + metrics.ascent()), shown);
    return op;
}

} // namespace platform
