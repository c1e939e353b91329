#include "platform/CommonDialog.h"

#include "platform/HelpViewer.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

namespace {

DialogResponder& Responder()
{
    return DialogAnswers::Current();
}

std::vector<DialogRequest>& Log()
{
    return DialogAnswers::Log();
}

QString WithDefaultExt(const QString& path, const QString& defaultExt)
{
    QString ext = defaultExt;
    if (ext.startsWith(QLatin1String("*.")))
        ext.remove(0, 2);
    else if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (path.isEmpty() || ext.isEmpty() || ext.contains(QLatin1Char('*'))
        || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + ext;
}

// Asks the responder or, on a display-less platform without one, answers Cancel.
bool Answered(const DialogRequest& request, DialogAnswer& answer)
{
    if (Responder()) {
        Log().push_back(request);
        answer = Responder()(request);
        return true;
    }
    if (HeadlessPlatform()) {
        Log().push_back(request);
        qWarning("Common dialog without a responder on a headless platform: %s",
            qUtf8Printable(request.title));
        answer = {};
        return true;
    }
    return false;
}

QString RunFileDialog(const DialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool save = request.kind == DialogRequest::Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A save replaces an existing file without asking, as the program's exports expect.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.initDir.isEmpty())
        dialog.setDirectory(request.initDir);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QStringList QtNameFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        result << parts[i] + QLatin1String(" (") + patterns.join(QLatin1Char(' '))
                + QLatin1Char(')');
    }
    return result;
}

bool CommonDialog::ShowFile(DialogRequest::Kind kind)
{
    DialogRequest request;
    request.kind = kind;
    request.title = dialogTitle_.isEmpty()
        ? QString::fromUtf8(kind == DialogRequest::Kind::Save ? "Сохранить как" : "Открыть")
        : dialogTitle_;
    request.filter = filter_;
    request.initDir = initDir_;
    request.fileName = fileName_;
    request.defaultExt = defaultExt_;
    request.color = color_;

    QString chosen;
    DialogAnswer answer;
    if (Answered(request, answer))
        chosen = answer.accepted ? answer.fileName : QString();
    else
        chosen = RunFileDialog(request);

    if (!chosen.isEmpty() && kind == DialogRequest::Kind::Save)
        chosen = WithDefaultExt(chosen, defaultExt_);
    if (!chosen.isEmpty() && QFileInfo(chosen).isRelative() && !initDir_.isEmpty())
        chosen = QDir(initDir_).filePath(chosen);
    fileName_ = chosen;
    return !fileName_.isEmpty();
}

bool CommonDialog::ShowOpen()
{
    return ShowFile(DialogRequest::Kind::Open);
}

bool CommonDialog::ShowSave()
{
    return ShowFile(DialogRequest::Kind::Save);
}

bool CommonDialog::ShowColor()
{
    DialogRequest request;
    request.kind = DialogRequest::Kind::Color;
    request.title = dialogTitle_.isEmpty() ? QString::fromUtf8("Цвет") : dialogTitle_;
    request.color = color_;

    DialogAnswer answer;
    if (Answered(request, answer)) {
        if (!answer.accepted)
            return false;
        color_ = answer.color & 0xFFFFFFu;
        return true;
    }
    QColorDialog dialog(ToQColor(color_), QApplication::activeWindow());
    dialog.setWindowTitle(request.title);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    color_ = FromQColor(dialog.selectedColor());
    return true;
}

bool CommonDialog::ShowHelp()
{
    if (helpCommand_ != kHelpContext)
        return false;
    return ShowHelpContext(helpFile_, helpContext_);
}

} // namespace platform
