#include "tables/common/CellSheet.h"

#include "platform/FitFace.h"
#include "platform/Glyphs.h"
#include "platform/Text.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <qdrawutil.h>

#include <optional>

// How the sheet paints its cells, and which face and how much of its text a cell shows.

namespace tables {

namespace {

// Qt's own offset of a line edit's text inside its text margins.
constexpr int kFieldMarginX = 2;

// A field's frame as the sheet's style paints a line edit's, the size of the cell.
QStyleOptionFrame FieldPanel(const QWidget* sheet, const QSize& size)
{
    QStyleOptionFrame panel;
    panel.initFrom(sheet);
    panel.rect = QRect(QPoint(0, 0), size);
    panel.lineWidth = sheet->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, sheet);
    panel.midLineWidth = 0;
    panel.features = QStyleOptionFrame::None;
    return panel;
}

// Where a field's text stands in its frame: the panel's contents with the room Qt keeps between
// the frame and the text (the frame line stays), as the editor's text margins do.
QRect FieldContents(const QWidget* sheet, const QStyleOptionFrame& panel)
{
    return sheet->style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, sheet)
        .adjusted(-kFieldInnerMargin, 0, kFieldInnerMargin, 0);
}

// As a line edit with the editor's text margins paints itself: the style's panel, then the text
// left-aligned and centred vertically in the panel's contents.
void PaintField(const QWidget* sheet, QPainter& painter, const CellSheet::Cell& cell,
    const QFont& font, const QString& shown)
{
    QStyleOptionFrame panel = FieldPanel(sheet, cell.pixels.size());
    panel.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    panel.state |= QStyle::State_Sunken;
    if (!cell.editable)
        panel.state |= QStyle::State_ReadOnly;
    panel.fontMetrics = QFontMetrics(font);
    panel.palette.setColor(QPalette::Base, platform::ToQColor(cell.style.backColor));
    panel.palette.setColor(QPalette::Text, platform::ToQColor(cell.style.foreColor));
    sheet->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, sheet);
    if (shown.isEmpty())
        return;
    const QRect contents = FieldContents(sheet, panel);
    painter.setClipRect(contents.intersected(panel.rect)); // a widget paints only inside itself
    const QFontMetrics& metrics = panel.fontMetrics;
    const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    const int left = contents.x() + kFieldMarginX;
    painter.setPen(panel.palette.color(QPalette::Text));
    painter.drawText(QPoint(left, top + metrics.ascent()), shown);
}

// As a label paints itself: its back colour unless transparent, its border, then the text.
void PaintLabel(QPainter& painter, const CellSheet::Cell& cell, QRect rect, const QString& shown)
{
    const QColor fore = platform::ToQColor(cell.style.foreColor);
    if (!cell.style.transparent)
        painter.fillRect(rect, platform::ToQColor(cell.style.backColor));
    if (cell.style.border) {
        qDrawPlainRect(&painter, rect, fore, 1);
        rect.adjust(1, 1, -1, -1);
    }
    const int flags
        = cell.style.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter;
    if (cell.style.border) {
        // A framed label keeps its text half an "x" off the edges it is aligned to.
        const int indent = painter.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        rect.adjust(
            (flags & Qt::AlignLeft) ? indent : 0, (flags & Qt::AlignTop) ? indent : 0, 0, 0);
    }
    painter.setPen(fore);
    painter.drawText(rect,
        flags | (cell.style.wordWrap ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight, shown);
}

// The text a cell cuts where its room cannot show the whole of it: each number written with an
// exponent in its plain decimals, since a cut exponent reads back as another number
// (" 6.700235E-05" cut to "6.7002" reads as 6.7, " .000067" as the value); the rest as it is.
// The cell keeps the text it was given.
QString CutForm(const QString& shown)
{
    // A number standing alone or between blanks; a blank before it is its sign, and stays.
    static const QRegularExpression exponent(
        QStringLiteral("(?<![^ ])-?([0-9]+\\.?[0-9]*|\\.[0-9]+)E[-+]?[0-9]+(?![^ ])"),
        QRegularExpression::CaseInsensitiveOption);
    QString cut;
    qsizetype from = 0;
    for (auto it = exponent.globalMatch(shown); it.hasNext();) {
        const QRegularExpressionMatch number = it.next();
        const std::optional<double> value = platform::StrictNumber(number.captured());
        if (!value)
            continue;
        QString plain = platform::PlainNumberText(*value);
        if (plain.startsWith(QLatin1Char(' ')))
            plain.remove(0, 1);
        cut += shown.mid(from, number.capturedStart() - from) + plain;
        from = number.capturedEnd();
    }
    return from == 0 ? shown : cut + shown.mid(from);
}

} // namespace

void CellSheet::PaintCells(QPainter& painter, const QRect& dirty) const
{
    for (std::size_t k = 0; k < cells_.size(); ++k) {
        const Cell& cell = cells_[k];
        if (!cell.visible || static_cast<int>(k) == edited_ || !cell.pixels.intersects(dirty))
            continue;
        painter.save();
        painter.translate(cell.pixels.topLeft());
        const QRect rect(QPoint(0, 0), cell.pixels.size());
        painter.setClipRect(rect);
        const QFont font = FontOf(cell);
        painter.setFont(font);
        if (cell.kind == CellKind::Field)
            PaintField(sheet_, painter, cell, font, PaintedText(cell));
        else
            PaintLabel(painter, cell, rect, PaintedText(cell));
        painter.restore();
    }
}

int CellSheet::TextRoom(const Cell& cell) const
{
    if (cell.kind == CellKind::Field) {
        // The panel's contents as the sheet paints a field, less the text's offset at both sides,
        // so that a number keeps clear of the frame and of the next cell.
        const QStyleOptionFrame panel = FieldPanel(sheet_, cell.pixels.size());
        const QRect contents = FieldContents(sheet_, panel).intersected(panel.rect);
        return contents.width() - 2 * kFieldMarginX;
    }
    int room = cell.pixels.width();
    if (cell.style.border) {
        const QFont font
            = platform::ControlFont(cell.style.fontName, cell.style.fontSize, cell.style.bold)
                  .resolve(sheet_->font());
        room -= 2 + QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2;
    }
    return room;
}

QFont CellSheet::FontOf(const Cell& cell) const
{
    // Resolved against the sheet's own font as a widget's font is against its parent's. A text
    // wider than its cell shows narrower or smaller, by the rule of the controls; a wrapped one
    // breaks its lines instead.
    const auto font = [this, &cell](const QString& fontName, double points) {
        return platform::ControlFont(fontName, points, cell.style.bold).resolve(sheet_->font());
    };
    const QString text = Shown(cell);
    if (text.isEmpty() || cell.style.wordWrap)
        return font(cell.style.fontName, cell.style.fontSize);
    const int room = TextRoom(cell);
    const auto fit = [&](const QString& part) -> std::optional<QFont> {
        const auto width = [&font, &part](const QString& fontName, double points) {
            return QFontMetricsF(font(fontName, points)).horizontalAdvance(part);
        };
        const platform::FittedFace face
            = platform::FitFace(cell.style.fontName, cell.style.fontSize, room, width);
        if (width(face.fontName, face.points) > room)
            return std::nullopt;
        return font(face.fontName, face.points);
    };
    if (const std::optional<QFont> whole = fit(text))
        return *whole;
    // A number no face holds with all its decimals shows at least two of them, whole, and as
    // many more as its room takes (PaintedText), from its plain decimal form when it has an
    // exponent; any other text keeps its face.
    const QString cut = CutForm(text);
    if (cut != text) {
        if (const std::optional<QFont> whole = fit(cut))
            return *whole;
    }
    static const QRegularExpression number(QStringLiteral("^[ -]?[0-9]*\\.[0-9]{2}(?=[0-9])"));
    const QRegularExpressionMatch head = number.match(cut);
    if (head.hasMatch()) {
        if (const std::optional<QFont> twoDecimals = fit(head.captured()))
            return *twoDecimals;
    }
    return font(cell.style.fontName, cell.style.fontSize);
}

QString CellSheet::EditorText(const Cell& cell) const
{
    const QString shown = Shown(cell);
    if (Typed(cell.array, cell.index) || PaintedText(cell) == shown)
        return shown;
    return CutForm(shown);
}

QString CellSheet::PaintedText(const Cell& cell) const
{
    QString text = Shown(cell);
    if (cell.style.wordWrap)
        return text;
    const QFontMetrics metrics(FontOf(cell));
    const int room = TextRoom(cell);
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    text = CutForm(text);
    while (!text.isEmpty() && metrics.horizontalAdvance(text) > room)
        text.chop(1);
    return text;
}

} // namespace tables
