#include "tables/points/Equator.h"

#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/MenuTable.h"
#include "tables/points/PointBodies.h"

#include <QAction>
#include <QMenuBar>

#include <algorithm>
#include <array>

namespace tables {

namespace {

const TableDesign kDesign = {
    .caption = "Преобразование координат",
    .clientWidthTwips = 3750,
    .clientHeightTwips = 5610,
    .outerWidthTwips = 3870,
    .outerHeightTwips = 6300,
    .icon = IconSource::MainWindow,
};

const char* const kModeLabel = "lblCoordMode";
const char* const kNameLabel = "lblName";
const char* const kGlyphs = "lblGlyph";
const char* const kLambdaLabel = "lblLambda";
const char* const kBetaLabel = "lblBeta";

struct Row {
    int body;
    const char* label;
    int top; // twips
    bool latitude; // false: the row is turned with latitude 0
};

// Proserpina is turned with latitude 0 although the chart state holds one for it.
constexpr std::array<Row, core::kBodyCount> kRows = { {
    { kSun, "lblSunP", 1320, false },
    { kMoon, "lblMoonP", 1560, true },
    { kMercury, "lblMercuryP", 1800, true },
    { kVenus, "lblVenusP", 2040, true },
    { kMars, "lblMarsP", 2280, true },
    { kJupiter, "lblJupiterP", 2520, true },
    { kSaturn, "lblSaturnP", 2760, true },
    { kUranus, "lblUranP", 3000, true },
    { kNeptune, "lblNeptunP", 3240, true },
    { kPluto, "lblPlutonP", 3480, true },
    { kProserpina, "lblProserpinaP", 3720, false },
    { kChiron, "lblChironP", 3960, true },
    { kLilith, "lblLilithP", 4320, false },
    { kSelena, "lblSelenaP", 4560, false },
    { kRahu, "lblRahuP", 4800, false },
    { kKetu, "lblKetuP", 5000, false },
    { kVaksya, "lblVaksyaP", 5280, true },
} };

struct System {
    CoordSystem system;
    const char* item;
    const char* caption;
    const char* mode;
};
constexpr std::array<System, 3> kSystems = { {
    { CoordSystem::Equatorial, "mnuCoordEquator", "&Экваториальные", "Экваториальные координаты" },
    { CoordSystem::Lunar, "mnuCoordLun", "&Лунные", "Лунные координаты" },
    { CoordSystem::Galactic, "mnuCoordGalaxis", "&Галактические", "Галактические координаты" },
} };

constexpr int kValueLeft = 720;
constexpr int kGlyphLeft = 480;
constexpr int kGlyphAbove = 105; // the glyph stands this far above its row's top
constexpr int kLabelWidth = 2900;
constexpr int kLabelHeight = 240;

} // namespace

Equator::Equator()
    : TableWindow(kDesign)
{
    setObjectName(QStringLiteral("Equator"));
    const CellStyle plain { .transparent = true };
    // The two coordinates share one label: the second stands a figure apart from the first.
    const CellStyle figures { .transparent = true, .figureGaps = true };
    const CellStyle glyph { .fontName = platform::kGlyphFont, .fontSize = 12, .transparent = true };
    const CellStyle greek {
        .fontName = platform::kSymbolFont, .fontSize = 9.75, .transparent = true
    };
    AddLabel(QString::fromLatin1(kNameLabel), 0, { 240, 120, kLabelWidth, kLabelHeight }, plain);
    AddLabel(QString::fromLatin1(kModeLabel), 0, { 120, 600, kLabelWidth, kLabelHeight }, plain);
    AddLabel(kLambdaLabel, 0, { 840, 960, 300, 285 }, greek);
    SetText(kLambdaLabel, 0, QStringLiteral("l"));
    AddLabel(kBetaLabel, 0, { 1560, 960, 300, 285 }, greek);
    SetText(kBetaLabel, 0, QStringLiteral("b"));
    for (int k = 0; k < static_cast<int>(kRows.size()); ++k) {
        const Row& row = kRows[static_cast<std::size_t>(k)];
        AddLabel(QString::fromLatin1(kGlyphs), k, { kGlyphLeft, row.top - kGlyphAbove, 240, 330 },
            glyph);
        SetText(QString::fromLatin1(kGlyphs), k, BodyGlyph(row.body));
        AddLabel(QString::fromLatin1(row.label), 0,
            { kValueLeft, row.top, kLabelWidth, kLabelHeight }, figures);
    }

    const platform::MenuEntry rows[] = {
        { 0, "mnuCoord", "&Координаты" },
        { 1, kSystems[0].item, kSystems[0].caption, [this] { mnuCoordEquator_Click(); }, nullptr,
            true, true },
        { 1, kSystems[1].item, kSystems[1].caption, [this] { mnuCoordLun_Click(); }, nullptr,
            true },
        { 1, kSystems[2].item, kSystems[2].caption, [this] { mnuCoordGalaxis_Click(); }, nullptr,
            true },
    };
    BuildMenus(rows, platform::ChildBorder::Fixed);
    mnuCoordEquator = platform::MenuItem(menuBar, QString::fromLatin1(kSystems[0].item));
    mnuCoordLun = platform::MenuItem(menuBar, QString::fromLatin1(kSystems[1].item));
    mnuCoordGalaxis = platform::MenuItem(menuBar, QString::fromLatin1(kSystems[2].item));
}

bool Equator::Load()
{
    return Fill([this] {
        const QString name = ChartName();
        ApplyCaptionAndIcon(name);
        SetText(QString::fromLatin1(kNameLabel), 0, name);
        ShowSystem(CoordSystem::Equatorial);
        ApplyOuterSize();
    });
}

QString Equator::RowText(CoordSystem system, int body)
{
    const auto row
        = std::find_if(kRows.begin(), kRows.end(), [body](const Row& r) { return r.body == body; });
    const double latitude = row->latitude ? core::Chart().NatalLat(body) : 0;
    const SkyPoint point = NatalBodyIn(system, body, latitude);
    return L8(point.first) + QLatin1Char(' ') + L8(point.second);
}

void Equator::ShowSystem(CoordSystem system)
{
    for (const System& s : kSystems) {
        platform::MenuItem(menuBar, QString::fromLatin1(s.item))->setChecked(s.system == system);
        if (s.system == system)
            SetText(QString::fromLatin1(kModeLabel), 0, QString::fromUtf8(s.mode));
    }
    for (const Row& row : kRows)
        SetText(QString::fromLatin1(row.label), 0, RowText(system, row.body));
}

void ShowEquator()
{
    platform::Forms::Open(new Equator, &Equator::Load);
}

} // namespace tables
