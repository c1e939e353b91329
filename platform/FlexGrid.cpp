#include "platform/FlexGrid.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

class FlexGridModel : public QAbstractTableModel {
public:
    explicit FlexGridModel(FlexGrid* grid)
        : QAbstractTableModel(grid)
        , grid_(grid)
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(grid_->cells_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : grid_->cols_;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const auto row = static_cast<std::size_t>(index.row());
        const auto col = static_cast<std::size_t>(index.column());
        if (role == Qt::DisplayRole)
            return grid_->cells_[row][col];
        if (role == Qt::BackgroundRole
            && (index.row() < grid_->fixedRows_ || index.column() < grid_->fixedCols_))
            return QBrush(QColor(212, 208, 200)); // the heading shade of the design's grid
        return {};
    }
    void Reset(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        grid_->widest_.clear();
        endResetModel();
    }
    void Append(std::vector<QString> cells)
    {
        const int row = rowCount();
        beginInsertRows({}, row, row);
        grid_->cells_.push_back(std::move(cells));
        grid_->widest_.clear();
        endInsertRows();
    }
    void Changed(int row, int col)
    {
        grid_->widest_.clear();
        emit dataChanged(index(row, col), index(row, col));
    }

private:
    FlexGrid* grid_;
};

FlexGrid::FlexGrid(int rows, int cols, QWidget* parent)
    : QTableView(parent)
    , model_(new FlexGridModel(this))
{
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The fixed columns stand over the left of the scrolled ones. Scrolled a pixel at a time, a
    // column half under them would show the tail of its texts as a whole number ("-132.23" as
    // "132.23"): the grid scrolls a column at a time, the next one starting at their edge.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);

    fixedColumns_ = new QTableView(this);
    fixedColumns_->setModel(model_);
    fixedColumns_->setSelectionModel(selectionModel());
    fixedColumns_->horizontalHeader()->hide();
    fixedColumns_->verticalHeader()->hide();
    fixedColumns_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    fixedColumns_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fixedColumns_->setFocusPolicy(Qt::NoFocus);
    fixedColumns_->setFrameShape(QFrame::NoFrame);
    fixedColumns_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixedColumns_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixedColumns_->setVerticalScrollMode(verticalScrollMode());
    viewport()->stackUnder(fixedColumns_);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, fixedColumns_->verticalScrollBar(),
        &QScrollBar::setValue);
    connect(fixedColumns_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
        &QScrollBar::setValue);
    // The fixed view has no sideways scrolling of its own.
    fixedColumns_->viewport()->installEventFilter(this);
    // A reset forgets which columns the fixed view hides.
    connect(model_, &QAbstractItemModel::modelReset, this, &FlexGrid::PlaceFixedColumns);

    // A column the right edge cuts inside its texts would show their heads as whole numbers
    // ("-132.23" as "-13"): the view's own blank stands over it instead, as past the last column.
    cutColumn_ = new QWidget(this);
    cutColumn_->setObjectName(QStringLiteral("cutColumn"));
    cutColumn_->setBackgroundRole(viewport()->backgroundRole());
    cutColumn_->setAutoFillBackground(true);
    cutColumn_->hide();

    SetCols(cols);
    SetRows(rows);
}

FlexGrid::~FlexGrid() = default;

int FlexGrid::FixedWidth() const
{
    int width = 0;
    for (int c = 0; c < fixedCols_; ++c)
        width += columnWidth(c);
    return width;
}

void FlexGrid::PlaceFixedColumns()
{
    fixedColumns_->setVisible(fixedCols_ > 0);
    for (int c = 0; c < cols_; ++c) {
        fixedColumns_->setColumnHidden(c, c >= fixedCols_);
        if (c < fixedCols_)
            fixedColumns_->setColumnWidth(c, columnWidth(c));
    }
    const QRect shown = viewport()->geometry();
    fixedColumns_->setGeometry(
        shown.left(), shown.top(), std::min(FixedWidth(), shown.width()), shown.height());
    fixedColumns_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

int FlexGrid::OffsetAt(int value) const
{
    if (fixedCols_ >= cols_)
        return 0;
    return horizontalHeader()->sectionPosition(std::min(fixedCols_ + value, cols_ - 1))
        - FixedWidth();
}

int FlexGrid::LastValue() const
{
    const int length = horizontalHeader()->length();
    const int room = viewport()->width();
    int value = 0;
    while (fixedCols_ + value < cols_ - 1 && length - OffsetAt(value) > room)
        ++value;
    return value;
}

int FlexGrid::WholeColumnsAt(int value) const
{
    const QHeaderView* across = horizontalHeader();
    const int offset = OffsetAt(value);
    int whole = 0;
    for (int c = fixedCols_ + value; c < cols_; ++c) {
        if (across->sectionPosition(c) - offset + columnWidth(c) > viewport()->width())
            break;
        ++whole;
    }
    return whole;
}

int FlexGrid::WidestText(int col) const
{
    if (widest_.empty())
        widest_.assign(static_cast<std::size_t>(cols_), -1);
    int& widest = widest_[static_cast<std::size_t>(col)];
    if (widest < 0) {
        const QFontMetrics metrics(font());
        widest = 0;
        for (const std::vector<QString>& row : cells_)
            widest
                = std::max(widest, metrics.horizontalAdvance(row[static_cast<std::size_t>(col)]));
    }
    return widest;
}

void FlexGrid::PlaceScrolledColumns()
{
    QHeaderView* across = horizontalHeader();
    // The view by itself puts the last column against the right edge at the scroll bar's end,
    // which leaves the first one half under the fixed columns.
    const int value = horizontalScrollBar()->value();
    const int offset = OffsetAt(value);
    if (across->offset() != offset) {
        across->setOffset(offset);
        viewport()->update();
    }
    // The view counts a page as the columns that fit against the right edge; here it is the
    // columns shown whole right of the fixed ones.
    horizontalScrollBar()->setPageStep(std::max(1, WholeColumnsAt(value)));
    const int room = viewport()->width();
    int cut = -1;
    for (int c = fixedCols_; c < cols_ && cut < 0; ++c) {
        const int left = columnViewportPosition(c);
        if (left >= room)
            break;
        if (left + columnWidth(c) > room)
            cut = c;
    }
    // An item view keeps this much room either side of a cell's text.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    if (cut < 0 || WidestText(cut) + 2 * margin <= room - columnViewportPosition(cut)) {
        cutColumn_->hide();
        return;
    }
    const QRect shown = viewport()->geometry();
    const int left = columnViewportPosition(cut);
    cutColumn_->setGeometry(shown.left() + left, shown.top(), room - left, shown.height());
    cutColumn_->show();
    cutColumn_->raise();
}

void FlexGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (!cutColumn_) // not yet while the view is being made
        return;
    PlaceFixedColumns();
    horizontalScrollBar()->setRange(0, LastValue());
    PlaceScrolledColumns();
}

void FlexGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dx != 0)
        PlaceScrolledColumns();
}

void FlexGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        widest_.clear();
    QTableView::changeEvent(event);
}

QModelIndex FlexGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    QModelIndex to = QTableView::moveCursor(cursorAction, modifiers);
    if (cursorAction == MoveHome && to.isValid() && to.column() < fixedCols_ && fixedCols_ < cols_)
        to = model_->index(to.row(), fixedCols_);
    // The view scrolls only to a cursor that moves: Home from the first column, scrolled out of
    // view sideways, brings it back itself.
    if (cursorAction == MoveHome && to.isValid() && to == currentIndex())
        scrollTo(to);
    return to;
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fixedColumns_->viewport() && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QScrollBar* across = horizontalScrollBar();
    const int before = across->value();
    QTableView::scrollTo(index, hint);
    across->setValue(before);
    if (!index.isValid() || index.column() < fixedCols_)
        return;
    // Left of the columns in view, the cell's column becomes the first of them; right of them,
    // the grid scrolls until it stands whole.
    const int first = index.column() - fixedCols_;
    const int rightEdge
        = horizontalHeader()->sectionPosition(index.column()) + columnWidth(index.column());
    int value = std::min(before, first);
    while (value < first && rightEdge - OffsetAt(value) > viewport()->width())
        ++value;
    across->setValue(value);
}

int FlexGrid::Rows() const
{
    return static_cast<int>(cells_.size());
}

void FlexGrid::SetRows(int rows)
{
    model_->Reset([&] {
        cells_.resize(static_cast<std::size_t>(std::max(rows, 0)),
            std::vector<QString>(static_cast<std::size_t>(cols_)));
        fixedRows_ = std::min(fixedRows_, Rows());
    });
}

void FlexGrid::SetCols(int cols)
{
    model_->Reset([&] {
        cols_ = std::max(cols, 0);
        for (std::vector<QString>& row : cells_)
            row.resize(static_cast<std::size_t>(cols_));
        fixedCols_ = std::min(fixedCols_, cols_);
    });
}

void FlexGrid::SetFixedRows(int rows)
{
    model_->Reset([&] { fixedRows_ = std::clamp(rows, 0, Rows()); });
}

void FlexGrid::SetFixedCols(int cols)
{
    model_->Reset([&] { fixedCols_ = std::clamp(cols, 0, cols_); });
}

void FlexGrid::Check(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        throw std::out_of_range(
            "FlexGrid: no cell (" + std::to_string(row) + ", " + std::to_string(col) + ")");
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    Check(row, col);
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text)
{
    Check(row, col);
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
    model_->Changed(row, col);
}

void FlexGrid::AddItem(const QString& tabbedRow)
{
    std::vector<QString> row(static_cast<std::size_t>(cols_));
    qsizetype from = 0;
    for (std::size_t col = 0; col < row.size(); ++col) {
        const qsizetype tab = tabbedRow.indexOf(QLatin1Char('\t'), from);
        row[col] = tabbedRow.mid(from, tab < 0 ? -1 : tab - from);
        if (tab < 0)
            break;
        from = tab + 1;
    }
    model_->Append(std::move(row));
}

} // namespace platform
