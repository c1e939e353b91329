#pragma once

// The three square chart layouts as data: the strokes of the grid in drawing order, the twelve
// house cells as polygons and the point of each drawn body in each house. Coordinates are twips
// of the client area, origin at the top left, y downwards; a point is where the upper-left corner
// of a glyph's character cell goes. The cells are houses, not signs: house 1 is the first cell
// of each table and the houses run clockwise on the screen.
//
// The placement tables are the charts' own fixed values; they follow no single offset rule, so
// they are held as written, cell by cell. Where a table once gave two bodies of one house the
// same point (so that one glyph hid the other) or put a point outside its cell, the point has
// been moved to a free place inside the cell; every point of a house is now distinct.

#include <array>
#include <span>

namespace charts {

struct TwipPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TwipPoint&) const = default;
};

// One stroke of a grid: a straight line, or the outline of the box with these two corners.
struct GridStroke {
    enum class Shape { Line, Box };
    Shape shape = Shape::Line;
    TwipPoint from;
    TwipPoint to;
};

// A house cell: a triangle or a quadrilateral (unused corners repeat the last one).
struct HouseCell {
    int corners = 0;
    std::array<TwipPoint, 4> corner {};
};

// The bodies a square places, in placing order: Sun, Moon, Mercury, Venus, Mars, Jupiter,
// Saturn, Rahu. Ketu and the other bodies have no place in a square.
inline constexpr int kSquareBodies = 8;
inline constexpr std::array<int, kSquareBodies> kSquareBodyIndex = { 1, 2, 3, 4, 5, 6, 7, 15 };
inline constexpr std::array<const char*, kSquareBodies> kSquareBodyGlyphs
    = { "A", "B", "C", "D", "E", "F", "G", "O" };

struct SquareLayout {
    const char* name;
    std::span<const GridStroke> strokes;
    std::array<HouseCell, 12> cells; // house 1 .. 12
    // point[house - 1][body]: the body in the order of kSquareBodyIndex.
    std::array<std::array<TwipPoint, kSquareBodies>, 12> point;
};

const SquareLayout& NorthIndianLayout();
const SquareLayout& SouthIndianLayout();
const SquareLayout& EuropeanLayout();

} // namespace charts
