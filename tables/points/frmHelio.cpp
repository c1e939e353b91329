/*
 * Shows the heliocentric longitude and latitude of the Earth and twelve bodies of the natal chart
 * as a table of labels. The constructor lays out a header row (index 0) and thirteen rows below it
 * under the same three label names, one row per entry of kRowBodies, and writes each row's glyph.
 * Load then writes every value inside Fill from the chart computed last, and ShowFrmHelio opens a
 * new window through that load.
 */
#include "tables/points/frmHelio.h"

#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/Text.h"
#include "shell/CommandMenus.h"
#include "tables/points/PointBodies.h"

#include <array>

namespace tables {

namespace {

const TableDesign kDesign = {
    .caption = "Гелиоцентрические координаты",
    .clientWidthTwips = 3870,
    .clientHeightTwips = 6615,
    .outerWidthTwips = 3990,
    .outerHeightTwips = 7305,
    .icon = IconSource::MainWindow,
};

// The Earth's row takes the Sun's place in the chart state's heliocentric slots.
constexpr int kEarth = kSun;

struct Row {
    int body; // the heliocentric slots of the chart state (HelLon, HelLat)
    const char* glyph;
};
// Row k of the table shows entry k-1, so this order is the order of the rows.
constexpr std::array<Row, frmHelio::kRows> kRowBodies = { {
    { kEarth, "." },
    { kMoon, "B" },
    { kMercury, "C" },
    { kVenus, "D" },
    { kMars, "E" },
    { kJupiter, "F" },
    { kSaturn, "G" },
    { kUranus, "H" },
    { kNeptune, "I" },
    { kPluto, "J" },
    { kProserpina, "K" },
    { kChiron, "L" },
    { kVaksya, "}" },
} };

// The Earth's latitude: a fixed text, with a point whatever the regional settings.
const char* const kEarthLatitude = "0.000";

const char* const kPlan = "lblPlan";
const char* const kLambda = "lblLambda";
const char* const kBeta = "lblBeta";
// Row k starts kHeaderTop + k·(kPlanHeight + kRowGap) twips down. Row 1 is at 755 with its values
// at 795; row 13 is at 5495 with its values ending at 5790, inside the 6615-twip client height.
constexpr int kHeaderTop = 360;
constexpr int kPlanHeight = 345;
constexpr int kRowGap = 50;
constexpr int kValueBelow = 40;

// "&Окна": the vertical tiling first, then the horizontal one, cascade, no separator.
constexpr shell::WindowsMenuDesign kWindowsMenu { .menuName = "mnuWindow",
    .tileVertical = "&Мозаика вертикальная",
    .arrangeIcons = "&Выровнять иконки",
    .cascadeFirst = false,
    .verticalFirst = true,
    .separatorBeforeMinimize = false };

} // namespace

frmHelio::frmHelio()
    : TableWindow(kDesign)
{
    setObjectName(QStringLiteral("frmHelio"));
    const CellStyle glyph { .fontName = platform::kGlyphFont, .fontSize = 12, .transparent = true };
    const CellStyle greek {
        .fontName = platform::kSymbolFont, .fontSize = 12, .transparent = true
    };
    // The symbol font shows the letters l and b as the Greek headings of the two value columns.
    AddLabel(QString::fromLatin1(kPlan), 0, { 240, kHeaderTop, 120, kPlanHeight }, glyph);
    AddLabel(QString::fromLatin1(kLambda), 0, { 600, kHeaderTop, 1215, 255 }, greek);
    SetText(QString::fromLatin1(kLambda), 0, QStringLiteral("l"));
    AddLabel(QString::fromLatin1(kBeta), 0, { 2040, kHeaderTop, 1215, 255 }, greek);
    SetText(QString::fromLatin1(kBeta), 0, QStringLiteral("b"));

    int top = kHeaderTop;
    for (int k = 1; k <= kRows; ++k) {
        top += kPlanHeight + kRowGap;
        // The glyph label sizes itself to its text: its width is that of the glyph.
        AddLabel(QString::fromLatin1(kPlan), k, { 240, top, 360, kPlanHeight }, glyph);
        AddLabel(QString::fromLatin1(kLambda), k, { 600, top + kValueBelow, 1215, 255 }, greek);
        AddLabel(QString::fromLatin1(kBeta), k, { 2040, top + kValueBelow, 1215, 255 }, greek);
        SetText(QString::fromLatin1(kPlan), k,
            QString::fromLatin1(kRowBodies[static_cast<std::size_t>(k - 1)].glyph));
    }
    BuildMenus(shell::WindowsMenuRows(kWindowsMenu), platform::ChildBorder::Fixed);
}

bool frmHelio::Load(const QString& caption)
{
    // Every text is set inside Fill, which lets Load report a failed fill as false.
    return Fill([this, &caption] {
        ApplyIcon();
        setWindowTitle(caption);
        core::ChartState& s = core::Chart();
        for (int k = 1; k <= kRows; ++k) {
            const Row& row = kRowBodies[static_cast<std::size_t>(k - 1)];
            // The Earth's row reads the Sun's heliocentric slot, since kEarth is kSun.
            SetText(QString::fromLatin1(kLambda), k, platform::Format0_000(s.HelLon(row.body)));
            // The Earth prints a fixed text and the Moon takes MoonLat, not a heliocentric slot;
            // every other body prints its HelLat.
            if (row.body == kEarth)
                SetText(QString::fromLatin1(kBeta), k, QString::fromLatin1(kEarthLatitude));
            else if (row.body == kMoon)
                SetText(QString::fromLatin1(kBeta), k, platform::Format0_000(s.MoonLat));
            else
                SetText(QString::fromLatin1(kBeta), k, platform::Format0_000(s.HelLat(row.body)));
        }
    });
}

void ShowFrmHelio(const QString& caption)
{
    platform::Forms::Open(
        new frmHelio, [&caption](frmHelio& table) { return table.Load(caption); });
}

} // namespace tables
