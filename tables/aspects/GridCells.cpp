/*
 * Computes the cell texts of the three aspect grids from the shared chart state. Bodies are read
 * by 1-based number (body k is k + 1) and cusps by their own number. Several helpers read fields
 * of core::Chart() that a core call has just set, so each reads its result right after that call.
 */
#include "tables/aspects/GridCells.h"

#include "core/Aspects.h"
#include "core/ChartState.h"
#include "core/Formats.h"
#include "core/Lookups.h"
#include "core/NumberText.h"
#include "platform/Text.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace tables {

namespace {

// One glyph letter for each body index from 0 to 16.
constexpr char kBodyLetters[] = "ABCDEFGHIJKLMNOP}";
// Cusp numbers of the six columns of the aspects-to-cusps grid.
constexpr int kColumnCusps[kGridCusps] = { 1, 2, 3, 10, 11, 12 };
// The plain form cut to this many characters in the second-chart grid.
constexpr int kSecondCellChars = 7;
// Below this size the plain form writes an exponent.
constexpr float kExponentBelow = 0.0001f;

// Converts a cell index for std::array indexing.
std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

QString BodyLetter(int body)
{
    return QString(QLatin1Char(kBodyLetters[body]));
}

// The core test leaves its result in Chart().AspGlyph, which is read right after. The chart state
// is shared, so nothing may run between the two.
QString AspectGlyph(AspectMode mode, double separation)
{
    if (mode == AspectMode::Orb)
        core::AspectInOrb(separation);
    else
        core::AspectExact(separation);
    return QString::fromStdString(core::Chart().AspGlyph);
}

double FieldNumber(const QString& text)
{
    try {
        // An overflow gives 0, the same as a text without a number.
        return platform::TextValue(text);
    } catch (const std::overflow_error&) {
        return 0;
    }
}

// For example, 119.96 shows as "120.0" and is classified as exactly 120.
double ShownSeparation(float separation)
{
    // The digits of the "0.0" text, with a point whatever the locale, read back exactly.
    return core::TextValue(core::Format0_0(separation, '.'));
}

void FillNatalAspects(AspectMode mode, NatalGrid& grid)
{
    core::ChartState& s = core::Chart();
    // Row by row: the upper cells of row r, then the lower cells of column r.
    for (int r = 0; r < kGridBodies - 1; ++r) {
        // Above the diagonal, cell r·17 + c takes the separation text. Rows stop at 15 because row
        // 16 has no cell above the diagonal.
        for (int c = r + 1; c < kGridBodies; ++c)
            grid.cells[At(r * kGridBodies + c)] = platform::Format0_0(
                core::AngularSeparation(s.NatalLon(r + 1), s.NatalLon(c + 1)));
        for (int c = r + 1; c < kGridBodies; ++c) {
            const float sep = core::AngularSeparation(s.NatalLon(r + 1), s.NatalLon(c + 1));
            // The mirrored cell c·17 + r takes the glyph, judged on the shown one-decimal value so
            // the glyph agrees with the number beside it.
            grid.cells[At(c * kGridBodies + r)] = AspectGlyph(mode, ShownSeparation(sep));
        }
    }
}

void FillNatalPositions(NatalGrid& grid)
{
    core::ChartState& s = core::Chart();
    for (int k = 0; k < kGridBodies; ++k) {
        // SplitLon leaves the sign glyph, degree, minutes and seconds in the chart state, and they
        // are read at once.
        core::SplitLon(s.NatalLon(k + 1));
        grid.sign[At(k)] = QString::fromStdString(s.SignGlyph);
        grid.degree[At(k)] = QString::fromStdString(core::Format00(s.DegInSign))
            + QStringLiteral("°") + QString::fromStdString(core::Format00(s.Minutes))
            + QStringLiteral("'") + QString::fromStdString(core::Format00(s.Seconds))
            + QStringLiteral("''");
    }
}

// Rows 0..9 give 17..26, row 10 gives 33, and rows 11..16 give 27..32.
int NatalRowLabel(int row)
{
    constexpr int kProserpina = 10;
    if (row < kProserpina)
        return 17 + row;
    if (row == kProserpina)
        return 33;
    return 16 + row;
}

QString SecondCellText(float separation)
{
    const QString whole = QString::fromStdString(core::SingleNumberText(separation));
    // Zero is cut like any other value; only a nonzero value below 0.0001 keeps its full text.
    if (separation != 0 && std::fabs(separation) < kExponentBelow)
        return whole;
    return whole.left(kSecondCellChars);
}

void FillSecondGrid(SecondGrid& grid)
{
    core::ChartState& s = core::Chart();
    for (int t = 0; t < kGridBodies; ++t) {
        for (int n = 0; n < kGridBodies; ++n) {
            // Second-set body t is measured against natal body n, and the float is kept beside its
            // text.
            const float sep = core::AngularSeparation(s.SecondLon(t + 1), s.NatalLon(n + 1));
            const std::size_t i = At(t * kGridBodies + n);
            grid.separations[i] = sep;
            grid.cells[i] = SecondCellText(sep);
        }
    }
}

QString CuspRowBodyText(int body)
{
    return platform::NumberText(core::Chart().NatalLon(body + 1));
}

double CuspOfColumn(int column)
{
    // Column 3 reads cusp 10, through kColumnCusps.
    return core::Chart().Cusp(kColumnCusps[column]);
}

QString CuspColumnText(int column)
{
    return platform::NumberText(CuspOfColumn(column));
}

QString CuspCellText(const QString& bodyField, const QString& cuspField)
{
    // Both texts go through FieldNumber, so an unreadable field counts as 0°.
    return QString::fromStdString(core::SingleNumberText(
        core::AngularSeparation(FieldNumber(bodyField), FieldNumber(cuspField))));
}

} // namespace tables
