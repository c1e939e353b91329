#include "platform/HelpViewer.h"

#include "platform/MsgBox.h"
#include "platform/TextFile.h"
#include "platform/WindowGeometry.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

namespace {

QPointer<HelpViewer>& Viewer()
{
    static QPointer<HelpViewer> viewer;
    return viewer;
}

void Report(const QString& text)
{
    MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation, QString::fromUtf8(kHelpTitle));
}

} // namespace

bool HelpContextMap::Load(const QString& helpFile, QString* error)
{
    const BytesReadResult file = ReadFileBytes(helpFile);
    if (!file.ok) {
        if (error)
            *error = QString::fromUtf8("Файл справки «%1» не найден или не читается.")
                         .arg(QDir::toNativeSeparators(helpFile));
        return false;
    }
    folder_ = QFileInfo(helpFile).absolutePath();
    pages_.clear();
    // A byte-order mark is no part of the first line.
    const QByteArray text = file.bytes.startsWith("\xEF\xBB\xBF") ? file.bytes.mid(3) : file.bytes;
    for (const QString& read : SplitTextLines(QString::fromUtf8(text))) {
        const QString line = read.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        bool ok = false;
        const int context = line.left(eq).trimmed().toInt(&ok);
        const QString page = line.mid(eq + 1).trimmed();
        if (ok && !page.isEmpty())
            pages_[context] = page;
    }
    return true;
}

std::optional<QString> HelpContextMap::PagePath(int context) const
{
    const auto it = pages_.constFind(context);
    if (it == pages_.constEnd())
        return std::nullopt;
    if (QFileInfo(*it).isAbsolute() || folder_.isEmpty())
        return *it;
    return QDir(folder_).filePath(*it);
}

HelpViewer::HelpViewer()
{
    setWindowTitle(QString::fromUtf8(kHelpTitle));
    brwWebBrowser = new QTextBrowser(this);
    brwWebBrowser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(brwWebBrowser);
    // The caption names the page shown, followed links included: its title, or the help's own
    // caption for a page without one; never the file's path.
    connect(brwWebBrowser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = brwWebBrowser->documentTitle().trimmed();
        setWindowTitle(title.isEmpty() ? QString::fromUtf8(kHelpTitle) : title);
    });
    resize(800, 600);
    CentreOnFirstShow(this);
}

HelpViewer& HelpViewer::Instance()
{
    if (!Viewer())
        Viewer() = new HelpViewer;
    return *Viewer();
}

bool HelpViewer::ShowPage(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        Report(QString::fromUtf8("Страница справки «%1» не найдена.")
                   .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    brwWebBrowser->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    show();
    raise();
    activateWindow();
    return true;
}

namespace {

std::vector<int>& ContextLog()
{
    static std::vector<int> log;
    return log;
}

} // namespace

const std::vector<int>& HelpContextLog()
{
    return ContextLog();
}

void ClearHelpContextLog()
{
    ContextLog().clear();
}

bool ShowHelpContext(const QString& helpFile, int context)
{
    ContextLog().push_back(context);
    HelpContextMap map;
    QString error;
    if (!map.Load(helpFile, &error)) {
        Report(error);
        return false;
    }
    const std::optional<QString> page = map.PagePath(context);
    if (!page) {
        Report(QString::fromUtf8("В справке нет раздела с номером %1.").arg(context));
        return false;
    }
    return HelpViewer::Instance().ShowPage(*page);
}

} // namespace platform
