#pragma once

// The texts the three aspect grids share. A grid is a table window (tables/common); the
// second-chart and aspects-to-cusps grids have cells the user may type into (the typed text is
// what the glyph commands read); the natal grid's report calculator is a headless one that is
// never shown and has no menus.

#include "shell/CommandIds.h"
#include "tables/common/TableWindow.h"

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

// The table menu's first row: the orb editor, opened through its command as every window's
// command rows are.
inline shell::MenuRow AspEditRow()
{
    return { { 1, "mnuTableAspEdit", kItemAspEdit }, shell::cmd::kAspEdit };
}

// An aspect grid: a table window with the grids' texts.
class GridWindow : public TableWindow {
protected:
    using TableWindow::TableWindow;
};

} // namespace tables
