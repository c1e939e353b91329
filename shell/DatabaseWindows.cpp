#include "shell/DatabaseWindows.h"

#include "platform/Text.h"
#include "shell/Messages.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>

#include <cmath>
#include <stdexcept>

namespace shell {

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
        return last + 1;
    }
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
    default:
        return false;
    }
}

bool ReportBaseWrite(
    const QString& path, bool ok, bool lossy, const QString& error, QWidget* parent)
{
    if (!ok) {
        ReportWriteFailure(WriteFailedText(path, error), parent);
        return false;
    }
    if (lossy)
        WarnLossyWrite(path, parent);
    return true;
}

QAction* CommandItem(QWidget* owner, const char* name, const char* caption,
    std::function<void()> handler, QToolBar* toolbar, QStyle::StandardPixmap picture,
    const char* tooltip)
{
    auto* item = new QAction(QString::fromUtf8(caption), owner);
    item->setObjectName(QString::fromLatin1(name));
    QObject::connect(
        item, &QAction::triggered, owner, [handler = std::move(handler)] { handler(); });
    if (toolbar) {
        if (picture != QStyle::SP_CustomBase)
            item->setIcon(QApplication::style()->standardIcon(picture));
        if (tooltip)
            item->setToolTip(QString::fromUtf8(tooltip));
        toolbar->addAction(item);
    }
    return item;
}

} // namespace shell
