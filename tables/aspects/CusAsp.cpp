/*
 * Builds the aspects-to-cusps window and switches it between numbers and glyphs. Load writes the
 * natal longitudes into the body fields and the cusps into the cusp fields. It then computes each
 * cell from the texts of its row's body field and its column's cusp field. GlyphStates keeps the
 * status label and the two glyph commands in step with what the cells show. The glyph commands
 * turn each cell's number into a glyph and lock the cell; the number command unlocks the cells and
 * computes them again from the fields.
 */
#include "tables/aspects/CusAsp.h"

#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/MenuTable.h"
#include "shell/CommandMenus.h"
#include "shell/NewHoro.h"

#include <QLineEdit>

#include <QLabel>
#include <QMdiSubWindow>

namespace tables {

namespace {

const TableDesign kDesign = {
    .caption = "Аспекты к куспидам",
    .clientWidthTwips = 5700,
    .clientHeightTwips = 6300,
    .outerWidthTwips = 5820,
    .outerHeightTwips = 6990,
    .icon = IconSource::MainWindow,
};

// The texts follow GlyphStatusTexts' order: numbers, orb, exact.
const GlyphStatusTexts kStatus = { kStatusNumbers, "В орбисе", kStatusExact };

const QString kAsp = QStringLiteral("txtAsp");
const QString kStatusLabel = QStringLiteral("lblStatus");

// These names go into the body field names through BodyField, so row 0 gives "txtSunDeg".
const char* const kBodyNames[kGridBodies]
    = { "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uran", "Neptun", "Pluton",
          "Proserp", "Chiron", "Lilith", "Selena", "Rahu", "Ketu", "Vaksya" };

struct CuspColumn {
    const char* field;
    const char* header;
    int headerLeft;
};
// Column k holds a field name, a header text and the header's left edge in twips. The cusp number
// behind each column comes from GridCells.
const CuspColumn kColumns[kGridCusps] = {
    { "txtAsc", "Asc", 1440 },
    { "txtII", "II", 2160 },
    { "txtIII", "III", 2880 },
    { "txtMc", "Mc", 3600 },
    { "txtXI", "XI", 4320 },
    { "txtXII", "XII", 4920 },
};

// Tops and heights in twips of the body header labels. The step is 300, except from row 14 to 15
// (360) and from 15 to 16 (240).
constexpr int kHeaderTop[kGridBodies] = { 720, 1020, 1320, 1620, 1920, 2220, 2520, 2820, 3120, 3420,
    3720, 4020, 4320, 4620, 4920, 5280, 5520 };
constexpr int kHeaderHeight[kGridBodies]
    = { 340, 380, 380, 380, 380, 380, 380, 500, 500, 500, 380, 380, 340, 340, 340, 340, 340 };
constexpr int kFieldWidth = 735;
constexpr int kFieldHeight = 300;

} // namespace

QString CusAsp::BodyField(int r)
{
    return QStringLiteral("txt%1Deg").arg(QLatin1String(kBodyNames[r]));
}

QString CusAsp::CuspField(int k)
{
    return QString::fromLatin1(kColumns[k].field);
}

CusAsp::CusAsp()
    : GridWindow(kDesign, Presence::Window)
{
    setObjectName(QStringLiteral("CusAsp"));
    BuildControls();
    // The open windows are listed below the table menu's own items.
    shell::MenuRow table = shell::Row({ 0, "mnuTable", kMenuTable });
    table.windowList = true;
    std::vector<shell::MenuRow> rows = { table, AspEditRow() };
    shell::Append(rows,
        std::vector<platform::MenuEntry> {
            { 1, "mnuTableStep2", platform::kSeparator },
            { 1, "mnuTableZnaki", kItemGlyphs, [this] { mnuTableZnaki_Click(); } },
            { 1, "mnuTabTocAsp", kItemExact, [this] { mnuTabTocAsp_Click(); } },
            { 1, "mnuTabNumbers", kItemNumbers, [this] { mnuTabNumbers_Click(); } },
            { 1, "mnuTabStep1", platform::kSeparator },
            { 1, "mnuTabPrint", kItemPrint, [this] { mnuTabPrint_Click(); }, "Ctrl+P" },
        });
    BuildMenus(rows);
    // A sizable frame without a maximise box.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(this)))
        frame->setWindowFlags(frame->windowFlags() & ~Qt::WindowMaximizeButtonHint);
    // Made after BuildMenus because it looks up the two glyph items by name. Made after
    // BuildControls because its constructor writes the status label at once.
    states_ = std::make_unique<GlyphStates>(
        kStatus, [this](const QString& text) { SetText(kStatusLabel, 0, text); },
        platform::MenuItem(this, QStringLiteral("mnuTableZnaki")),
        platform::MenuItem(this, QStringLiteral("mnuTabTocAsp")));
}

CusAsp::~CusAsp() = default;

void CusAsp::BuildControls()
{
    const CellStyle plain {};
    AddLabel(kStatusLabel, 0, { 120, 120, 1095, 620 },
        { .fontName = QStringLiteral("Arial"),
            .transparent = true,
            .centred = true,
            .wordWrap = true });
    for (int k = 0; k < kGridCusps; ++k) {
        const CuspColumn& column = kColumns[k];
        const QString header = QStringLiteral("lblCusp");
        // Cusp field k sits at 1200 + 720·k; only the first header gets the wider 375.
        AddLabel(header, k, { column.headerLeft, 240, k == 0 ? 375 : 255, 260 });
        SetText(header, k, QString::fromLatin1(column.header));
        // Cusp fields refuse typing, because WriteCusps rewrites them from the chart before every
        // computation.
        AddField(CuspField(k), 0, { 1200 + 720 * k, 480, kFieldWidth, kFieldHeight }, plain);
    }
    for (int r = 0; r < kGridBodies; ++r) {
        const QString header = QStringLiteral("lblBody");
        AddLabel(header, r, { 240, kHeaderTop[r], 255, kHeaderHeight[r] },
            { .fontName = platform::kGlyphFont, .fontSize = 11.25, .transparent = true });
        SetText(header, r, BodyLetter(r));
        // Body fields accept typing, and a typed value is what FillCells measures.
        AddEditableField(BodyField(r), 0, { 480, 780 + 300 * r, kFieldWidth, kFieldHeight }, plain);
    }
    // Cell i lies in column i % 6 and row i / 6. For example, i = 13 is cusp II against Mercury,
    // placed at 1920, 1380.
    for (int i = 0; i < kCuspCells; ++i) {
        AddEditableField(kAsp, i,
            { 1200 + 720 * (i % kGridCusps), 780 + 300 * (i / kGridCusps), kFieldWidth,
                kFieldHeight },
            plain);
    }
}

bool CusAsp::Load()
{
    // The frame and the row and column texts, then the cells from them.
    return Fill([this] {
        ApplyCaptionAndIcon(shell::NewHoro::Instance().txtName->text());
        ApplyOuterSize();
        // Resets the status to numbers and reopens the glyph commands, whatever an earlier load
        // left behind.
        states_->ToNumbers();
        // The natal set always: a second set left from an earlier transit would show under this
        // chart's name.
        for (int r = 0; r < kGridBodies; ++r)
            Write(BodyField(r), 0, CuspRowBodyText(r));
        WriteCusps();
    }) && Fill([this] { FillCells(); });
}

void CusAsp::WriteCusps()
{
    for (int k = 0; k < kGridCusps; ++k)
        Write(CuspField(k), 0, CuspColumnText(k));
}

void CusAsp::FillCells()
{
    // CellText prefers a typed text, so a body value the user typed is the one measured against
    // the cusp.
    for (int i = 0; i < kCuspCells; ++i) {
        Write(kAsp, i,
            CuspCellText(
                CellText(BodyField(i / kGridCusps), 0), CellText(CuspField(i % kGridCusps), 0)));
    }
}

void CusAsp::ShowGlyphs(AspectMode mode)
{
    // Glyphs are made only from numbers. In a glyph state the command does nothing, so glyph texts
    // are never read as numbers.
    if (!states_->GlyphsAvailable())
        return;
    for (int i = 0; i < kCuspCells; ++i) {
        // A text without a leading number reads as 0, so such a cell gets whatever glyph a 0°
        // separation yields.
        Write(kAsp, i, AspectGlyph(mode, FieldNumber(CellText(kAsp, i))));
        SetFace(kAsp, i, platform::kGlyphFont);
        SetEditable(kAsp, i, false);
    }
    // Leaving the numbers state closes both glyph commands until the number command runs.
    states_->ToGlyphs(mode);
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
    // The state changes first, so the glyph commands are open again even when the computation
    // below fails.
    states_->ToNumbers();
    for (int i = 0; i < kCuspCells; ++i) {
        SetFace(kAsp, i, QString::fromLatin1(kNumbersFont));
        SetEditable(kAsp, i, true);
    }
    // A typed number too large to measure a separation with is named; the window stays.
    if (Fill([this] { WriteCusps(); }, FillFailure::Command))
        Fill([this] { FillCells(); }, FillFailure::Command);
}

bool CusAsp::mnuTabPrint_Click()
{
    return PrintTable({ .keepLeft = true, .normalState = false });
}

void ShowCusAsp()
{
    platform::WaitCursor wait;
    // Load decides whether the window is kept.
    platform::Forms::Open(platform::Forms::Load<CusAsp>(), &CusAsp::Load);
}

} // namespace tables
