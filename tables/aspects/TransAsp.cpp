#include "tables/aspects/TransAsp.h"

#include "core/ChartState.h"
#include "core/Lookups.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/Text.h"
#include "tables/aspects/AspEdit.h"

#include <QAction>
#include <QMenu>

namespace tables {

namespace {

const GridDesign kDesign = {
    "TransAsp", "Таблица аспектов (разворот)", 9810, 6120, 9600, 6810,
    platform::kSystemColorFlag + 15,
    true, // maximise box
};

const GlyphStatusTexts kStatus = { kStatusNumbers, "Аспекты в орбисе", kStatusExact };

constexpr int kCellLeft[kGridBodies] = { 2040, 2490, 2940, 3375, 3825, 4275, 4725, 5175, 5625, 6075,
    6525, 6930, 7380, 7830, 8280, 8730, 9180 };
constexpr int kHeaderLeft[kGridBodies] = { 2280, 2640, 3120, 3600, 3960, 4440, 4920, 5400, 5880,
    6240, 6600, 7080, 7560, 7920, 8400, 8880, 9240 };
// Names of the natal fields and the body part of the position fields' names.
const char* const kNatalNames[kGridBodies]
    = { "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uran", "Neptun", "Pluton",
          "Proserpina", "Chiron", "Lilith", "Selena", "Rahu", "Ketu", "Vaksya" };
const char* const kRowNames[kGridBodies]
    = { "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uran", "Neptun", "Pluton",
          "Proserp", "Chiron", "Lilith", "Selena", "Rahu", "Ketu", "Vaksya" };
// Lilith and Selena have unnamed motion labels; Rahu, Ketu and Vaksya move backwards.
constexpr int kFirstRetrograde = 14;
constexpr int kFirstTop = 640;
constexpr int kRowStep = 300;
constexpr int kLastRow = kGridBodies - 1;

int RowTop(int t)
{
    return kFirstTop + kRowStep * t;
}

std::size_t At(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

TransAsp::TransAsp()
    : GridWindow(kDesign, Presence::Window)
{
    BuildControls();
    BuildMenus();
    FinishWindow();
}

void TransAsp::BuildControls()
{
    const QString plain = QString::fromLatin1(kDefaultFont);
    lblStatus = AddLabel(QStringLiteral("lblStatus"), { 330, 120, 1695, 375, "Arial", 8.25 },
        QString(), Qt::AlignHCenter | Qt::AlignTop);
    for (int n = 0; n < kGridBodies; ++n) {
        AddLabel(QStringLiteral("lblNatal(%1)").arg(n),
            { kHeaderLeft[n], -15, 450, 300, platform::kGlyphFont, 11.25 }, BodyLetter(n));
        txtNatal[At(n)] = AddCell(QStringLiteral("txt%1").arg(QLatin1String(kNatalNames[n])),
            { kCellLeft[n], 340, n == kLastRow ? 460 : 450, 300, plain, 8.25 });
    }
    for (int t = 0; t < kGridBodies; ++t) {
        const QString body = QString::fromLatin1(kRowNames[t]);
        const bool named = t < 12 || t >= kFirstRetrograde;
        lblRetro[At(t)] = AddLabel(
            named ? QStringLiteral("lbl%1Retro").arg(body) : QStringLiteral("lblRetro(%1)").arg(t),
            { 120, 645 + kRowStep * t, 165, 255, plain, 8.25 },
            t < kFirstRetrograde ? QStringLiteral("D") : QStringLiteral("R"));
        AddLabel(QStringLiteral("lblBody(%1)").arg(t),
            { 360, t == kLastRow ? 5445 : 585 + kRowStep * t, 285, 360, platform::kGlyphFont,
                11.25 },
            BodyLetter(t));
        const int top = RowTop(t);
        txtDeg[At(t)]
            = AddCell(QStringLiteral("txt%1Deg").arg(body), { 600, top, 405, 300, plain });
        txtMin[At(t)]
            = AddCell(QStringLiteral("txt%1Min").arg(body), { 960, top, 405, 300, plain });
        txtSec[At(t)]
            = AddCell(QStringLiteral("txt%1Sec").arg(body), { 1320, top, 375, 300, plain });
        txtZnak[At(t)] = AddCell(QStringLiteral("txt%1Znak").arg(body),
            { 1680, top, 375, 320, platform::kGlyphFont, 8.25 });
        for (int n = 0; n < kGridBodies; ++n) {
            const int width = t <= 12 ? 480 : (n == kLastRow ? 460 : 450);
            const int i = t * kGridBodies + n;
            txtAsp[At(i)] = AddCell(QStringLiteral("txtAsp(%1)").arg(i),
                { kCellLeft[n], top, width, t == kLastRow ? 320 : 300, plain });
        }
    }
}

void TransAsp::BuildMenus()
{
    QMenu* table = AddMenu("mnuTable", kMenuTable);
    mnuTableAspEdit
        = AddItem(table, "mnuTableAspEdit", kItemAspEdit, [this] { mnuTableAspEdit_Click(); });
    table->addSeparator();
    mnuTabZnaki = AddItem(table, "mnuTabZnaki", kItemGlyphs, [this] { mnuTabZnaki_Click(); });
    mnuTabTocAsp = AddItem(table, "mnuTabTocAsp", kItemExact, [this] { mnuTabTocAsp_Click(); });
    mnuTabNumbers
        = AddItem(table, "mnuTabNumbers", kItemNumbers, [this] { mnuTabNumbers_Click(); });
    table->addSeparator();
    mnuTabPrint = AddItem(
        table, "mnuTabPrint", kItemPrint, [this] { mnuTabPrint_Click(); }, "Ctrl+P");
    AddWindowsMenu(WindowOrder::CascadeFirst);
    states_ = std::make_unique<GlyphStates>(kStatus, lblStatus, mnuTabZnaki, mnuTabTocAsp);
}

bool TransAsp::Load()
{
    SetCaptionAndIcon(IconSource::MainWindow);
    SetOuterSize();
    try {
        states_->ToNumbers();
        core::ChartState& s = core::Chart();
        for (int n = 0; n < kGridBodies; ++n)
            txtNatal[At(n)]->SetText(platform::NumberText(s.NatalLon(n + 1)));
        for (int t = 0; t < kGridBodies; ++t) {
            core::SplitLon(s.SecondLon(t + 1));
            txtZnak[At(t)]->SetText(QString::fromStdString(s.SignGlyph));
            txtDeg[At(t)]->SetText(platform::NumberText(s.DegInSign));
            txtMin[At(t)]->SetText(platform::NumberText(s.Minutes));
            txtSec[At(t)]->SetText(platform::NumberText(s.Seconds));
        }
        CalcAllAspects();
        return true;
    } catch (...) {
        ReportLoadFailure(std::current_exception());
        return false;
    }
}

void TransAsp::CalcAllAspects()
{
    SecondGrid grid;
    FillSecondGrid(grid);
    separations_ = grid.separations;
    for (int i = 0; i < kSquareCells; ++i)
        txtAsp[At(i)]->SetText(grid.cells[At(i)]);
}

void TransAsp::ShowGlyphs(AspectMode mode)
{
    if (!states_->GlyphsAvailable())
        return;
    for (int i = 0; i < kSquareCells; ++i) {
        GridCell* cell = txtAsp[At(i)];
        // The number behind the cell, or what the user typed over it.
        const double value = cell->Edited() ? FieldNumber(cell->Text()) : separations_[At(i)];
        cell->SetText(AspectGlyph(mode, value));
        cell->SetFontName(platform::kGlyphFont);
    }
    states_->ToGlyphs(mode);
}

void TransAsp::mnuTableAspEdit_Click()
{
    AspEdit::ShowEditor();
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
    for (GridCell* cell : txtAsp)
        cell->SetFontName(QString::fromLatin1(kNumbersFont));
    CalcAllAspects();
    states_->ToNumbers();
}

bool TransAsp::mnuTabPrint_Click()
{
    return PrintWindow(PrintPlace::TopLeftMinus50, false);
}

void ShowTransAsp()
{
    platform::WaitCursor wait;
    TransAsp* grid = platform::Forms::Load<TransAsp>();
    if (!grid->Load()) {
        platform::Forms::Unload(grid);
        return;
    }
    platform::Forms::Show(grid);
}

} // namespace tables
