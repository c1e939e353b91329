#include "shell/Messages.h"

#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/TextFile.h"

#include <QPointer>

#include <vector>

namespace shell {

namespace {
const char* const kReadErrorTitle = "Ошибка чтения файла";
const char* const kWriteErrorTitle = "Ошибка записи файла";
const char* const kDamagedPrefix = "Файл ";
const char* const kDamagedSuffix = " поврежден или имеет неправильный формат.";
const char* const kDamagedLine = " Ошибка в строке %1.";
const char* const kWriteFailedPrefix = "Не удалось записать файл ";
const char* const kLossyPrefix = "В файле ";
const char* const kLossySuffix
    = " знаки, которых нет в кодовой странице Windows 1251, записаны как \"?\".";
const char* const kQuitQuestion = "Вы желаете закончить работу?";
const char* const kQuitTitle = "Прекращение работы";
constexpr int kQuitBeeps = 3;

struct QuitStep {
    QPointer<QObject> owner;
    std::function<bool()> step;
};

std::vector<QuitStep>& QuitSteps()
{
    static std::vector<QuitStep> steps;
    return steps;
}
} // namespace

QString ReadErrorTitle()
{
    return QString::fromUtf8(kReadErrorTitle);
}

QString WriteErrorTitle()
{
    return QString::fromUtf8(kWriteErrorTitle);
}

QString DamagedFileText(const QString& path, int line)
{
    QString text = QString::fromUtf8(kDamagedPrefix) + path + QString::fromUtf8(kDamagedSuffix);
    if (line > 0)
        text += QString::fromUtf8(kDamagedLine).arg(line);
    return text;
}

void ReportDamagedFile(const QString& path, QWidget* parent, int line)
{
    platform::MsgBox(DamagedFileText(path, line), platform::MsgButtons::OK,
        platform::MsgIcon::Critical, ReadErrorTitle(), parent);
}

QString RefusedFileText(const QString& path, const QString& reason, int line)
{
    return platform::RefusedByTheReader(reason) ? platform::ReadFailedText(path, reason)
                                                : DamagedFileText(path, line);
}

void ReportRefusedFile(const QString& path, const QString& reason, QWidget* parent, int line)
{
    platform::MsgBox(RefusedFileText(path, reason, line), platform::MsgButtons::OK,
        platform::MsgIcon::Critical, ReadErrorTitle(), parent);
}

QString WriteFailedText(const QString& path, const QString& reason)
{
    return QString::fromUtf8(kWriteFailedPrefix) + path + QStringLiteral(": ") + reason;
}

void ReportWriteFailure(const QString& text, QWidget* parent)
{
    platform::MsgBox(
        text, platform::MsgButtons::OK, platform::MsgIcon::Critical, WriteErrorTitle(), parent);
}

void WarnLossyWrite(const QString& path, QWidget* parent)
{
    platform::MsgBox(QString::fromUtf8(kLossyPrefix) + path + QString::fromUtf8(kLossySuffix),
        platform::MsgButtons::OK, platform::MsgIcon::Exclamation, WriteErrorTitle(), parent);
}

void TakePartInQuitting(QObject* owner, std::function<bool()> step)
{
    std::vector<QuitStep>& steps = QuitSteps();
    std::erase_if(steps, [](const QuitStep& s) { return !s.owner; });
    steps.push_back({ owner, std::move(step) });
}

bool AskQuit()
{
    for (int i = 0; i < kQuitBeeps; ++i)
        platform::Beep();
    if (platform::MsgBox(QString::fromUtf8(kQuitQuestion), platform::MsgButtons::YesNo,
            platform::MsgIcon::Question, QString::fromUtf8(kQuitTitle))
        != platform::MsgResult::Yes)
        return false;
    // A step may ask, save and close windows, its own among them: the list is walked as it stood.
    const std::vector<QuitStep> steps = QuitSteps();
    for (const QuitStep& s : steps) {
        if (s.owner && !s.step())
            return false;
    }
    return true;
}

} // namespace shell
