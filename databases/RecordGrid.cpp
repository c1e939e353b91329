#include "databases/RecordGrid.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QStyle>
#include <QStyledItemDelegate>

namespace databases {

RecordRows::RecordRows(const QStringList& captions, int firstShown, QObject* parent)
    : QAbstractTableModel(parent)
    , captions_(captions)
    , firstShown_(firstShown)
{
    rows_.append(Fit({}));
}

QStringList RecordRows::Fit(QStringList texts) const
{
    texts.resize(Fields());
    return texts;
}

QString RecordRows::Text(int row, int field) const
{
    return rows_[row][field];
}

void RecordRows::SetText(int row, int field, const QString& text)
{
    if (rows_[row][field] == text)
        return;
    rows_[row][field] = text;
    if (row >= firstShown_) {
        const QModelIndex at = index(row - firstShown_, field);
        emit dataChanged(at, at);
    }
    emit Edited();
}

void RecordRows::SetRow(int row, const QStringList& texts)
{
    const QStringList fitted = Fit(texts);
    for (int field = 0; field < Fields(); ++field)
        SetText(row, field, fitted[field]);
}

void RecordRows::Reset(QList<QStringList> rows)
{
    beginResetModel();
    if (rows.isEmpty())
        rows.append(QStringList());
    for (QStringList& row : rows)
        row = Fit(std::move(row));
    rows_ = std::move(rows);
    endResetModel();
}

void RecordRows::Clear()
{
    Reset({});
}

void RecordRows::Append(const QStringList& texts)
{
    Insert(Last() + 1, texts);
}

bool RecordRows::Insert(int at, const QStringList& texts)
{
    if (at < 0 || at > Last() + 1)
        return false;
    // A row put in front of the hidden row 0 pushes that row's texts into the first shown row.
    const int shownAt = std::max(at - firstShown_, 0);
    beginInsertRows({}, shownAt, shownAt);
    rows_.insert(at, Fit(texts));
    endInsertRows();
    emit Reshaped();
    return true;
}

bool RecordRows::Remove(int at)
{
    if (!Exists(at) || Last() == 0)
        return false;
    // Removing the hidden row 0 leaves the first shown row's texts in it.
    const int shownAt = std::max(at - firstShown_, 0);
    beginRemoveRows({}, shownAt, shownAt);
    rows_.removeAt(at);
    endRemoveRows();
    emit Reshaped();
    return true;
}

bool RecordRows::Swap(int a, int b)
{
    if (!Shown(a) || !Shown(b))
        return false;
    rows_.swapItemsAt(a, b);
    for (const int row : { a, b })
        emit dataChanged(index(row - firstShown_, 0), index(row - firstShown_, Fields() - 1));
    emit Reshaped();
    return true;
}

int RecordRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size()) - firstShown_;
}

int RecordRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Fields();
}

QVariant RecordRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return rows_[index.row() + firstShown_][index.column()];
}

bool RecordRows::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    SetText(index.row() + firstShown_, index.column(), platform::OneLine(value.toString()));
    return true;
}

Qt::ItemFlags RecordRows::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant RecordRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < Fields())
        return captions_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Edits a cell in a one-line field that hands every change to the rows at once, so that a
// command run while the field is open (Save from the toolbar) sees what is typed.
class RecordFieldDelegate : public QStyledItemDelegate {
public:
    explicit RecordFieldDelegate(RecordGrid* grid)
        : QStyledItemDelegate(grid)
        , grid_(grid)
    {
    }

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* field = new QLineEdit(parent);
        field->setFrame(false);
        platform::MakeOneLineField(field);
        const QPersistentModelIndex at(index);
        RecordRows* rows = grid_->Rows();
        QObject::connect(field, &QLineEdit::textChanged, field, [rows, at](const QString& text) {
            if (at.isValid())
                rows->setData(at, text, Qt::EditRole);
        });
        field->installEventFilter(grid_);
        grid_->editor_ = field;
        grid_->editorIndex_ = index;
        return field;
    }

    // Only a text that differs is put back, so the cursor stays where the user types. The field
    // holds the whole text: one cut to the field's usual length would go back into the row as
    // the user's change, and the base would be marked changed by a click.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* field = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (text.size() > field->maxLength())
            field->setMaxLength(static_cast<int>(text.size()));
        if (field->text() != text)
            field->setText(text);
    }

private:
    RecordGrid* grid_;
};

RecordGrid::RecordGrid(RecordRows* rows, QWidget* parent)
    : QTableView(parent)
    , rows_(rows)
{
    setModel(rows);
    setItemDelegate(new RecordFieldDelegate(this));
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        emit FieldDoubleClicked(index.row() + rows_->FirstShown(), index.column());
    });
    connect(rows, &QAbstractItemModel::modelReset, this,
        [this] { FitTexts(0, rows_->rowCount() - 1); });
    connect(rows, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex&, int first, int last) { FitTexts(first, last); });
    connect(rows, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex& from, const QModelIndex& to) { FitTexts(from.row(), to.row()); });
}

void RecordGrid::SetColumnWidths(std::initializer_list<int> widths)
{
    widths_.assign(widths.begin(), widths.end());
    widths_.resize(rows_->Fields(), 0);
    for (int field = 0; field < rows_->Fields(); ++field) {
        widths_[field] = std::max(widths_[field], horizontalHeader()->sectionSizeHint(field));
        setColumnWidth(field, widths_[field]);
    }
    FitTexts(0, rows_->rowCount() - 1);
}

void RecordGrid::FitTexts(int first, int last)
{
    if (widths_.empty())
        return;
    // The cell's text keeps the focus-frame margin and a pixel at each side, and the grid line
    // takes one more: a text wider than that is elided ("07:30:…").
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1)
        + (showGrid() ? 1 : 0);
    const QFontMetrics metrics(font());
    for (int field = 0; field < rows_->Fields(); ++field) {
        int needs = widths_[field];
        for (int row = std::max(first, 0); row <= last; ++row)
            needs = std::max(needs,
                metrics.horizontalAdvance(rows_->Text(row + rows_->FirstShown(), field)) + margin);
        if (needs > widths_[field]) {
            widths_[field] = needs;
            setColumnWidth(field, needs);
        }
    }
}

int RecordGrid::WholeWidth() const
{
    int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (const int column : widths_)
        width += column;
    return width;
}

QModelIndex RecordGrid::IndexOf(int row, int field) const
{
    return rows_->index(row - rows_->FirstShown(), field);
}

void RecordGrid::FocusField(int row, int field, int length)
{
    const QModelIndex at = IndexOf(row, field);
    if (!at.isValid())
        return;
    setCurrentIndex(at);
    ScrollToRowTop(row);
    // The field may be open already; a view that is editing opens no second one.
    if (!(editor_ && editorIndex_ == at && state() == QAbstractItemView::EditingState))
        edit(at);
    if (editor_) {
        editor_->setFocus();
        if (length < 0)
            editor_->selectAll();
        else
            editor_->setSelection(0, length);
    }
}

void RecordGrid::ScrollToRowTop(int row)
{
    const QModelIndex at = IndexOf(row, 0);
    if (at.isValid())
        scrollTo(at, QAbstractItemView::PositionAtTop);
}

void RecordGrid::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid())
        emit FieldEntered(at.row() + rows_->FirstShown(), at.column());
}

bool RecordGrid::eventFilter(QObject* watched, QEvent* event)
{
    // A field being destroyed still sends its last events through here, when it is no longer a
    // line edit: it is asked first, so the guarded pointer is never read as one.
    if (!qobject_cast<QLineEdit*>(watched))
        return QTableView::eventFilter(watched, event);
    // The window's menu shortcuts (Ctrl+A adds a record, Ctrl+X leaves) come before the field's
    // own editing keys.
    if (watched == editor_ && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* item : window()->findChildren<QAction*>()) {
            if (item->isEnabled() && item->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    // A click into the field already open counts as going into it again.
    const QModelIndex at = currentIndex();
    if (watched == editor_ && at.isValid()) {
        const int row = at.row() + rows_->FirstShown();
        if (event->type() == QEvent::MouseButtonPress)
            emit FieldEntered(row, at.column());
        else if (event->type() == QEvent::MouseButtonDblClick)
            emit FieldDoubleClicked(row, at.column());
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace databases
