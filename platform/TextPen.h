#pragma once

#include "platform/Colors.h"
#include "platform/PageRecord.h"

#include <QPointF>
#include <QString>

#include <functional>

class QFont;
class QPainter;

namespace platform {

// Where a text goes on a page: its top-left corner in the page's units and in the dots of the
// device painted on, and how many of the page's units one dot is.
struct PenPlace {
    double x = 0;
    double y = 0;
    QPointF dots;
    double unitsPerDot = 1;
};

// The font a page writes its texts in, and the one way a text is fitted, painted and recorded:
// the printer and the PDF writer are pens of this kind (their pages differ only in their units).
class TextPen {
public:
    void SetFontName(const QString& name) { fontName_ = name; }
    const QString& FontName() const { return fontName_; }
    void SetFontSize(double points) { fontSize_ = points; }
    double FontSize() const { return fontSize_; }
    void SetFontBold(bool bold) { fontBold_ = bold; }
    bool FontBold() const { return fontBold_; }
    void SetFontColor(Color color) { fontColor_ = color; }
    Color FontColor() const { return fontColor_; }

protected:
    // The record of a text at (x, y) in the pen's face and colour, its box still empty: what a
    // text that is not painted leaves.
    PageOp TextOp(double x, double y, const QString& text) const;
    // A painted text's record, with the face it shows in and the box it takes (the end of its
    // advance and the foot of its line); where the text was not measured to be painted, right
    // measures the end of its advance when the record is read (PageRecord::AddText).
    struct PaintedText {
        PageOp op;
        std::function<double()> right;
    };
    // Paints the text at the place within room (the page's units from x up to the next text or
    // rule): a text too wide for it shows narrower or smaller (FitFace), on the baseline of the
    // pen's own face. In unlimited room nothing is measured.
    PaintedText Paint(
        QPainter& painter, const PenPlace& place, const QString& text, double room) const;

private:
    QFont Font(const QString& name, double points) const;

    QString fontName_ = QStringLiteral("Arial");
    double fontSize_ = 10;
    bool fontBold_ = false;
    Color fontColor_ = 0;
};

} // namespace platform
