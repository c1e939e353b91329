#include "tables/common/TableWindow.h"

#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/Mdi.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "shell/Failure.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <functional>
#include <stdexcept>

namespace tables {

namespace {

const char* const kLowMemory = "Черезвычайно мало памяти!";
// Where printing puts the window: left edge -50 twips, top edge 0 of the main window's client
// area.
constexpr int kPrintLeftTwips = -50;
// Pixels Qt keeps between a field's frame and its text on either side.
constexpr int kFieldInnerMargin = 2;

QString CellName(const QString& array, int index)
{
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

} // namespace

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

TableWindow::~TableWindow() = default;

QSize TableWindow::ClientSize() const
{
    return { platform::TwipsToPixels(design_.clientWidthTwips),
        platform::TwipsToPixels(design_.clientHeightTwips) };
}

void TableWindow::Add(Cell cell)
{
    const auto key = std::make_pair(cell.array, cell.index);
    if (byName_.count(key) != 0)
        throw std::invalid_argument(
            "table cell added twice: " + CellName(cell.array, cell.index).toStdString());
    cell.control->setObjectName(cell.array);
    cell.control->setProperty("index", cell.index);
    cell.control->setGeometry(platform::TwipsToPixels(cell.place));
    byName_[key] = cells_.size();
    cells_.push_back(std::move(cell));
    Show(cells_.back());
}

QLineEdit* TableWindow::AddField(
    const QString& array, int index, const TwipsRect& place, const CellStyle& style)
{
    auto* field = new QLineEdit(client_);
    // The tables show results: the user reads and selects them but does not type over them.
    field->setReadOnly(true);
    // Qt keeps 2 pixels of its own between a field's frame and its text; a cell of the design is
    // only as wide as its number, so the text takes that room (the frame line stays).
    field->setTextMargins(-kFieldInnerMargin, 0, -kFieldInnerMargin, 0);
    Add({ array, index, CellKind::Field, place, style, QString(), field });
    return field;
}

QLabel* TableWindow::AddLabel(
    const QString& array, int index, const TwipsRect& place, CellStyle style)
{
    auto* label = new QLabel(client_);
    Add({ array, index, CellKind::Label, place, style, QString(), label });
    return label;
}

void TableWindow::Show(const Cell& cell)
{
    const QString shown = platform::DisplayText(cell.style.fontName, cell.text);
    cell.control->setFont(
        platform::ControlFont(cell.style.fontName, cell.style.fontSize, cell.style.bold));
    QPalette palette = cell.control->palette();
    const QColor fore = platform::ToQColor(cell.style.foreColor);
    const QColor back = platform::ToQColor(cell.style.backColor);
    if (auto* field = qobject_cast<QLineEdit*>(cell.control)) {
        palette.setColor(QPalette::Base, back);
        palette.setColor(QPalette::Text, fore);
        field->setPalette(palette);
        field->setText(shown);
        field->setCursorPosition(0);
        return;
    }
    auto* label = static_cast<QLabel*>(cell.control);
    palette.setColor(QPalette::WindowText, fore);
    palette.setColor(QPalette::Window, back);
    label->setPalette(palette);
    label->setAutoFillBackground(!cell.style.transparent);
    if (cell.style.border)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (cell.style.centred)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setText(shown);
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
    // The font and colours do not depend on the text: only the text is shown anew (a table of
    // hundreds of cells refills in a fraction of the time a full restyling takes).
    const QString shown = platform::DisplayText(cell.style.fontName, cell.text);
    if (auto* field = qobject_cast<QLineEdit*>(cell.control)) {
        field->setText(shown);
        field->setCursorPosition(0);
    } else {
        static_cast<QLabel*>(cell.control)->setText(shown);
    }
}

void TableWindow::SetFace(const QString& array, int index, const QString& fontName)
{
    Cell& cell = Find(array, index);
    cell.style.fontName = fontName;
    Show(cell);
}

void TableWindow::SetBackColor(const QString& array, int index, platform::Color color)
{
    Cell& cell = Find(array, index);
    cell.style.backColor = color;
    Show(cell);
}

void TableWindow::SetForeColor(const QString& array, int index, platform::Color color)
{
    Cell& cell = Find(array, index);
    cell.style.foreColor = color;
    Show(cell);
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
    QLineEdit* field = AddField(array, index, place, style);
    field->setReadOnly(false);
    connect(field, &QLineEdit::textEdited, this, [this, array, index](const QString& text) {
        typed_[{ array, index }] = text;
    });
}

void TableWindow::SetEditable(const QString& array, int index, bool editable)
{
    if (auto* field = qobject_cast<QLineEdit*>(Find(array, index).control))
        field->setReadOnly(!editable);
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
