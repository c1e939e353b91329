#pragma once

// The frame every table window shares: a child window of the main window whose client area holds
// a sheet of named cells (CellSheet) over an optional persistent picture; its menus built from a
// table; the caption and icon rules; the print flow; and painting the whole client area, cells
// included, into an image, which the printable report does with windows it never shows.
//
// A table is shown as a child window of the main window, or kept headless: a calculator that the
// printable report fills and paints without ever showing it, with no menus.

#include "platform/Mdi.h"
#include "platform/MenuTable.h"
#include "platform/PictureBox.h"
#include "shell/CommandMenus.h"
#include "tables/common/CellSheet.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <span>

class QLabel;
class QMenuBar;

namespace tables {

// Title of the printer prompt of the table windows.
inline constexpr const char* kPrintTableTitle = "Печать таблицы";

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

class TableWindow : public QWidget, public CellSheet {
    Q_OBJECT

public:
    enum class Presence { Window, Headless };

    ~TableWindow() override;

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

    QMenuBar* menuBar = nullptr;
    QLabel* imgPrint = nullptr;

protected:
    TableWindow(const TableDesign& design, Presence presence = Presence::Window);

    // Runs each time the window becomes the active child of the main window.
    virtual void Form_Activate() { }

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
    // The client area as wide as this (pixels), never narrower than the design's, and no wider
    // than the window has room for: the MDI area's width, or the screen's free width for a window
    // of its own, less the frame round the client area. A window whose rows run past its design
    // width grows to show them, as far as that. Gives the width the client area took.
    int WidenClient(int widthPixels);

    void BuildMenus(std::span<const platform::MenuEntry> rows,
        platform::ChildBorder border = platform::ChildBorder::Sizable);

    // A failed load: a real allocation failure as the low-memory message, anything else named.
    void ReportLoadFailure(std::exception_ptr failure);

    // How a fill reports a failure: as a failed load (ReportLoadFailure) or as a failed command
    // of the window's menus is reported.
    enum class FillFailure { Load, Command };
    // A fill: the window computes cells from the chart state and writes them (its load, a refill
    // in another mode). It starts with the wide registers' state cleared (see core/VectorState.h:
    // the frame's and the cells' Qt calls leave it dirty, and the computation would pay for it);
    // what it raises is reported on the window and the cells keep what they hold. False when it
    // failed.
    bool Fill(const std::function<void()>& fill, FillFailure failure = FillFailure::Load);

private:
    TableDesign design_;
    Presence presence_;
    QWidget* form_ = nullptr;
    QWidget* client_ = nullptr;
    platform::PictureBox* surface_ = nullptr;
};

} // namespace tables
