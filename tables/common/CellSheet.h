#pragma once

// The cells of a table window: named arrays of single-line cells (text fields and labels) placed
// in twips, each with its own font face and back and text colours, on the window's client area.
//
// A cell keeps its text as the program wrote it (glyph letters stay letters); only painting shows
// the glyph form, so reading a cell back gives what was written. A cell the user may type into
// remembers what was typed until the program writes it again.
//
// The cells are not widgets: one sheet over the client area paints them all, a field framed and
// filled as a line edit, a label as a label (a grid of four hundred cells opened as four hundred
// widgets took 15-30 ms to build and paint). A field becomes a real line edit only while the user
// works in it: a click (or the keyboard focus entering the table, or Tab) puts the sheet's one
// editor over it, read-only unless the field is editable.

#include "platform/Colors.h"
#include "platform/PictureBox.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QLineEdit;
class QPainter;
class QWidget;

namespace tables {

// platform::ControlFont, kept for the process: the cells ask for the same few faces again and
// again (fitting steps through them for every cell).
const QFont& ControlFace(const QString& fontName, double points, bool bold);

using platform::TwipsRect;

// A single-line text field, or a label (transparent unless given a back colour of its own).
enum class CellKind { Field, Label };

struct CellStyle {
    QString fontName = QStringLiteral("MS Sans Serif");
    double fontSize = 8.25; // points
    bool bold = false;
    platform::Color foreColor = platform::kBlack;
    platform::Color backColor = platform::kWhite;
    bool transparent = false; // labels only: the client area shows through
    bool border = false; // labels only: a single-line border round the cell
    bool centred = false; // labels only: the text centred across the cell, at its top
    bool wordWrap = false; // labels only: text too long for a line broken at word boundaries
    // A row of numbers in one label: the blank between two of them shown as wide as a figure, so
    // that "207.086 -.458339" does not read as one number. The text keeps its single blanks.
    bool figureGaps = false;
};

// Pixels Qt keeps between a field's frame and its text on either side: a cell of the design is
// only as wide as its number, so its text takes that room (the frame line stays).
inline constexpr int kFieldInnerMargin = 2;

// The sheet's code stands in two files: CellSheet.cpp keeps the cells, the editor and the focus,
// CellPaint.cpp paints the cells and fits their texts.
class CellSheet {
public:
    struct Cell {
        QString array;
        int index = 0;
        CellKind kind = CellKind::Field;
        TwipsRect place {};
        CellStyle style {};
        QString text;
        QRect pixels {}; // where the cell stands in the client area
        bool editable = false; // fields only: the user may type into it
        bool visible = true;
        QString toolTip {}; // shown where the mouse rests on the cell; empty for none
    };

    CellSheet(const CellSheet&) = delete;
    CellSheet& operator=(const CellSheet&) = delete;

    // Cells. Adding a cell twice under the same array and index throws std::invalid_argument;
    // reading or changing one that does not exist throws std::out_of_range.
    void AddField(
        const QString& array, int index, const TwipsRect& place, const CellStyle& style = {});
    void AddLabel(const QString& array, int index, const TwipsRect& place,
        CellStyle style = { .transparent = true });
    const Cell& CellOf(const QString& array, int index) const;
    bool HasCell(const QString& array, int index) const;
    int CountOf(const QString& array) const; // cells of the array, whatever their indexes
    QString Text(const QString& array, int index) const;
    void SetText(const QString& array, int index, const QString& text);
    void SetFace(const QString& array, int index, const QString& fontName);
    void SetBackColor(const QString& array, int index, platform::Color color);
    void SetForeColor(const QString& array, int index, platform::Color color);
    void SetVisible(const QString& array, int index, bool visible);
    void SetToolTip(const QString& array, int index, const QString& text);
    bool IsVisible(const QString& array, int index) const;
    // A label made as wide as its text, as a label sized to its contents.
    void FitWidthToText(const QString& array, int index);
    // A cell reaching past this right edge (pixels of the client area, the first column outside
    // the cell) made to end there; its text is fitted to the room left.
    void LimitRight(const QString& array, int index, int right);
    // Every cell in the order it was added.
    const std::vector<Cell>& Cells() const { return cells_; }
    // "array(index)=text", one per cell, in the order the cells were added.
    QStringList CellTexts() const;

    // Whether the user typed into the cell since the program last wrote it, and what it holds.
    bool Typed(const QString& array, int index) const;
    QString CellText(const QString& array, int index) const;

    // The user entering a field: the sheet's editor put over it, with the keyboard focus. Null
    // for a label or a hidden cell.
    QLineEdit* EditCell(const QString& array, int index);
    // The face a cell shows its text in: the cell's design face by the rule of the controls,
    // narrower or smaller where the text is wider than the room it has (TextRoom).
    QFont FontOf(const Cell& cell) const;
    // The width in pixels a cell's text may take: a field's inside between its margins, a
    // label's width inside its frame.
    int TextRoom(const Cell& cell) const;
    // The text a cell paints: its shown text, cut after the last whole character its room takes
    // where no face holds it whole (a wrapped text whole, in lines).
    QString PaintedText(const Cell& cell) const;
    // The editor and the cell it stands over; null and -1 while no field is being edited.
    QLineEdit* Editor() const { return editor_; }
    int EditedCell() const { return edited_; }

protected:
    CellSheet();
    ~CellSheet();

    // Spreads the sheet over the whole client area, under every control the window places there
    // after it. Called once, before the first cell is added.
    void SpreadOver(QWidget* client, const QSize& size);
    // The sheet made this wide (pixels), as its client area is.
    void SetSheetWidth(int widthPixels);

    // A field the user may type into.
    void AddEditableField(
        const QString& array, int index, const TwipsRect& place, const CellStyle& style);
    // Whether the user may type into a field added by AddEditableField.
    void SetEditable(const QString& array, int index, bool editable);
    // Writes a cell; what the user typed there is forgotten.
    void Write(const QString& array, int index, const QString& text);

    // Puts the editor over the cell (a visible field) and gives it the focus for this reason.
    QLineEdit* Edit(std::size_t cell, Qt::FocusReason reason);

private:
    friend class SheetWidget;

    Cell& Find(const QString& array, int index);
    std::size_t Add(Cell cell);
    // Repaints a cell, and restyles the editor when it stands over it.
    void Show(std::size_t cell);
    // The text a cell shows: what the user typed, else the written text in its painted form.
    QString Shown(const Cell& cell) const;
    // The text the editor holds over a field: what the user typed there, else what the field
    // shows, a number with an exponent that the field cannot show whole in its plain decimals
    // (the editor shows a text from its start, and a cut exponent reads as another number).
    QString EditorText(const Cell& cell) const;
    void StyleEditor(const Cell& cell);
    // The next (or previous) visible field after the one being edited, in the order added.
    std::ptrdiff_t NextField(std::ptrdiff_t from, bool forward) const;
    // Paints the visible cells that reach into the dirty rectangle, all but the one edited.
    void PaintCells(QPainter& painter, const QRect& dirty) const;

    // A cell's face, the text it paints and the room it has. Fitting shapes the text in face
    // after face, so a cell of the sheet is fitted once after its text, face or room changed
    // (Refit; RefitAll when the sheet's font or style changes), not on every paint.
    struct Fitted {
        QFont font;
        QString painted;
        int room = 0;
    };
    Fitted Fit(const Cell& cell) const;
    int RoomOf(const Cell& cell) const;
    const Fitted& FittedAt(std::size_t cell) const;
    Fitted FittedOf(const Cell& cell) const; // a copy of a cell is fitted as it stands
    void Refit(std::size_t cell);
    void RefitAll();

    QWidget* sheet_ = nullptr; // paints every cell
    QLineEdit* editor_ = nullptr;
    int edited_ = -1;
    std::vector<Cell> cells_;
    mutable std::vector<std::optional<Fitted>> fitted_; // one per cell, empty until fitted
    std::map<std::pair<QString, int>, std::size_t> byName_;
    std::map<std::pair<QString, int>, QString> typed_;
};

} // namespace tables
