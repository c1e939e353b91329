#pragma once

// What the square chart windows draw, as procedures over a drawing surface in twips: the
// information block at the left, a layout's grid and the glyphs of one body set in the house
// cells. They read the chart state at the moment they draw and change nothing in it.

#include "charts/square/SquareLayouts.h"
#include "platform/Colors.h"

#include <QString>

#include <optional>

namespace platform {
class PictureBox;
}

namespace charts {

// The information block: the chart title and the place-and-moment text of the status bar, the
// house system, the ayanamsa, eleven body rows and six cusp rows. Sets the scale to twips and the
// size to 8 points; leaves the glyph font as the face.
void DrawInfoBlock(
    platform::PictureBox& pic, const QString& chartTitle, const QString& placeAndMoment);

// "dd°mm'" of a longitude in its sign, and its sign glyph; any longitude is first brought into
// 0 <= x < 360, so 360 is 00°00' of Aries.
struct SignPosition {
    QString text;
    QString glyph;
};
SignPosition PositionInSign(double lon);

// The ayanamsa as the block prints it: the first six characters of the value written as plain
// decimal text with the locale's separator ("23,854" for 23.85412 on a Russian system, "0" for
// none).
QString AyanamsaDigits(double degrees);

// The grid of a layout: its strokes in order, in black, with the surface's pen.
void DrawGrid(platform::PictureBox& pic, const SquareLayout& layout);

// Which longitudes a pass over the placement table takes.
enum class BodySet { Natal, Second };

// One pass of the glyph placement: a body set, printed in the surface's text colour or, when
// given, in this colour (which then stays the text colour).
struct BodyPass {
    BodySet set = BodySet::Natal;
    std::optional<platform::Color> color;
};

// Prints the glyph of each of the eight square bodies of the pass at its point for the house
// that holds it among the current cusps; the face must be the glyph font.
void PlaceBodies(platform::PictureBox& pic, const SquareLayout& layout, const BodyPass& pass);

// x of the three columns of the second-set list: glyph, position, sign glyph (twips).
struct ListColumns {
    int glyph = 0;
    int position = 0;
    int sign = 0;
};

// The second-set list at the right of the grid: the eleven bodies of the block's rows (Sun ..
// Saturn, Lilith, Selena, Rahu, Ketu) on the same lines, each with its glyph, "dd°mm'" in its
// sign and the sign glyph, in the surface's text colour. Leaves the glyph font as the face.
void DrawSecondList(platform::PictureBox& pic, const ListColumns& columns);

} // namespace charts
