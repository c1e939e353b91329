#include "tables/common/CellSheet.h"

#include "platform/FitFace.h"
#include "platform/Glyphs.h"
#include "platform/Text.h"
#include "platform/TextWidths.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

// How the sheet paints its cells, and which face and how much of its text a cell shows.

namespace tables {

namespace {

// Qt's own offset of a line edit's text inside its text margins.
constexpr int kFieldMarginX = 2;
// What a number shows, as often as its room takes, where no face holds its whole digits.
constexpr QLatin1Char kCutMark('#');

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

// The leading number of a text as the program reads one (platform::TextValue): blanks and tabs
// skipped wherever they stand, an optional sign, digits with "." as the point, and an exponent
// where a digit follows its letter; reading stops at any other character ("1234567,89" is read
// as 1234567). Positions are indices into the text.
struct ReadNumber {
    qsizetype mantissa = 0; // the mantissa's first digit or point
    qsizetype wholeEnd = 0; // past the last digit before the point
    qsizetype end = 0; // past the number's last character read
    bool wholeDigits = false; // a digit stands before the point
    bool exponent = false;
};

std::optional<ReadNumber> LeadingNumberOf(const QString& text)
{
    const qsizetype size = text.size();
    const auto blank = [&text, size](qsizetype k) {
        return k < size && (text[k] == QLatin1Char(' ') || text[k] == QLatin1Char('\t'));
    };
    const auto digit = [&text, size](qsizetype k) {
        return k < size && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9');
    };
    const auto sign = [&text, size](qsizetype k) {
        return k < size && (text[k] == QLatin1Char('+') || text[k] == QLatin1Char('-'));
    };
    ReadNumber number;
    qsizetype i = 0;
    while (blank(i))
        ++i;
    if (sign(i))
        ++i;
    while (blank(i))
        ++i;
    number.mantissa = i;
    bool digits = false;
    bool point = false;
    for (;; ++i) {
        while (blank(i))
            ++i;
        if (digit(i)) {
            digits = true;
            if (!point) {
                number.wholeDigits = true;
                number.wholeEnd = i + 1;
            }
        } else if (!point && i < size && text[i] == QLatin1Char('.')) {
            point = true;
        } else {
            break;
        }
        number.end = i + 1;
    }
    if (!digits)
        return std::nullopt;
    if (i < size && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype k = i + 1;
        while (blank(k))
            ++k;
        if (sign(k))
            ++k;
        for (;; ++k) {
            while (blank(k))
                ++k;
            if (!digit(k))
                break;
            number.exponent = true;
            number.end = k + 1;
        }
    }
    return number;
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
        // A magnitude below the plain decimals' last place reads as "0": a negative one keeps
        // its sign ("-2.2250738585072E-308" as "-0"), as every cut number does; so does one too
        // small for a double, read as -0 ("-1e-99999").
        if (std::signbit(*value) && !plain.startsWith(QLatin1Char('-')))
            plain.prepend(QLatin1Char('-'));
        cut += shown.mid(from, number.capturedStart() - from) + plain;
        from = number.capturedEnd();
    }
    cut = from == 0 ? shown : cut + shown.mid(from);
    // The number the program reads at the start of the text, in whatever form it was typed
    // ("+1.5E+20", "2 e5 "): its mantissa and exponent give way to the plain decimals of its
    // magnitude; the blanks and the sign before it, and what follows it, stay as they stand.
    const std::optional<ReadNumber> leading = LeadingNumberOf(cut);
    if (!leading || !leading->exponent)
        return cut;
    const std::optional<double> value = platform::LeadingNumber(cut);
    if (!value)
        return cut;
    const QString plain = platform::PlainNumberText(std::fabs(*value)).mid(1);
    return cut.left(leading->mantissa) + plain + cut.mid(leading->end);
}

} // namespace

const QFont& ControlFace(const QString& fontName, double points, bool bold)
{
    static std::map<std::tuple<QString, double, bool>, QFont> faces;
    const auto key = std::make_tuple(fontName, points, bold);
    auto known = faces.find(key);
    if (known == faces.end())
        known = faces.emplace(key, platform::ControlFont(fontName, points, bold)).first;
    return known->second;
}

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
        const Fitted& fitted = FittedAt(k);
        painter.setFont(fitted.font);
        if (cell.kind == CellKind::Field)
            PaintField(sheet_, painter, cell, fitted.font, fitted.painted);
        else
            PaintLabel(painter, cell, rect, fitted.painted);
        painter.restore();
    }
}

int CellSheet::RoomOf(const Cell& cell) const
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

CellSheet::Fitted CellSheet::Fit(const Cell& cell) const
{
    // Resolved against the sheet's own font as a widget's font is against its parent's. A text
    // wider than its cell shows narrower or smaller, by the rule of the controls; a wrapped one
    // breaks its lines instead.
    const auto font = [this, &cell](const QString& fontName, double points) {
        return ControlFace(fontName, points, cell.style.bold).resolve(sheet_->font());
    };
    Fitted fitted { font(cell.style.fontName, cell.style.fontSize), Shown(cell), RoomOf(cell) };
    const QString text = fitted.painted;
    const int room = fitted.room;
    if (text.isEmpty() || cell.style.wordWrap)
        return fitted;

    // Each text is measured once in a face (FitFace's quarter-point steps fall three or four to
    // a whole pixel size, which is what makes a face), a number from its letters' advances.
    struct Measured {
        QFont face;
        QString text;
        double width;
    };
    std::vector<Measured> measured;
    const auto widthIn = [&measured](const QFont& face, const QString& part) {
        for (const Measured& m : measured) {
            if (m.face == face && m.text == part)
                return m.width;
        }
        measured.push_back({ face, part, platform::TextWidth(face, part) });
        return measured.back().width;
    };
    // The whole pixels a field or a label gives a text, as QFontMetrics rounds them.
    const auto pixels = [&widthIn](const QFont& face, const QString& part) {
        return static_cast<int>(std::floor(widthIn(face, part) + 0.5));
    };
    // A face of a family is never narrower than a smaller face of it, so a part too wide for
    // the face of seven tenths of the size, where FitFace stops, is too wide for every face it
    // tries; the faces between are not shaped.
    const QFont design = fitted.font;
    std::optional<QFont> smallest;
    const auto fit = [&](const QString& part) -> std::optional<QFont> {
        if (widthIn(design, part) <= room)
            return design;
        if (!smallest)
            smallest = font(cell.style.fontName, cell.style.fontSize * 0.7);
        const bool noFace = widthIn(*smallest, part) > room;
        QFont last;
        const auto width = [&](const QString& fontName, double points) {
            last = font(fontName, points);
            if (noFace && last.family() == smallest->family()
                && last.pixelSize() >= smallest->pixelSize())
                return widthIn(*smallest, part);
            return widthIn(last, part);
        };
        const platform::FittedFace face
            = platform::FitFace(cell.style.fontName, cell.style.fontSize, room, width);
        // FitFace measures the face it settles on last.
        if (width(face.fontName, face.points) > room)
            return std::nullopt;
        return last;
    };
    if (const std::optional<QFont> whole = fit(text)) {
        fitted.font = *whole; // its width within the room, the text shows whole
        return fitted;
    }
    // A number no face holds with all its decimals shows at least two of them, whole, and as
    // many more as its room takes, from its plain decimal form when it has an exponent; any
    // other text keeps its face.
    const QString cut = CutForm(text);
    std::optional<QFont> face;
    if (cut != text)
        face = fit(cut);
    static const QRegularExpression number(QStringLiteral("^[ -]?[0-9]*\\.[0-9]{2}(?=[0-9])"));
    if (!face) {
        const QRegularExpressionMatch head = number.match(cut);
        if (head.hasMatch())
            face = fit(head.captured());
    }
    if (face)
        fitted.font = *face;
    // What the face does not hold is cut after its last whole character. A start of a text is
    // never narrower than a shorter one; the search starts where the text's mean letter width
    // puts the room's end.
    if (pixels(fitted.font, text) <= room)
        return fitted;
    // A number cut inside its whole digits reads as a number of another magnitude (" 12345" of
    // " 123456789012345"): it drops decimals only, in a face that holds its whole digits, and
    // where no face holds them its room shows marks that read as no number at all. The number is
    // the one the program reads from the text, in every form it takes ("+1234567", "1234567,89",
    // with blanks before or after it), with the user's own characters up to its last whole
    // digit; one whose exponent stays (beyond a double) is never cut inside it either.
    if (const std::optional<ReadNumber> read = LeadingNumberOf(cut);
        read && (read->wholeDigits || read->exponent)) {
        const QString digits = cut.left(read->exponent ? read->end : read->wholeEnd);
        if (pixels(fitted.font, digits) > room) {
            const std::optional<QFont> digitsFace = fit(digits);
            if (!digitsFace) {
                QString marks;
                while (pixels(fitted.font, marks + kCutMark) <= room)
                    marks += kCutMark;
                fitted.painted = marks;
                return fitted;
            }
            fitted.font = *digitsFace;
        }
    }
    const qsizetype size = cut.size();
    const double mean = widthIn(fitted.font, text) / static_cast<double>(text.size());
    qsizetype holds = mean > 0
        ? static_cast<qsizetype>(std::clamp(room / mean, 0.0, static_cast<double>(size)))
        : 0;
    if (pixels(fitted.font, cut.left(holds)) <= room) {
        while (holds < size && pixels(fitted.font, cut.left(holds + 1)) <= room)
            ++holds;
    } else {
        while (holds > 0 && pixels(fitted.font, cut.left(holds)) > room)
            --holds;
    }
    fitted.painted = cut.left(holds);
    return fitted;
}

const CellSheet::Fitted& CellSheet::FittedAt(std::size_t k) const
{
    std::optional<Fitted>& fitted = fitted_[k];
    if (!fitted)
        fitted = Fit(cells_[k]);
    return *fitted;
}

CellSheet::Fitted CellSheet::FittedOf(const Cell& cell) const
{
    // A cell of the sheet keeps its fit; a copy of one is fitted as it stands.
    const Cell* first = cells_.data();
    const Cell* last = first + cells_.size();
    if (std::less_equal<const Cell*>()(first, &cell) && std::less<const Cell*>()(&cell, last))
        return FittedAt(static_cast<std::size_t>(&cell - first));
    return Fit(cell);
}

void CellSheet::Refit(std::size_t cell)
{
    fitted_[cell].reset();
}

void CellSheet::RefitAll()
{
    for (std::optional<Fitted>& fitted : fitted_)
        fitted.reset();
}

int CellSheet::TextRoom(const Cell& cell) const
{
    return FittedOf(cell).room;
}

QFont CellSheet::FontOf(const Cell& cell) const
{
    return FittedOf(cell).font;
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
    return FittedOf(cell).painted;
}

} // namespace tables
