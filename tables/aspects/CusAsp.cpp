#include "tables/aspects/CusAsp.h"

#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "shell/Failure.h"
#include "tables/aspects/AspEdit.h"

#include <QAction>
#include <QMenu>

namespace tables {

namespace {

const GridDesign kDesign = {
    "CusAsp", "Аспекты к куспидам", 5700, 6300, 5820, 6990, platform::kWhite,
    false, // sizable, without a maximise box
};

const GlyphStatusTexts kStatus = { kStatusNumbers, "В орбисе", kStatusExact };

const char* const kBodyNames[kGridBodies]
    = { "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uran", "Neptun", "Pluton",
          "Proserp", "Chiron", "Lilith", "Selena", "Rahu", "Ketu", "Vaksya" };

struct CuspColumn {
    const char* field;
    const char* header;
    int headerLeft;
};
const CuspColumn kColumns[kGridCusps] = {
    { "txtAsc", "Asc", 1440 },
    { "txtII", "II", 2160 },
    { "txtIII", "III", 2880 },
    { "txtMc", "Mc", 3600 },
    { "txtXI", "XI", 4320 },
    { "txtXII", "XII", 4920 },
};

constexpr int kHeaderTop[kGridBodies] = { 720, 1020, 1320, 1620, 1920, 2220, 2520, 2820, 3120, 3420,
    3720, 4020, 4320, 4620, 4920, 5280, 5520 };
constexpr int kHeaderHeight[kGridBodies]
    = { 340, 380, 380, 380, 380, 380, 380, 500, 500, 500, 380, 380, 340, 340, 340, 340, 340 };
constexpr int kFieldWidth = 735;
constexpr int kFieldHeight = 300;

std::size_t At(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

CusAsp::CusAsp()
    : GridWindow(kDesign, Presence::Window)
{
    BuildControls();
    BuildMenus();
    FinishWindow();
}

void CusAsp::BuildControls()
{
    const QString plain = QString::fromLatin1(kDefaultFont);
    lblStatus = AddLabel(QStringLiteral("lblStatus"), { 120, 120, 1095, 620, "Arial", 8.25 },
        QString(), Qt::AlignHCenter | Qt::AlignTop);
    lblStatus->setWordWrap(true);
    for (int k = 0; k < kGridCusps; ++k) {
        const CuspColumn& column = kColumns[k];
        AddLabel(QStringLiteral("lblCusp(%1)").arg(k),
            { column.headerLeft, 240, k == 0 ? 375 : 255, 260, plain }, column.header);
        txtCusp[At(k)] = AddCell(QString::fromLatin1(column.field),
            { 1200 + 720 * k, 480, kFieldWidth, kFieldHeight, plain });
    }
    for (int r = 0; r < kGridBodies; ++r) {
        AddLabel(QStringLiteral("lblBody(%1)").arg(r),
            { 240, kHeaderTop[r], 255, kHeaderHeight[r], platform::kGlyphFont, 11.25 },
            BodyLetter(r));
        txtBody[At(r)] = AddCell(QStringLiteral("txt%1Deg").arg(QLatin1String(kBodyNames[r])),
            { 480, 780 + 300 * r, kFieldWidth, kFieldHeight, plain });
    }
    for (int i = 0; i < kCuspCells; ++i) {
        txtAsp[At(i)] = AddCell(QStringLiteral("txtAsp(%1)").arg(i),
            { 1200 + 720 * (i % kGridCusps), 780 + 300 * (i / kGridCusps), kFieldWidth,
                kFieldHeight, plain });
    }
}

void CusAsp::BuildMenus()
{
    QMenu* table = AddMenu("mnuTable", kMenuTable);
    mnuTableAspEdit
        = AddItem(table, "mnuTableAspEdit", kItemAspEdit, [this] { mnuTableAspEdit_Click(); });
    table->addSeparator();
    mnuTableZnaki = AddItem(table, "mnuTableZnaki", kItemGlyphs, [this] { mnuTableZnaki_Click(); });
    mnuTabTocAsp = AddItem(table, "mnuTabTocAsp", kItemExact, [this] { mnuTabTocAsp_Click(); });
    mnuTabNumbers
        = AddItem(table, "mnuTabNumbers", kItemNumbers, [this] { mnuTabNumbers_Click(); });
    table->addSeparator();
    mnuTabPrint = AddItem(
        table, "mnuTabPrint", kItemPrint, [this] { mnuTabPrint_Click(); }, "Ctrl+P");
    AttachWindowList(table);
    states_ = std::make_unique<GlyphStates>(kStatus, lblStatus, mnuTableZnaki, mnuTabTocAsp);
}

bool CusAsp::Load()
{
    try {
        SetCaptionAndIcon(IconSource::MainWindow);
        SetOuterSize();
        states_->ToNumbers();
        // The natal set always: a second set left over from an earlier transit would show under
        // this chart's name.
        for (int r = 0; r < kGridBodies; ++r)
            txtBody[At(r)]->SetText(CuspRowBodyText(r));
        WriteCusps();
        FillCells();
        return true;
    } catch (...) {
        ReportLoadFailure(std::current_exception());
        return false;
    }
}

void CusAsp::WriteCusps()
{
    for (int k = 0; k < kGridCusps; ++k)
        txtCusp[At(k)]->SetText(CuspColumnText(k));
}

void CusAsp::FillCells()
{
    for (int i = 0; i < kCuspCells; ++i) {
        txtAsp[At(i)]->SetText(
            CuspCellText(txtBody[At(i / kGridCusps)]->Text(), txtCusp[At(i % kGridCusps)]->Text()));
    }
}

void CusAsp::ShowGlyphs(AspectMode mode)
{
    if (!states_->GlyphsAvailable())
        return;
    for (GridCell* cell : txtAsp) {
        cell->SetText(AspectGlyph(mode, FieldNumber(cell->Text())));
        cell->SetFontName(platform::kGlyphFont);
    }
    states_->ToGlyphs(mode);
}

void CusAsp::mnuTableAspEdit_Click()
{
    AspEdit::ShowEditor();
}

void CusAsp::mnuTableZnaki_Click()
{
    ShowGlyphs(AspectMode::Orb);
}

void CusAsp::mnuTabTocAsp_Click()
{
    ShowGlyphs(AspectMode::Exact);
}

void CusAsp::mnuTabNumbers_Click()
{
    states_->ToNumbers();
    for (GridCell* cell : txtAsp)
        cell->SetFontName(QString::fromLatin1(kNumbersFont));
    try {
        WriteCusps();
        FillCells();
    } catch (...) {
        // A typed number too large to measure a separation with: named, the window stays.
        shell::ReportPipelineFailure(this, std::current_exception());
    }
}

bool CusAsp::mnuTabPrint_Click()
{
    return PrintWindow(PrintPlace::TopKeepLeft, false);
}

void ShowCusAsp()
{
    platform::WaitCursor wait;
    CusAsp* grid = platform::Forms::Load<CusAsp>();
    if (!grid->Load()) {
        platform::Forms::Unload(grid);
        return;
    }
    platform::Forms::Show(grid);
}

} // namespace tables
