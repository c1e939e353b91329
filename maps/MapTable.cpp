#include "maps/MapTable.h"

#include "core/ChartState.h"
#include "maps/MapLines.h"
#include "maps/MapTableExport.h"
#include "maps/MapTableFill.h"
#include "platform/FlexGrid.h"
#include "platform/Forms.h"
#include "platform/TextFile.h"
#include "shell/ChartFiles.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/FormRegistry.h"
#include "shell/Help.h"
#include "shell/Messages.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QResizeEvent>

#include <algorithm>

namespace maps {

namespace {

const tables::TableDesign kDesign { .caption = "Таблица астрокартограммы",
    .clientWidthTwips = 10500,
    .clientHeightTwips = 7425,
    .outerWidthTwips = 10500,
    .outerHeightTwips = 7425 };
constexpr platform::TwipsRect kGridPlace { 120, 240, 10215, 7095 };
constexpr int kColumnTwips = 840;
constexpr int kHelpTopic = 78;

// "Окна": the map windows' items, which act here as they do there.
constexpr shell::WindowsMenuDesign kTableWindowsMenu {
    .tileHorizontal = "&Мозаика",
    .tileVertical = nullptr,
    .arrangeIcons = "&Выравнять иконки",
    .separatorBeforeMinimize = false,
};

QString AppFolder()
{
    return QString::fromStdString(core::Chart().AppPath);
}

void PresetSave(platform::CommonDialog& dialog, const QString& caption, const char* extension)
{
    dialog.SetInitDir(AppFolder());
    dialog.SetFileName(shell::SaveNameFor(caption, QString::fromLatin1(extension)));
}

} // namespace

MapTable::MapTable()
    : TableWindow(kDesign)
{
    setObjectName(QString::fromLatin1(shell::cmd::kFrmMapTable));
    grdPlan = new platform::FlexGrid(4, kTableCols, Client());
    grdPlan->setObjectName(QStringLiteral("grdPlan"));
    grdPlan->setGeometry(platform::TwipsToPixels(kGridPlace));
    grdPlan->SetFixedCols(1);
    // Narrow enough for a "-178.49" in the 8-point face, so that five bodies show at once.
    grdPlan->horizontalHeader()->setDefaultSectionSize(platform::TwipsToPixels(kColumnTwips));
    dlgHTML.SetDefaultExt(QStringLiteral("*.htm"));
    dlgHTML.SetFilter(QStringLiteral("HTML|*.htm"));
    dlgPDF.SetDefaultExt(QStringLiteral("*.pdf"));
    dlgPDF.SetFilter(QStringLiteral("PDF|*.pdf"));

    using shell::Row;
    std::vector<shell::MenuRow> rows {
        Row({ 0, "mnuTable", "&Таблица" }),
        Row({ 1, "mnuSaveHtml", "&Сохранить в HTML", [this] { mnuSaveHtml_Click(); } }),
        Row({ 1, "mnuSavePdf", "С&охранить в PDF", [this] { mnuSavePdf_Click(); } }),
        shell::OnNoChart(
            Row({ 1, "mnuTableClose", "&Закрыть", [this] { mnuTableClose_Click(); } })),
        Row({ 0, "mnuMap", "&Карта" }),
        { { 1, "mnuMapView", "&Показать" }, shell::cmd::kFrmMap, true },
        Row({ 0, "mnuSettings", "&Настройки" }),
        Row({ 1, "mnuSetOptions", "&Опции", [this] { mnuSetOptions_Click(); } }),
    };
    shell::Append(rows, shell::WindowsMenuRows(kTableWindowsMenu));
    rows.push_back(Row({ 0, "mnuHelp", "&?" }));
    rows.push_back(Row({ 1, "mnuHelpTable", "&Таблица", [this] { mnuHelpTable_Click(); } }));
    BuildMenus(rows);
}

void MapTable::resizeEvent(QResizeEvent* event)
{
    TableWindow::resizeEvent(event);
    FitGrid();
}

void MapTable::FitGrid()
{
    // The grid's design runs past the bottom of the client area a window of the design's outer
    // size shows, and its horizontal scroll bar with it, so that the columns beyond the window's
    // width could not be reached. Where the window cuts the grid, the grid ends inside what the
    // window shows, as far from its edge as from the left one; elsewhere it keeps its design.
    const QRect design = platform::TwipsToPixels(kGridPlace);
    const QRect shown = rect().intersected(Client()->geometry()).translated(-Client()->pos());
    const int margin = design.left();
    auto fit = [margin](int start, int length, int room) {
        return start + length <= room ? length : std::max(0, room - margin - start);
    };
    grdPlan->resize(fit(design.left(), design.width(), shown.right() + 1),
        fit(design.top(), design.height(), shown.bottom() + 1));
}

void MapTable::Form_Load()
{
    const platform::WaitCursor busy;
    ApplyCaptionAndIcon(shell::NewHoro::Instance().txtName->text());
    ApplyOuterSize();
    core::ChartState& s = core::Chart();
    const shell::Options& options = shell::Options::Instance();
    TableSource source;
    source.eps = s.Eps;
    source.g = GreenwichAngle(s.Eps, TropicalMc(s), s.GeoLon);
    source.points = NatalPoints(s);
    source.north = options.MapLatFrom();
    source.south = options.MapLatTo();
    source.step = options.MapLatStep();
    FillMapTable(*grdPlan, source);
}

bool MapTable::mnuSaveHtml_Click()
{
    PresetSave(dlgHTML, windowTitle(), ".htm");
    if (!dlgHTML.ShowSave() || dlgHTML.FileName().isEmpty())
        return false;
    const platform::WaitCursor busy;
    const QString path = dlgHTML.FileName();
    const platform::TextWriteResult result = platform::WriteTextContent(
        path, MapTableHtml(windowTitle(), *grdPlan), platform::CodePage::Cp1251);
    if (!result.ok) {
        shell::ReportWriteFailure(
            shell::WriteFailedText(QDir::toNativeSeparators(path), result.error), this);
        return false;
    }
    if (result.lossy)
        shell::WarnLossyWrite(path, this);
    return true;
}

bool MapTable::mnuSavePdf_Click()
{
    PresetSave(dlgPDF, windowTitle(), ".pdf");
    if (!dlgPDF.ShowSave() || dlgPDF.FileName().isEmpty())
        return false;
    const platform::WaitCursor busy;
    const QString path = dlgPDF.FileName();
    if (!WriteMapTablePdf(pdfBox1, path, windowTitle(), *grdPlan)) {
        // The writer's message names the file and the system's reason already.
        shell::ReportWriteFailure(pdfBox1.LastError(), this);
        return false;
    }
    return true;
}

void MapTable::mnuTableClose_Click()
{
    platform::Forms::Unload(this);
}

void MapTable::mnuSetOptions_Click()
{
    shell::ShowOptions(shell::OptionsPage::Map);
}

void MapTable::mnuHelpTable_Click()
{
    shell::ShowHelpTopic(kHelpTopic);
}

MapTable* ShowMapTable()
{
    return platform::Forms::Open(platform::Forms::Load<MapTable>(), &MapTable::Form_Load);
}

void RegisterMapTable()
{
    shell::RegisterForm({ .form = shell::cmd::kFrmMapTable,
        .open = [](const QString&) { ShowMapTable(); },
        .widthTwips = kDesign.outerWidthTwips,
        .heightTwips = kDesign.outerHeightTwips,
        .shows = shell::ShowsChart::AsShown });
}

} // namespace maps
