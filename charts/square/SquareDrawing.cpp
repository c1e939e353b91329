#include "charts/square/SquareDrawing.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Lookups.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"

#include <array>

namespace charts {

namespace {

const QString kBlockFont = QStringLiteral("Arial Cyr");
const QString kPositionFont = QStringLiteral("Arial");
constexpr double kBlockSize = 8;
constexpr int kAyanamsaCharacters = 6;
constexpr double kBlockLeft = 50;

// Body rows of the block: glyph at x 50, position at 250 (50 lower), sign at 750.
struct BodyRow {
    int y;
    const char* glyph;
    int body; // 1..17
};
constexpr std::array<BodyRow, 11> kBodyRows = { {
    { 1000, "A", 1 },
    { 1200, "B", 2 },
    { 1400, "C", 3 },
    { 1600, "D", 4 },
    { 1800, "E", 5 },
    { 2000, "F", 6 },
    { 2200, "G", 7 },
    { 2400, "M", 13 },
    { 2600, "N", 14 },
    { 2800, "O", 15 },
    { 3000, "P", 16 },
} };
constexpr double kBodyPositionLeft = 250, kBodyPositionDrop = 50, kBodySignLeft = 750;

// Cusp rows, tenth to third: label at x 50, position at 300, sign at 800 (20 higher).
struct CuspRow {
    int y;
    const char* label;
    int cusp; // 1..12
};
constexpr std::array<CuspRow, 6> kCuspRows = { {
    { 3400, "Mc", 10 },
    { 3600, "XI", 11 },
    { 3800, "XII", 12 },
    { 4000, "As", 1 },
    { 4200, "II", 2 },
    { 4400, "III", 3 },
} };
constexpr double kCuspPositionLeft = 300, kCuspSignLeft = 800, kCuspSignRise = 20;

void PrintAt(platform::PictureBox& pic, double x, double y, const QString& text)
{
    pic.SetCurrentX(x);
    pic.SetCurrentY(y);
    pic.Print(text);
}

} // namespace

SignPosition PositionInSign(double lon)
{
    core::ChartState& s = core::Chart();
    core::SplitLon(core::Norm360(lon));
    return { platform::Format00(s.DegInSign) + QStringLiteral("°") + platform::Format00(s.Minutes)
            + QLatin1Char('\''),
        QString::fromStdString(s.SignGlyph) };
}

QString AyanamsaDigits(double degrees)
{
    return platform::DisplayNumberText(degrees).left(kAyanamsaCharacters);
}

void DrawInfoBlock(
    platform::PictureBox& pic, const QString& chartTitle, const QString& placeAndMoment)
{
    const core::ChartState& s = core::Chart();
    pic.SetScaleMode(platform::Scaling::Twips);
    pic.SetFontName(kBlockFont);
    pic.SetFontSize(kBlockSize);
    PrintAt(pic, kBlockLeft, 50, chartTitle);
    PrintAt(pic, kBlockLeft, 250, placeAndMoment);
    PrintAt(
        pic, kBlockLeft, 450, QStringLiteral("Дома: ") + QString::fromStdString(s.HouseSysName));
    PrintAt(pic, kBlockLeft, 650,
        QStringLiteral("Айанамса: ") + QString::fromStdString(s.AyanamsaName) + QLatin1Char(' ')
            + AyanamsaDigits(s.AyanamsaDeg) + QStringLiteral("°"));

    for (const BodyRow& row : kBodyRows) {
        pic.SetFontName(platform::kGlyphFont);
        PrintAt(pic, kBlockLeft, row.y, QString::fromLatin1(row.glyph));
        const SignPosition at = PositionInSign(core::Chart().NatalLon(row.body));
        pic.SetFontName(kPositionFont);
        PrintAt(pic, kBodyPositionLeft, row.y + kBodyPositionDrop, at.text);
        pic.SetFontName(platform::kGlyphFont);
        PrintAt(pic, kBodySignLeft, row.y, at.glyph);
    }
    for (const CuspRow& row : kCuspRows) {
        pic.SetFontName(kPositionFont);
        PrintAt(pic, kBlockLeft, row.y, QString::fromLatin1(row.label));
        const SignPosition at = PositionInSign(core::Chart().Cusp(row.cusp));
        PrintAt(pic, kCuspPositionLeft, row.y, at.text);
        pic.SetFontName(platform::kGlyphFont);
        PrintAt(pic, kCuspSignLeft, row.y - kCuspSignRise, at.glyph);
    }
}

void DrawGrid(platform::PictureBox& pic, const SquareLayout& layout)
{
    for (const GridStroke& stroke : layout.strokes) {
        pic.Line(stroke.from.x, stroke.from.y, stroke.to.x, stroke.to.y, platform::kBlack,
            stroke.shape == GridStroke::Shape::Box ? platform::LineShape::Box
                                                   : platform::LineShape::Line);
    }
}

void PlaceBodies(platform::PictureBox& pic, const SquareLayout& layout, const BodyPass& pass)
{
    core::ChartState& s = core::Chart();
    if (pass.color)
        pic.SetForeColor(*pass.color);
    for (int k = 0; k < kSquareBodies; ++k) {
        const int body = kSquareBodyIndex[k];
        // A copy: the house lookup never gets the chart's own value.
        const double lon = pass.set == BodySet::Natal ? s.NatalLon(body) : s.SecondLon(body);
        core::HouseOfPoint(lon);
        const TwipPoint at = layout.point.at(s.HouseNo - 1)[k];
        PrintAt(pic, at.x, at.y, QString::fromLatin1(kSquareBodyGlyphs[k]));
    }
}

void DrawSecondList(platform::PictureBox& pic, const ListColumns& columns)
{
    for (const BodyRow& row : kBodyRows) {
        pic.SetFontName(platform::kGlyphFont);
        PrintAt(pic, columns.glyph, row.y, QString::fromLatin1(row.glyph));
        const SignPosition at = PositionInSign(core::Chart().SecondLon(row.body));
        pic.SetFontName(kPositionFont);
        PrintAt(pic, columns.position, row.y + kBodyPositionDrop, at.text);
        pic.SetFontName(platform::kGlyphFont);
        PrintAt(pic, columns.sign, row.y, at.glyph);
    }
}

} // namespace charts
