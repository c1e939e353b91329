#pragma once

// What the town, star and Zet database windows share: the question before unsaved rows are
// left, the report of a file write, and the command items that a menu and a toolbar button both
// run.

#include "platform/MsgBox.h"

#include <QString>
#include <QStyle>

#include <functional>

class QAction;
class QToolBar;
class QWidget;

namespace shell {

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

// A command item: the menu shows its caption, the toolbar button (when a toolbar is given) its
// picture and tooltip; both run the handler.
QAction* CommandItem(QWidget* owner, const char* name, const char* caption,
    std::function<void()> handler, QToolBar* toolbar = nullptr,
    QStyle::StandardPixmap picture = QStyle::SP_CustomBase, const char* tooltip = nullptr);

} // namespace shell
