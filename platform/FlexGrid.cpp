#include "platform/FlexGrid.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QScrollBar>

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
        endResetModel();
    }
    void Append(std::vector<QString> cells)
    {
        const int row = rowCount();
        beginInsertRows({}, row, row);
        grid_->cells_.push_back(std::move(cells));
        endInsertRows();
    }
    void Changed(int row, int col) { emit dataChanged(index(row, col), index(row, col)); }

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
    // The fixed columns cover the left of the scrolled ones: scrolled a pixel at a time, every
    // column comes out from under them.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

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
    // A reset forgets which columns the fixed view hides.
    connect(model_, &QAbstractItemModel::modelReset, this, &FlexGrid::PlaceFixedColumns);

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

void FlexGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (fixedColumns_) // not yet while the view is being made
        PlaceFixedColumns();
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QScrollBar* across = horizontalScrollBar();
    const int before = across->value();
    QTableView::scrollTo(index, hint);
    if (index.column() < fixedCols_) {
        across->setValue(before);
        return;
    }
    const int covered = FixedWidth() - visualRect(index).left();
    if (covered > 0)
        across->setValue(across->value() - covered);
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
