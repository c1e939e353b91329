#include "tables/points/LivPoint.h"

#include "core/DegreeMath.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/Text.h"
#include "tables/points/PointBodies.h"

#include <array>

namespace tables {

namespace {

const TableDesign kDesign = {
    .caption = "Жизненные точки",
    .clientWidthTwips = 2640,
    .clientHeightTwips = 4845,
    .outerWidthTwips = 2760,
    .outerHeightTwips = 5265,
    .icon = IconSource::MainWindow,
};

constexpr std::array<const char*, 15> kValueLabels = { "lblSun", "lblMoon", "lblMercury",
    "lblVenus", "lblMars", "lblJupiter", "lblSaturn", "lblUran", "lblNeptun", "lblPluton",
    "lblProserpina", "lblChiron", "lblLilith", "lblSelena", "lblVaksya" };

// Column headers. The glyph font has no pictures of the three points: they are named in words.
struct Header {
    const char* name;
    const char* caption;
    TwipsRect place;
};
constexpr std::array<Header, 3> kHeaders = { {
    { "lblTocZ", "Жизни", { 720, 480, 600, 260 } },
    { "lblTocS", "Смерти", { 1320, 480, 675, 260 } },
    { "lblTocAs", "Асц.", { 1995, 500, 600, 260 } },
} };

constexpr double kLifeFactor = 0.233;
constexpr double kDeathFactor = 0.3;
const char* const kGap = "     ";
const char* const kNameLabel = "lblName";
const char* const kGlyphs = "lblGlyph";

} // namespace

LivPoint::LivPoint()
    : TableWindow(kDesign)
{
    setObjectName(QStringLiteral("LivPoint"));
    const CellStyle plain { .transparent = true };
    const CellStyle glyph
        = { .fontName = platform::kGlyphFont, .fontSize = 9.75, .bold = true, .transparent = true };
    AddLabel(kNameLabel, 0, { 240, 120, 2295, 260 }, plain);
    for (const Header& h : kHeaders) {
        AddLabel(QString::fromLatin1(h.name), 0, h.place, plain);
        SetText(QString::fromLatin1(h.name), 0, QString::fromUtf8(h.caption));
    }
    for (int k = 0; k < static_cast<int>(kFifteenBodies.size()); ++k) {
        const int top = 960 + 240 * k;
        AddLabel(kGlyphs, k, { 360, top, 240, 260 }, glyph);
        SetText(kGlyphs, k, BodyGlyph(kFifteenBodies[k]));
        AddLabel(QString::fromLatin1(kValueLabels[k]), 0, { 600, top, 2295, 260 }, plain);
    }
    SetUpFrame(platform::ChildBorder::Fixed);
}

bool LivPoint::Load()
{
    return Fill([this] {
        const QString name = ChartName();
        ApplyCaptionAndIcon(name);
        SetText(kNameLabel, 0, name);
        for (int k = 0; k < static_cast<int>(kFifteenBodies.size()); ++k) {
            CalcTocki(core::Chart().NatalLon(kFifteenBodies[k]));
            SetText(QString::fromLatin1(kValueLabels[k]), 0, RowText());
        }
        ApplyOuterSize();
    });
}

void LivPoint::CalcTocki(double longitude)
{
    TockaZhizni = kLifeFactor * longitude;
    TockaSmerti = kDeathFactor * (360 - longitude);
    TockaAscend = kLifeFactor * core::Norm360(longitude - core::Chart().Asc);
}

QString LivPoint::RowText() const
{
    const QString gap = QString::fromLatin1(kGap);
    return platform::FormatFixedNamed(TockaZhizni) + gap + platform::FormatFixedNamed(TockaSmerti)
        + gap + platform::FormatFixedNamed(TockaAscend);
}

void ShowLivPoint()
{
    platform::Forms::Open(new LivPoint, &LivPoint::Load);
}

} // namespace tables
