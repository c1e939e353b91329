#include "maps/FrmBlank.h"

#include "charts/common/PictureWindow.h"
#include "core/ChartState.h"
#include "maps/MapWindow.h"
#include "maps/ReportPdf.h"
#include "platform/Bmp2Jpg.h"
#include "platform/Colors.h"
#include "platform/FitFace.h"
#include "platform/Mdi.h"
#include "platform/PictureBox.h"
#include "shell/ChartFiles.h"
#include "shell/CommandIds.h"
#include "shell/DignityPort.h"
#include "shell/Door.h"
#include "shell/Failure.h"
#include "shell/FormRegistry.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/Messages.h"
#include "shell/NewHoro.h"
#include "shell/OwnChart.h"
#include "tables/common/ReportGrid.h"
#include "tables/common/TableWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>

namespace maps {

namespace {

// Outer size of the design, frame included.
constexpr int kWidthTwips = 4650;
constexpr int kHeightTwips = 3255;
constexpr int kHelpTopic = 72;
// Pixels round and between the controls: the widest toggle and the buttons fill the design width.
constexpr int kMargin = 5;
constexpr int kButtonWidthTwips = 1035;

const char* const kFrame = "Добавить в бланк";
const char* const kPictureToggle = "Рисунок карты";
const char* const kAspectsToggle = "Натальные аспекты";
const char* const kCoreToggle = "Ядро космогрммы";
const char* const kKarmicToggle = "Кармический статус и Афетика";
const char* const kMapToggle = "Астрокартограмма";
const char* const kGenerate = "Создать ";
const char* const kClose = "Закрыть";
const char* const kHelp = "&?";
const char* const kPdfFilter = "PDF-файлы|*.pdf";
const char* const kGridPicture = "asptemp.bmp";
const char* const kMapPicture = "asmap.bmp";
const char* const kPlanetPictures = "graph/znaki";

// The grid's cells are painted at this size, each in the face of its control.
constexpr double kGridFontSize = 8;
// Rows and columns of the aspect grid: the natal bodies.
constexpr int kGridBodies = 17;

QPushButton* Toggle(const char* name, const char* caption, QWidget* parent)
{
    auto* toggle = new QPushButton(QString::fromUtf8(caption), parent);
    toggle->setObjectName(QString::fromLatin1(name));
    toggle->setCheckable(true);
    toggle->setAutoDefault(false);
    return toggle;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedWidth(platform::TwipsToPixels(kButtonWidthTwips));
    return button;
}

// Ends the report's calculator window however the painting went.
struct GridUnloader {
    ~GridUnloader() { tables::UnloadReportGrid(); }
};

struct MapUnloader {
    ~MapUnloader() { UnloadDefaultFrmMap(); }
};

// The grid picture's texts end this far (twips, a pixel) before the next cell's box.
constexpr int kGridGap = 15;

// A cell's text at its place moved by (dx, dy), in the cell's face at the grid's size; where
// that is too wide for the room up to right (twips: the next cell or the cell's own edge), the
// text alone shows narrower or smaller, as the controls do.
void PrintAt(platform::PictureBox& pic, const tables::TableWindow::Cell& cell, int dx, int dy,
    double right = std::numeric_limits<double>::infinity())
{
    const double x = cell.place.left + dx;
    const platform::FittedFace face = platform::FitFace(cell.style.fontName, kGridFontSize,
        right - kGridGap - x, [&pic, &cell](const QString& name, double points) {
            pic.SetFontName(name);
            pic.SetFontSize(points);
            return pic.TextWidth(cell.text);
        });
    pic.SetFontName(face.fontName);
    pic.SetFontSize(face.points);
    pic.SetCurrentX(x);
    pic.SetCurrentY(cell.place.top + dy);
    pic.Print(cell.text);
}

int RightEdge(const platform::TwipsRect& place)
{
    return place.left + place.width;
}

// The natal aspect grid of the chart of the moment, painted from its cells onto its own surface
// in twips (headers, positions, signs, then each aspect cell as a box of its back colour with its
// text), saved as a bitmap. False when the picture could not be written, with the reason in
// error.
bool SaveGridPicture(const QString& path, QString* error)
{
    tables::TableWindow& grid = tables::LoadReportGrid();
    const GridUnloader unload;
    if (!grid.Surface())
        throw std::logic_error("the report's aspect grid has no drawing surface");
    platform::PictureBox& pic = *grid.Surface();
    const QString headers = QStringLiteral("Label1"), positions = QStringLiteral("txtDeg"),
                  signs = QStringLiteral("txtZnak"), aspects = QStringLiteral("txtAsp");
    const auto cell = [&grid](const QString& array, int i) -> const tables::TableWindow::Cell& {
        return grid.CellOf(array, i);
    };
    for (int i = 0; i < grid.CountOf(headers); ++i)
        PrintAt(pic, cell(headers, i), 0, 0);
    // A position runs up to its sign, a sign up to the row's first cell, an aspect cell up to
    // its own box's edge or the next column's box, whichever comes first.
    for (int k = 0; k < grid.CountOf(positions); ++k) {
        const auto& deg = cell(positions, k);
        PrintAt(pic, deg, 0, 100, std::min(RightEdge(deg.place), cell(signs, k).place.left));
    }
    for (int k = 0; k < grid.CountOf(signs); ++k) {
        const auto& sign = cell(signs, k);
        PrintAt(pic, sign, 0, 80,
            std::min(RightEdge(sign.place), cell(aspects, k * kGridBodies).place.left));
    }
    for (int i = 0; i < grid.CountOf(aspects); ++i) {
        const auto& asp = cell(aspects, i);
        const platform::TwipsRect& p = asp.place;
        pic.Line(p.left + 1, p.top + 1, RightEdge(p) - 1, p.top + p.height - 1, asp.style.backColor,
            platform::LineShape::BoxFilled);
        int right = RightEdge(p) - 1;
        if (i % kGridBodies + 1 < kGridBodies)
            right = std::min(right, cell(aspects, i + 1).place.left + 1);
        PrintAt(pic, asp, 40, 40, right);
    }
    return pic.SavePicture(path, error);
}

// The default world map with the lines of all twelve bodies, saved as a bitmap; false as above.
bool SaveMapPicture(const QString& path, QString* error)
{
    MapWindow& map = DefaultFrmMap();
    const MapUnloader unload;
    for (int row = 0; row < kMapBodyCount; ++row)
        map.SetBodyMarked(row, true);
    map.DrawMap();
    return map.Surface()->SavePicture(path, error);
}

void CopyStatus(const shell::StatusFigures& from, StatusColumns& columns,
    std::array<QString, kReportPlanets>& karmic)
{
    columns.totals = from.totals;
    columns.verdicts = from.verdicts;
    karmic = from.karmic;
}

} // namespace

FrmBlank::FrmBlank()
    : platform::Dialog(&shell::MainWindow(), Qt::Dialog)
{
    setObjectName(QString::fromLatin1(shell::cmd::kFrmBlank));
    setWindowTitle(QString::fromUtf8(charts::kReportCaption));
    setWindowIcon(shell::NewHoro::Instance().windowIcon());
    platform::PaintClientWhite(this);

    fraAdd = new QGroupBox(QString::fromUtf8(kFrame), this);
    fraAdd->setObjectName(QStringLiteral("fraAdd"));
    auto* toggles = new QVBoxLayout(fraAdd);
    toggles->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    toggles->setSpacing(kMargin);
    chkPicture = Toggle("chkPicture", kPictureToggle, fraAdd);
    chkAspects = Toggle("chkAspects", kAspectsToggle, fraAdd);
    chkYadro = Toggle("chkYadro", kCoreToggle, fraAdd);
    chkStatus = Toggle("chkStatus", kKarmicToggle, fraAdd);
    chkMap = Toggle("chkMap", kMapToggle, fraAdd);
    for (QPushButton* toggle : { chkPicture, chkAspects, chkYadro, chkStatus, chkMap })
        toggles->addWidget(toggle);
    // Page 1 is always made.
    chkPicture->setEnabled(false);
    chkAspects->setEnabled(false);

    btnGenerate = Button("btnGenerate", kGenerate, this);
    btnCancel = Button("btnCancel", kClose, this);
    btnHelp = Button("btnHelp", kHelp, this);
    auto* buttons = new QVBoxLayout();
    buttons->addWidget(btnGenerate);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(fraAdd, 1);
    layout->addLayout(buttons);
    SetDefaultButton(btnGenerate);
    SetCancelButton(btnCancel);
    connect(btnGenerate, &QPushButton::clicked, this,
        shell::Guarded(this, [this] { btnGenerate_Click(); }));
    connect(btnCancel, &QPushButton::clicked, this,
        shell::Guarded(
            btnCancel, this, [this] { btnCancel_Click(); }, shell::kNoChart));
    connect(btnHelp, &QPushButton::clicked, this,
        shell::Guarded(
            btnHelp, this, [this] { btnHelp_Click(); }, shell::kNoChart));

    dlgBlank.SetFilter(QString::fromUtf8(kPdfFilter));
    // A window of its own: the design size is its client area, the frame is the window manager's.
    setFixedSize(platform::TwipsToPixels(kWidthTwips), platform::TwipsToPixels(kHeightTwips));
}

FrmBlank& FrmBlank::Open(const QString& picturePath)
{
    FrmBlank& blank = Instance();
    blank.picture_ = picturePath;
    // The chart window that asks is the active one: its chart is the one current now, which the
    // report shows.
    shell::OwnChart(&blank, shell::LiveChart(shell::ChartUse::Natal));
    const QMdiArea* area = platform::Forms::MdiArea();
    blank.asking_ = area ? area->activeSubWindow() : nullptr;
    for (QPushButton* toggle :
        { blank.chkPicture, blank.chkAspects, blank.chkYadro, blank.chkStatus, blank.chkMap })
        toggle->setChecked(true);
    platform::Forms::Show(&blank);
    return blank;
}

QString FrmBlank::TemporaryFolder() const
{
    return picture_.isEmpty() ? charts::HandOffFolder() : QFileInfo(picture_).absolutePath();
}

ReportContent FrmBlank::Gather(QStringList& temporaries, QString& unwritten) const
{
    const QString appPath = QString::fromStdString(core::Chart().AppPath);
    const QDir temporary(TemporaryFolder());
    const auto picture = [&](const char* name, bool (*save)(const QString&, QString*)) {
        // After one picture has failed the document is not made: no other is tried.
        if (!unwritten.isEmpty())
            return QString();
        const QString file = temporary.filePath(QString::fromLatin1(name));
        temporaries << file;
        if (!save(file, &unwritten))
            return QString();
        return file;
    };
    // The wheel's picture was saved when the window opened: gone or unreadable since, it fails
    // the document as a picture that cannot be made does.
    if (QString why; !picture_.isEmpty() && platform::ReadPictureFile(picture_, &why).isNull())
        unwritten = platform::ReadPictureFailedText(picture_, why);
    ReportContent content;
    content.chartName = KeptChart().name;
    content.chartPicture = picture_;
    content.core = chkYadro->isChecked();
    content.karmic = chkStatus->isChecked();
    content.map = chkMap->isChecked();
    content.planetPictureFolder = QDir(appPath).filePath(QString::fromLatin1(kPlanetPictures));
    content.gridPicture = picture(kGridPicture, SaveGridPicture);
    if (content.core || content.karmic) {
        const shell::StatusFigures bySign = shell::CalculateStatus(shell::StatusBasis::Sign);
        const shell::StatusFigures byHouse = shell::CalculateStatus(shell::StatusBasis::House);
        CopyStatus(bySign, content.bySign, content.karmicBySign);
        CopyStatus(byHouse, content.byHouse, content.karmicByHouse);
    }
    if (content.karmic) {
        const shell::AfeticsFigures afetics = shell::CalculateStandardAfetics();
        content.strength = afetics.strength;
        content.goodness = afetics.goodness;
    }
    if (content.map)
        content.mapPicture = picture(kMapPicture, SaveMapPicture);
    return content;
}

bool FrmBlank::btnGenerate_Click()
{
    dlgBlank.SetInitDir(QString::fromStdString(core::Chart().AppPath));
    dlgBlank.SetFileName(shell::SaveNameFor(
        KeptChart().name + QLatin1Char(' ') + QString::fromUtf8(charts::kReportCaption),
        QStringLiteral(".pdf")));
    if (!dlgBlank.ShowSave() || dlgBlank.FileName().isEmpty())
        return false;
    const QString path = dlgBlank.FileName();

    QStringList temporaries;
    QString unwritten;
    bool written = false;
    std::exception_ptr failure;
    {
        const platform::WaitCursor busy;
        try {
            const ReportContent content = Gather(temporaries, unwritten);
            // A document without one of its pictures is not written: the file the user chose
            // stays as it was.
            written = unwritten.isEmpty() && WriteReportPdf(pdfBox1, path, content);
        } catch (...) {
            failure = std::current_exception();
        }
        for (const QString& file : temporaries)
            QFile::remove(file);
    }
    ReactivateAsking();
    if (failure) {
        shell::ReportPipelineFailure(this, failure);
        return false;
    }
    if (!written) {
        // Either message names its file and the system's reason already; the window stays for
        // another attempt.
        shell::ReportWriteFailure(unwritten.isEmpty() ? pdfBox1.LastError() : unwritten, this);
        return false;
    }
    if (!picture_.isEmpty())
        QFile::remove(picture_);
    hide();
    return true;
}

void FrmBlank::ReactivateAsking()
{
    const auto activate = [asking = asking_] {
        QMdiArea* area = platform::Forms::MdiArea();
        // The guarded pointer is read once: the window it names may go between two reads.
        QMdiSubWindow* window = asking.data();
        const platform::ProgramActivates program;
        if (area && window && window->mdiArea() == area && !window->isHidden())
            area->setActiveSubWindow(window);
    };
    activate();
    // An unloaded window leaves the area only once it is deleted, and the area then activates
    // another child: the asking one is made active again after that.
    QMetaObject::invokeMethod(this, activate, Qt::QueuedConnection);
}

void FrmBlank::btnCancel_Click()
{
    if (!picture_.isEmpty())
        QFile::remove(picture_);
    hide();
}

void FrmBlank::btnHelp_Click()
{
    shell::ShowHelpTopic(kHelpTopic);
}

void RegisterFrmBlank()
{
    shell::RegisterForm({ .form = shell::cmd::kFrmBlank,
        .open = [](const QString& picture) { FrmBlank::Open(picture); },
        .widthTwips = kWidthTwips,
        .heightTwips = kHeightTwips,
        .size = shell::DesignSize::Client,
        .kind = shell::FormKind::Dialog,
        .shows = shell::ShowsChart::Natal });
}

shell::ChartFields FrmBlank::KeptChart() const
{
    const shell::ShownChart* chart = shell::OwnedChart(this);
    return chart ? chart->fields : shell::ChartFields {};
}

} // namespace maps
