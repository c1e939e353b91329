#include "platform/CommonDialog.h"

#include "platform/HelpViewer.h"
#include "platform/Icons.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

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

// A file's type as the file lists tell it: by its name alone, never by reading the file. Asked by
// content, the MIME database opens a file whose name does not decide its type, and an entry such
// as /proc/kmsg waits in that read for the kernel's next message: listing /proc hung the program
// for good.
QMimeType TypeByName(const QMimeDatabase& types, const QFileInfo& file)
{
    return types.mimeTypeForFile(file.fileName(), QMimeDatabase::MatchExtension);
}

// The pictures and type names of the file lists, from an entry's kind and name only (see
// TypeByName). Qt's own provider asks the desktop for a file's icon and the MIME database for its
// type, both of which read the file; the pictures here are the style's, the ones Qt's provider
// falls back on where the desktop has no file icons of its own. A child of its dialog, made after
// the dialog's file system model, so that it goes after the model and the model's background
// thread, which asks it too.
//
// Every entry of a kind shares one picture: the style makes a new icon on every call, and each
// new icon reads and decodes its picture files again the first time the list measures or paints
// it. A folder of 5,000 symbolic links held 5,000 decoded copies of the link picture (some 350 MB)
// and took seconds to list. The pictures are taken on the thread that makes the provider, so that
// the model's background thread only copies them.
class IconsByName : public QObject, public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    explicit IconsByName(QObject* parent)
        : QObject(parent)
        , fileLink_(StandardIcon(QStyle::SP_FileLinkIcon))
        , folderLink_(StandardIcon(QStyle::SP_DirLinkIcon))
        , home_(StandardIcon(QStyle::SP_DirHomeIcon))
    {
    }

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return icon(Drive);
        if (info.isFile())
            return info.isSymLink() ? fileLink_ : icon(File);
        if (info.isDir()) {
            if (info.isSymLink())
                return folderLink_;
            if (info.absoluteFilePath() == QDir::homePath())
                return home_;
            return icon(Folder);
        }
        return {};
    }

    QString type(const QFileInfo& info) const override
    {
        // A folder, a drive or a special file is named by its kind, unread.
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType named = TypeByName(types_, info);
        return named.comment().isEmpty() ? named.name() : named.comment();
    }

private:
    QMimeDatabase types_;
    const QIcon fileLink_;
    const QIcon folderLink_;
    const QIcon home_;
};

// Texts of the file list as a Russian system shows them, whatever the environment's locale; the
// program's own number texts keep the default locale, so the Russian one is taken only here.
QLocale RussianLocale()
{
    return QLocale(QLocale::Russian, QLocale::Russia);
}

// The file list of the file dialogs in Russian: Qt names the type of a file after the shared MIME
// database in the default locale's language and calls every folder "Folder", and it writes dates
// and sizes in the environment's locale. Here the type is the MIME type's Russian comment (for a
// folder too), the date and the size are written in Russian.
class RussianFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case kSizeColumn:
            if (files->isDir(source))
                break;
            return RussianLocale().formattedDataSize(
                files->size(source), 1, QLocale::DataSizeTraditionalFormat);
        case kTypeColumn:
            return TypeName(files->isDir(source)
                    ? mimeTypes_.mimeTypeForName(QStringLiteral("inode/directory"))
                    : TypeByName(mimeTypes_, files->fileInfo(source)));
        case kDateColumn:
            return RussianLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    // The columns of QFileSystemModel.
    static constexpr int kSizeColumn = 1;
    static constexpr int kTypeColumn = 2;
    static constexpr int kDateColumn = 3;

    QString TypeName(const QMimeType& type) const
    {
        auto known = typeNames_.constFind(type.name());
        if (known != typeNames_.cend())
            return *known;
        // A MIME type's comment is in the default locale's language; the default is lent to
        // Russian for this one reading and given back at once.
        const QLocale numbers;
        QLocale::setDefault(RussianLocale());
        QString name = type.comment();
        QLocale::setDefault(numbers);
        if (name.isEmpty())
            name = type.name();
        typeNames_.insert(type.name(), name);
        return name;
    }

    QMimeDatabase mimeTypes_;
    mutable QHash<QString, QString> typeNames_;
};

// Qt's default widths elide the list's size and date ("63 …йты", "15.12.2…6 02:21") and the side
// bar's places ("Ком…"): the size and date columns are made as wide as their widest texts, the
// side bar as wide as its longest place.
void KeepColumnsWhole(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    const int margin
        = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1)
        + QFontMetrics(list->font()).horizontalAdvance(QLatin1Char(' '));
    const QLocale russian = RussianLocale();
    const QFontMetrics metrics(list->font());
    int size = 0;
    for (qint64 bytes :
        { 999LL, 1023LL * 1024 - 1, 1023LL * 1024 * 1024 - 1, 1023LL * 1024 * 1024 * 1024 - 1 })
        size = std::max(size,
            metrics.horizontalAdvance(
                russian.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat)));
    // The widest digits and month and the longest hour.
    const QString date
        = russian.toString(QDateTime(QDate(2000, 12, 28), QTime(20, 58)), QLocale::ShortFormat);
    QHeaderView* header = list->header();
    constexpr int kSizeColumn = 1, kDateColumn = 3;
    header->resizeSection(kSizeColumn, std::max(header->sectionSize(kSizeColumn), size + margin));
    header->resizeSection(kDateColumn,
        std::max(header->sectionSize(kDateColumn), metrics.horizontalAdvance(date) + margin));

    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!sidebar || !splitter || splitter->count() != 2 || !sidebar->model())
        return;
    const QFontMetrics placeMetrics(sidebar->font());
    int place = 0;
    for (int row = 0; row < sidebar->model()->rowCount(); ++row)
        place = std::max(place,
            placeMetrics.horizontalAdvance(sidebar->model()->index(row, 0).data().toString()));
    const int frame = 2 * sidebar->frameWidth();
    const int wanted = sidebar->iconSize().width() + place + 2 * margin + frame
        + sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sidebar);
    QList<int> sizes = splitter->sizes();
    if (sizes[0] < wanted) {
        const int total = std::max(sizes[0] + sizes[1], wanted * 3);
        splitter->setSizes({ wanted, total - wanted });
    }
}

// Whole columns are together wider than the list at the dialog's default size: the date ran
// past the list's right edge ("07:1…"). As the dialog is shown, laid out but not yet on the
// screen, it grows by what the list lacks, with room for a vertical scroll bar, so that a long
// folder does not push the date out again. The side bar keeps its width: the list takes the growth.
class KeepColumnsInside : public QObject {
public:
    explicit KeepColumnsInside(QFileDialog* dialog)
        : QObject(dialog)
    {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog)
            return false;
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!list)
            return false;
        const int scrollBar = list->verticalScrollBar()->isVisibleTo(list)
            ? 0
            : list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        const int lacks = list->header()->length() + scrollBar - list->viewport()->width();
        if (lacks > 0)
            dialog->resize(dialog->width() + lacks, dialog->height());
        return false;
    }
};

} // namespace

std::unique_ptr<QFileDialog> MakeFileDialog(const DialogRequest& request, QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, request.title);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setProxyModel(new RussianFileList(dialog.get()));
    dialog->setIconProvider(new IconsByName(dialog.get()));
    const bool save = request.kind == DialogRequest::Kind::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A save replaces an existing file without asking, as the program's exports expect.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty())
        dialog->setNameFilters(filters);
    if (!request.initDir.isEmpty())
        dialog->setDirectory(request.initDir);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    KeepColumnsWhole(*dialog);
    new KeepColumnsInside(dialog.get());
    return dialog;
}

namespace {

QString RunFileDialog(const DialogRequest& request)
{
    const std::unique_ptr<QFileDialog> dialog
        = MakeFileDialog(request, QApplication::activeWindow());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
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
