#include "tables/points/Ephemer.h"

#include "core/ChartState.h"
#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Door.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/Messages.h"
#include "tables/points/EphemerisHtml.h"
#include "tables/points/EphemerisPrint.h"
#include "tables/points/NewEph.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tables {

namespace {

constexpr int kHelpTopic = 76;

// "&Окна": cascade, the windows one above the other, minimise all, line up the icons.
constexpr shell::WindowsMenuDesign kWindowsMenu { .menuName = "mnuWin",
    .tileHorizontal = "&Мозаика",
    .tileVertical = nullptr,
    .arrangeIcons = "&Выровнять иконки",
    .separatorBeforeMinimize = false };
const char* const kCascadeItem = "mnuWindowCascade";
const char* const kTileItem = "mnuWindowTileHorizontal";
const char* const kTitleLabel = "lblEphemer";
const char* const kRowCountLabel = "lblN";

// What the two kinds of window differ in besides their table.
struct EphemerDesign {
    const char* formName;
    const char* designCaption; // replaced by the title at load
    IconSource icon;
    const char* filter; // of the save dialog
    CmRect scrTop; // the vertical scroll bar, cm on the window's form
};

constexpr EphemerDesign kLongitudeDesign = { shell::cmd::kEphemer, "Электронные эфемериды",
    IconSource::NewChartDialog, "Файлы HTML|*.htm", { 0.185, 0.529, 0.556, 14.288 } };
constexpr EphemerDesign kLatitudeDesign
    = { shell::cmd::kEphBeta, "Электронные эфемериды (Деклинации)", IconSource::MainWindow,
          "HTML-файлы|*.htm", { 0, 0.635, 0.556, 15.769 } };

const EphemerDesign& DesignOf(EphemerisKind kind)
{
    return kind == EphemerisKind::Longitudes ? kLongitudeDesign : kLatitudeDesign;
}

// The page area's place on the form at load, and the horizontal scroll bar, cm.
constexpr double kPageLeft = 0.556;
constexpr double kPageTop = 0.529;
constexpr CmRect kScrLeft = { 0.635, 0, 20.849, 0.494 };
// The page's left edge stands this much right of the horizontal bar's once it has moved, cm.
constexpr double kScrolledLeftShift = 0.43;
// Scroll ranges, whole centimetres of movement; more in a window too small for them to bring
// the whole page into view (FitScrollBars).
constexpr int kScrTopMax = 20;
constexpr int kScrLeftMax = 10;
constexpr double kPixelsPerCm = platform::kTwipsPerCentimetre / platform::kTwipsPerPixel;

int CmToTwips(double cm)
{
    return static_cast<int>(std::lround(cm * platform::kTwipsPerCentimetre));
}

// A cell's place on whole screen pixels, taken from its edges, so that cells that abut on the
// page abut on the screen, whatever the rounding of their neighbours.
TwipsRect ToTwips(const CmRect& cm)
{
    auto pixel = [](double at) { return static_cast<int>(std::lround(at * kPixelsPerCm)); };
    const int left = pixel(cm.left);
    const int top = pixel(cm.top);
    const int px = static_cast<int>(platform::kTwipsPerPixel);
    return { left * px, top * px, (pixel(cm.left + cm.width) - left) * px,
        (pixel(cm.top + cm.height) - top) * px };
}

QRect ToPixels(const CmRect& cm)
{
    return platform::TwipsToPixels(ToTwips(cm));
}

TableDesign TableDesignOf(EphemerisKind kind)
{
    const EphemerDesign& design = DesignOf(kind);
    const int width = CmToTwips(kEphemerisPageWidth);
    const int height = CmToTwips(kEphemerisPageHeight);
    return { .caption = design.designCaption,
        .clientWidthTwips = width,
        .clientHeightTwips = height,
        .outerWidthTwips = width,
        .outerHeightTwips = height,
        .icon = design.icon,
        .movablePage = true };
}

} // namespace

Ephemer::Ephemer(EphemerisTable table)
    : TableWindow(TableDesignOf(table.kind))
    , table_(std::move(table))
{
    const EphemerDesign& design = DesignOf(table_.kind);
    setObjectName(QString::fromLatin1(design.formName));
    ApplyIcon();
    dlgEphemer.SetFilter(QString::fromUtf8(design.filter));
    dlgEphemer.SetInitDir(QString::fromStdString(core::Chart().AppPath));
    setWindowTitle(table_.title);
    BuildCells();
    BuildScrollBars();
    PlacePage(kPageLeft, kPageTop);
    Form()->installEventFilter(this);

    std::vector<shell::MenuRow> rows = {
        shell::Row({ 0, "mnuEphemer", "&Эфемериды" }),
        { { 1, "mnuEphemerNew", "&Новые" }, shell::cmd::kNewEph },
        shell::Row({ 1, "mnuEphemerSave", "&Сохранить", [this] { mnuEphemerSave_Click(); } }),
        shell::Row({ 1, "mnuEphemerAddToFile", "&Добавить в файл",
            [this] { mnuEphemerAddToFile_Click(); } }),
        shell::Row({ 1, "mnuEphPrint", "&Печать", [this] { mnuEphPrint_Click(); } }),
        shell::Row({ 1, "", platform::kSeparator }),
        shell::Row({ 1, "mnuEphemerClose", "З&акрыть", [this] { mnuEphemerClose_Click(); } }),
        shell::Row({ 1, "", platform::kSeparator }),
        // The program's Exit, as the main window's item runs it.
        shell::OnNoChart({ { 1, "mnuEphemerExit", "В&ыход" }, shell::cmd::kExit }),
    };
    // "&Каскад" and "&Мозаика" carry a check mark that follows the arrangement chosen last.
    std::vector<shell::MenuRow> windows = shell::WindowsMenuRows(kWindowsMenu);
    for (shell::MenuRow& item : windows) {
        const bool cascade = std::strcmp(item.row.name, kCascadeItem) == 0;
        if (!cascade && std::strcmp(item.row.name, kTileItem) != 0)
            continue;
        item.row.checkable = true;
        item.row.handler = [this, arrange = item.row.handler, cascade] {
            arrange();
            MarkArrangement(cascade);
        };
    }
    shell::Append(rows, windows);
    shell::Append(rows,
        std::vector<shell::MenuRow> { shell::Row({ 0, "mnuHelp", "&?" }),
            shell::Row({ 1, "mnuHelpTable", "&Эфемериды", [this] { mnuHelpTable_Click(); } }) });
    BuildMenus(rows);
    // Restored from maximised, the window is as large as its page within the main window's area
    // (it has no size of its own to go back to otherwise, and would shrink to its title bar).
    QWidget* frame = platform::Forms::WindowOf(this);
    ApplyOuterSize();
    if (QMdiArea* area = platform::Forms::MdiArea(); area && frame != this)
        frame->resize(frame->size().boundedTo(area->viewport()->size()));
    frame->setWindowState(Qt::WindowMaximized);
}

void Ephemer::BuildCells()
{
    const CellStyle text {
        .fontName = kEphemerisTextFont, .fontSize = kEphemerisFontSize, .transparent = true
    };
    AddLabel(kTitleLabel, 0, ToTwips(table_.titlePlace), text);
    AddLabel(kRowCountLabel, 0, {}, text);
    SetVisible(kRowCountLabel, 0, false);

    const auto columns = EphemerisColumns();
    for (int r = 0; r < static_cast<int>(table_.rows.size()); ++r) {
        for (int c = 0; c < kEphemerisColumns; ++c) {
            const EphemerisCell& cell = table_.rows[r][c];
            const CellStyle style { .fontName = cell.fontName,
                .fontSize = cell.fontSize,
                .transparent = true,
                .border = true,
                .centred = true };
            AddLabel(QString::fromLatin1(columns[c].cellList), r, ToTwips(cell.place), style);
        }
    }
}

void Ephemer::WriteCells()
{
    SetText(kTitleLabel, 0, table_.title);
    SetText(kRowCountLabel, 0, table_.rowCount);
    const auto columns = EphemerisColumns();
    for (int r = 0; r < static_cast<int>(table_.rows.size()); ++r)
        for (int c = 0; c < kEphemerisColumns; ++c)
            SetText(QString::fromLatin1(columns[c].cellList), r, table_.rows[r][c].text);
}

bool Ephemer::Load()
{
    return Fill([this] { WriteCells(); });
}

void Ephemer::BuildScrollBars()
{
    auto bar
        = [this](Qt::Orientation orientation, const CmRect& place, int maximum, const char* name) {
              auto* scroll = new QScrollBar(orientation, Form());
              scroll->setObjectName(QString::fromLatin1(name));
              scroll->setGeometry(ToPixels(place));
              scroll->setRange(0, maximum);
              scroll->setSingleStep(1);
              scroll->setPageStep(1);
              // Only a completed change moves the page, not the dragging of the thumb.
              scroll->setTracking(false);
              return scroll;
          };
    scrTop = bar(Qt::Vertical, DesignOf(table_.kind).scrTop, kScrTopMax, "scrTop");
    scrLeft = bar(Qt::Horizontal, kScrLeft, kScrLeftMax, "scrLeft");
    connect(
        scrTop, &QScrollBar::valueChanged, this, shell::Guarded(this, [this] { scrTop_Change(); }));
    connect(scrLeft, &QScrollBar::valueChanged, this,
        shell::Guarded(this, [this] { scrLeft_Change(); }));
}

bool Ephemer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Form() && event->type() == QEvent::Resize)
        FitScrollBars();
    return TableWindow::eventFilter(watched, event);
}

void Ephemer::FitScrollBars()
{
    // The bars keep their design edges and thickness and reach to the far edges of the window,
    // the vertical one down its left side, the horizontal one along its top; the page stands
    // right of and below them. Their ranges are those of the design, or the whole centimetres
    // the page must move for its bottom and its right edge to come into a window too small for
    // that.
    const QSize room = Form()->size();
    const CmRect& vertical = DesignOf(table_.kind).scrTop;
    const QRect top = ToPixels(vertical);
    scrTop->setGeometry(top.left(), top.top(), top.width(), std::max(0, room.height() - top.top()));
    const QRect left = ToPixels(kScrLeft);
    scrLeft->setGeometry(
        left.left(), left.top(), std::max(0, room.width() - left.left()), left.height());
    const auto steps = [](int design, double beyond) {
        return std::max(design, static_cast<int>(std::ceil(beyond - 1e-9)));
    };
    scrTop->setMaximum(
        steps(kScrTopMax, vertical.top + kEphemerisPageHeight - room.height() / kPixelsPerCm));
    scrLeft->setMaximum(steps(kScrLeftMax,
        kScrLeft.left + kScrolledLeftShift + kEphemerisPageWidth - room.width() / kPixelsPerCm));
}

void Ephemer::PlacePage(double leftCm, double topCm)
{
    pageLeft_ = leftCm;
    pageTop_ = topCm;
    MoveClient({ platform::TwipsToPixels(leftCm * platform::kTwipsPerCentimetre),
        platform::TwipsToPixels(topCm * platform::kTwipsPerCentimetre) });
}

void Ephemer::scrTop_Change()
{
    PlacePage(pageLeft_, DesignOf(table_.kind).scrTop.top - scrTop->value());
}

void Ephemer::scrLeft_Change()
{
    PlacePage(kScrLeft.left - scrLeft->value() + kScrolledLeftShift, pageTop_);
}

void Ephemer::Form_Activate()
{
    shell::MainWindow().SetPanel(1, windowTitle());
}

void Ephemer::mnuEphemerSave_Click()
{
    if (!dlgEphemer.ShowSave() || dlgEphemer.FileName().isEmpty())
        return;
    const QString path = dlgEphemer.FileName();
    const platform::TextWriteResult written = SaveEphemerisHtml(path, table_);
    if (!written.ok)
        shell::ReportWriteFailure(shell::WriteFailedText(path, written.error), this);
}

void Ephemer::mnuEphemerAddToFile_Click()
{
    if (!dlgEphemer.ShowSave() || dlgEphemer.FileName().isEmpty())
        return;
    const QString path = dlgEphemer.FileName();
    // The file's bytes are kept whatever they are: one that cannot be read is not damaged, and
    // the user is told what kept it from being extended.
    const platform::TextWriteResult added = AddEphemerisToHtmlFile(path, table_);
    if (!added.ok)
        shell::ReportWriteFailure(shell::WriteFailedText(path, added.error), this);
}

void Ephemer::mnuEphPrint_Click()
{
    if (platform::MsgBox(QString::fromUtf8(platform::kPreparePrinterPrompt),
            platform::MsgButtons::OKCancel, platform::MsgIcon::Exclamation,
            QString::fromUtf8(kPrintTableTitle), this)
        != platform::MsgResult::OK)
        return;
    platform::Printer printer(windowTitle());
    PrintEphemer(printer, table_);
}

void Ephemer::mnuEphemerClose_Click()
{
    platform::Forms::Unload(this);
}

void Ephemer::MarkArrangement(bool cascade)
{
    platform::MenuItem(menuBar, QString::fromLatin1(kCascadeItem))->setChecked(cascade);
    platform::MenuItem(menuBar, QString::fromLatin1(kTileItem))->setChecked(!cascade);
}

void Ephemer::mnuHelpTable_Click()
{
    shell::ShowHelpTopic(kHelpTopic);
}

Ephemer* Ephemer::Open(EphemerisKind kind)
{
    const NewEph& period = NewEph::Instance();
    EphemerisTable table
        = BuildEphemerisTable(kind, period.lblCurrMonth->text(), period.lblCurrYear->text());
    return platform::Forms::Open(new Ephemer(std::move(table)), &Ephemer::Load);
}

Ephemer* ShowEphemer()
{
    return Ephemer::Open(EphemerisKind::Longitudes);
}

Ephemer* ShowEphBeta()
{
    return Ephemer::Open(EphemerisKind::Latitudes);
}

} // namespace tables
