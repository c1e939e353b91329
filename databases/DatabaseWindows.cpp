/*
 * Holds what the database windows share, and keeps no state of its own: each function reads only
 * its arguments and the menu bar or toolbar passed in. Callers use it for three things: the
 * three-way unsaved-changes question, the report after a base file is written, and the text forms
 * of the change mark and the current row, which live in hidden labels. It also builds toolbar
 * buttons, either from existing menu items or from a handler of their own.
 */
#include "databases/DatabaseWindows.h"

#include "platform/Icons.h"
#include "platform/MenuTable.h"
#include "platform/Text.h"
#include "shell/Failure.h"
#include "shell/Messages.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>

#include <cmath>
#include <stdexcept>

namespace databases {

namespace {
const char* const kUnsavedBase
    = "База данных изменена, но не сохранена. Вы желаете сохранить изменения?";
const char* const kUnsavedTitle = "Данные не сохранены!";
} // namespace

QString UnsavedBaseQuestion()
{
    return QString::fromUtf8(kUnsavedBase);
}

QString MarkText(bool changed)
{
    return changed ? QStringLiteral("1") : QStringLiteral("0");
}

bool IsMarked(const QString& markText)
{
    return markText != QLatin1String("0");
}

int RowNumber(const QString& text, int last)
{
    double row = 0;
    try {
        row = platform::TextValue(text);
    } catch (const std::overflow_error&) {
        // A number too large to read is taken as one past the last row rather than as an error.
        return last + 1;
    }
    // The negated test also catches a NaN, so anything not at least 0 gives 0; with last 5, "3.7"
    // gives 3 and "9" gives 6.
    if (!(row >= 0))
        return 0;
    return row > last + 1 ? last + 1 : static_cast<int>(std::floor(row));
}

bool ConfirmLeaveBase(QWidget* parent, const std::function<bool()>& save)
{
    switch (platform::MsgBox(UnsavedBaseQuestion(), platform::MsgButtons::YesNoCancel,
        platform::MsgIcon::Exclamation, QString::fromUtf8(kUnsavedTitle), parent)) {
    case platform::MsgResult::Yes:
        return save();
    case platform::MsgResult::No:
        return true;
    // Cancel and any other result, such as the box being closed, keep the window where it is.
    default:
        return false;
    }
}

bool ReportBaseWrite(
    const QString& path, bool ok, bool lossy, const QString& error, QWidget* parent)
{
    if (!ok) {
        shell::ReportWriteFailure(shell::WriteFailedText(path, error), parent);
        return false;
    }
    if (lossy)
        shell::WarnLossyWrite(path, parent);
    return true;
}

void AddToolButtons(QToolBar* toolbar, const QMenuBar* bar, std::span<const ToolButton> buttons)
{
    for (const ToolButton& button : buttons) {
        if (!button.item) {
            toolbar->addSeparator();
            continue;
        }
        QAction* item = platform::MenuItem(bar, QString::fromLatin1(button.item));
        // A name with no matching menu item is skipped without a placeholder, so later buttons
        // close up.
        if (!item)
            continue;
        // SP_CustomBase marks a button that keeps the menu item's own icon.
        if (button.picture != QStyle::SP_CustomBase)
            item->setIcon(platform::StandardIcon(button.picture));
        item->setToolTip(QString::fromUtf8(button.tooltip));
        toolbar->addAction(item);
    }
}

QAction* AddToolButton(QToolBar* toolbar, const char* name, QStyle::StandardPixmap picture,
    const char* tooltip, std::function<void()> handler)
{
    QAction* button
        = toolbar->addAction(platform::StandardIcon(picture), QString::fromUtf8(tooltip));
    button->setObjectName(QString::fromLatin1(name));
    // The handler is wrapped by shell::Guarded on the toolbar's window.
    QObject::connect(
        button, &QAction::triggered, toolbar, shell::Guarded(toolbar->window(), std::move(handler)));
    return button;
}

} // namespace databases
