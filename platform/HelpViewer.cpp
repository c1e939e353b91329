#include "platform/HelpViewer.h"

#include "platform/Bmp2Jpg.h"
#include "platform/MsgBox.h"
#include "platform/TextFile.h"
#include "platform/WindowGeometry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>
#include <utility>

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

QString MissingPageText(const QString& path)
{
    return QString::fromUtf8("Страница справки «%1» не найдена.")
        .arg(QDir::toNativeSeparators(path));
}

// What a help file that did not read reports.
QString RefusedText(const QString& path, const BytesReadResult& read)
{
    return read.missing ? MissingPageText(path) : ReadFailedText(path, read.error);
}

} // namespace

// The viewer's browser control. Qt's own loader opens a page or a picture with a blocking read of
// the whole file: a FIFO waited for a writer for ever, a link to /dev/zero was read until memory
// ran out, and a sparse file of gigabytes threw out of the allocation. Every local file goes
// through the program's bounded reading here instead.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent)
        : QTextBrowser(parent)
    {
    }

    // Shows a page whose bytes were read already.
    void ShowRead(const QUrl& url, const QByteArray& bytes)
    {
        read_ = { url, bytes };
        base_ = url;
        setSource(url);
        read_.reset();
    }

protected:
    // A link to another page, back and forward: the page is read before anything changes, and
    // a page that does not read leaves the viewer on the page it shows.
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        const QUrl url = Resolved(name);
        if (read_ || !url.isLocalFile() || SameDocument(url)) {
            if (!read_ && !SameDocument(url))
                base_ = url;
            QTextBrowser::doSetSource(name, type);
            return;
        }
        const QString path = url.toLocalFile();
        const BytesReadResult read = ReadFileBytes(path, kMaxHelpFileBytes);
        if (!read.ok) {
            ReportLater(RefusedText(path, read));
            return;
        }
        ShowRead(url, read.bytes);
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        const QUrl url = Resolved(name);
        if (read_
            && read_->first.adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment))
            return read_->second;
        if (!url.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        const QString path = url.toLocalFile();
        const BytesReadResult read = ReadFileBytes(path, kMaxHelpFileBytes);
        if (type != QTextDocument::ImageResource) {
            if (read.ok)
                return read.bytes;
            ReportLater(RefusedText(path, read));
            // Not an empty variant: the document would read the file itself after it.
            return QByteArray();
        }
        // A picture is given decoded, a picture that does not read as the placeholder: given
        // nothing, the document loads the picture by its name itself. One whose header claims
        // a size beyond reason is refused before anything is made for it.
        if (!read.ok && !read.missing)
            ReportLater(RefusedText(path, read));
        QString why;
        const QImage picture = read.ok ? DecodePicture(read.bytes, &why) : QImage();
        if (read.ok && picture.isNull() && !why.isEmpty())
            ReportLater(ReadPictureFailedText(path, why));
        return picture.isNull() ? Placeholder() : picture;
    }

private:
    // A name in a page is relative to the page being shown, which is the one being loaded while
    // its pictures are read: the browser's source still names the page before it then.
    QUrl Resolved(const QUrl& name) const
    {
        return name.isRelative() ? base_.resolved(name) : name;
    }

    bool SameDocument(const QUrl& url) const
    {
        return !source().isEmpty()
            && source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment);
    }

    static QImage Placeholder()
    {
        return QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(16).toImage();
    }

    // A picture is read while the page is laid out, often in the middle of painting: the box
    // comes once that is over, one for every refused file of the page.
    void ReportLater(const QString& text)
    {
        if (pending_.contains(text))
            return;
        pending_ << text;
        if (pending_.size() > 1)
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                const QStringList texts = std::exchange(pending_, {});
                Report(texts.join(QLatin1Char('\n')));
            },
            Qt::QueuedConnection);
    }

    std::optional<std::pair<QUrl, QByteArray>> read_; // the page being shown, read already
    QUrl base_; // the page shown or being shown
    QStringList pending_;
};

bool HelpContextMap::Load(const QString& helpFile, QString* error)
{
    const BytesReadResult file = ReadFileBytes(helpFile, kMaxHelpFileBytes);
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
    browser_ = new HelpBrowser(this);
    brwWebBrowser = browser_;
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
    const BytesReadResult read = ReadFileBytes(path, kMaxHelpFileBytes);
    if (!read.ok) {
        Report(RefusedText(path, read));
        return false;
    }
    browser_->ShowRead(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), read.bytes);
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
