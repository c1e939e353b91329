#pragma once

// What the aspect grids write into their cells, computed from the chart state: the texts of the
// natal grid, the second-chart grid and the aspects-to-cusps grid, and the glyph of a
// separation in either test. The windows only place these texts; tests check them here.

#include <QString>

#include <array>

namespace tables {

inline constexpr int kGridBodies = 17;
inline constexpr int kSquareCells = kGridBodies * kGridBodies;
inline constexpr int kGridCusps = 6;
inline constexpr int kCuspCells = kGridBodies * kGridCusps;

enum class AspectMode { Orb, Exact };

// Glyph letter of body 0..16 (Sun .. Vaksya): "A" .. "P", "}".
QString BodyLetter(int body);

// The glyph text of the aspect a separation (degrees) makes in the chosen test; empty for none.
QString AspectGlyph(AspectMode mode, double separation);

// The number a field or a cell holds, read by the lenient rule (a text without a leading number
// gives 0). A number too large for a double counts as no number and gives 0 as well.
double FieldNumber(const QString& text);

// Natal grid. Cell r·17 + c: separation of bodies r < c in "0.0" with the locale's decimal
// separator above the diagonal, the glyph of that pair below it, the diagonal empty.
struct NatalGrid {
    std::array<QString, kSquareCells> cells;
    std::array<QString, kGridBodies> degree; // "05°07'09''"
    std::array<QString, kGridBodies> sign; // sign glyph letter
};
// Separations and glyphs of the natal body set as it stands; the positions stay empty.
void FillNatalAspects(AspectMode mode, NatalGrid& grid);
// Positions and sign letters of the natal bodies.
void FillNatalPositions(NatalGrid& grid);
// The separation as the natal grid shows it, to one decimal, rounded as the "0.0" text is;
// glyphs are classified on this number, never on the text.
double ShownSeparation(float separation);
// Index of the row header label of row r among Label1(17..33): Proserpina's letter stands last.
int NatalRowLabel(int row);

// Second-chart grid. Cell t·17 + n: second-set body t against natal body n.
struct SecondGrid {
    std::array<QString, kSquareCells> cells;
    std::array<float, kSquareCells> separations; // the number behind each cell text
};
void FillSecondGrid(SecondGrid& grid);
// Text of a second-grid cell: the plain 7-digit form cut to 7 characters (" 123.45"); a
// separation below 0.0001 keeps its exponent whole (" 1.234567E-05"), since a cut exponent
// would read back as another number.
QString SecondCellText(float separation);

// Aspects-to-cusps grid: the natal longitude of a row's body in the plain form.
QString CuspRowBodyText(int body);
// The cusp of column k (I, II, III, X, XI, XII) in the plain form.
QString CuspColumnText(int column);
double CuspOfColumn(int column);
// Cell text of a body and a cusp given as field texts: the whole 7-digit plain form.
QString CuspCellText(const QString& bodyField, const QString& cuspField);

} // namespace tables
