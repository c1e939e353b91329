#include "tables/aspects/CosAsp.h"

#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"
#include "tables/aspects/AspEdit.h"

#include <QAction>
#include <QMenu>

namespace tables {

namespace {

const GridDesign kDesign = {
    "CosAsp", "Таблица аспектов (космограмма)", 9270, 5760, 9900, 6500,
    platform::kSystemColorFlag + 15, // the face colour of buttons
    true, // maximise box
};

const char* const kCellFont = "Dellith";
constexpr double kCellPoints = 8.25;
constexpr platform::Color kDiagonal = platform::Rgb(0, 128, 128);

constexpr int kCellLeft[kGridBodies] = { 1560, 2010, 2460, 2895, 3345, 3795, 4245, 4695, 5145, 5595,
    6045, 6450, 6900, 7350, 7800, 8250, 8700 };
constexpr int kHeaderLeft[kGridBodies] = { 1800, 2160, 2640, 3120, 3480, 3960, 4440, 4920, 5400,
    5760, 6120, 6600, 7080, 7440, 7920, 8400, 8760 };
constexpr int kFirstTop = 360;
constexpr int kRowStep = 300;
constexpr int kLastRow = kGridBodies - 1;

int RowTop(int r)
{
    return kFirstTop + kRowStep * r;
}

int RowHeight(int r)
{
    return r == kLastRow ? 320 : 300;
}

std::size_t At(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

CosAsp::CosAsp()
    : CosAsp(Presence::Headless)
{
}

CosAsp::CosAsp(Presence presence)
    : GridWindow(kDesign, presence)
{
    BuildControls();
    BuildMenus();
    FinishWindow();
    Load();
}

void CosAsp::BuildControls()
{
    const QString cellFont = QString::fromLatin1(kCellFont);
    for (int r = 0; r < kGridBodies; ++r) {
        for (int c = 0; c < kGridBodies; ++c) {
            const int i = r * kGridBodies + c;
            const CellPlace place { kCellLeft[c], RowTop(r), 450, RowHeight(r), cellFont,
                kCellPoints };
            txtAsp[At(i)] = AddCell(QStringLiteral("txtAsp(%1)").arg(i), place);
            if (r == c)
                txtAsp[At(i)]->SetBackColor(kDiagonal);
        }
        txtDeg[At(r)] = AddCell(QStringLiteral("txtDeg(%1)").arg(r),
            { 480, RowTop(r), 735, RowHeight(r), cellFont, kCellPoints });
        txtZnak[At(r)] = AddCell(QStringLiteral("txtZnak(%1)").arg(r),
            { 1200, RowTop(r), 375, 320, platform::kGlyphFont, kCellPoints });
    }
    for (int c = 0; c < kGridBodies; ++c) {
        GridLabel* header = AddLabel(QStringLiteral("Label1(%1)").arg(c),
            { kHeaderLeft[c], 0, 240, 240, platform::kGlyphFont, kCellPoints }, BodyLetter(c));
        header->resize(header->sizeHint().width(), header->height()); // fitted to the letter
        Label1[At(c)] = header;
    }
    for (int r = 0; r < kGridBodies; ++r) {
        const int index = NatalRowLabel(r);
        Label1[At(index)] = AddLabel(QStringLiteral("Label1(%1)").arg(index),
            { 240, 420 + kRowStep * r, 240, 240, platform::kGlyphFont, kCellPoints },
            BodyLetter(r));
    }
}

void CosAsp::BuildMenus()
{
    QMenu* table = AddMenu("mnuTable", kMenuTable);
    mnuTableAspEdit
        = AddItem(table, "mnuTableAspEdit", kItemAspEdit, [this] { mnuTableAspEdit_Click(); });
    table->addSeparator();
    mnuTabOrb = AddItem(table, "mnuTabOrb", "&Аспекты в орбисе", [this] { mnuTabOrb_Click(); });
    mnuTabTocAsp = AddItem(table, "mnuTabTocAsp", kItemExact, [this] { mnuTabTocAsp_Click(); });
    table->addSeparator();
    mnuTabPrint = AddItem(
        table, "mnuTabPrint", kItemPrint, [this] { mnuTabPrint_Click(); }, "Ctrl+P");
    AddWindowsMenu(WindowOrder::TileFirst);
}

void CosAsp::Load()
{
    SetCaptionAndIcon(IconSource::NewChartDialog);
    // The lower triangle shows glyphs.
    for (int r = 1; r < kGridBodies; ++r)
        for (int c = 0; c < r; ++c)
            txtAsp[At(r * kGridBodies + c)]->SetFontName(platform::kGlyphFont);
    NatalGrid grid;
    FillNatalPositions(grid);
    for (int k = 0; k < kGridBodies; ++k) {
        txtZnak[At(k)]->SetText(grid.sign[At(k)]);
        txtDeg[At(k)]->SetText(grid.degree[At(k)]);
    }
    GetNatalAsp();
    SetOuterSize();
}

void CosAsp::ShowAspects(AspectMode mode)
{
    NatalGrid grid;
    FillNatalAspects(mode, grid);
    for (int r = 0; r < kGridBodies; ++r) {
        for (int c = 0; c < kGridBodies; ++c) {
            if (r != c) // the diagonal is never written
                txtAsp[At(r * kGridBodies + c)]->SetText(grid.cells[At(r * kGridBodies + c)]);
        }
    }
}

void CosAsp::GetNatalAsp()
{
    ShowAspects(AspectMode::Orb);
}

void CosAsp::GetTocAsp()
{
    ShowAspects(AspectMode::Exact);
}

void CosAsp::Refill(AspectMode mode)
{
    for (GridCell* cell : txtAsp)
        cell->SetText(QString());
    ShowAspects(mode);
}

void CosAsp::mnuTableAspEdit_Click()
{
    AspEdit::ShowEditor();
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
    return PrintWindow(PrintPlace::TopLeftMinus50, true);
}

void ShowCosAsp()
{
    platform::WaitCursor wait;
    platform::Forms::Show(platform::Forms::Load<CosAsp>(GridWindow::Presence::Window));
}

} // namespace tables
