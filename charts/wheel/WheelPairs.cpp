#include "charts/wheel/WheelPairs.h"

#include "core/Aspects.h"
#include "core/ChartState.h"
#include "platform/PictureBox.h"

#include <cstddef>

namespace charts {

namespace {

// One pair: true when a line was drawn.
bool Pair(platform::PictureBox& pic, double lonA, double lonB, const WheelPoint& from,
    const WheelPoint& to, AspectTest test)
{
    core::AngDist(lonA, lonB);
    core::ChartState& s = core::Chart();
    if (test == AspectTest::Orb)
        core::AspectInOrb(s.AngSep);
    else
        core::AspectExact(s.AngSep);
    if (s.AspGlyph.empty())
        return false;
    pic.Line(static_cast<float>(from.X), static_cast<float>(from.Y), static_cast<float>(to.X),
        static_cast<float>(to.Y), static_cast<platform::Color>(s.AspColor));
    return true;
}

} // namespace

int WalkWithin(platform::PictureBox& pic, PairSide set, AspectTest test)
{
    int lines = 0;
    const std::size_t n = set.lon.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (Pair(pic, set.lon[i], set.lon[j], set.points[i], set.points[j], test))
                ++lines;
        }
    }
    return lines;
}

int WalkAcross(
    platform::PictureBox& pic, PairSide outer, PairSide inner, AspectTest test, bool lineFromInner)
{
    int lines = 0;
    for (std::size_t o = 0; o < outer.lon.size(); ++o) {
        for (std::size_t n = 0; n < inner.lon.size(); ++n) {
            const WheelPoint& a = lineFromInner ? inner.points[n] : outer.points[o];
            const WheelPoint& b = lineFromInner ? outer.points[o] : inner.points[n];
            if (Pair(pic, outer.lon[o], inner.lon[n], a, b, test))
                ++lines;
        }
    }
    return lines;
}

} // namespace charts
