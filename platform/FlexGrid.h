#pragma once

// The grid control of the map table: a grid of text cells with a number of fixed (heading) rows
// at the top and fixed columns at the left, shaded as headings. The fixed columns stay in view
// when the grid scrolls sideways, which it does a whole column at a time, so that every column in
// view shows its cells' whole texts. Rows are added whole, as one TAB-separated text, which is how
// the table fills its thousands of latitude rows in one operation each. Cells keep exactly the
// text written into them.

#include <QString>
#include <QTableView>

#include <vector>

namespace platform {

class FlexGridModel;

class FlexGrid : public QTableView {
    Q_OBJECT

public:
    explicit FlexGrid(int rows = 2, int cols = 2, QWidget* parent = nullptr);
    ~FlexGrid() override;

    int Rows() const;
    // Rows added by growing are empty; rows cut off are dropped.
    void SetRows(int rows);
    int Cols() const { return cols_; }
    void SetCols(int cols);
    // At most the number of rows (columns) there are: a grid of no more rows than its fixed ones
    // keeps them all fixed.
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int cols);

    // Out-of-range cells throw std::out_of_range.
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    // Appends a row whose cells are the TAB-separated parts of the text, from column 0; parts
    // beyond the last column are dropped, missing ones left empty.
    void AddItem(const QString& tabbedRow);

    // A cell beyond the fixed columns is brought among the whole columns in view, one of them
    // across not at all.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    // Home goes to the first column beyond the fixed ones, which the grid brings into view: the
    // fixed columns are always in view, so going to one of them scrolled nothing. From that
    // column itself, it is brought into view too.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    // The wheel over the fixed columns scrolls the grid as over the others, sideways too.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;

private:
    friend class FlexGridModel;
    void Check(int row, int col) const;
    // The fixed columns' view over the left of the grid's own: their columns only, as wide as
    // the grid's, scrolled down with it.
    void PlaceFixedColumns();
    int FixedWidth() const;
    // Sideways the scroll bar counts the scrolled columns passed: at each of its values the next
    // one starts at the fixed columns' right edge. These are how far the columns then stand left
    // of where they would unscrolled (pixels), the value that shows the last column whole, and
    // the columns wholly in view.
    int OffsetAt(int value) const;
    int LastValue() const;
    int WholeColumnsAt(int value) const;
    // The columns moved to the scroll bar's value, and the column the view's right edge cuts
    // covered where the room left to it does not hold its widest text.
    void PlaceScrolledColumns();
    int WidestText(int col) const;

    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<std::vector<QString>> cells_;
    FlexGridModel* model_ = nullptr;
    QTableView* fixedColumns_ = nullptr;
    QWidget* cutColumn_ = nullptr;
    mutable std::vector<int> widest_; // pixels, per column; empty until asked after a change
};

} // namespace platform
