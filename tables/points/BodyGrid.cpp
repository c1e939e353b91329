#include "tables/points/BodyGrid.h"

#include "platform/Glyphs.h"
#include "platform/Text.h"
#include "tables/points/PointBodies.h"

namespace tables {

namespace {

// Places in twips.
constexpr int kCellLeft = 360;
constexpr int kCellTop = 840;
constexpr int kColumnStep = 600;
constexpr int kRowStep = 300;
constexpr int kCellWidth = 615;
constexpr int kCellHeight = 300;
constexpr int kColumnGlyphTop = 480;
constexpr int kFirstColumnGlyphLeft = 480;
constexpr int kColumnGlyphLeft = 1200; // of column 1; the others follow a column apart
constexpr int kRowGlyphLeft = 120;
constexpr int kGlyphWidth = 255;
constexpr int kGlyphHeight = 285;

const char* const kColumnGlyphs = "lblColumn";
const char* const kRowGlyphs = "lblRow";

} // namespace

void AddBodyGrid(TableWindow& window)
{
    const CellStyle glyph
        = { .fontName = platform::kGlyphFont, .fontSize = 9.75, .bold = true, .transparent = true };
    for (int c = 0; c < static_cast<int>(kFifteenBodies.size()); ++c) {
        const int left = c == 0 ? kFirstColumnGlyphLeft : kColumnGlyphLeft + kColumnStep * (c - 1);
        window.AddLabel(QString::fromLatin1(kColumnGlyphs), c,
            { left, kColumnGlyphTop, kGlyphWidth, kGlyphHeight }, glyph);
        window.SetText(QString::fromLatin1(kColumnGlyphs), c, BodyGlyph(kFifteenBodies[c]));
    }
    for (int r = 0; r < static_cast<int>(kFifteenBodies.size()); ++r) {
        window.AddLabel(QString::fromLatin1(kRowGlyphs), r,
            { kRowGlyphLeft, kCellTop + kRowStep * r, kGlyphWidth, kGlyphHeight }, glyph);
        window.SetText(QString::fromLatin1(kRowGlyphs), r, BodyGlyph(kFifteenBodies[r]));
    }
    for (int c = 0; c < static_cast<int>(kFifteenColumns.size()); ++c) {
        for (int r = 0; r < static_cast<int>(kFifteenBodies.size()); ++r) {
            window.AddField(QString::fromLatin1(kFifteenColumns[c]), r,
                { kCellLeft + kColumnStep * c, kCellTop + kRowStep * r, kCellWidth, kCellHeight });
        }
    }
}

void FillBodyGrid(TableWindow& window, const std::function<double(double, double)>& value)
{
    core::ChartState& s = core::Chart();
    for (int c = 0; c < static_cast<int>(kFifteenColumns.size()); ++c) {
        const double lc = s.NatalLon(kFifteenBodies[c]);
        for (int r = 0; r < static_cast<int>(kFifteenBodies.size()); ++r) {
            window.SetText(QString::fromLatin1(kFifteenColumns[c]), r,
                platform::NumberText(value(s.NatalLon(kFifteenBodies[r]), lc)));
        }
    }
}

} // namespace tables
