#include "tables/common/TableWindow.h"

#include "platform/FitFace.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/Mdi.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "shell/Failure.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <qdrawutil.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tables {

namespace {

const char* const kLowMemory = "Черезвычайно мало памяти!";
// Where printing puts the window: left edge -50 twips, top edge 0 of the main window's client
// area.
constexpr int kPrintLeftTwips = -50;
// Pixels Qt keeps between a field's frame and its text on either side.
constexpr int kFieldInnerMargin = 2;
// Qt's own offset of a line edit's text inside its text margins.
constexpr int kFieldMarginX = 2;

QString CellName(const QString& array, int index)
{
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

// Where the user's focus stands in a client area: the cell that has it (or none) and each cell's
// selection and cursor. Printing takes them away for the paper and makes the window normal and
// back, which hands the focus to the first cell; both are undone when this goes.
class FocusState {
public:
    explicit FocusState(QWidget* client)
        : client_(client)
    {
        QWidget* focused = QApplication::focusWidget();
        if (focused && client->isAncestorOf(focused))
            focused_ = focused;
        for (QLineEdit* field : client->findChildren<QLineEdit*>()) {
            if (field->hasSelectedText())
                selections_.push_back({ field, field->selectionStart(), field->selectionLength(),
                    field->cursorPosition() });
        }
    }
    FocusState(const FocusState&) = delete;
    FocusState& operator=(const FocusState&) = delete;

    // No focus and no selection in the client area.
    void Clear()
    {
        QWidget* focused = QApplication::focusWidget();
        if (focused && client_->isAncestorOf(focused))
            focused->clearFocus();
        for (QLineEdit* field : client_->findChildren<QLineEdit*>())
            field->deselect();
    }

    ~FocusState()
    {
        if (focused_) {
            focused_->setFocus(Qt::OtherFocusReason); // no reason that selects the whole text
        } else if (QWidget* focused = QApplication::focusWidget();
                   focused && client_->isAncestorOf(focused)) {
            focused->clearFocus();
        }
        for (QLineEdit* field : client_->findChildren<QLineEdit*>())
            field->deselect();
        for (const Selection& s : selections_) {
            if (!s.field)
                continue;
            // Selected backwards when the cursor stands at its start.
            if (s.cursor == s.start)
                s.field->setSelection(s.start + s.length, -s.length);
            else
                s.field->setSelection(s.start, s.length);
        }
    }

private:
    struct Selection {
        QPointer<QLineEdit> field;
        int start, length, cursor;
    };
    QWidget* client_;
    QPointer<QWidget> focused_;
    std::vector<Selection> selections_;
};

} // namespace

// The one widget that paints every cell, over the whole client area; other controls the window
// places on the client area stand above it. A press on a field puts the editor there; anything
// else goes on to the client area underneath.
class CellSheet : public QWidget {
public:
    CellSheet(TableWindow& table, QWidget* parent)
        : QWidget(parent)
        , table_(table)
    {
        setObjectName(QStringLiteral("cells"));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        const QRect dirty = event->rect();
        const std::vector<TableWindow::Cell>& cells = table_.cells_;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const TableWindow::Cell& cell = cells[k];
            if (!cell.visible || static_cast<int>(k) == table_.edited_
                || !cell.pixels.intersects(dirty))
                continue;
            painter.save();
            painter.translate(cell.pixels.topLeft());
            const QRect rect(QPoint(0, 0), cell.pixels.size());
            painter.setClipRect(rect);
            const QFont font = table_.FontOf(cell);
            painter.setFont(font);
            if (cell.kind == CellKind::Field)
                PaintField(painter, cell, rect, font);
            else
                PaintLabel(painter, cell, rect);
            painter.restore();
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        const std::vector<TableWindow::Cell>& cells = table_.cells_;
        for (std::size_t k = cells.size(); k-- > 0;) {
            const TableWindow::Cell& cell = cells[k];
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
    // As a line edit with the editor's text margins paints itself: the style's panel, then the
    // text left-aligned and centred vertically in the panel's contents.
    void PaintField(
        QPainter& painter, const TableWindow::Cell& cell, const QRect& rect, const QFont& font)
    {
        QStyleOptionFrame panel;
        panel.initFrom(this);
        panel.rect = rect;
        panel.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        panel.state |= QStyle::State_Sunken;
        if (!cell.editable)
            panel.state |= QStyle::State_ReadOnly;
        panel.fontMetrics = QFontMetrics(font);
        panel.palette.setColor(QPalette::Base, platform::ToQColor(cell.style.backColor));
        panel.palette.setColor(QPalette::Text, platform::ToQColor(cell.style.foreColor));
        panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
        panel.midLineWidth = 0;
        panel.features = QStyleOptionFrame::None;
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        const QString shown = table_.PaintedText(cell);
        if (shown.isEmpty())
            return;
        // The text takes the room Qt keeps between the frame and the text (the frame line stays),
        // as the editor's text margins do.
        const QRect contents = style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                                   .adjusted(-kFieldInnerMargin, 0, kFieldInnerMargin, 0);
        painter.setClipRect(contents.intersected(rect)); // a widget paints only inside itself
        const QFontMetrics& metrics = panel.fontMetrics;
        const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
        const int left = contents.x() + kFieldMarginX;
        painter.setPen(panel.palette.color(QPalette::Text));
        painter.drawText(QPoint(left, top + metrics.ascent()), shown);
    }

    // As a label paints itself: its back colour unless transparent, its border, then the text.
    void PaintLabel(QPainter& painter, const TableWindow::Cell& cell, QRect rect)
    {
        const QColor fore = platform::ToQColor(cell.style.foreColor);
        if (!cell.style.transparent)
            painter.fillRect(rect, platform::ToQColor(cell.style.backColor));
        if (cell.style.border) {
            qDrawPlainRect(&painter, rect, fore, 1);
            rect.adjust(1, 1, -1, -1);
        }
        const int flags = cell.style.centred ? Qt::AlignHCenter | Qt::AlignTop
                                             : Qt::AlignLeft | Qt::AlignVCenter;
        if (cell.style.border) {
            // A framed label keeps its text half an "x" off the edges it is aligned to.
            const int indent = painter.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
            rect.adjust(
                (flags & Qt::AlignLeft) ? indent : 0, (flags & Qt::AlignTop) ? indent : 0, 0, 0);
        }
        painter.setPen(fore);
        painter.drawText(rect,
            flags | (cell.style.wordWrap ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight,
            table_.PaintedText(cell));
    }

    TableWindow& table_;
};

TableWindow::TableWindow(const TableDesign& design, Presence presence)
    : design_(design)
    , presence_(presence)
{
    setWindowTitle(QString::fromUtf8(design.caption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto white = [](QWidget* widget) {
        widget->setAutoFillBackground(true);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, platform::ToQColor(platform::kWhite));
        widget->setPalette(palette);
    };
    // White also round the client area, where a window is wider than its design (its caption or
    // its rows need more room) or the user made it larger.
    white(this);
    QWidget* holder = this;
    if (design.movablePage) {
        form_ = new QWidget(this);
        form_->setObjectName(QStringLiteral("form"));
        white(form_);
        holder = form_;
    }
    if (design.picture) {
        surface_ = new platform::PictureBox(holder);
        surface_->setObjectName(QStringLiteral("surface"));
        client_ = surface_;
    } else {
        client_ = new QWidget(holder);
        client_->setObjectName(QStringLiteral("client"));
        white(client_);
    }
    client_->setFixedSize(ClientSize());
    // Controls without a font of their own show in the design's form font.
    client_->setFont(platform::ControlFont(CellStyle {}.fontName, CellStyle {}.fontSize));
    sheet_ = new CellSheet(*this, client_);
    sheet_->setGeometry(QRect(QPoint(0, 0), ClientSize()));
    if (surface_) {
        surface_->SetImageSize(ClientSize().width(), ClientSize().height());
        surface_->Cls();
    }
    if (form_)
        layout->addWidget(form_);
    else
        layout->addWidget(client_, 0, Qt::AlignLeft | Qt::AlignTop);
    if (QMdiArea* area = platform::Forms::MdiArea()) {
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
            if (window && window->widget() == this)
                Form_Activate();
        });
    }
}

void TableWindow::MoveClient(const QPoint& topLeft)
{
    client_->move(topLeft);
}

void TableWindow::WidenClient(int widthPixels)
{
    const int width = std::max(ClientSize().width(), widthPixels);
    client_->setFixedWidth(width);
    sheet_->resize(width, sheet_->height());
}

TableWindow::~TableWindow() = default;

QSize TableWindow::ClientSize() const
{
    return { platform::TwipsToPixels(design_.clientWidthTwips),
        platform::TwipsToPixels(design_.clientHeightTwips) };
}

std::size_t TableWindow::Add(Cell cell)
{
    const auto key = std::make_pair(cell.array, cell.index);
    if (byName_.count(key) != 0)
        throw std::invalid_argument(
            "table cell added twice: " + CellName(cell.array, cell.index).toStdString());
    cell.pixels = platform::TwipsToPixels(cell.place);
    const std::size_t added = cells_.size();
    byName_[key] = added;
    cells_.push_back(std::move(cell));
    if (cells_.back().kind == CellKind::Field)
        // The keyboard may enter the fields; a click enters the field clicked, not the first.
        sheet_->setFocusPolicy(Qt::TabFocus);
    Show(added);
    return added;
}

void TableWindow::AddField(
    const QString& array, int index, const TwipsRect& place, const CellStyle& style)
{
    // The tables show results: the user reads and selects them but does not type over them.
    Add({ array, index, CellKind::Field, place, style, QString() });
}

void TableWindow::AddLabel(const QString& array, int index, const TwipsRect& place, CellStyle style)
{
    Add({ array, index, CellKind::Label, place, style, QString() });
}

QString TableWindow::Shown(const Cell& cell) const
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

int TableWindow::TextRoom(const Cell& cell) const
{
    if (cell.kind == CellKind::Field) {
        // The panel's contents as the sheet paints a field, less the text's offset at both sides,
        // so that a number keeps clear of the frame and of the next cell.
        QStyleOptionFrame panel;
        panel.initFrom(sheet_);
        panel.rect = QRect(QPoint(), cell.pixels.size());
        panel.lineWidth
            = sheet_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, sheet_);
        panel.midLineWidth = 0;
        panel.features = QStyleOptionFrame::None;
        const QRect contents = sheet_->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &panel, sheet_)
                                   .adjusted(-kFieldInnerMargin, 0, kFieldInnerMargin, 0)
                                   .intersected(panel.rect);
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

QFont TableWindow::FontOf(const Cell& cell) const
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
    // many more as its room takes (PaintedText); any other text keeps its face.
    static const QRegularExpression number(QStringLiteral("^[ -]?[0-9]*\\.[0-9]{2}(?=[0-9])"));
    const QRegularExpressionMatch head = number.match(text);
    if (head.hasMatch()) {
        if (const std::optional<QFont> twoDecimals = fit(head.captured()))
            return *twoDecimals;
    }
    return font(cell.style.fontName, cell.style.fontSize);
}

QString TableWindow::PaintedText(const Cell& cell) const
{
    QString text = Shown(cell);
    if (cell.style.wordWrap)
        return text;
    const QFontMetrics metrics(FontOf(cell));
    const int room = TextRoom(cell);
    while (!text.isEmpty() && metrics.horizontalAdvance(text) > room)
        text.chop(1);
    return text;
}

void TableWindow::Show(std::size_t index)
{
    const Cell& cell = cells_[index];
    if (edited_ == static_cast<int>(index))
        StyleEditor(cell);
    sheet_->update(cell.pixels);
}

void TableWindow::StyleEditor(const Cell& cell)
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
    editor_->setText(Shown(cell));
    editor_->setCursorPosition(0);
}

TableWindow::Cell& TableWindow::Find(const QString& array, int index)
{
    const auto it = byName_.find(std::make_pair(array, index));
    if (it == byName_.end())
        throw std::out_of_range("no table cell " + CellName(array, index).toStdString());
    return cells_[it->second];
}

const TableWindow::Cell& TableWindow::CellOf(const QString& array, int index) const
{
    return const_cast<TableWindow*>(this)->Find(array, index);
}

bool TableWindow::HasCell(const QString& array, int index) const
{
    return byName_.count(std::make_pair(array, index)) != 0;
}

int TableWindow::CountOf(const QString& array) const
{
    int count = 0;
    for (const Cell& cell : cells_)
        count += cell.array == array ? 1 : 0;
    return count;
}

QString TableWindow::Text(const QString& array, int index) const
{
    return CellOf(array, index).text;
}

void TableWindow::SetText(const QString& array, int index, const QString& text)
{
    Cell& cell = Find(array, index);
    cell.text = text;
    const std::size_t at = byName_.at({ array, index });
    if (edited_ == static_cast<int>(at)) {
        editor_->setText(Shown(cell));
        editor_->setCursorPosition(0);
    }
    sheet_->update(cell.pixels);
}

void TableWindow::SetFace(const QString& array, int index, const QString& fontName)
{
    Find(array, index).style.fontName = fontName;
    Show(byName_.at({ array, index }));
}

void TableWindow::SetBackColor(const QString& array, int index, platform::Color color)
{
    Find(array, index).style.backColor = color;
    Show(byName_.at({ array, index }));
}

void TableWindow::SetForeColor(const QString& array, int index, platform::Color color)
{
    Find(array, index).style.foreColor = color;
    Show(byName_.at({ array, index }));
}

void TableWindow::SetVisible(const QString& array, int index, bool visible)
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

bool TableWindow::IsVisible(const QString& array, int index) const
{
    return CellOf(array, index).visible;
}

void TableWindow::FitWidthToText(const QString& array, int index)
{
    Cell& cell = Find(array, index);
    // In the cell's own face: a text longer than the label's old width makes the label longer,
    // not the face narrower.
    const QFontMetrics metrics(
        platform::ControlFont(cell.style.fontName, cell.style.fontSize, cell.style.bold)
            .resolve(sheet_->font()));
    const int width
        = metrics
              .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignVCenter, Shown(cell))
              .width();
    // A framed label left-aligned adds its frame and an "x" of indent.
    const int frame = cell.style.border && !cell.style.centred
        ? 2 + metrics.horizontalAdvance(QLatin1Char('x'))
        : (cell.style.border ? 2 : 0);
    sheet_->update(cell.pixels);
    cell.pixels.setWidth(width + frame);
    sheet_->update(cell.pixels);
}

QStringList TableWindow::CellTexts() const
{
    QStringList lines;
    for (const Cell& cell : cells_)
        lines.append(CellName(cell.array, cell.index) + QLatin1Char('=') + cell.text);
    return lines;
}

QString TableWindow::Caption(const char* designCaption, const QString& chartName)
{
    return QString::fromUtf8(designCaption) + QLatin1Char(' ') + chartName;
}

void TableWindow::ApplyCaptionAndIcon(const QString& chartName)
{
    ApplyIcon();
    setWindowTitle(Caption(design_.caption, chartName));
}

void TableWindow::ApplyIcon()
{
    setWindowIcon(design_.icon == IconSource::NewChartDialog
            ? shell::NewHoro::Instance().windowIcon()
            : shell::MainWindow().windowIcon());
}

void TableWindow::ApplyOuterSize()
{
    platform::SetOuterSize(this, design_.outerWidthTwips, design_.outerHeightTwips);
}

void TableWindow::BuildMenus(std::span<const shell::MenuRow> rows, platform::ChildBorder border)
{
    if (presence_ == Presence::Headless)
        return;
    // A window without menus shows the frame's own while it is active.
    if (!rows.empty()) {
        menuBar = shell::BuildCommandMenus(this, rows).bar;
        layout()->setMenuBar(menuBar);
    }
    platform::SetUpChildWindow(this, menuBar, border);
}

void TableWindow::BuildMenus(
    std::span<const platform::MenuEntry> rows, platform::ChildBorder border)
{
    std::vector<shell::MenuRow> bound;
    shell::Append(bound, std::vector<platform::MenuEntry>(rows.begin(), rows.end()));
    BuildMenus(bound, border);
}

void TableWindow::SetUpFrame(platform::ChildBorder border)
{
    if (presence_ == Presence::Headless)
        return;
    platform::SetUpChildWindow(this, nullptr, border);
}

namespace {

const char* const kPrintTip = "Печать";

// A printer in 16 x 16 pixels: paper on top, the body, the output tray.
QPixmap PrinterPicture()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 7, 5);
    painter.setBrush(QColor(160, 160, 160));
    painter.drawRect(1, 6, 13, 6);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 10, 7, 4);
    painter.setPen(QColor(0, 160, 0));
    painter.drawPoint(12, 8);
    return picture;
}

// A picture that runs a handler when clicked with the left button.
class ClickablePicture : public QLabel {
public:
    ClickablePicture(QWidget* parent, std::function<void()> click)
        : QLabel(parent)
        , click_(std::move(click))
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            click_();
    }

private:
    std::function<void()> click_;
};

} // namespace

QLabel* TableWindow::AddPrintImage(const TwipsRect& place)
{
    imgPrint = new ClickablePicture(client_, [this] { imgPrint_Click(); });
    imgPrint->setObjectName(QStringLiteral("imgPrint"));
    imgPrint->setPixmap(PrinterPicture());
    imgPrint->setToolTip(QString::fromUtf8(kPrintTip));
    imgPrint->setGeometry(platform::TwipsToPixels(place));
    return imgPrint;
}

bool TableWindow::imgPrint_Click()
{
    imgPrint->hide();
    bool printed = false;
    if (platform::MsgBox(platform::Printer::PreparePrinterPrompt(), platform::MsgButtons::OKCancel,
            platform::MsgIcon::None, QString::fromUtf8(kPrintTableTitle))
        == platform::MsgResult::OK) {
        platform::Forms::WindowOf(this)->move(0, 0);
        printed = platform::Printer::PrintImage(WindowImage(), windowTitle());
    }
    imgPrint->show();
    return printed;
}

void TableWindow::AddEditableField(
    const QString& array, int index, const TwipsRect& place, const CellStyle& style)
{
    cells_[Add({ array, index, CellKind::Field, place, style, QString() })].editable = true;
}

QLineEdit* TableWindow::EditCell(const QString& array, int index)
{
    Find(array, index); // throws for a cell that does not exist
    return Edit(byName_.at({ array, index }), Qt::OtherFocusReason);
}

QLineEdit* TableWindow::Edit(std::size_t index, Qt::FocusReason reason)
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
        connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (edited_ >= 0 && cells_[static_cast<std::size_t>(edited_)].editable) {
                const Cell& edited = cells_[static_cast<std::size_t>(edited_)];
                typed_[{ edited.array, edited.index }] = text;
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

std::ptrdiff_t TableWindow::NextField(std::ptrdiff_t from, bool forward) const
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

void TableWindow::SetEditable(const QString& array, int index, bool editable)
{
    Cell& cell = Find(array, index);
    cell.editable = editable;
    Show(byName_.at({ array, index }));
}

void TableWindow::Write(const QString& array, int index, const QString& text)
{
    typed_.erase({ array, index });
    SetText(array, index, text);
}

bool TableWindow::Typed(const QString& array, int index) const
{
    return typed_.count({ array, index }) != 0;
}

QString TableWindow::CellText(const QString& array, int index) const
{
    const auto it = typed_.find({ array, index });
    return it != typed_.end() ? it->second : Text(array, index);
}

void TableWindow::ReportLoadFailure(std::exception_ptr failure)
{
    shell::ReportFailure(this, failure, QString::fromUtf8(kLowMemory));
}

QImage TableWindow::WindowImage()
{
    ensurePolished();
    // Paper shows no focus frame, selection or text cursor.
    FocusState kept(client_);
    kept.Clear();
    QImage image(ClientSize(), QImage::Format_RGB32);
    image.fill(platform::ToQColor(platform::kWhite));
    client_->render(&image);
    return image;
}

bool TableWindow::PrintTable()
{
    return PrintTable(PrintPlacement {});
}

bool TableWindow::PrintTable(PrintPlacement placement)
{
    const FocusState kept(client_);
    // Making the window normal and back hands the keyboard to the first field, which takes the
    // editor there: it goes back over the cell the user was in before the focus is restored.
    const int editedBefore = edited_;
    const auto editorBack = qScopeGuard([this, editedBefore] {
        if (editedBefore >= 0 && edited_ != editedBefore)
            Edit(static_cast<std::size_t>(editedBefore), Qt::OtherFocusReason);
    });
    QWidget* window = platform::Forms::WindowOf(this);
    const Qt::WindowStates remembered = window->windowState();
    const QPoint rememberedPlace = window->pos();
    if (placement.normalState && (remembered & (Qt::WindowMinimized | Qt::WindowMaximized)))
        window->setWindowState(remembered & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    window->move(placement.keepLeft ? window->x() : platform::TwipsToPixels(kPrintLeftTwips), 0);
    const bool printed = platform::Printer::AskAndPrintImage(
        WindowImage(), QString::fromUtf8(kPrintTableTitle), windowTitle());
    // The window goes back where it stood, printed or not: left where printing put it, it ended
    // partly off the main window's area.
    window->move(rememberedPlace);
    if (placement.normalState)
        window->setWindowState(remembered);
    return printed;
}

} // namespace tables
