/*
 * Records, for each grid window, the texts the user typed into editable cells, and builds the
 * shared window menu and load-failure report. Typed texts are keyed by array name and index. Write
 * drops that record before setting a text, and CellText returns a recorded typing ahead of the
 * shown text, so a reader sees whichever came last.
 */
#include "tables/aspects/GridWindow.h"

#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "platform/MenuTable.h"
#include "shell/Failure.h"
#include "shell/Main.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace tables {

namespace {

const char* const kLowMemory = "Черезвычайно мало памяти!";

} // namespace

GridWindow::GridWindow(const TableDesign& design, Presence presence)
    : TableWindow(design)
    , presence_(presence)
{
}

void GridWindow::AddEditableField(
    const QString& array, int index, const TwipsRect& place, const CellStyle& style)
{
    QLineEdit* field = AddField(array, index, place, style);
    field->setReadOnly(false);
    // textEdited fires only for the user's edits, not for SetText, so the program's own writes
    // never enter typed_.
    connect(field, &QLineEdit::textEdited, this, [this, array, index](const QString& text) {
        typed_[{ array, index }] = text;
    });
}

void GridWindow::Write(const QString& array, int index, const QString& text)
{
    // The record is dropped first; otherwise CellText would keep returning the old typing over the
    // new text.
    typed_.erase({ array, index });
    SetText(array, index, text);
}

bool GridWindow::Typed(const QString& array, int index) const
{
    return typed_.count({ array, index }) != 0;
}

QString GridWindow::CellText(const QString& array, int index) const
{
    const auto it = typed_.find({ array, index });
    return it != typed_.end() ? it->second : Text(array, index);
}

std::vector<platform::MenuEntry> GridWindow::WindowMenuRows(WindowOrder order)
{
    const platform::MenuEntry cascade = { 1, "mnuWindowCascade", "&Каскад",
        [] { platform::Cascade(shell::MainWindow().Mdi()); } };
    std::vector<platform::MenuEntry> rows = { { 0, "mnuWindow", "&Окна" } };
    // The order argument puts the cascade item either before or after the two tile items.
    if (order == WindowOrder::CascadeFirst)
        rows.push_back(cascade);
    rows.push_back({ 1, "mnuWindowTileHorizontal", "Мозаика &горизонтальная",
        [] { platform::TileHorz(shell::MainWindow().Mdi()); } });
    rows.push_back({ 1, "mnuWindowTileVertical", "&Мозаика вертикальная",
        [] { platform::TileVert(shell::MainWindow().Mdi()); } });
    if (order == WindowOrder::TileFirst)
        rows.push_back(cascade);
    rows.push_back(
        { 1, "mnuWindowMinAll", "&Свернуть все", [] { platform::Forms::MinimizeAll(); } });
    rows.push_back({ 1, "mnuWindowArrangeIcon", "&Выровнять иконки",
        [] { platform::ArrangeIcons(shell::MainWindow().Mdi()); } });
    return rows;
}

void GridWindow::BuildGridMenus(const std::vector<platform::MenuEntry>& rows)
{
    // A headless grid gets no menu bar at all.
    if (presence_ == Presence::Headless)
        return;
    BuildMenus(rows);
    // The open child windows are listed below the last menu's own items.
    const QList<QAction*> menus = menuBar->actions();
    // The list is attached only when the last top-level action carries a menu.
    if (!menus.isEmpty() && menus.back()->menu())
        platform::AttachWindowList(menus.back()->menu());
}

void GridWindow::ReportLoadFailure(std::exception_ptr failure)
{
    // kLowMemory is handed to ReportFailure together with the failure.
    shell::ReportFailure(this, failure, QString::fromUtf8(kLowMemory));
}

} // namespace tables
