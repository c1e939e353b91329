#include "platform/TextFile.h"

#include "common/Fixture.h"
#include "common/HangGuard.h"
#include "platform/Bmp2Jpg.h"
#include "platform/PdfBox.h"
#include "platform/PictureBox.h"
#include "platform/QtTranslations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

using namespace platform;

namespace {

// Qt's own Russian for the reason it gives when a device is full.
const char* const kNoSpaceRussian = "Нет свободного места на устройстве";

// A missing file reads as "<missing>", apart from an empty one.
QByteArray BytesOrMissing(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(TextFileTest, CyrillicCodePagesRoundTrip)
{
    struct Case {
        const char* text;
        CodePage codePage;
        QByteArray bytes;
    } cases[] = {
        { "Москва", CodePage::Cp1251, "\xCC\xEE\xF1\xEA\xE2\xE0" },
        { "Москва", CodePage::Cp866, "\x8C\xAE\xE1\xAA\xA2\xA0" },
        { "Семёнов", CodePage::Cp1251, "\xD1\xE5\xEC\xB8\xED\xEE\xE2" },
        { "Семёнов", CodePage::Cp866, "\x91\xA5\xAC\xF1\xAD\xAE\xA2" },
        { "№ 5", CodePage::Cp1251, "\xB9 5" },
        { "№ 5", CodePage::Cp866, "\xFC 5" },
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        bool lossy = true;
        EXPECT_EQ(EncodeText(text, c.codePage, &lossy).toHex(' '), c.bytes.toHex(' ')) << c.text;
        EXPECT_FALSE(lossy) << c.text;
        EXPECT_EQ(DecodeText(c.bytes, c.codePage), text) << c.text;
    }
}

TEST(TextFileTest, UnrepresentableCharactersBecomeQuestionMarks)
{
    // The euro sign exists in 1251 (0x88) but not in 866; a character outside the BMP is one
    // question mark, not two.
    const QString text = QString::fromUtf8("a€♈\U0001F600b");
    bool lossy = false;
    EXPECT_EQ(EncodeText(text, CodePage::Cp1251, &lossy), QByteArray("a\x88??b"));
    EXPECT_TRUE(lossy);
    EXPECT_EQ(EncodeText(text, CodePage::Cp866, &lossy), QByteArray("a???b"));
    EXPECT_TRUE(lossy);

    QTemporaryDir dir;
    const QString path = dir.filePath("lossy.txt");
    const TextWriteResult written = WriteTextFile(path, { text, "ok" });
    EXPECT_TRUE(written.ok);
    EXPECT_TRUE(written.lossy);
    EXPECT_EQ(BytesOrMissing(path), QByteArray("a\x88??b\r\nok\r\n"));
    EXPECT_FALSE(WriteTextFile(path, { "Москва" }).lossy);
}

TEST(TextFileTest, LineEndsWhenReading)
{
    struct Case {
        const char* text;
        QStringList lines;
    } cases[] = {
        { "", {} },
        { "a", { "a" } },
        { "a\r\n", { "a" } }, // a final line end adds no empty line
        { "a\r\nb", { "a", "b" } },
        { "\r\n", { "" } },
        { "a\r\n\r\n\r\n", { "a", "", "" } },
        { "a\nb\n", { "a", "b" } },
        { "a\rb\r", { "a", "b" } },
        { "a\r\r\nb", { "a", "", "b" } },
        { "a\n\rb", { "a", "", "b" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitTextLines(QString::fromUtf8(c.text)), c.lines)
            << QByteArray(c.text).toHex().toStdString();
}

TEST(TextFileTest, WriteAndReadLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.vlm");
    const QStringList lines { QString::fromUtf8("Семёнов"), " 5", "", "-12.5" };
    const TextWriteResult written = WriteTextFile(path, lines);
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    EXPECT_FALSE(written.lossy);
    EXPECT_EQ(
        BytesOrMissing(path), QByteArray("\xD1\xE5\xEC\xB8\xED\xEE\xE2\r\n 5\r\n\r\n-12.5\r\n"));

    const TextReadResult read = ReadTextFile(path);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_EQ(read.lines, lines);

    // A DOS file with lone LF line ends and no final line end.
    const QString dosPath = dir.filePath("import.ast");
    WriteBytes(dosPath, "\x8C\xAE\xE1\xAA\xA2\xA0\n\xFC 5");
    const TextReadResult dos = ReadTextFile(dosPath, CodePage::Cp866);
    ASSERT_TRUE(dos.ok);
    EXPECT_EQ(dos.lines, QStringList({ QString::fromUtf8("Москва"), QString::fromUtf8("№ 5") }));
}

TEST(TextFileTest, AValueNeverCarriesALineBreakIntoTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("set.orb");
    ASSERT_TRUE(WriteTextFile(path, { "Иванов\n", "a\r\nb", "7" }).ok);
    const TextReadResult read = ReadTextFile(path);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.lines, QStringList({ "Иванов", "a b", "7" }));
}

TEST(TextFileTest, ReadFailureIsReported)
{
    QTemporaryDir dir;
    for (const QString& path : { dir.filePath("missing.twn"), dir.path() }) {
        const TextReadResult read = ReadTextFile(path);
        EXPECT_FALSE(read.ok) << path.toStdString();
        EXPECT_TRUE(read.lines.isEmpty());
        EXPECT_FALSE(read.error.isEmpty());
    }
}

// A file that is no regular file or holds more than the bound is refused by every reader of the
// platform, at once and with its reason: a FIFO without a writer waited in its opening for ever, a
// link to /dev/zero was read until memory ran out. A file of the bound itself and a link to a
// regular file are read whole.
TEST(TextFileTest, WhatIsNoRegularFileOrOverTheBoundIsRefusedAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("fifo.str");
    ASSERT_TRUE(MakeFifo(fifo));
    const QString zero = dir.filePath("zero.str");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString toFifo = dir.filePath("to-fifo.str");
    ASSERT_TRUE(QFile::link(fifo, toFifo));
    const QString over = dir.filePath("over.str");
    WriteBytes(over, "a\r\n" + QByteArray(kMaxReadBytes - 2, '\n'));
    const QString bound = dir.filePath("bound.str");
    WriteBytes(bound, "a\r\n" + QByteArray(kMaxReadBytes - 3, 'b'));
    const QString toBound = dir.filePath("to-bound.str");
    ASSERT_TRUE(QFile::link(bound, toBound));

    const QString notRegular = QString::fromUtf8("это не обычный файл");
    const QString tooLarge = QString::fromUtf8("файл больше 8 МБ");
    struct Case {
        const char* what;
        QString path;
        QString error; // empty: read whole
    };
    const Case cases[] = {
        { "a FIFO without a writer", fifo, notRegular },
        { "a link to /dev/zero", zero, notRegular },
        { "a link to a FIFO", toFifo, notRegular },
        { "a byte over the bound", over, tooLarge },
        { "the bound itself", bound, {} },
        { "a link to a file of the bound", toBound, {} },
    };
    struct Reader {
        const char* what;
        std::function<std::pair<bool, QString>(const QString&)> read;
    };
    const Reader readers[] = {
        { "ReadTextFile",
            [](const QString& path) {
                const TextReadResult r = ReadTextFile(path);
                EXPECT_TRUE(r.ok == (r.lines.size() == 2));
                return std::pair { r.ok, r.error };
            } },
        { "ReadFileBytes",
            [](const QString& path) {
                const BytesReadResult r = ReadFileBytes(path);
                EXPECT_EQ(r.bytes.size(), r.ok ? kMaxReadBytes : 0);
                return std::pair { r.ok, r.error };
            } },
        { "ReadPictureFile",
            [](const QString& path) {
                QString why;
                const bool read = !ReadPictureFile(path, &why).isNull();
                return std::pair { read, why };
            } },
    };
    for (const Reader& reader : readers) {
        for (const Case& c : cases) {
            const std::string what = std::string(reader.what) + ", " + c.what;
            std::pair<bool, QString> result;
            const GuardedRun run = RunWithHangGuard(
                what, [&] { result = reader.read(c.path); },
                c.path == fifo || c.path == toFifo ? fifo : QString());
            EXPECT_FALSE(run.rescued) << what << ": waited in the FIFO for a writer";
            // Refused before a byte is read: at once, however busy the machine.
            if (!c.error.isEmpty()) {
                EXPECT_LT(run.seconds, 5.0) << what;
            }
            // The picture reader leaves the size to the decoder's own limit, which refuses these
            // bytes as no picture.
            if (std::string(reader.what) == "ReadPictureFile" && c.error != notRegular) {
                EXPECT_FALSE(result.first) << what;
                EXPECT_FALSE(result.second.isEmpty()) << what;
                continue;
            }
            EXPECT_EQ(result.first, c.error.isEmpty()) << what;
            EXPECT_EQ(result.second, c.error) << what;
        }
    }
}

TEST(TextFileTest, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    // The temporary file beside a target whose name has the longest length the file system
    // allows cannot be created, whoever runs the test.
    const QString longName = dir.filePath(QString(255 - 4, u'x') + ".str");
    // A folder without write permission stops every user but the superuser.
    const QString lockedFolder = dir.filePath("locked");
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    const QString lockedName = lockedFolder + "/base.twn";

    QStringList targets { longName };
    WriteBytes(lockedName, "old\r\n");
    if (geteuid() != 0) {
        QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        targets << lockedName;
    }
    WriteBytes(longName, "old\r\n");

    for (const QString& path : targets) {
        const TextWriteResult written = WriteTextFile(path, { "new" });
        EXPECT_FALSE(written.ok) << path.toStdString();
        EXPECT_FALSE(written.error.isEmpty());
        EXPECT_EQ(BytesOrMissing(path), QByteArray("old\r\n")) << path.toStdString();
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files).size(), 1)
            << "no temporary file left behind";
    }
    QFile::setPermissions(lockedFolder, QFile::permissions(lockedFolder) | QFileDevice::WriteOwner);

    // A successful write replaces the content and leaves only the target.
    const TextWriteResult replaced = WriteTextFile(lockedName, { "new" });
    ASSERT_TRUE(replaced.ok) << replaced.error.toStdString();
    EXPECT_EQ(BytesOrMissing(lockedName), QByteArray("new\r\n"));
    EXPECT_EQ(QDir(lockedFolder).entryList(QDir::Files), QStringList({ "base.twn" }));
}

// A full disk fails only when the buffered bytes are flushed: every writer must see that before
// the old file is replaced.
TEST(TextFileTest, AFullDiskIsReportedAndKeepsTheOldFileByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.vlm");
    const QByteArray old("old\r\n");
    struct Writer {
        const char* name;
        std::function<bool()> write;
    };
    PictureBox picture;
    picture.resize(8, 8);
    picture.Cls();
    const Writer writers[] = {
        { "lines", [&] { return WriteTextFile(path, { "new" }).ok; } },
        { "content", [&] { return WriteTextContent(path, "new").ok; } },
        { "picture", [&] { return picture.SavePicture(path); } },
    };
    for (const Writer& w : writers) {
        WriteBytes(path, old);
        bool written = true;
        {
            const ScopedFullDisk full;
            written = w.write();
        }
        EXPECT_FALSE(written) << w.name;
        EXPECT_EQ(BytesOrMissing(path), old) << w.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList("old.vlm")) << w.name;
    }
}

// A disk with this much room left while the guard lives: a write that runs past it is cut short
// where the room ends, with no error, and the next one is refused by the system. The file-size
// limit stands for the disk (its signal ignored), as in ScopedFullDisk.
class ScopedDiskRoom {
public:
    explicit ScopedDiskRoom(rlim_t bytes)
    {
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        previousLimit_ = limit.rlim_cur;
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedDiskRoom()
    {
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = previousLimit_;
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previousHandler_);
    }
    ScopedDiskRoom(const ScopedDiskRoom&) = delete;
    ScopedDiskRoom& operator=(const ScopedDiskRoom&) = delete;

private:
    rlim_t previousLimit_ = 0;
    void (*previousHandler_)(int) = nullptr;
};

// A disk that fills up part-way through a save takes what fits and says nothing; the save said
// «Не удалось записать файл «…»: Неизвестная ошибка». Every save gives the system's reason,
// whether the bytes were cut short when flushed (a short file) or in the write itself (a long
// file, a document, a picture), and the old file stays byte for byte.
TEST(TextFileTest, ASaveCutShortPartWaySaysTheSystemsReason)
{
    ASSERT_TRUE(InstallQtTranslations());
    QTemporaryDir dir;
    const QString path = dir.filePath("old.vlm");
    const QByteArray old("old\r\n");
    PictureBox picture;
    picture.resize(200, 200);
    picture.Cls();
    // Noise, which no encoder makes small.
    QImage noise(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, QRandomGenerator::global()->generate());
    }
    struct Writer {
        const char* name;
        std::function<QString()> write; // the error text, empty when written
    };
    const Writer writers[] = {
        { "short file", [&] { return WriteTextContent(path, QString(6000, u'x')).error; } },
        { "long file", [&] { return WriteTextContent(path, QString(40000, u'x')).error; } },
        { "document",
            [&] {
                PdfBox pdf;
                pdf.SetFileName(path);
                pdf.BeginDoc();
                for (int line = 0; line < 40; ++line)
                    pdf.TextOut(
                        100, 100 + 60 * line, QString::fromUtf8("Строка таблицы %1").arg(line));
                pdf.EndDoc();
                return pdf.LastError();
            } },
        { "bitmap",
            [&] {
                QString error;
                picture.SavePicture(path, &error);
                return error;
            } },
        { "JPEG",
            [&] {
                QString error;
                EncodeJpeg(noise, path, &error);
                return error;
            } },
    };
    // The limit refuses bytes as a file grown past its size (EFBIG), a full disk as ENOSPC.
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    for (const Writer& w : writers) {
        WriteBytes(path, old);
        QString error;
        {
            const ScopedDiskRoom room(4096);
            error = w.write();
        }
        EXPECT_TRUE(error.endsWith(tooLarge)) << w.name << ": " << error.toStdString();
        EXPECT_EQ(BytesOrMissing(path), old) << w.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList("old.vlm")) << w.name;
    }
}

// The reason of a failed flush outlives the discarding of the temporary file: the system's own
// words reach the message, never "Writing canceled by application" or the encoder's "Unknown
// error"; a full device's reason in Russian where Qt's own texts are.
TEST(TextFileTest, AFailedSaveReportsTheSystemsReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.vlm");
    WriteBytes(path, "old\r\n");
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::red);
    TextWriteResult lines;
    QString jpeg;
    bool encoded = true;
    {
        const ScopedFullDisk full;
        lines = WriteTextFile(path, { "new" });
        encoded = EncodeJpeg(image, dir.filePath("map.jpg"), &jpeg);
    }
    // The guard refuses bytes as a file grown past its limit (EFBIG).
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    EXPECT_FALSE(lines.ok);
    EXPECT_EQ(lines.error, tooLarge);
    EXPECT_EQ(BytesOrMissing(path), QByteArray("old\r\n"));
    EXPECT_FALSE(encoded);
    EXPECT_TRUE(jpeg.endsWith(": " + tooLarge)) << jpeg.toStdString();

    // A full device, in the platform's Russian that the program installs at start.
    ASSERT_TRUE(InstallQtTranslations());
    QFile device("/dev/full");
    if (!device.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "no /dev/full to fill";
    device.write("x");
    EXPECT_FALSE(device.flush());
    EXPECT_EQ(device.errorString(), QString::fromUtf8(kNoSpaceRussian));
}

} // namespace
