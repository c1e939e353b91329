/*
 * Finds the smallest vertical move that keeps a text's letters clear of the other texts' boxes by
 * the gap. The only moves tried put the letters just above or just below a box, smallest first,
 * and the first one that fits inside room and clears every box wins.
 */
#include "platform/TextSpacing.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// The gap is added on every side of the ink, and an empty text box never meets anything.
bool Meets(const QRect& ink, const QRect& text, QSize gap)
{
    return !text.isEmpty()
        && ink.adjusted(-gap.width(), -gap.height(), gap.width(), gap.height()).intersects(text);
}

} // namespace

int ShiftApart(const QRect& ink, std::span<const QRect> texts, QSize gap, const QRect& room)
{
    const auto apart = [&](int dy) {
        const QRect moved = ink.translated(0, dy);
        return std::none_of(
            texts.begin(), texts.end(), [&](const QRect& text) { return Meets(moved, text, gap); });
    };
    if (ink.isEmpty() || apart(0))
        return 0;
    // The moves worth trying put the letters just above or just below one of the texts.
    std::vector<int> moves;
    for (const QRect& text : texts) {
        if (text.isEmpty())
            continue;
        // For example, with a text top of 50, a gap height of 2 and an ink bottom of 60, the move
        // is -13: the ink then ends at 47, leaving rows 48 and 49 blank.
        moves.push_back(text.top() - gap.height() - 1 - ink.bottom());
        moves.push_back(text.bottom() + gap.height() + 1 - ink.top());
    }
    // On equal sizes the stable sort keeps the texts' order, with each text's move up before its
    // move down.
    std::stable_sort(
        moves.begin(), moves.end(), [](int a, int b) { return std::abs(a) < std::abs(b); });
    for (int dy : moves) {
        if (room.contains(ink.translated(0, dy)) && apart(dy))
            return dy;
    }
    return 0;
}

} // namespace platform
