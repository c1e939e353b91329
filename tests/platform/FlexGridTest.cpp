/*
 * Checks FlexGrid's cell storage and its model. It covers rows split at tabs by AddItem, fixed
 * rows held to the row count, out_of_range for cells outside the grid, and the background shade
 * that fixed cells report.
 */
#include "platform/FlexGrid.h"

#include <gtest/gtest.h>

#include <stdexcept>

using platform::FlexGrid;

TEST(FlexGrid, AddItemSplitsAtTabsIntoTheColumnsThereAre)
{
    // Starts with one row, and each AddItem appends one, so four calls give five rows, numbered 1
    // to 4 for the added ones.
    FlexGrid grid(1, 3);
    grid.AddItem(QStringLiteral("a\tb\tc"));
    grid.AddItem(QStringLiteral("a\t\tc\td\te")); // an empty part, and parts beyond the columns
    grid.AddItem(QStringLiteral("only"));
    grid.AddItem(QString());
    ASSERT_EQ(grid.Rows(), 5);
    // Parts d and e beyond the third column are dropped. A text without tabs fills only column 0,
    // and an empty text gives an empty row.
    const char* expected[][3]
        = { { "a", "b", "c" }, { "a", "", "c" }, { "only", "", "" }, { "", "", "" } };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(grid.TextMatrix(r + 1, c), QString::fromLatin1(expected[r][c]))
                << r + 1 << "," << c;
}

TEST(FlexGrid, FixedRowsNeverExceedTheRowsAndCellsOutsideThrow)
{
    FlexGrid grid(4, 25);
    grid.SetFixedRows(4);
    EXPECT_EQ(grid.FixedRows(), 4);
    // Seven fixed rows in a four-row grid leaves the count at 4. Shrinking the grid to 2 rows
    // lowers it to 2.
    grid.SetFixedRows(7);
    EXPECT_EQ(grid.FixedRows(), 4);
    grid.SetRows(2);
    EXPECT_EQ(grid.FixedRows(), 2);
    // After SetRows(2), row 2 lies outside. Column 25 lies beyond the columns 0 to 24.
    EXPECT_THROW(grid.TextMatrix(2, 0), std::out_of_range);
    EXPECT_THROW(grid.SetTextMatrix(0, 25, QStringLiteral("x")), std::out_of_range);
    grid.SetTextMatrix(1, 24, QStringLiteral("x"));
    EXPECT_EQ(grid.model()->data(grid.model()->index(1, 24)).toString(), QStringLiteral("x"));
}

// The heading shade lies on the fixed rows and columns and nowhere else: the first data row and
// column are plain.
TEST(FlexGrid, TheHeadingShadeCoversTheFixedRowsAndColumnsOnly)
{
    platform::FlexGrid grid(2, 3);
    grid.AddItem(QStringLiteral("a\tb\tc"));
    grid.AddItem(QStringLiteral("d\te\tf"));
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    const QAbstractItemModel& model = *grid.model();
    // Only rows 0 and 1 and column 0 may carry BackgroundRole data. Cell (2, 1), for example, must
    // return none.
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            EXPECT_EQ(model.data(model.index(r, c), Qt::BackgroundRole).isValid(), r < 2 || c < 1)
                << r << " " << c;
}
