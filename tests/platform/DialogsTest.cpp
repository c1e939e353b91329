#include "platform/CommonDialog.h"
#include "platform/HelpViewer.h"
#include "platform/MsgBox.h"
#include "platform/QtTranslations.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include "common/HangGuard.h"
#include "common/RealBoxes.h"

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

void WriteText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The dialog's file list (null when it has none), once the folder, read in the background,
// shows this many rows or five seconds have passed.
QTreeView* FolderList(const QFileDialog& dialog, int rows)
{
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return nullptr;
    QDeadlineTimer deadline(5000);
    while (list->model()->rowCount(list->rootIndex()) < rows && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return list;
}

TEST(MsgBoxTest, ResponderAnswersAndTheLogKeepsWhatWasAsked)
{
    ScopedMsgBoxResponder responder([](const MsgBoxRequest& r) {
        return r.buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Cancel;
    });
    EXPECT_EQ(MsgBox(QStringLiteral("Вы желаете закончить работу?"), MsgButtons::YesNo,
                  MsgIcon::Question, QStringLiteral("Прекращение работы")),
        MsgResult::Yes);
    EXPECT_EQ(MsgBox(QStringLiteral("Пожалуйста, подготовьте принтер!"), MsgButtons::OKCancel,
                  MsgIcon::Information, QStringLiteral("Печать карты")),
        MsgResult::Cancel);

    ASSERT_EQ(MsgBoxLog().size(), 2u);
    const MsgBoxRequest& quit = MsgBoxLog()[0];
    EXPECT_EQ(quit.prompt, QStringLiteral("Вы желаете закончить работу?"));
    EXPECT_EQ(quit.title, QStringLiteral("Прекращение работы"));
    EXPECT_EQ(quit.buttons, MsgButtons::YesNo);
    EXPECT_EQ(quit.icon, MsgIcon::Question);
    EXPECT_EQ(MsgBoxLog()[1].icon, MsgIcon::Information);
}

TEST(MsgBoxTest, WithoutResponderAHeadlessRunTakesTheEscapeAnswerInsteadOfWaiting)
{
    ASSERT_TRUE(HeadlessPlatform());
    ClearMsgBoxLog();
    struct Case {
        MsgButtons buttons;
        MsgResult expected;
    };
    const Case cases[] = { { MsgButtons::OK, MsgResult::OK },
        { MsgButtons::OKCancel, MsgResult::Cancel }, { MsgButtons::YesNo, MsgResult::No },
        { MsgButtons::YesNoCancel, MsgResult::Cancel } };
    for (const Case& c : cases)
        EXPECT_EQ(MsgBox(QStringLiteral("?"), c.buttons), c.expected) << int(c.buttons);
    ASSERT_EQ(MsgBoxLog().size(), std::size(cases));
    EXPECT_EQ(MsgBoxLog()[0].title, QGuiApplication::applicationDisplayName())
        << "an untitled box shows the application's name";
    ClearMsgBoxLog();
}

TEST(CommonDialogTest, NameFiltersAreTranslated)
{
    EXPECT_EQ(QtNameFilters(QStringLiteral("JPEG|*.jpg")), QStringList { "JPEG (*.jpg)" });
    EXPECT_EQ(QtNameFilters(QStringLiteral("Файлы Велмара/Торвика|*.vlm|Все|*.a; *.b")),
        (QStringList { "Файлы Велмара/Торвика (*.vlm)", "Все (*.a *.b)" }));
    EXPECT_TRUE(QtNameFilters(QString()).isEmpty());
}

// The file dialogs said "Folder", "plain text document" and "14 Dec" under an English or C
// environment (the test process's default locale is C, as the program's). The dialog speaks
// Russian and the program's numbers keep their point.
TEST(CommonDialogTest, FileDialogSpeaksRussianInAnyLocale)
{
    ASSERT_TRUE(InstallQtTranslations()) << "Qt's Russian translations are not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("карты")));
    WriteText(dir.filePath(QStringLiteral("заметки.txt")), "x");
    WriteText(dir.filePath(QStringLiteral("длинные.txt")), QByteArray(3000, 'x')); // kilobytes

    DialogRequest request;
    request.kind = DialogRequest::Kind::Save;
    request.title = QStringLiteral("Сохранить как");
    request.filter = QStringLiteral("Все|*.*");
    request.initDir = dir.path();
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(request, nullptr);
    QTreeView* list = FolderList(*dialog, 3);
    ASSERT_NE(list, nullptr);
    QAbstractItemModel* model = list->model();
    ASSERT_EQ(model->rowCount(list->rootIndex()), 3);

    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    const QRegularExpression cyrillic(QStringLiteral("[А-Яа-я]"));
    for (int row = 0; row < 3; ++row) {
        const QString name = model->index(row, 0, list->rootIndex()).data().toString();
        for (int column = 1; column <= 3; ++column) {
            const QString text = model->index(row, column, list->rootIndex()).data().toString();
            EXPECT_FALSE(text.contains(latin)) << name.toStdString() << ": " << text.toStdString();
        }
        const QString type = model->index(row, 2, list->rootIndex()).data().toString();
        EXPECT_TRUE(type.contains(cyrillic)) << name.toStdString() << ": " << type.toStdString();
    }
    for (int column = 0; column < model->columnCount(list->rootIndex()); ++column) {
        const QString header = model->headerData(column, Qt::Horizontal).toString();
        EXPECT_TRUE(header.contains(cyrillic)) << header.toStdString();
    }
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    for (QAbstractButton* button : buttons->buttons())
        EXPECT_TRUE(button->text().contains(cyrillic)) << button->text().toStdString();

    EXPECT_EQ(DecimalSeparator(), QStringLiteral("."));
    EXPECT_EQ(FormatFixed2(1234.5), QStringLiteral("1234.50"));
}

// At its default size the file list showed "15.12.2…6 02:21" and "63 …йты", the side bar "Ком…";
// with the columns wide enough the date still ran past the list's right edge ("07:1…"), in the
// open and in the save dialog alike: every text of the size and date columns and of the side bar
// shows whole and inside the list.
TEST(CommonDialogTest, FileDialogShowsItsColumnsWholeAtItsDefaultSize)
{
    ASSERT_TRUE(InstallQtTranslations()) << "Qt's Russian translations are not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("карты")));
    WriteText(dir.filePath(QStringLiteral("заметки.txt")), QByteArray(63, 'x')); // bytes
    WriteText(dir.filePath(QStringLiteral("длинные.txt")), QByteArray(3000, 'x')); // kilobytes

    // A desktop's face is often larger than the test platform's: the widths follow the face.
    const QFont desktop = QApplication::font();
    QFont larger = desktop;
    larger.setPointSizeF(desktop.pointSizeF() * 1.25);
    QApplication::setFont(larger);
    const auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
    for (const auto& [kind, title] :
        { std::pair { DialogRequest::Kind::Open, QStringLiteral("Открыть файл") },
            std::pair { DialogRequest::Kind::Save, QStringLiteral("Сохранить как") } }) {
        SCOPED_TRACE(title.toStdString());
        DialogRequest request;
        request.kind = kind;
        request.title = title;
        request.filter = QStringLiteral("Все|*.*");
        request.initDir = dir.path();
        request.fileName = QStringLiteral("заметки.txt");
        const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(request, nullptr);
        dialog->show();
        QTreeView* list = FolderList(*dialog, 3);
        ASSERT_NE(list, nullptr);
        QAbstractItemModel* model = list->model();
        ASSERT_EQ(model->rowCount(list->rootIndex()), 3);
        QCoreApplication::processEvents();

        // The view's own margins around a cell's text: the focus frame's at both sides.
        const int margin
            = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        const QFontMetrics metrics(list->font());
        QHeaderView* header = list->header();
        for (int column : { 1, 3 }) { // size and date
            // Where the list shows the column: scrolled to its left end, as it opens.
            EXPECT_LE(header->sectionPosition(column) + header->sectionSize(column),
                list->viewport()->width())
                << "column " << column << " runs past the list's right edge";
            for (int row = 0; row < 3; ++row) {
                const QString text = model->index(row, column, list->rootIndex()).data().toString();
                EXPECT_LE(metrics.horizontalAdvance(text) + margin, header->sectionSize(column))
                    << column << ": " << text.toStdString();
            }
        }
        auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(sidebar, nullptr);
        const QAbstractItemModel* places = sidebar->model();
        for (int row = 0; row < places->rowCount(); ++row) {
            const QModelIndex place = places->index(row, 0);
            const QRect room = sidebar->visualRect(place);
            const int needs = sidebar->iconSize().width()
                + QFontMetrics(sidebar->font()).horizontalAdvance(place.data().toString())
                + 2 * margin;
            EXPECT_LE(needs, sidebar->viewport()->width())
                << place.data().toString().toStdString() << " in " << room.width();
        }
    }
}

// Typing a folder into the file name and pressing Enter lists it. Asked each entry's type by its
// content, the list read /proc/kmsg, which waits for the kernel's next message, and the program
// hung for good. The dialog judges a type by the name alone and opens no entry: a FIFO without a
// writer, which a reader waits on for ever, and a file without an extension, whose type only its
// content could tell, are listed and never opened. Should anything wait on the FIFO, a watchdog
// gives it a writer after a while, so that the test fails instead of hanging.
TEST(CommonDialogTest, TypingAFolderListsItWithoutOpeningItsEntries)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("log"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray fifo = QFile::encodeName(folder + QStringLiteral("/kmsg"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    WriteText(folder + QStringLiteral("/заметки"), "x");
    WriteText(folder + QStringLiteral("/карта.jpg"), "x");

    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    const auto closeWatch = qScopeGuard([watch] { close(watch); });
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_OPEN), 0);

    std::atomic<bool> listed = false;
    std::atomic<bool> released = false;
    std::thread watchdog([&] {
        QDeadlineTimer deadline(10000);
        while (!listed) {
            if (deadline.hasExpired()) {
                // Succeeds only while a reader waits on the FIFO.
                const int writer = open(fifo.constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) {
                    released = true;
                    close(writer);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const auto stopWatchdog = qScopeGuard([&] {
        listed = true;
        watchdog.join();
    });

    // The folder is listed as the picture's save dialog lists it, then with every file shown.
    DialogRequest request;
    request.kind = DialogRequest::Kind::Save;
    request.title = QStringLiteral("Сохранить как");
    request.filter = QStringLiteral("JPEG|*.jpg|Все файлы|*");
    request.initDir = dir.path();
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(request, nullptr);
    dialog->show();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QStringLiteral("log/"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dialog->directory().absolutePath(), folder);
    QTreeView* list = FolderList(*dialog, 1);
    ASSERT_NE(list, nullptr);
    // The Qt model behind the list looks the entries up in the background.
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(list->model());
    ASSERT_NE(proxy, nullptr);
    const auto* files = qobject_cast<const QFileSystemModel*>(proxy->sourceModel());
    ASSERT_NE(files, nullptr);
    dialog->selectNameFilter(QtNameFilters(request.filter).constLast());
    // The FIFO, neither file nor folder, is not listed.
    list = FolderList(*dialog, 2);
    ASSERT_EQ(list->model()->rowCount(list->rootIndex()), 2);
    QDeadlineTimer lookedUp(5000);
    for (const QString& entry : { QStringLiteral("заметки"), QStringLiteral("карта.jpg") }) {
        while (files->type(files->index(folder + QLatin1Char('/') + entry)).isEmpty()
            && !lookedUp.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Every column of every row as the list paints it.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < list->model()->columnCount(list->rootIndex()); ++column)
            (void)list->model()->index(row, column, list->rootIndex()).data();
    }
    (void)list->grab();
    EXPECT_TRUE(dialog->isVisible());
    listed = true;

    QStringList opened;
    alignas(inotify_event) char events[4096];
    for (ssize_t size; (size = read(watch, events, sizeof events)) > 0;) {
        for (char* at = events; at < events + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0 && !(event->mask & IN_ISDIR))
                opened << QFile::decodeName(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    EXPECT_FALSE(released) << "the list waited on the FIFO";
    EXPECT_TRUE(opened.isEmpty()) << "opened: " << opened.join(QLatin1Char(' ')).toStdString();
}

// Each symbolic link of a listed folder had a picture of its own, made afresh from the style, and
// every new picture decoded its image files again: a folder of 5,000 links to charts took seconds
// to list and held some 350 MB. The links of a kind share one picture, and keep the link picture.
TEST(CommonDialogTest, TheLinksOfAFolderShareOnePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("ссылки"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QStringList charts { QStringLiteral("Иванов.vlm"), QStringLiteral("Петров.vlm"),
        QStringLiteral("Сидоров.vlm") };
    for (const QString& chart : charts) {
        WriteText(dir.filePath(QStringLiteral("карты/") + chart), "x");
        ASSERT_TRUE(QFile::link(
            dir.filePath(QStringLiteral("карты/") + chart), folder + QLatin1Char('/') + chart));
    }
    for (const QString& name : { QStringLiteral("архив"), QStringLiteral("старые") })
        ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("карты")), folder + u'/' + name));
    WriteText(folder + QStringLiteral("/Кузнецов.vlm"), "x");

    DialogRequest request;
    request.kind = DialogRequest::Kind::Open;
    request.title = QStringLiteral("Открыть");
    request.filter = QStringLiteral("Файлы Велмара/Торвика|*.vlm");
    request.initDir = folder;
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(request, nullptr);
    dialog->show();
    QTreeView* list = FolderList(*dialog, 6);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->model()->rowCount(list->rootIndex()), 6);
    QCoreApplication::processEvents();
    const auto picture = [list](const QString& name) {
        const QAbstractItemModel* model = list->model();
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
            const QModelIndex entry = model->index(row, 0, list->rootIndex());
            if (entry.data().toString() == name)
                return entry.data(Qt::DecorationRole).value<QIcon>().cacheKey();
        }
        ADD_FAILURE() << "not listed: " << name.toStdString();
        return qint64 { 0 };
    };
    const qint64 fileLink = picture(charts[0]);
    EXPECT_EQ(picture(charts[1]), fileLink);
    EXPECT_EQ(picture(charts[2]), fileLink);
    EXPECT_EQ(picture(QStringLiteral("старые")), picture(QStringLiteral("архив")));
    EXPECT_NE(picture(QStringLiteral("Кузнецов.vlm")), fileLink) << "a link shows as a link";
}

TEST(CommonDialogTest, SaveAppliesTheDefaultExtensionAndCancelEmptiesTheName)
{
    QString answerName;
    bool accept = true;
    ScopedDialogResponder responder([&](const DialogRequest&) {
        return DialogAnswer { accept, answerName, 0 };
    });
    CommonDialog dlgSaveToImg;
    dlgSaveToImg.SetFilter(QStringLiteral("JPEG|*.jpg"));
    dlgSaveToImg.SetDefaultExt(QStringLiteral("*.jpg"));
    dlgSaveToImg.SetInitDir(QStringLiteral("/data/pictures"));
    dlgSaveToImg.SetFileName(QStringLiteral("Иванов"));

    struct Case {
        const char* answer;
        const char* expected;
    };
    const Case cases[] = {
        { "/tmp/chart", "/tmp/chart.jpg" }, // no extension: the default one is added
        { "/tmp/chart.jpeg", "/tmp/chart.jpeg" }, // an extension of the user's own stays
        { "chart", "/data/pictures/chart.jpg" }, // a bare name lies in the initial folder
    };
    for (const Case& c : cases) {
        answerName = QString::fromUtf8(c.answer);
        EXPECT_TRUE(dlgSaveToImg.ShowSave()) << c.answer;
        EXPECT_EQ(dlgSaveToImg.FileName(), QString::fromUtf8(c.expected)) << c.answer;
    }

    const DialogRequest& first = DialogLog().front();
    EXPECT_EQ(first.kind, DialogRequest::Kind::Save);
    EXPECT_EQ(first.filter, QStringLiteral("JPEG|*.jpg"));
    EXPECT_EQ(first.initDir, QStringLiteral("/data/pictures"));
    EXPECT_EQ(first.fileName, QStringLiteral("Иванов"));
    EXPECT_EQ(DialogLog().back().fileName, QStringLiteral("/tmp/chart.jpeg"))
        << "the dialog proposes the name chosen last";

    accept = false;
    EXPECT_FALSE(dlgSaveToImg.ShowSave());
    EXPECT_TRUE(dlgSaveToImg.FileName().isEmpty()) << "cancel leaves no name, even after a choice";
}

TEST(CommonDialogTest, OpenKeepsTheNameAsChosenAndColourCancelKeepsTheColour)
{
    ScopedDialogResponder responder([](const DialogRequest& r) {
        if (r.kind == DialogRequest::Kind::Color)
            return DialogAnswer { r.color == Rgb(255, 128, 0), {}, Rgb(1, 2, 3) };
        return DialogAnswer { true, QStringLiteral("/charts/a"), 0 };
    });
    CommonDialog dialog;
    dialog.SetDefaultExt(QStringLiteral("*.vlm"));
    EXPECT_TRUE(dialog.ShowOpen());
    EXPECT_EQ(dialog.FileName(), QStringLiteral("/charts/a")) << "open adds no extension";
    EXPECT_EQ(DialogLog().back().kind, DialogRequest::Kind::Open);

    dialog.SetColor(Rgb(255, 128, 0));
    EXPECT_TRUE(dialog.ShowColor());
    EXPECT_EQ(dialog.Color(), Rgb(1, 2, 3));
    EXPECT_FALSE(dialog.ShowColor()) << "the responder cancels any other colour";
    EXPECT_EQ(dialog.Color(), Rgb(1, 2, 3));
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        helpFile = dir.filePath(QStringLiteral("velmar30.hlp"));
        WriteText(helpFile,
            "# context=page\n10=help/index.htm\n\n 60 = help/newhoro.htm\n72=help/missing.htm\n");
        WriteText(dir.filePath(QStringLiteral("help/index.htm")),
            "<html><head><title>Оглавление</title></head><body><h1>Содержание</h1></body></html>");
        WriteText(dir.filePath(QStringLiteral("help/newhoro.htm")),
            "<html><body>Новая карта</body></html>");
        dlgHelp.SetInitDir(dir.path());
        dlgHelp.SetHelpFile(helpFile);
        dlgHelp.SetHelpCommand(CommonDialog::kHelpContext);
    }

    QTemporaryDir dir;
    QString helpFile;
    CommonDialog dlgHelp;
};

TEST_F(HelpTest, ContextNumberOpensItsMappedPageInTheViewer)
{
    ScopedMsgBoxResponder responder([](const MsgBoxRequest&) { return MsgResult::OK; });
    dlgHelp.SetHelpContext(60);
    ASSERT_TRUE(dlgHelp.ShowHelp());
    HelpViewer& viewer = HelpViewer::Instance();
    const QString page = dir.filePath(QStringLiteral("help/newhoro.htm"));
    EXPECT_EQ(viewer.windowTitle(), "Справка"); // the page has no title of its own
    EXPECT_EQ(viewer.brwWebBrowser->source().toLocalFile(), page);
    EXPECT_TRUE(viewer.brwWebBrowser->toPlainText().contains(QStringLiteral("Новая карта")));
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_TRUE(MsgBoxLog().empty());

    dlgHelp.SetHelpContext(10);
    ASSERT_TRUE(dlgHelp.ShowHelp());
    EXPECT_EQ(&HelpViewer::Instance(), &viewer) << "one viewer is reused";
    EXPECT_TRUE(viewer.brwWebBrowser->toPlainText().contains(QStringLiteral("Содержание")));
}

TEST_F(HelpTest, MissingFileContextOrPageGivesAMessageAndLeavesTheViewerAsItWas)
{
    ScopedMsgBoxResponder responder([](const MsgBoxRequest&) { return MsgResult::OK; });
    dlgHelp.SetHelpContext(10);
    ASSERT_TRUE(dlgHelp.ShowHelp());
    const QString shown = HelpViewer::Instance().windowTitle();
    ClearMsgBoxLog();

    struct Case {
        const char* name;
        QString file;
        int context;
        const char* says;
    };
    const Case cases[] = {
        { "unmapped context", helpFile, 99, "99" },
        { "mapped page missing", helpFile, 72, "missing.htm" },
        { "help file missing", dir.filePath(QStringLiteral("none.hlp")), 10, "none.hlp" },
    };
    for (const Case& c : cases) {
        ClearMsgBoxLog();
        dlgHelp.SetHelpFile(c.file);
        dlgHelp.SetHelpContext(c.context);
        EXPECT_FALSE(dlgHelp.ShowHelp()) << c.name;
        ASSERT_EQ(MsgBoxLog().size(), 1u) << c.name;
        EXPECT_EQ(MsgBoxLog()[0].title, QStringLiteral("Справка")) << c.name;
        EXPECT_TRUE(MsgBoxLog()[0].prompt.contains(QString::fromUtf8(c.says)))
            << c.name << ": " << MsgBoxLog()[0].prompt.toStdString();
        EXPECT_EQ(HelpViewer::Instance().windowTitle(), shown) << c.name;
    }
}

// A help page, a picture in it or the page a link leads to that is a FIFO, a link to /dev/zero, a
// byte over the bound or a sparse file of 4 GB: Qt's own loader read them whole and blocking, so a
// FIFO hung the program, /dev/zero was read until memory ran out and the sparse page threw
// std::bad_alloc. Each is refused at once with its reason in the help's own box; a refused page
// leaves the viewer on the page it showed, a refused picture leaves its page shown.
TEST_F(HelpTest, PagesPicturesAndLinkedPagesAreRefusedAtOnceWithTheirReason)
{
    const QString notRegular = QString::fromUtf8("это не обычный файл");
    const QString tooLarge = QString::fromUtf8("файл больше 8 МБ");
    struct Case {
        const char* what;
        bool fifo;
        std::function<void(const QString& path)> make;
        QString reason;
    };
    const Case cases[] = {
        { "a FIFO", true, [](const QString& path) { ASSERT_TRUE(MakeFifo(path)); }, notRegular },
        { "a link to /dev/zero", false,
            [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); }, notRegular },
        { "a byte over the bound", false,
            [](const QString& path) { WriteText(path, QByteArray(kMaxHelpFileBytes + 1, ' ')); },
            tooLarge },
        { "a sparse file of 4 GB", false,
            [](const QString& path) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                ASSERT_TRUE(file.resize(qint64(4) << 30));
            },
            tooLarge },
    };
    HelpViewer& viewer = HelpViewer::Instance();
    viewer.show();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files of their own in every case: a document keeps the pictures it has read.
        ++n;
        const QString name = QStringLiteral("bad%1").arg(n);
        const QString page = dir.filePath(QStringLiteral("help/page%1.htm").arg(n));
        const QString bad = dir.filePath(QStringLiteral("help/") + name);
        WriteText(page,
            "<html><head><title>Страница</title></head><body><p><img src=\"" + name.toUtf8()
                + "\"></p><p><a href=\"" + name.toUtf8() + "\">Дальше</a></p></body></html>");
        WriteText(helpFile,
            "10=help/" + name.toUtf8() + "\n20=help/page" + QByteArray::number(n) + ".htm\n");
        c.make(bad);
        const QString refused = ReadFailedText(bad, c.reason);
        ScopedMsgBoxResponder responder([](const MsgBoxRequest&) { return MsgResult::OK; });
        const QString before = viewer.windowTitle();

        // The page itself, by its context number.
        dlgHelp.SetHelpContext(10);
        bool shown = true;
        GuardedRun run = RunWithHangGuard(
            "page", [&] { shown = dlgHelp.ShowHelp(); }, c.fifo ? bad : QString());
        EXPECT_FALSE(run.rescued) << "the page waited in the FIFO";
        EXPECT_FALSE(shown);
        ASSERT_EQ(MsgBoxLog().size(), 1u);
        EXPECT_EQ(MsgBoxLog()[0].prompt, refused);
        EXPECT_EQ(MsgBoxLog()[0].title, QString::fromUtf8(kHelpTitle));
        EXPECT_EQ(viewer.windowTitle(), before);

        // The picture, read when the page is laid out and painted.
        ClearMsgBoxLog();
        dlgHelp.SetHelpContext(20);
        run = RunWithHangGuard(
            "picture",
            [&] {
                shown = dlgHelp.ShowHelp();
                viewer.brwWebBrowser->viewport()->grab();
                QCoreApplication::processEvents();
            },
            c.fifo ? bad : QString());
        EXPECT_FALSE(run.rescued) << "the picture waited in the FIFO";
        EXPECT_TRUE(shown);
        EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Страница"));
        ASSERT_EQ(MsgBoxLog().size(), 1u);
        EXPECT_EQ(MsgBoxLog()[0].prompt, refused);

        // The link, clicked; the box comes as the user meets it, a real modal one.
        ClearMsgBoxLog();
        QTextCursor link = viewer.brwWebBrowser->document()->find(QStringLiteral("Дальше"));
        ASSERT_FALSE(link.isNull());
        link.setPosition(link.selectionStart() + 2);
        const QPoint at = viewer.brwWebBrowser->cursorRect(link).center();
        QStringList asked;
        {
            const AcceptingRealBoxes boxes(asked);
            run = RunWithHangGuard(
                "link",
                [&] {
                    QTest::mouseClick(
                        viewer.brwWebBrowser->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                    QDeadlineTimer deadline(2000);
                    while (asked.isEmpty() && !deadline.hasExpired())
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                },
                c.fifo ? bad : QString());
        }
        EXPECT_FALSE(run.rescued) << "the linked page waited in the FIFO";
        EXPECT_EQ(asked, QStringList { refused });
        EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Страница"));
        EXPECT_EQ(viewer.brwWebBrowser->source().toLocalFile(), page);
        QFile::remove(bad);
    }
    viewer.hide();
}

TEST_F(HelpTest, OtherHelpCommandsShowNothing)
{
    ScopedMsgBoxResponder responder([](const MsgBoxRequest&) { return MsgResult::OK; });
    const QString page = dir.filePath(QStringLiteral("help/index.htm"));
    ASSERT_TRUE(HelpViewer::Instance().ShowPage(page));
    EXPECT_EQ(HelpViewer::Instance().windowTitle(), "Оглавление");

    dlgHelp.SetHelpCommand(3);
    dlgHelp.SetHelpContext(60);
    EXPECT_FALSE(dlgHelp.ShowHelp());
    EXPECT_EQ(HelpViewer::Instance().windowTitle(), "Оглавление");
    EXPECT_TRUE(MsgBoxLog().empty());
}

} // namespace
