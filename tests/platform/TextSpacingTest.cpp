#include "platform/TextSpacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A text's letters 20 x 8 pixels at (100, 50) among others, on a surface of 400 x 300; apart
// means three blank columns across or one blank row down.
TEST(TextSpacingTest, LettersMoveUpOrDownAsLittleAsItTakesWithinTheRoom)
{
    const QRect ink(100, 50, 20, 8); // rows 50 .. 57
    const QSize gap(3, 1);
    const QRect surface(0, 0, 400, 300);
    struct Case {
        const char* name;
        std::vector<QRect> texts;
        QRect room;
        int shift;
    };
    const Case cases[] = {
        { "nothing near", { QRect(200, 50, 30, 8) }, surface, 0 },
        { "a blank row below them is enough", { QRect(100, 59, 30, 8) }, surface, 0 },
        { "three blank columns beside them are enough", { QRect(123, 50, 30, 8) }, surface, 0 },
        { "two blank columns are not", { QRect(122, 52, 30, 8) }, surface, -7 },
        { "a text just below: up", { QRect(90, 56, 30, 8) }, surface, -3 },
        { "a text just above: down", { QRect(90, 44, 30, 8) }, surface, 3 },
        { "empty texts have no letters", { QRect() }, surface, 0 },
        // Up would take 3 rows, to row 47, but the room begins at row 48: down, 15 rows.
        { "no room above: down", { QRect(90, 56, 30, 8) }, QRect(0, 48, 400, 252), 15 },
        // Just above the lower text the upper one stands, and one row up does not clear the
        // lower: below the lower one (15 rows) before above the upper one (19).
        { "no room between two texts: the nearer free place",
            { QRect(90, 56, 30, 8), QRect(90, 40, 30, 8) }, surface, 15 },
        { "no free place within the room", { QRect(90, 50, 30, 8) }, QRect(80, 45, 60, 20), 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::ShiftApart(ink, c.texts, gap, c.room), c.shift) << c.name;
}

} // namespace
