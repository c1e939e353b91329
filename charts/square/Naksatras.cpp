#include "charts/square/Naksatras.h"

#include "core/ChartState.h"
#include "core/Lookups.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/Text.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QLineEdit>

#include <array>

namespace charts {

namespace {

const tables::TableDesign kDesign = {
    .caption = "Накшатры",
    .clientWidthTwips = 3750,
    .clientHeightTwips = 5790,
    .outerWidthTwips = Naksatras::kOuterWidth,
    .outerHeightTwips = Naksatras::kOuterHeight,
    .icon = tables::IconSource::MainWindow,
};

constexpr int kPercentCharacters = 7;
const char* const kAyanamsaCaption = "Айанамса: ";
const char* const kNameLabel = "lblName";
const char* const kModeLabel = "lblCoordMode";
const char* const kGlyphs = "lblGlyph";

constexpr int kGlyphLeft = 480;
constexpr int kMansionLeft = 720;
// Wide enough for the longest mansion text; a label shows its text and nothing else.
constexpr int kMansionWidth = 3000;
constexpr int kRowHeight = 240;
constexpr double kGlyphSize = 12;

// The rows' y in body order, Sun .. Vaksya; a gap before Lilith, a short step from Rahu to Ketu.
constexpr std::array<int, core::kBodyCount> kRowY = { 1320, 1560, 1800, 2040, 2280, 2520, 2760,
    3000, 3240, 3480, 3720, 3960, 4320, 4560, 4800, 5000, 5280 };

constexpr std::array<const char*, core::kBodyCount> kMansionLabels
    = { "lblSunP", "lblMoonP", "lblMercuryP", "lblVenusP", "lblMarsP", "lblJupiterP", "lblSaturnP",
          "lblUranP", "lblNeptunP", "lblPlutonP", "lblProserpinaP", "lblChironP", "lblLilithP",
          "lblSelenaP", "lblRahuP", "lblKetuP", "lblVaksyaP" };

} // namespace

QString NakshatraText(double lon)
{
    const core::ChartState& s = core::Chart();
    core::CalcNaksatra(lon);
    return QString::number(s.NakshatraNo) + QLatin1Char(' ')
        + QString::fromStdString(s.NakshatraName) + QLatin1Char(' ')
        + platform::DisplayNumberText(s.NakshatraPercent).left(kPercentCharacters)
        + QLatin1Char('%');
}

QString AyanamsaLine(double degrees)
{
    return QString::fromUtf8(kAyanamsaCaption) + platform::DisplayNumberText(degrees);
}

QString Naksatras::MansionLabel(int body)
{
    return QString::fromLatin1(kMansionLabels.at(static_cast<std::size_t>(body - 1)));
}

Naksatras::Naksatras()
    : TableWindow(kDesign)
{
    setObjectName(QStringLiteral("Naksatras"));
    AddLabel(kNameLabel, 0, { 240, 120, 3400, kRowHeight });
    AddLabel(kModeLabel, 0, { 120, 600, 3500, kRowHeight });
    const tables::CellStyle glyph {
        .fontName = platform::kGlyphFont, .fontSize = kGlyphSize, .transparent = true
    };
    for (int body = 1; body <= core::kBodyCount; ++body) {
        const int y = kRowY[static_cast<std::size_t>(body - 1)];
        AddLabel(kGlyphs, body, { kGlyphLeft, y, kMansionLeft - kGlyphLeft, 300 }, glyph);
        SetText(kGlyphs, body,
            QString::fromLatin1(core::kBodyGlyphs[static_cast<std::size_t>(body - 1)]));
        AddLabel(MansionLabel(body), 0, { kMansionLeft, y, kMansionWidth, kRowHeight });
    }
    BuildMenus(std::span<const shell::MenuRow> {});
}

void Naksatras::Form_Load()
{
    ApplyCaptionAndIcon(shell::NewHoro::Instance().txtName->text());
    ApplyOuterSize();
    SetText(kNameLabel, 0, shell::MainWindow().Panel(1));
    const core::ChartState& s = core::Chart();
    SetText(kModeLabel, 0, AyanamsaLine(s.AyanamsaDeg));
    for (int body = 1; body <= core::kBodyCount; ++body) {
        // A copy: the lookup never gets the chart's own value.
        const double lon = core::Chart().NatalLon(body);
        SetText(MansionLabel(body), 0, NakshatraText(lon));
    }
}

void ShowNaksatras()
{
    platform::WaitCursor wait;
    platform::Forms::Open(platform::Forms::Load<Naksatras>(), &Naksatras::Form_Load);
}

} // namespace charts
