#include "tables/common/TableWindow.h"

#include "core/VectorState.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/Mdi.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/WindowGeometry.h"
#include "shell/Door.h"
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
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace tables {

namespace {

const char* const kLowMemory = "Черезвычайно мало памяти!";
// Where printing puts the window: left edge -50 twips, top edge 0 of the main window's client
// area.
constexpr int kPrintLeftTwips = -50;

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

TableWindow::TableWindow(const TableDesign& design, Presence presence)
    : design_(design)
    , presence_(presence)
{
    setWindowTitle(QString::fromUtf8(design.caption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // White also round the client area, where a window is wider than its design (its caption or
    // its rows need more room) or the user made it larger.
    platform::PaintClientWhite(this);
    QWidget* holder = this;
    if (design.movablePage) {
        form_ = new QWidget(this);
        form_->setObjectName(QStringLiteral("form"));
        platform::PaintClientWhite(form_);
        holder = form_;
    }
    if (design.picture) {
        surface_ = new platform::PictureBox(holder);
        surface_->setObjectName(QStringLiteral("surface"));
        client_ = surface_;
    } else {
        client_ = new QWidget(holder);
        client_->setObjectName(QStringLiteral("client"));
        platform::PaintClientWhite(client_);
    }
    client_->setFixedSize(ClientSize());
    // Controls without a font of their own show in the design's form font.
    client_->setFont(platform::ControlFont(CellStyle {}.fontName, CellStyle {}.fontSize));
    SpreadOver(client_, ClientSize());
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

int TableWindow::WidenClient(int widthPixels)
{
    // A row of any length (a star's name is one) never makes the window wider than it can be
    // shown, as a caption does not: a window wider than the area could not be made narrower.
    QWidget* outer = platform::Forms::WindowOf(this);
    int room = widthPixels;
    // A child already placed keeps its place: the area's width right of it.
    if (const auto* frame = qobject_cast<const QMdiSubWindow*>(outer); frame && frame->mdiArea())
        room = frame->mdiArea()->viewport()->width() - std::max(0, frame->x())
            - (frame->width() - width());
    else if (const QScreen* desktop = outer->screen())
        room
            = desktop->availableGeometry().width() - (platform::FrameRect(outer).width() - width());
    const int clientWidth = std::max(ClientSize().width(), std::min(widthPixels, room));
    client_->setFixedWidth(clientWidth);
    SetSheetWidth(clientWidth);
    return clientWidth;
}

TableWindow::~TableWindow() = default;

QSize TableWindow::ClientSize() const
{
    return { platform::TwipsToPixels(design_.clientWidthTwips),
        platform::TwipsToPixels(design_.clientHeightTwips) };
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
    // The printer question comes after the click has been delivered, not inside it.
    imgPrint = new ClickablePicture(
        client_, [this] { shell::RunAfterEvent(this, [this] { imgPrint_Click(); }); });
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

void TableWindow::ReportLoadFailure(std::exception_ptr failure)
{
    shell::ReportFailure(this, failure, QString::fromUtf8(kLowMemory));
}

bool TableWindow::Fill(const std::function<void()>& fill, FillFailure failure)
{
    core::ClearUpperVectorState();
    try {
        fill();
        return true;
    } catch (...) {
        if (failure == FillFailure::Load)
            ReportLoadFailure(std::current_exception());
        else
            shell::ReportPipelineFailure(this, std::current_exception());
        return false;
    }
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
    const int editedBefore = EditedCell();
    const auto editorBack = qScopeGuard([this, editedBefore] {
        if (editedBefore >= 0 && EditedCell() != editedBefore)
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
