/*
 * Builds and drives the second-chart aspect grid: the natal bodies across, the second-set bodies
 * down with their degree, minute, second and sign fields, and a square of "txtAsp" cells indexed
 * row × kGridBodies + column. The constructor lays out the cells and menus, then creates the
 * GlyphStates that tracks the shown view and writes the status label. Load fills the positions and
 * then calls CalcAllAspects, which keeps each separation in separations_. The glyph commands
 * classify those separations, or a number the user typed over a cell. Returning to numbers
 * restores the number face and editability and recomputes.
 */
#include "tables/aspects/TransAsp.h"

#include "core/ChartState.h"
#include "core/Lookups.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/MenuTable.h"
#include "platform/Text.h"
#include "shell/CommandMenus.h"
#include "shell/NewHoro.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace tables {

namespace {

const TableDesign kDesign = {
    .caption = "Таблица аспектов (разворот)",
    .clientWidthTwips = 9810,
    .clientHeightTwips = 6120,
    // The client area and the frame's two 60-twip edges: an outer width of 9600 twips would hide
    // most of the last column (Vaksya) at load.
    .outerWidthTwips = 9930,
    .outerHeightTwips = 6810,
    .icon = IconSource::MainWindow,
};

const GlyphStatusTexts kStatus = { kStatusNumbers, "Аспекты в орбисе", kStatusExact };

const QString kAsp = QStringLiteral("txtAsp");
const QString kStatusLabel = QStringLiteral("lblStatus");

// Column lefts in twips, mostly 450 apart; Mercury's next column is 435 away (3375 − 2940) and
// Proserpina's 405 (6930 − 6525).
constexpr int kCellLeft[kGridBodies] = { 2040, 2490, 2940, 3375, 3825, 4275, 4725, 5175, 5625, 6075,
    6525, 6930, 7380, 7830, 8280, 8730, 9180 };
constexpr int kHeaderLeft[kGridBodies] = { 2280, 2640, 3120, 3600, 3960, 4440, 4920, 5400, 5880,
    6240, 6600, 7080, 7560, 7920, 8400, 8880, 9240 };
// Names of the natal fields, and the body part of the names of the position fields.
const char* const kNatalNames[kGridBodies]
    = { "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uran", "Neptun", "Pluton",
          "Proserpina", "Chiron", "Lilith", "Selena", "Rahu", "Ketu", "Vaksya" };
// Only Proserpina's row name differs from its natal name, giving position fields such as
// "txtProserpDeg".
const char* const kRowNames[kGridBodies]
    = { "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uran", "Neptun", "Pluton",
          "Proserp", "Chiron", "Lilith", "Selena", "Rahu", "Ketu", "Vaksya" };
// Rahu, Ketu and Vaksya move backwards; the motion labels of Lilith and Selena have no name.
constexpr int kFirstRetrograde = 14;
constexpr int kRowStep = 300;
constexpr int kLastRow = kGridBodies - 1;
// How far a wide field reaches under the next column's (twips): 480 wide at steps of 450.
constexpr int kUnderNext = 30;

// The columns stand 450 twips apart, Mercury's and Proserpina's closer to the next one: a field
// of those ends where it hides no more of its text under the next column than the others do.
int FieldWidth(int n, int width)
{
    // The last column keeps its width. Any other field is capped at the gap to the next column
    // plus 30: a 480-wide Mercury field becomes 435 + 30 = 465, and an ordinary column stays at
    // 450 + 30 = 480.
    return n == kLastRow ? width : std::min(width, kCellLeft[n + 1] - kCellLeft[n] + kUnderNext);
}

int RowTop(int t)
{
    // Row 0 starts at 640 twips and row 16 at 640 + 16 × 300 = 5440.
    return 640 + kRowStep * t;
}

QString Named(const char* prefix, const char* body, const char* suffix = "")
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(body) + QString::fromLatin1(suffix);
}

} // namespace

TransAsp::TransAsp()
    : GridWindow(kDesign, Presence::Window)
{
    setObjectName(QStringLiteral("TransAsp"));
    BuildControls();
    std::vector<shell::MenuRow> rows = { shell::Row({ 0, "mnuTable", kMenuTable }), AspEditRow() };
    shell::Append(rows,
        std::vector<platform::MenuEntry> {
            { 1, "", platform::kSeparator },
            { 1, "mnuTabZnaki", kItemGlyphs, [this] { mnuTabZnaki_Click(); } },
            { 1, "mnuTabTocAsp", kItemExact, [this] { mnuTabTocAsp_Click(); } },
            { 1, "mnuTabNumbers", kItemNumbers, [this] { mnuTabNumbers_Click(); } },
            { 1, "", platform::kSeparator },
            { 1, "mnuTabPrint", kItemPrint, [this] { mnuTabPrint_Click(); }, "Ctrl+P" },
        });
    shell::Append(rows, shell::WindowsMenuRows(shell::kGridWindowsMenu));
    BuildMenus(rows);
    // GlyphStates gets the status texts, a callback that writes the status label, and the two
    // glyph menu items.
    states_ = std::make_unique<GlyphStates>(
        kStatus, [this](const QString& text) { SetText(kStatusLabel, 0, text); },
        platform::MenuItem(this, QStringLiteral("mnuTabZnaki")),
        platform::MenuItem(this, QStringLiteral("mnuTabTocAsp")));
}

TransAsp::~TransAsp() = default;

void TransAsp::BuildControls()
{
    const CellStyle plain {};
    const CellStyle glyph { .fontName = platform::kGlyphFont };
    const CellStyle header {
        .fontName = platform::kGlyphFont, .fontSize = 11.25, .transparent = true
    };
    AddLabel(kStatusLabel, 0, { 330, 120, 1695, 375 },
        { .fontName = QStringLiteral("Arial"), .transparent = true, .centred = true });
    for (int n = 0; n < kGridBodies; ++n) {
        const QString name = QStringLiteral("lblNatal");
        AddLabel(name, n, { kHeaderLeft[n], -15, 450, 300 }, header);
        SetText(name, n, BodyLetter(n));
        AddField(Named("txt", kNatalNames[n]), 0,
            { kCellLeft[n], 340, FieldWidth(n, n == kLastRow ? 460 : 450), 300 }, plain);
    }
    for (int t = 0; t < kGridBodies; ++t) {
        const char* body = kRowNames[t];
        // Lilith (12) and Selena (13) share the unnamed "lblRetro" array, indexed by their row;
        // every other row has its own "lbl<Body>Retro" label at index 0.
        const QString retro
            = t == 12 || t == 13 ? QStringLiteral("lblRetro") : Named("lbl", body, "Retro");
        const int retroIndex = t == 12 || t == 13 ? t : 0;
        AddLabel(retro, retroIndex, { 120, 645 + kRowStep * t, 165, 255 }, { .transparent = true });
        // Rows from 14 on (Rahu, Ketu, Vaksya) show "R"; earlier rows show "D".
        SetText(
            retro, retroIndex, t < kFirstRetrograde ? QStringLiteral("D") : QStringLiteral("R"));
        const QString rowHeader = QStringLiteral("lblBody");
        // The last row header uses a fixed top of 5445 rather than the formula's 585 + 4800 =
        // 5385.
        AddLabel(
            rowHeader, t, { 360, t == kLastRow ? 5445 : 585 + kRowStep * t, 285, 360 }, header);
        SetText(rowHeader, t, BodyLetter(t));
        const int top = RowTop(t);
        AddField(Named("txt", body, "Deg"), 0, { 600, top, 405, 300 }, plain);
        AddField(Named("txt", body, "Min"), 0, { 960, top, 405, 300 }, plain);
        AddField(Named("txt", body, "Sec"), 0, { 1320, top, 375, 300 }, plain);
        AddField(Named("txt", body, "Znak"), 0, { 1680, top, 375, 320 }, glyph);
        for (int n = 0; n < kGridBodies; ++n) {
            // Rows up to Lilith ask for 480 and FieldWidth trims them; later rows ask for 450, or
            // 460 in the last column.
            const int width = t <= 12 ? 480 : (n == kLastRow ? 460 : 450);
            // The Moon's row (1) against Mercury's column (2) is cell 1 × 17 + 2 = 19.
            AddEditableField(kAsp, t * kGridBodies + n,
                { kCellLeft[n], top, FieldWidth(n, width), t == kLastRow ? 320 : 300 }, plain);
        }
    }
}

bool TransAsp::Load()
{
    ApplyCaptionAndIcon(shell::NewHoro::Instance().txtName->text());
    ApplyOuterSize();
    // Because of the &&, the aspects are computed only when the position fill succeeded. The state
    // switches to numbers first, so the status matches the number cells about to be written.
    return Fill([this] {
        states_->ToNumbers();
        core::ChartState& s = core::Chart();
        // The chart state numbers bodies from 1, hence n + 1.
        for (int n = 0; n < kGridBodies; ++n)
            Write(Named("txt", kNatalNames[n]), 0, platform::NumberText(s.NatalLon(n + 1)));
        for (int t = 0; t < kGridBodies; ++t) {
            const char* body = kRowNames[t];
            // The sign glyph, degree, minutes and seconds written next are read from the chart
            // state once SplitLon has split this longitude.
            core::SplitLon(s.SecondLon(t + 1));
            Write(Named("txt", body, "Znak"), 0, QString::fromStdString(s.SignGlyph));
            Write(Named("txt", body, "Deg"), 0, platform::NumberText(s.DegInSign));
            Write(Named("txt", body, "Min"), 0, platform::NumberText(s.Minutes));
            Write(Named("txt", body, "Sec"), 0, platform::NumberText(s.Seconds));
        }
    }) && Fill([this] { CalcAllAspects(); });
}

void TransAsp::CalcAllAspects()
{
    SecondGrid grid;
    FillSecondGrid(grid);
    // The separations are kept so the glyph commands can classify them later without recomputing.
    separations_ = grid.separations;
    for (int i = 0; i < kSquareCells; ++i)
        Write(kAsp, i, grid.cells[static_cast<std::size_t>(i)]);
}

void TransAsp::ShowGlyphs(AspectMode mode)
{
    // When glyphs are not available, the cells and the state stay as they are.
    if (!states_->GlyphsAvailable())
        return;
    for (int i = 0; i < kSquareCells; ++i) {
        // The number behind the cell, or what the user typed over it.
        const double value = Typed(kAsp, i)
            ? FieldNumber(CellText(kAsp, i))
            : static_cast<double>(separations_[static_cast<std::size_t>(i)]);
        // A glyph cell is shown in the glyph face and cannot be edited, since it is only ever
        // replaced.
        Write(kAsp, i, AspectGlyph(mode, value));
        SetFace(kAsp, i, platform::kGlyphFont);
        SetEditable(kAsp, i, false);
    }
    states_->ToGlyphs(mode);
}

void TransAsp::mnuTabZnaki_Click()
{
    ShowGlyphs(AspectMode::Orb);
}

void TransAsp::mnuTabTocAsp_Click()
{
    ShowGlyphs(AspectMode::Exact);
}

void TransAsp::mnuTabNumbers_Click()
{
    for (int i = 0; i < kSquareCells; ++i) {
        SetFace(kAsp, i, QString::fromLatin1(kNumbersFont));
        SetEditable(kAsp, i, true);
    }
    // The state moves to numbers only if the recomputation succeeds; a failure is reported as a
    // failed command.
    if (Fill([this] { CalcAllAspects(); }, FillFailure::Command))
        states_->ToNumbers();
}

bool TransAsp::mnuTabPrint_Click()
{
    return PrintTable({ .keepLeft = false, .normalState = false });
}

void ShowTransAsp()
{
    platform::WaitCursor wait;
    // The window is opened through its Load member, so a failed load leaves nothing open; the wait
    // cursor lasts for the whole load.
    platform::Forms::Open(platform::Forms::Load<TransAsp>(), &TransAsp::Load);
}

} // namespace tables
