#pragma once

// What the town, star and Zet database windows share: the question before unsaved rows are
// left, the report of a file write, and the command items that a menu and a toolbar button both
// run.

#include "platform/MsgBox.h"

#include <QString>
#include <QStyle>

#include <functional>
#include <span>

class QAction;
class QMenuBar;
class QToolBar;
class QWidget;

namespace databases {

// "База данных изменена, но не сохранена. Вы желаете сохранить изменения?"
QString UnsavedBaseQuestion();

// The question before changed rows are left, with Yes, No and Cancel under "Данные не
// сохранены!"; Yes runs save. True when the window may go on: saved, or No.
bool ConfirmLeaveBase(QWidget* parent, const std::function<bool()>& save);

// Reports a failed write of path (and its reason) or a write that lost characters; true when the
// file was written.
bool ReportBaseWrite(
    const QString& path, bool ok, bool lossy, const QString& error, QWidget* parent = nullptr);

// The change mark of a window as its hidden label holds it: "1" changed, "0" not.
QString MarkText(bool changed);
bool IsMarked(const QString& markText);

// The current row a hidden field names, read leniently: 0 for a text without a number (and below
// 0), at most one past the last row.
int RowNumber(const QString& text, int last);

// A picture button of a toolbar that runs a menu item: the button is the item itself.
struct ToolButton {
    const char* item; // object name of the menu item; nullptr for a separator
    QStyle::StandardPixmap picture;
    const char* tooltip;
};

// Puts the items of the bar onto the toolbar, in the order given.
void AddToolButtons(QToolBar* toolbar, const QMenuBar* bar, std::span<const ToolButton> buttons);

// A toolbar button that no menu item stands for.
QAction* AddToolButton(QToolBar* toolbar, const char* name, QStyle::StandardPixmap picture,
    const char* tooltip, std::function<void()> handler);

} // namespace databases
