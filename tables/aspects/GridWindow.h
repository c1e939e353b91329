#pragma once

// What the three aspect grids share: a child window of the main window whose client area is a
// drawing surface in twips holding single-line cells and labels at design places, the caption
// "design caption + blank + chart name", the "&Окна" menu, the print prompt, and the load
// failure report.

#include "platform/Colors.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {
class PictureBox;
}

namespace tables {

// Where a cell or label stands and how it is set, as the design gives it (twips, points).
struct CellPlace {
    int left = 0, top = 0, width = 0, height = 0;
    QString fontName;
    double fontSize = 8.25;
};

// A single-line field of a grid. Its text is the logical one (glyph letters stay letters);
// a cell in the glyph font paints their symbols.
class GridCell : public QLineEdit {
    Q_OBJECT
public:
    GridCell(QWidget* parent, const QString& name, const CellPlace& place);

    QString Text() const { return text_; }
    void SetText(const QString& text);
    // Whether the user typed into the cell since the program last wrote it.
    bool Edited() const { return edited_; }

    const CellPlace& Place() const { return place_; }
    QString FontName() const { return place_.fontName; }
    void SetFontName(const QString& name);
    platform::Color BackColor() const { return back_; }
    void SetBackColor(platform::Color color);

private:
    void ApplyFont();
    CellPlace place_;
    QString text_;
    bool edited_ = false;
    platform::Color back_ = platform::kWhite;
};

// A transparent label of a grid with its logical caption.
class GridLabel : public QLabel {
    Q_OBJECT
public:
    GridLabel(QWidget* parent, const QString& name, const CellPlace& place, const QString& caption,
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    const CellPlace& Place() const { return place_; }
    QString FontName() const { return place_.fontName; }

private:
    CellPlace place_;
    QString caption_;
};

struct GridDesign {
    const char* formName;
    const char* caption; // followed by a blank and the chart name
    int clientWidth, clientHeight; // twips
    int outerWidth, outerHeight; // twips, set at load
    platform::Color background;
    bool maximizeBox; // the frame offers maximising
};

class GridWindow : public QWidget {
    Q_OBJECT
public:
    // Where the print flow moves the window before it asks for the printer.
    enum class PrintPlace { TopLeftMinus50, TopKeepLeft };

    // A shown grid is an MDI child with its menus in the main window; a headless one (the
    // report's calculator) is a plain hidden window that is never shown.
    enum class Presence { Window, Headless };

    GridWindow(const GridDesign& design, Presence presence);

    // The client area: a persistent image in twips with the cells on it.
    platform::PictureBox& Surface() { return *surface_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    Presence GetPresence() const { return presence_; }

    // The window's picture as the user sees it, cells included.
    QImage WindowImage();

    // Moves the window, asks "Пожалуйста, подготовьте принтер!" under "Печать таблицы" and on OK
    // prints the window's picture. Returns whether it was printed.
    bool PrintWindow(PrintPlace place, bool normaliseState);

protected:
    GridCell* AddCell(const QString& name, const CellPlace& place);
    GridLabel* AddLabel(const QString& name, const CellPlace& place, const QString& caption,
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    QMenu* AddMenu(const char* name, const char* caption);
    QAction* AddItem(QMenu* menu, const char* name, const char* caption,
        std::function<void()> handler, const char* shortcut = nullptr);
    // The "&Окна" menu in the order of the design's table.
    enum class WindowOrder { TileFirst, CascadeFirst };
    void AddWindowsMenu(WindowOrder order);
    // The list of open child windows below a menu's own items.
    void AttachWindowList(QMenu* menu);
    // Caption and icon at load; the icon comes from the new-chart dialog or the main window.
    enum class IconSource { NewChartDialog, MainWindow };
    void SetCaptionAndIcon(IconSource icon);
    void SetOuterSize();
    // Puts the window into the MDI area once its menus are built (shown windows only).
    void FinishWindow();
    // A failed load: a real allocation failure as the low-memory message, anything else named;
    // then the window closes.
    void ReportLoadFailure(std::exception_ptr failure);

private:
    const GridDesign& design_;
    Presence presence_;
    platform::PictureBox* surface_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};

// Texts the grids share.
inline constexpr const char* kGridPrintTitle = "Печать таблицы";
inline constexpr const char* kMenuTable = "&Таблица";
inline constexpr const char* kItemAspEdit = "&Редактор аспектов";
inline constexpr const char* kItemExact = "&Точные аспекты";
inline constexpr const char* kItemGlyphs = "П&оказать знаки аспектов";
inline constexpr const char* kItemNumbers = "&Численные значения";
inline constexpr const char* kItemPrint = "&Печать";
inline constexpr const char* kStatusNumbers = "Численные значения";
inline constexpr const char* kStatusExact = "Точные аспекты";
// Faces of the grids' cells: the numbers after the number command, and the design's default.
inline constexpr const char* kNumbersFont = "Arial Cyr";
inline constexpr const char* kDefaultFont = "MS Sans Serif";

} // namespace tables
