/*
 * Builds and fills the 17-body natal aspect grid. The constructor lays out the cells, builds the
 * menus and then loads, so each instance is filled as soon as it exists. Load writes the positions
 * through one Fill and, only when that succeeded, the aspect cells through a second one. The orb
 * and exact commands clear the square and fill it again in their mode. ShowCosAsp opens a new
 * window and keeps it only when its positions were filled.
 */
#include "tables/aspects/CosAsp.h"

#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "shell/CommandMenus.h"
#include "shell/NewHoro.h"

#include <QLineEdit>

#include <QLabel>

namespace tables {

namespace {

// Sizes are in twips; the outer size takes effect when Load calls ApplyOuterSize.
const TableDesign kDesign = {
    .caption = "Таблица аспектов (космограмма)",
    .clientWidthTwips = 9270,
    .clientHeightTwips = 5760,
    .outerWidthTwips = 9900,
    .outerHeightTwips = 6500,
    .icon = IconSource::NewChartDialog,
    .picture = true,
};

const QString kAsp = QStringLiteral("txtAsp");
const QString kDeg = QStringLiteral("txtDeg");
const QString kZnak = QStringLiteral("txtZnak");
const QString kLabel = QStringLiteral("Label1");

const char* const kCellFont = "Dellith";
constexpr platform::Color kDiagonal = platform::Rgb(0, 128, 128);

// Left edges in twips of the 17 cell columns. Each cell is 450 wide, so neighbouring columns touch
// or overlap slightly (2895 − 2460 = 435).
constexpr int kCellLeft[kGridBodies] = { 1560, 2010, 2460, 2895, 3345, 3795, 4245, 4695, 5145, 5595,
    6045, 6450, 6900, 7350, 7800, 8250, 8700 };
// Left edges in twips of the 17 column header letters, indexed as the cell columns are.
constexpr int kHeaderLeft[kGridBodies] = { 1800, 2160, 2640, 3120, 3480, 3960, 4440, 4920, 5400,
    5760, 6120, 6600, 7080, 7440, 7920, 8400, 8760 };
constexpr int kRowStep = 300;
constexpr int kLastRow = kGridBodies - 1;

// Each row starts 300 twips below the previous one: row 0 at 360, row 16 at 360 + 4800 = 5160.
int RowTop(int r)
{
    return 360 + kRowStep * r;
}

// The last row is 20 twips taller than the others.
int RowHeight(int r)
{
    return r == kLastRow ? 320 : 300;
}

} // namespace

CosAsp::CosAsp()
    : CosAsp(Presence::Headless)
{
}

CosAsp::CosAsp(Presence presence)
    : GridWindow(kDesign, presence)
{
    setObjectName(QStringLiteral("CosAsp"));
    // Controls must exist before the menus and Load, because Load writes into them.
    BuildControls();
    std::vector<shell::MenuRow> rows = { shell::Row({ 0, "mnuTable", kMenuTable }), AspEditRow() };
    shell::Append(rows,
        std::vector<platform::MenuEntry> {
            { 1, "", platform::kSeparator },
            { 1, "mnuTabOrb", "&Аспекты в орбисе", [this] { mnuTabOrb_Click(); } },
            { 1, "mnuTabTocAsp", kItemExact, [this] { mnuTabTocAsp_Click(); } },
            { 1, "", platform::kSeparator },
            { 1, "mnuTabPrint", kItemPrint, [this] { mnuTabPrint_Click(); }, "Ctrl+P" },
        });
    shell::Append(rows, shell::WindowsMenuRows(shell::kGridWindowsMenuTileFirst));
    BuildMenus(rows);
    // Load runs inside the constructor, so Filled() is already settled when ShowCosAsp tests it.
    Load();
}

void CosAsp::BuildControls()
{
    const CellStyle cell { .fontName = QString::fromLatin1(kCellFont) };
    const CellStyle glyph { .fontName = platform::kGlyphFont };
    const CellStyle header { .fontName = platform::kGlyphFont, .transparent = true };
    for (int r = 0; r < kGridBodies; ++r) {
        for (int c = 0; c < kGridBodies; ++c) {
            // Cell index r·17 + c, so row 2, column 5 is 39. The diagonal (r == c) gets the dark
            // back colour and is never written.
            const int i = r * kGridBodies + c;
            AddField(kAsp, i, { kCellLeft[c], RowTop(r), 450, RowHeight(r) }, cell);
            if (r == c)
                SetBackColor(kAsp, i, kDiagonal);
        }
        AddField(kDeg, r, { 480, RowTop(r), 735, RowHeight(r) }, cell);
        // The sign cell keeps the 320 height on every row, not only on the last one.
        AddField(kZnak, r, { 1200, RowTop(r), 375, 320 }, glyph);
    }
    for (int c = 0; c < kGridBodies; ++c) {
        // Labels 0..16 are the column headers, and each is widened to fit its letter.
        AddLabel(kLabel, c, { kHeaderLeft[c], 0, 240, 240 }, header);
        SetText(kLabel, c, BodyLetter(c));
        FitWidthToText(kLabel, c);
    }
    for (int r = 0; r < kGridBodies; ++r) {
        // Labels 17..33 are the row headers. NatalRowLabel gives Proserpina's letter index 33.
        // Each header sits 60 twips below its row's top.
        AddLabel(kLabel, NatalRowLabel(r), { 240, 420 + kRowStep * r, 240, 240 }, header);
        SetText(kLabel, NatalRowLabel(r), BodyLetter(r));
    }
}

void CosAsp::Load()
{
    // The caption carries the name typed in the new-chart dialog.
    ApplyCaptionAndIcon(shell::NewHoro::Instance().txtName->text());
    // The lower triangle shows glyphs.
    for (int r = 1; r < kGridBodies; ++r)
        for (int c = 0; c < r; ++c)
            SetFace(kAsp, r * kGridBodies + c, platform::kGlyphFont);
    ApplyOuterSize();
    // Fill's result is kept in filled_. The aspect cells are written only after it succeeded, so a
    // chart whose positions could not be read shows no aspects.
    filled_ = Fill([this] {
        NatalGrid grid;
        FillNatalPositions(grid);
        for (int k = 0; k < kGridBodies; ++k) {
            // The whole grid is computed before any cell is written, so a failure leaves every
            // cell as it was.
            SetText(kZnak, k, grid.sign[static_cast<std::size_t>(k)]);
            SetText(kDeg, k, grid.degree[static_cast<std::size_t>(k)]);
        }
    });
    if (filled_)
        GetNatalAsp();
}

void CosAsp::ShowAspects(AspectMode mode)
{
    // An orb beyond any number, typed or read from an orb file, is named; the window stays with
    // the cells it has.
    Fill([this, mode] {
        // The result of Fill is not used here: a failure leaves the positions standing, and the
        // aspect cells keep whatever they held before.
        NatalGrid grid;
        FillNatalAspects(mode, grid);
        for (int i = 0; i < kSquareCells; ++i) {
            // The test picks indices 0, 18, 36, …, 288, which are exactly the r == c cells.
            if (i % (kGridBodies + 1) != 0) // the diagonal is never written
                SetText(kAsp, i, grid.cells[static_cast<std::size_t>(i)]);
        }
    });
}

void CosAsp::GetNatalAsp()
{
    ShowAspects(AspectMode::Orb);
}

void CosAsp::Refill(AspectMode mode)
{
    // All 289 cells are cleared, the diagonal included, so a failed fill after this leaves the
    // square empty while the positions stay.
    for (int i = 0; i < kSquareCells; ++i)
        SetText(kAsp, i, QString());
    ShowAspects(mode);
}

void CosAsp::mnuTabOrb_Click()
{
    Refill(AspectMode::Orb);
}

void CosAsp::mnuTabTocAsp_Click()
{
    Refill(AspectMode::Exact);
}

bool CosAsp::mnuTabPrint_Click()
{
    return PrintTable();
}

void ShowCosAsp()
{
    // The wait cursor covers the whole load, which runs inside the constructor.
    platform::WaitCursor wait;
    // The grid loads as it is made. One whose positions were not filled is not shown; an orb
    // beyond any number leaves the positions shown without the aspects, as a refill does.
    platform::Forms::Open(platform::Forms::Load<CosAsp>(GridWindow::Presence::Window),
        [](const CosAsp& grid) { return grid.Filled(); });
}

} // namespace tables
