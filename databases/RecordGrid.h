#pragma once

// The editing grid of the database windows (towns, stars, Zet charts): rows of single-line text
// fields, one column a field, under column captions. The rows are numbered 0..Last() as the
// windows count them; a window whose row 0 is a hidden working row shows rows 1..Last() only.
// Only the cell being edited has a field widget, so a base of thousands of rows loads at once.

#include <QAbstractTableModel>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QTableView>

#include <QLineEdit>

#include <initializer_list>
#include <vector>

namespace databases {

// The texts of the rows. Every change of a text, by the user or the program, is reported by
// Edited; the row operations report their own change by Reshaped.
class RecordRows : public QAbstractTableModel {
    Q_OBJECT
public:
    // firstShown: 0 when every row is a record, 1 when row 0 is a hidden working row.
    RecordRows(const QStringList& captions, int firstShown, QObject* parent = nullptr);

    int Fields() const { return static_cast<int>(captions_.size()); }
    int FirstShown() const { return firstShown_; }
    // The number of the last row; row 0 always exists.
    int Last() const { return static_cast<int>(rows_.size()) - 1; }
    bool Exists(int row) const { return row >= 0 && row <= Last(); }
    // An existing row that the user sees (not the hidden row 0).
    bool Shown(int row) const { return row >= firstShown_ && row <= Last(); }

    QString Text(int row, int field) const;
    void SetText(int row, int field, const QString& text);
    const QStringList& Row(int row) const { return rows_[row]; }
    void SetRow(int row, const QStringList& texts);

    // Every row from 0 on; a row of other length is cut or filled with empty texts.
    void Reset(QList<QStringList> rows);
    // Row 0 alone, empty.
    void Clear();

    void Append(const QStringList& texts);
    // A new row at `at` with the texts; the rows from `at` on move down by one. False, changing
    // nothing, when `at` lies more than one past the last row.
    bool Insert(int at, const QStringList& texts);
    // Removes row `at`; the rows behind it move up. False when there is no such row or it is the
    // only one.
    bool Remove(int at);
    // Exchanges two shown rows; false when either is not one.
    bool Swap(int a, int b);

    // The grid's rows are the shown ones.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void Edited();
    void Reshaped();

private:
    QStringList Fit(QStringList texts) const;

    QStringList captions_;
    int firstShown_;
    QList<QStringList> rows_;
};

class RecordGrid : public QTableView {
    Q_OBJECT
public:
    explicit RecordGrid(RecordRows* rows, QWidget* parent = nullptr);

    RecordRows* Rows() const { return rows_; }

    // Puts the text cursor into a field, with `length` characters selected from its start (the
    // whole text when length is negative), and scrolls the row to the top of the grid.
    void FocusField(int row, int field, int length = -1);
    void ScrollToRowTop(int row);
    // The field being edited, or null.
    QLineEdit* Editor() const { return editor_; }
    // Columns at least these widths, each widened where its caption or a text in it needs more
    // (the texts read, added and typed); the grid scrolls sideways when they are wider than the
    // window.
    void SetColumnWidths(std::initializer_list<int> widths);
    // The width that shows every column whole, the last one at its own width, with the grid's
    // frame and room for its vertical scroll bar.
    int WholeWidth() const;

signals:
    // The user clicked into a field.
    void FieldEntered(int row, int field);
    // A double click into a field.
    void FieldDoubleClicked(int row, int field);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QModelIndex IndexOf(int row, int field) const;
    // Widens the columns to the texts of the grid's rows first..last.
    void FitTexts(int first, int last);
    friend class RecordFieldDelegate;

    RecordRows* rows_;
    std::vector<int> widths_; // each column's width: design, caption or widest text
    QPointer<QLineEdit> editor_;
    QPersistentModelIndex editorIndex_;
};

} // namespace databases
