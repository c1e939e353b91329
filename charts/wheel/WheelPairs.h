#pragma once

// The aspect-pair walkers of the wheels. For each pair the separation of the two longitudes
// goes through AngDist into AngSep, the chosen test classifies it into AspGlyph and AspColor,
// and a pair with an aspect is joined by a straight line between its two saved points in
// AspColor. Points are handed to the line in single precision, as the wheels pass them.

#include "charts/wheel/WheelGeometry.h"

#include <span>

namespace platform {
class PictureBox;
}

namespace charts {

// AspectInOrb (orbs of the orb store, class colours of the settings) or AspectExact
// (half-degree windows, fixed colours).
enum class AspectTest { Orb, Exact };

struct PairSide {
    std::span<const double> lon;
    std::span<const WheelPoint> points;
};

// Pairs (i, j) with i < j of one set, i in the outer loop: AngDist(lon i, lon j), line from
// point i to point j. Returns the number of lines drawn.
int WalkWithin(platform::PictureBox& pic, PairSide set, AspectTest test);

// Every member of outer with every member of inner, outer in the outer loop:
// AngDist(outer lon, inner lon); the line runs from the outer point to the inner point, or the
// other way round when lineFromInner is set. Returns the number of lines drawn.
int WalkAcross(
    platform::PictureBox& pic, PairSide outer, PairSide inner, AspectTest test, bool lineFromInner);

} // namespace charts
