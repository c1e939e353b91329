#include "tables/aspects/GridWindow.h"

#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/Mdi.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "shell/Failure.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QAction>
#include <QKeySequence>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace tables {

namespace {

const char* const kPrintPrompt = "Пожалуйста, подготовьте принтер!";
const char* const kLowMemory = "Черезвычайно мало памяти!";
constexpr int kPrintLeftTwips = -50;

int Px(double twips)
{
    return platform::TwipsToPixels(twips);
}

QRect Geometry(const CellPlace& place)
{
    return { Px(place.left), Px(place.top), Px(place.width), Px(place.height) };
}

} // namespace

GridCell::GridCell(QWidget* parent, const QString& name, const CellPlace& place)
    : QLineEdit(parent)
    , place_(place)
{
    setObjectName(name);
    setGeometry(Geometry(place));
    setTextMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    ApplyFont();
    connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
        text_ = typed;
        edited_ = true;
    });
}

void GridCell::SetText(const QString& text)
{
    text_ = text;
    edited_ = false;
    setText(platform::DisplayText(place_.fontName, text));
    setCursorPosition(0);
}

void GridCell::SetFontName(const QString& name)
{
    place_.fontName = name;
    ApplyFont();
    setText(platform::DisplayText(place_.fontName, text_));
}

void GridCell::SetBackColor(platform::Color color)
{
    back_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Base, platform::ToQColor(color));
    setPalette(p);
}

void GridCell::ApplyFont()
{
    setFont(platform::DisplayFont(place_.fontName, place_.fontSize));
}

GridLabel::GridLabel(QWidget* parent, const QString& name, const CellPlace& place,
    const QString& caption, Qt::Alignment alignment)
    : QLabel(parent)
    , place_(place)
{
    setObjectName(name);
    setGeometry(Geometry(place));
    setAlignment(alignment);
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(platform::DisplayFont(place.fontName, place.fontSize));
    SetCaption(caption);
}

void GridLabel::SetCaption(const QString& caption)
{
    caption_ = caption;
    setText(platform::DisplayText(place_.fontName, caption));
}

GridWindow::GridWindow(const GridDesign& design, Presence presence)
    : design_(design)
    , presence_(presence)
{
    setObjectName(QString::fromLatin1(design.formName));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);

    surface_ = new platform::PictureBox(this);
    surface_->setObjectName(QStringLiteral("Surface"));
    const QSize client(Px(design.clientWidth), Px(design.clientHeight));
    surface_->SetImageSize(client.width(), client.height());
    surface_->setMinimumSize(client);
    surface_->SetScaleMode(platform::Scaling::Twips);
    surface_->SetBackColor(design.background);
    surface_->Cls();
    layout->addWidget(surface_, 0, Qt::AlignLeft | Qt::AlignTop);
    if (presence == Presence::Headless) {
        menuBar_->hide();
        resize(client);
        surface_->resize(client);
    }
}

GridCell* GridWindow::AddCell(const QString& name, const CellPlace& place)
{
    return new GridCell(surface_, name, place);
}

GridLabel* GridWindow::AddLabel(
    const QString& name, const CellPlace& place, const QString& caption, Qt::Alignment alignment)
{
    return new GridLabel(surface_, name, place, caption, alignment);
}

QMenu* GridWindow::AddMenu(const char* name, const char* caption)
{
    QMenu* menu = menuBar_->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* GridWindow::AddItem(QMenu* menu, const char* name, const char* caption,
    std::function<void()> handler, const char* shortcut)
{
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    if (shortcut)
        item->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    connect(item, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return item;
}

void GridWindow::AddWindowsMenu(WindowOrder order)
{
    struct Entry {
        const char* name;
        const char* caption;
        void (*run)();
    };
    static const Entry kTile[] = {
        { "mnuWindowTileHorizontal", "Мозаика &горизонтальная",
            [] { platform::TileHorz(shell::MainWindow().Mdi()); } },
        { "mnuWindowTileVertical", "&Мозаика вертикальная",
            [] { platform::TileVert(shell::MainWindow().Mdi()); } },
    };
    static const Entry kCascade
        = { "mnuWindowCascade", "&Каскад", [] { platform::Cascade(shell::MainWindow().Mdi()); } };
    static const Entry kRest[] = {
        { "mnuWindowMinAll", "&Свернуть все", [] { platform::Forms::MinimizeAll(); } },
        { "mnuWindowArrangeIcon", "&Выровнять иконки",
            [] { platform::ArrangeIcons(shell::MainWindow().Mdi()); } },
    };
    std::vector<const Entry*> entries;
    if (order == WindowOrder::CascadeFirst)
        entries.push_back(&kCascade);
    for (const Entry& e : kTile)
        entries.push_back(&e);
    if (order == WindowOrder::TileFirst)
        entries.push_back(&kCascade);
    for (const Entry& e : kRest)
        entries.push_back(&e);

    QMenu* menu = AddMenu("mnuWindow", "&Окна");
    for (const Entry* e : entries)
        AddItem(menu, e->name, e->caption, e->run);
    AttachWindowList(menu);
}

void GridWindow::AttachWindowList(QMenu* menu)
{
    auto listed = std::make_shared<std::vector<QAction*>>();
    connect(menu, &QMenu::aboutToShow, this, [menu, listed] {
        for (QAction* a : *listed) {
            menu->removeAction(a);
            a->deleteLater();
        }
        listed->clear();
        QMdiArea* area = platform::Forms::MdiArea();
        if (!area)
            return;
        int number = 0;
        for (QMdiSubWindow* child : area->subWindowList(QMdiArea::CreationOrder)) {
            if (child->isHidden())
                continue;
            if (number == 0)
                listed->push_back(menu->addSeparator());
            ++number;
            QAction* item = menu->addAction(
                QStringLiteral("&%1 %2").arg(number).arg(child->widget()->windowTitle()));
            item->setCheckable(true);
            item->setChecked(child == area->activeSubWindow());
            QWidget* form = child->widget();
            QObject::connect(
                item, &QAction::triggered, form, [form] { platform::Forms::Show(form); });
            listed->push_back(item);
        }
    });
}

void GridWindow::SetCaptionAndIcon(IconSource icon)
{
    setWindowIcon(icon == IconSource::NewChartDialog ? shell::NewHoro::Instance().windowIcon()
                                                     : shell::MainWindow().windowIcon());
    setWindowTitle(QString::fromUtf8(design_.caption) + QLatin1Char(' ')
        + shell::NewHoro::Instance().txtName->text());
}

void GridWindow::SetOuterSize()
{
    if (presence_ == Presence::Headless)
        return;
    QWidget* window = platform::Forms::WindowOf(this);
    window->resize(Px(design_.outerWidth), Px(design_.outerHeight));
}

void GridWindow::FinishWindow()
{
    if (presence_ == Presence::Headless)
        return;
    if (QMdiSubWindow* frame = platform::Forms::AddMdiChild(this)) {
        platform::SetChildMenuBar(this, menuBar_);
        Qt::WindowFlags flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
        if (design_.maximizeBox)
            flags |= Qt::WindowMaximizeButtonHint;
        frame->setWindowFlags(flags);
    } else {
        setAttribute(Qt::WA_DeleteOnClose);
    }
}

QImage GridWindow::WindowImage()
{
    return surface_->grab().toImage();
}

bool GridWindow::PrintWindow(PrintPlace place, bool normaliseState)
{
    QWidget* window = platform::Forms::WindowOf(this);
    const Qt::WindowStates before = window->windowState();
    const Qt::WindowStates sized = Qt::WindowMinimized | Qt::WindowMaximized;
    if (normaliseState && (before & sized))
        window->setWindowState(before & ~sized);
    window->move(place == PrintPlace::TopLeftMinus50 ? Px(kPrintLeftTwips) : window->x(), 0);

    bool printed = false;
    if (platform::MsgBox(QString::fromUtf8(kPrintPrompt), platform::MsgButtons::OKCancel,
            platform::MsgIcon::Information, QString::fromUtf8(kGridPrintTitle), this)
        == platform::MsgResult::OK) {
        // A missing printer is reported by the printer; the window stays as it is.
        printed = platform::Printer::PrintImage(WindowImage(), windowTitle());
    }
    if (normaliseState && (before & sized))
        window->setWindowState(before);
    return printed;
}

void GridWindow::ReportLoadFailure(std::exception_ptr failure)
{
    shell::ReportFailure(this, failure, QString::fromUtf8(kLowMemory));
}

} // namespace tables
