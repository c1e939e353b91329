#pragma once

// The frame every table window shares: a child window of the main window whose client area holds
// named arrays of single-line cells (text fields and labels) placed in twips, each with its own
// font face and back and text colours, over an optional persistent picture; its menus built from a
// table; the caption and icon rules; the print flow; and painting the whole client area, cells
// included, into an image, which the printable report does with windows it never shows.
//
// A cell keeps its text as the program wrote it (glyph letters stay letters); only painting shows
// the glyph form, so reading a cell back gives what was written. A cell the user may type into
// remembers what was typed until the program writes it again.
//
// The cells are not widgets: one sheet over the client area paints them all, a field framed and
// filled as a line edit, a label as a label (a grid of four hundred cells opened as four hundred
// widgets took 15-30 ms to build and paint). A field becomes a real line edit only while the user
// works in it: a click (or the keyboard focus entering the table, or Tab) puts the window's one
// editor over it, read-only unless the field is editable.
//
// A table is shown as a child window of the main window, or kept headless: a calculator that the
// printable report fills and paints without ever showing it, with no menus.

#include "platform/Colors.h"
#include "platform/Mdi.h"
#include "platform/MenuTable.h"
#include "platform/PictureBox.h"
#include "shell/CommandMenus.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <map>
#include <span>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QMenuBar;

namespace tables {

using platform::TwipsRect;

// Title of the printer prompt of the table windows.
inline constexpr const char* kPrintTableTitle = "Печать таблицы";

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

// Which icon a table window takes at load.
enum class IconSource { NewChartDialog, MainWindow };

struct TableDesign {
    const char* caption; // the design caption, followed by a blank and the chart name at load
    int clientWidthTwips;
    int clientHeightTwips;
    int outerWidthTwips; // the size set at load, frame included
    int outerHeightTwips;
    IconSource icon = IconSource::NewChartDialog;
    // A persistent drawing surface under the cells (white, the client area's size).
    bool picture = false;
    // The client area stands as a page on a white form that fills the window, where the window
    // places and moves it (MoveClient), instead of filling the window itself: a page larger than
    // the window, moved by scroll bars of the window's own.
    bool movablePage = false;
};

class TableWindow : public QWidget {
    Q_OBJECT

public:
    enum class Presence { Window, Headless };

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
    };

    ~TableWindow() override;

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
    bool IsVisible(const QString& array, int index) const;
    // A label made as wide as its text, as a label sized to its contents.
    void FitWidthToText(const QString& array, int index);
    // Every cell in the order it was added.
    const std::vector<Cell>& Cells() const { return cells_; }
    // "array(index)=text", one per cell, in the order the cells were added.
    QStringList CellTexts() const;

    // The client area, parent of the cells and of any other control a window places in twips.
    QWidget* Client() const { return client_; }
    // The drawing surface under the cells; null when the design has none.
    platform::PictureBox* Surface() const { return surface_; }
    // The client area as the design gives it, in pixels.
    QSize ClientSize() const;

    // Load rules: the icon of the design's source and the caption "design caption" & " " &
    // chart name; then the outer size of the design.
    void ApplyCaptionAndIcon(const QString& chartName);
    void ApplyIcon();
    void ApplyOuterSize();
    static QString Caption(const char* designCaption, const QString& chartName);

    // The client area with every cell as the window shows it, painted offscreen; the window need
    // never have been shown.
    QImage WindowImage();

    // Where printing puts the window, and whether it makes a minimised or maximised window
    // normal while it asks and prints (and restores the state after).
    struct PrintPlacement {
        bool keepLeft = false; // false: left edge at -50 twips
        bool normalState = true;
    };
    // Printing: the window moved to the top edge of the main window's client area, the printer
    // prompt under the title "Печать таблицы", and on OK the window image printed on one page.
    // True when printed.
    bool PrintTable();
    bool PrintTable(PrintPlacement placement);

    // The printer picture "imgPrint" (16 x 16 pixels, tooltip "Печать"), placed in twips; a click
    // runs imgPrint_Click.
    QLabel* AddPrintImage(const TwipsRect& place);
    // The printer picture hidden so that it does not show on paper, the printer prompt without an
    // icon, on OK the window moved to the top left corner of the main window's client area and
    // printed; the picture shown again whatever the answer. True when printed.
    bool imgPrint_Click();

    Presence GetPresence() const { return presence_; }

    // Whether the user typed into the cell since the program last wrote it, and what it holds.
    bool Typed(const QString& array, int index) const;
    QString CellText(const QString& array, int index) const;

    // The user entering a field: the window's editor put over it, with the keyboard focus. Null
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

    QMenuBar* menuBar = nullptr;
    QLabel* imgPrint = nullptr;

protected:
    TableWindow(const TableDesign& design, Presence presence = Presence::Window);

    // Runs each time the window becomes the active child of the main window.
    virtual void Form_Activate() { }

    // A field the user may type into.
    void AddEditableField(
        const QString& array, int index, const TwipsRect& place, const CellStyle& style);
    // Whether the user may type into a field added by AddEditableField.
    void SetEditable(const QString& array, int index, bool editable);
    // Writes a cell; what the user typed there is forgotten.
    void Write(const QString& array, int index, const QString& text);

    // Builds the window's menus from a table (shell::BuildCommandMenus), puts the window into the
    // main window's MDI area (or makes it a window of its own without one) with those menus shown
    // in the frame; a window without rows has no menu bar and the frame shows its own menus. A
    // headless table gets neither.
    void BuildMenus(std::span<const shell::MenuRow> rows,
        platform::ChildBorder border = platform::ChildBorder::Sizable);
    // A window without menus of its own: put into the main window's MDI area with this border
    // (or made a window of its own without one). A headless table stays where it is.
    void SetUpFrame(platform::ChildBorder border);

    // The white form under a movable page (null otherwise): the window puts its own controls on
    // it beside the page.
    QWidget* Form() const { return form_; }
    // Puts the page's top-left corner at this place of the form, in pixels.
    void MoveClient(const QPoint& topLeft);
    // The client area as wide as this (pixels), never narrower than the design's: a window whose
    // rows run past its design width grows to show them whole.
    void WidenClient(int widthPixels);

    void BuildMenus(std::span<const platform::MenuEntry> rows,
        platform::ChildBorder border = platform::ChildBorder::Sizable);

    // A failed load: a real allocation failure as the low-memory message, anything else named.
    void ReportLoadFailure(std::exception_ptr failure);

private:
    friend class CellSheet;

    Cell& Find(const QString& array, int index);
    std::size_t Add(Cell cell);
    // Repaints a cell, and restyles the editor when it stands over it.
    void Show(std::size_t cell);
    // The text a cell shows: what the user typed, else the written text in its painted form.
    QString Shown(const Cell& cell) const;
    void StyleEditor(const Cell& cell);
    // Puts the editor over the cell (a visible field) and gives it the focus for this reason.
    QLineEdit* Edit(std::size_t cell, Qt::FocusReason reason);
    // The next (or previous) visible field after the one being edited, in the order added.
    std::ptrdiff_t NextField(std::ptrdiff_t from, bool forward) const;

    TableDesign design_;
    Presence presence_;
    QWidget* form_ = nullptr;
    QWidget* client_ = nullptr;
    platform::PictureBox* surface_ = nullptr;
    QWidget* sheet_ = nullptr; // paints every cell
    QLineEdit* editor_ = nullptr;
    int edited_ = -1;
    std::vector<Cell> cells_;
    std::map<std::pair<QString, int>, std::size_t> byName_;
    std::map<std::pair<QString, int>, QString> typed_;
};

} // namespace tables
