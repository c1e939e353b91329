#include "tables/common/CellSheet.h"

#include "platform/Glyphs.h"
#include "platform/TextWidths.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tables {

namespace {

QString CellName(const QString& array, int index)
{
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

} // namespace

// The one widget that paints every cell, over the whole client area; other controls the window
// places on the client area stand above it. A press on a field puts the editor there; anything
// else goes on to the client area underneath.
class SheetWidget : public QWidget {
public:
    SheetWidget(CellSheet& table, QWidget* parent)
        : QWidget(parent)
        , table_(table)
    {
        setObjectName(QStringLiteral("cells"));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        table_.PaintCells(painter, event->rect());
    }

    // The faces resolve against the sheet's font and the rooms follow its style.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            table_.RefitAll();
        QWidget::changeEvent(event);
    }

    // A cell's tooltip, as a control shows its own: the topmost cell under the mouse.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            const std::vector<CellSheet::Cell>& cells = table_.cells_;
            for (std::size_t k = cells.size(); k-- > 0;) {
                const CellSheet::Cell& cell = cells[k];
                if (!cell.visible || !cell.pixels.contains(help->pos()))
                    continue;
                if (cell.toolTip.isEmpty())
                    break;
                QToolTip::showText(help->globalPos(), cell.toolTip, this, cell.pixels);
                return true;
            }
        }
        return QWidget::event(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        const std::vector<CellSheet::Cell>& cells = table_.cells_;
        for (std::size_t k = cells.size(); k-- > 0;) {
            const CellSheet::Cell& cell = cells[k];
            if (!cell.visible || !cell.pixels.contains(at))
                continue;
            if (cell.kind == CellKind::Label)
                break; // a label on top takes no press
            if (QLineEdit* editor = table_.Edit(k, Qt::MouseFocusReason)) {
                QMouseEvent press(event->type(), editor->mapFrom(this, event->position()),
                    event->scenePosition(), event->globalPosition(), event->button(),
                    event->buttons(), event->modifiers());
                QCoreApplication::sendEvent(editor, &press);
                return;
            }
        }
        event->ignore();
    }

    // The keyboard entering the table enters its first field (its last, going backwards).
    void focusInEvent(QFocusEvent* event) override
    {
        const bool back = event->reason() == Qt::BacktabFocusReason;
        const std::ptrdiff_t field = table_.NextField(
            back ? static_cast<std::ptrdiff_t>(table_.cells_.size()) : -1, !back);
        if (field >= 0)
            table_.Edit(static_cast<std::size_t>(field), event->reason());
    }

    // Tab and Shift+Tab in the editor move it from field to field; past the last field the focus
    // goes on to the window's other controls, before the first back to the control before them.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != table_.editor_ || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return false;
        const bool forward = key == Qt::Key_Tab;
        const std::ptrdiff_t next = table_.NextField(table_.edited_, forward);
        if (next >= 0) {
            table_.Edit(static_cast<std::size_t>(next),
                forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        if (forward)
            return false; // the editor stands right after the sheet in the focus chain
        for (QWidget* w = previousInFocusChain(); w && w != this; w = w->previousInFocusChain()) {
            if (w->window() == window() && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
                && w->isVisible()) {
                w->setFocus(Qt::BacktabFocusReason);
                return true;
            }
        }
        return true;
    }

private:
    CellSheet& table_;
};

CellSheet::CellSheet() = default;

CellSheet::~CellSheet() = default;

void CellSheet::SpreadOver(QWidget* client, const QSize& size)
{
    sheet_ = new SheetWidget(*this, client);
    sheet_->setGeometry(QRect(QPoint(0, 0), size));
}

std::size_t CellSheet::Add(Cell cell)
{
    const auto key = std::make_pair(cell.array, cell.index);
    if (byName_.count(key) != 0)
        throw std::invalid_argument(
            "table cell added twice: " + CellName(cell.array, cell.index).toStdString());
    cell.pixels = platform::TwipsToPixels(cell.place);
    const std::size_t added = cells_.size();
    byName_[key] = added;
    cells_.push_back(std::move(cell));
    fitted_.emplace_back();
    if (cells_.back().kind == CellKind::Field)
        // The keyboard may enter the fields; a click enters the field clicked, not the first.
        sheet_->setFocusPolicy(Qt::TabFocus);
    Show(added);
    return added;
}

void CellSheet::AddField(
    const QString& array, int index, const TwipsRect& place, const CellStyle& style)
{
    // The tables show results: the user reads and selects them but does not type over them.
    Add({ array, index, CellKind::Field, place, style, QString() });
}

void CellSheet::SetSheetWidth(int widthPixels)
{
    sheet_->resize(widthPixels, sheet_->height());
}

void CellSheet::AddLabel(const QString& array, int index, const TwipsRect& place, CellStyle style)
{
    Add({ array, index, CellKind::Label, place, style, QString() });
}

QString CellSheet::Shown(const Cell& cell) const
{
    const auto typed = typed_.find({ cell.array, cell.index });
    if (typed != typed_.end())
        return typed->second;
    QString shown = platform::DisplayText(cell.style.fontName, cell.text);
    if (cell.style.figureGaps) {
        // The single blank between two numbers shows as blanks as wide as a figure of the face.
        const QFontMetrics metrics(
            platform::ControlFont(cell.style.fontName, cell.style.fontSize, cell.style.bold)
                .resolve(sheet_->font()));
        QString gap(1, QLatin1Char(' '));
        while (metrics.horizontalAdvance(gap) < metrics.horizontalAdvance(QLatin1Char('0')))
            gap += QLatin1Char(' ');
        static const QRegularExpression between(QStringLiteral("(?<=[0-9]) (?=[-.0-9])"));
        shown.replace(between, gap);
    }
    return shown;
}

void CellSheet::Show(std::size_t index)
{
    const Cell& cell = cells_[index];
    if (edited_ == static_cast<int>(index))
        StyleEditor(cell);
    sheet_->update(cell.pixels);
}

void CellSheet::StyleEditor(const Cell& cell)
{
    editor_->setFont(FontOf(cell));
    QPalette palette = editor_->palette();
    palette.setColor(QPalette::Base, platform::ToQColor(cell.style.backColor));
    palette.setColor(QPalette::Text, platform::ToQColor(cell.style.foreColor));
    editor_->setPalette(palette);
    editor_->setReadOnly(!cell.editable);
    editor_->setGeometry(cell.pixels);
    editor_->setObjectName(cell.array);
    editor_->setProperty("index", cell.index);
    editor_->setText(EditorText(cell));
    editor_->setCursorPosition(0);
}

CellSheet::Cell& CellSheet::Find(const QString& array, int index)
{
    const auto it = byName_.find(std::make_pair(array, index));
    if (it == byName_.end())
        throw std::out_of_range("no table cell " + CellName(array, index).toStdString());
    return cells_[it->second];
}

const CellSheet::Cell& CellSheet::CellOf(const QString& array, int index) const
{
    return const_cast<CellSheet*>(this)->Find(array, index);
}

bool CellSheet::HasCell(const QString& array, int index) const
{
    return byName_.count(std::make_pair(array, index)) != 0;
}

int CellSheet::CountOf(const QString& array) const
{
    int count = 0;
    for (const Cell& cell : cells_)
        count += cell.array == array ? 1 : 0;
    return count;
}

QString CellSheet::Text(const QString& array, int index) const
{
    return CellOf(array, index).text;
}

void CellSheet::SetText(const QString& array, int index, const QString& text)
{
    Cell& cell = Find(array, index);
    cell.text = text;
    const std::size_t at = byName_.at({ array, index });
    Refit(at);
    if (edited_ == static_cast<int>(at)) {
        editor_->setText(EditorText(cell));
        editor_->setCursorPosition(0);
    }
    sheet_->update(cell.pixels);
}

void CellSheet::SetFace(const QString& array, int index, const QString& fontName)
{
    Find(array, index).style.fontName = fontName;
    Refit(byName_.at({ array, index }));
    Show(byName_.at({ array, index }));
}

void CellSheet::SetBackColor(const QString& array, int index, platform::Color color)
{
    Find(array, index).style.backColor = color;
    Show(byName_.at({ array, index }));
}

void CellSheet::SetForeColor(const QString& array, int index, platform::Color color)
{
    Find(array, index).style.foreColor = color;
    Show(byName_.at({ array, index }));
}

void CellSheet::SetToolTip(const QString& array, int index, const QString& text)
{
    Find(array, index).toolTip = text;
}

void CellSheet::SetVisible(const QString& array, int index, bool visible)
{
    Cell& cell = Find(array, index);
    if (cell.visible == visible)
        return;
    cell.visible = visible;
    if (!visible && edited_ == static_cast<int>(byName_.at({ array, index }))) {
        editor_->hide();
        edited_ = -1;
    }
    sheet_->update(cell.pixels);
}

bool CellSheet::IsVisible(const QString& array, int index) const
{
    return CellOf(array, index).visible;
}

void CellSheet::FitWidthToText(const QString& array, int index)
{
    Cell& cell = Find(array, index);
    // In the cell's own face: a text longer than the label's old width makes the label longer,
    // not the face narrower.
    const QFont font = ControlFace(cell.style.fontName, cell.style.fontSize, cell.style.bold)
                           .resolve(sheet_->font());
    const QString shown = Shown(cell);
    // One line is as wide as its advances, rounded up to the pixel the way the text's laid out
    // box is; only a text that breaks into lines needs the layout itself.
    const bool lines = std::any_of(shown.cbegin(), shown.cend(), [](QChar c) {
        return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')
            || c == QChar::LineSeparator;
    });
    const int width = lines
        ? QFontMetrics(font)
              .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignVCenter, shown)
              .width()
        : static_cast<int>(std::ceil(platform::TextWidth(font, shown)));
    // A framed label left-aligned adds its frame and an "x" of indent.
    const int frame = cell.style.border && !cell.style.centred
        ? 2 + QFontMetrics(font).horizontalAdvance(QLatin1Char('x'))
        : (cell.style.border ? 2 : 0);
    sheet_->update(cell.pixels);
    cell.pixels.setWidth(width + frame);
    Refit(byName_.at({ array, index }));
    sheet_->update(cell.pixels);
}

void CellSheet::LimitRight(const QString& array, int index, int right)
{
    Cell& cell = Find(array, index);
    if (cell.pixels.left() + cell.pixels.width() <= right)
        return;
    sheet_->update(cell.pixels);
    cell.pixels.setWidth(std::max(0, right - cell.pixels.left()));
    Refit(byName_.at({ array, index }));
}

QStringList CellSheet::CellTexts() const
{
    QStringList lines;
    for (const Cell& cell : cells_)
        lines.append(CellName(cell.array, cell.index) + QLatin1Char('=') + cell.text);
    return lines;
}

void CellSheet::AddEditableField(
    const QString& array, int index, const TwipsRect& place, const CellStyle& style)
{
    cells_[Add({ array, index, CellKind::Field, place, style, QString() })].editable = true;
}

QLineEdit* CellSheet::EditCell(const QString& array, int index)
{
    Find(array, index); // throws for a cell that does not exist
    return Edit(byName_.at({ array, index }), Qt::OtherFocusReason);
}

QLineEdit* CellSheet::Edit(std::size_t index, Qt::FocusReason reason)
{
    const Cell& cell = cells_[index];
    if (cell.kind != CellKind::Field || !cell.visible)
        return nullptr;
    if (!editor_) {
        editor_ = new QLineEdit(sheet_);
        // Qt keeps 2 pixels of its own between a field's frame and its text; a cell of the design
        // is only as wide as its number, so the text takes that room (the frame line stays).
        editor_->setTextMargins(-kFieldInnerMargin, 0, -kFieldInnerMargin, 0);
        editor_->installEventFilter(sheet_);
        QWidget::setTabOrder(sheet_, editor_);
        QObject::connect(editor_, &QLineEdit::textEdited, sheet_, [this](const QString& text) {
            if (edited_ >= 0 && cells_[static_cast<std::size_t>(edited_)].editable) {
                const Cell& edited = cells_[static_cast<std::size_t>(edited_)];
                typed_[{ edited.array, edited.index }] = text;
                Refit(static_cast<std::size_t>(edited_));
            }
        });
    }
    if (edited_ >= 0)
        sheet_->update(cells_[static_cast<std::size_t>(edited_)].pixels);
    edited_ = static_cast<int>(index);
    StyleEditor(cell);
    editor_->show();
    editor_->setFocus(reason);
    // Tabbed into, a field has its text selected, as a line edit does on taking the focus by Tab
    // (the editor may have the focus already and take no new focus event).
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        editor_->selectAll();
    return editor_;
}

std::ptrdiff_t CellSheet::NextField(std::ptrdiff_t from, bool forward) const
{
    const auto count = static_cast<std::ptrdiff_t>(cells_.size());
    for (std::ptrdiff_t k = forward ? from + 1 : from - 1; k >= 0 && k < count;
         k += forward ? 1 : -1) {
        const Cell& cell = cells_[static_cast<std::size_t>(k)];
        if (cell.kind == CellKind::Field && cell.visible)
            return k;
    }
    return -1;
}

void CellSheet::SetEditable(const QString& array, int index, bool editable)
{
    Cell& cell = Find(array, index);
    cell.editable = editable;
    Show(byName_.at({ array, index }));
}

void CellSheet::Write(const QString& array, int index, const QString& text)
{
    typed_.erase({ array, index });
    SetText(array, index, text);
}

bool CellSheet::Typed(const QString& array, int index) const
{
    return typed_.count({ array, index }) != 0;
}

QString CellSheet::CellText(const QString& array, int index) const
{
    const auto it = typed_.find({ array, index });
    return it != typed_.end() ? it->second : Text(array, index);
}

} // namespace tables
