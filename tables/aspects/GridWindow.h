#pragma once

// What the three aspect grids add to the table window: cells the user may type into (the typed
// text is what the glyph commands read), the "&Окна" menu rows, the print placements, and the
// load-failure report. A grid is shown as a child window of the main window; the natal grid's
// report calculator is a headless one that is never shown and has no menus.

#include "tables/common/TableWindow.h"

#include <QString>

#include <exception>
#include <map>
#include <utility>
#include <vector>

namespace tables {

// Texts the grids share.
inline constexpr const char* kMenuTable = "&Таблица";
inline constexpr const char* kItemAspEdit = "&Редактор аспектов";
inline constexpr const char* kItemExact = "&Точные аспекты";
inline constexpr const char* kItemGlyphs = "П&оказать знаки аспектов";
inline constexpr const char* kItemNumbers = "&Численные значения";
inline constexpr const char* kItemPrint = "&Печать";
inline constexpr const char* kStatusNumbers = "Численные значения";
inline constexpr const char* kStatusExact = "Точные аспекты";
// Faces of the cells: the numbers after the number command, and the design's default.
inline constexpr const char* kNumbersFont = "Arial Cyr";
inline constexpr const char* kDefaultFont = "MS Sans Serif";

class GridWindow : public TableWindow {
    Q_OBJECT
public:
    enum class Presence { Window, Headless };

    Presence GetPresence() const { return presence_; }

    // Whether the user typed into the cell since the program last wrote it, and what it holds.
    bool Typed(const QString& array, int index) const;
    QString CellText(const QString& array, int index) const;

protected:
    GridWindow(const TableDesign& design, Presence presence);

    // A field the user may type into.
    void AddEditableField(
        const QString& array, int index, const TwipsRect& place, const CellStyle& style);
    // Writes a cell; what the user typed there is forgotten.
    void Write(const QString& array, int index, const QString& text);

    // The window-menu rows, in the order of the design's table.
    enum class WindowOrder { TileFirst, CascadeFirst };
    static std::vector<platform::MenuEntry> WindowMenuRows(WindowOrder order);
    // Menus from the rows, for a shown grid only.
    void BuildGridMenus(const std::vector<platform::MenuEntry>& rows);

    // A failed load: a real allocation failure as the low-memory message, anything else named.
    void ReportLoadFailure(std::exception_ptr failure);

private:
    Presence presence_;
    std::map<std::pair<QString, int>, QString> typed_;
};

} // namespace tables
