#include "platform/TextFile.h"

#include "platform/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The 256 characters of a single-byte code page as glibc's converter knows them, and the way
// back. Built once per code page; iconv keeps the mapping strict and independent of the
// codecs Qt was built with.
struct CodePageTable {
    bool available = false;
    std::array<char32_t, 256> toUnicode {};
    std::unordered_map<char32_t, unsigned char> fromUnicode;
};

CodePageTable BuildTable(const char* name)
{
    // ASCII stays itself even when the converter is missing, so nothing readable is lost.
    CodePageTable table;
    table.toUnicode.fill(kReplacement);
    for (char32_t ascii = 0; ascii < 0x80; ++ascii) {
        table.toUnicode[ascii] = ascii;
        table.fromUnicode.emplace(ascii, static_cast<unsigned char>(ascii));
    }
    const iconv_t cd = iconv_open("UTF-32LE", name);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return table;
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        unsigned char out[8] = {};
        char* inPtr = &in;
        std::size_t inLeft = 1;
        char* outPtr = reinterpret_cast<char*>(out);
        std::size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)
            || sizeof out - outLeft != 4)
            continue;
        const char32_t code = out[0] | out[1] << 8 | out[2] << 16 | char32_t(out[3]) << 24;
        table.toUnicode[byte] = code;
        table.fromUnicode.emplace(code, static_cast<unsigned char>(byte));
    }
    iconv_close(cd);
    table.available = true;
    return table;
}

const CodePageTable& Table(CodePage codePage)
{
    static const CodePageTable cp1251 = BuildTable("CP1251");
    static const CodePageTable cp866 = BuildTable("CP866");
    return codePage == CodePage::Cp866 ? cp866 : cp1251;
}

QString MissingCodePage(CodePage codePage)
{
    return QStringLiteral("кодовая страница %1 недоступна в этой системе")
        .arg(codePage == CodePage::Cp866 ? 866 : 1251);
}

QString Reason(const QFileDevice& file)
{
    const QString reason = file.errorString();
    return reason.isEmpty() ? QStringLiteral("ошибка ввода-вывода") : reason;
}

// Discards an unfinished save and gives why it failed. Discarding replaces the file's own error
// text with "Writing canceled by application", so the reason is taken first.
QString CancelSave(QSaveFile& file)
{
    const QString reason = Reason(file);
    file.cancelWriting();
    return reason;
}

// Hands the system every byte the file still buffers, or fails with the system's reason. A disk
// that fills up in the middle of a flush takes what fits and reports nothing: the file's error is
// left without a text of its own, and a save said only that the error was unknown. What the disk
// did not take stays buffered; offered again, it is refused at its first byte with the reason.
bool FlushWhole(QFileDevice& file)
{
    for (qint64 left = file.bytesToWrite(); !file.flush();) {
        const qint64 now = file.bytesToWrite();
        if (now == 0 || now >= left)
            return false;
        left = now;
    }
    return true;
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString NotRegularReason()
{
    return QString::fromUtf8("это не обычный файл");
}

constexpr const char* kTooLargePrefix = "файл больше ";

QString TooLargeReason(qint64 maxBytes)
{
    return QString::fromUtf8(kTooLargePrefix)
        + QString::fromUtf8("%1 МБ").arg(maxBytes / kMebibyte);
}

void SetReason(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
}

// The file's bytes up to the bound: a file that says it is larger is refused unread, and one read
// in pieces, so that a file that grows while it is read is still cut off at the bound.
bool ReadBounded(QFile& file, qint64 maxBytes, QByteArray& bytes, QString& error)
{
    constexpr qint64 kPiece = 64 * 1024;
    if (file.size() > maxBytes) {
        error = TooLargeReason(maxBytes);
        return false;
    }
    bytes.reserve(file.size());
    std::array<char, kPiece> piece {};
    for (;;) {
        const qint64 got = file.read(piece.data(), kPiece);
        if (got < 0) {
            error = Reason(file);
            return false;
        }
        if (got == 0)
            return true;
        if (bytes.size() + got > maxBytes) {
            error = TooLargeReason(maxBytes);
            return false;
        }
        bytes.append(piece.data(), got);
    }
}

bool IsBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

QByteArray EncodeText(const QString& text, CodePage codePage, bool* lossy)
{
    const CodePageTable& table = Table(codePage);
    QByteArray bytes;
    bytes.reserve(text.size());
    bool replaced = false;
    for (const char32_t code : text.toUcs4()) {
        const auto found = table.fromUnicode.find(code);
        if (found != table.fromUnicode.end()) {
            bytes.append(static_cast<char>(found->second));
        } else {
            bytes.append('?');
            replaced = true;
        }
    }
    if (lossy)
        *lossy = replaced;
    return bytes;
}

QString DecodeText(const QByteArray& bytes, CodePage codePage)
{
    const CodePageTable& table = Table(codePage);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes)
        *out++ = QChar(static_cast<char16_t>(table.toUnicode[static_cast<unsigned char>(c)]));
    return text;
}

QStringList SplitTextLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

bool OpenRegularFile(QFile& file, const QString& path, QString* reason)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a device may do something of its own.
    struct stat seen { };
    if (::stat(name.constData(), &seen) != 0) {
        SetReason(reason, SystemReason(errno));
        return false;
    }
    if (!S_ISREG(seen.st_mode)) {
        SetReason(reason, NotRegularReason());
        return false;
    }
    // Something else may stand under the name by the time it is opened: without waiting, so that a
    // FIFO put there opens at once, and looked at again through the descriptor.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        SetReason(reason, SystemReason(errno));
        return false;
    }
    struct stat opened { };
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        SetReason(reason, NotRegularReason());
        ::close(fd);
        return false;
    }
    if (const int flags = ::fcntl(fd, F_GETFL); flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        SetReason(reason, Reason(file));
        ::close(fd);
        return false;
    }
    return true;
}

TextReadResult ReadTextFile(const QString& path, CodePage codePage, qint64 maxBytes)
{
    TextReadResult result;
    if (!Table(codePage).available) {
        result.error = MissingCodePage(codePage);
        return result;
    }
    const BytesReadResult read = ReadFileBytes(path, maxBytes);
    if (!read.ok) {
        result.error = read.error;
        result.missing = read.missing;
        return result;
    }
    result.lines = SplitTextLines(DecodeText(read.bytes, codePage));
    result.ok = true;
    return result;
}

QString OneLine(const QString& text)
{
    QString result;
    result.reserve(text.size());
    bool pendingBreak = false;
    for (const QChar c : text) {
        if (IsBreak(c)) {
            pendingBreak = !result.isEmpty();
            continue;
        }
        if (pendingBreak)
            result += u' ';
        pendingBreak = false;
        result += c;
    }
    return result;
}

bool RefusedByTheReader(const QString& reason)
{
    return reason == NotRegularReason() || reason.startsWith(QString::fromUtf8(kTooLargePrefix));
}

QString ReadFailedText(const QString& path, const QString& reason)
{
    return QString::fromUtf8("Не удалось прочитать файл «%1»: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString CreateFailedText(const QString& path, const QString& reason)
{
    return QString::fromUtf8("Не удалось создать файл «%1»: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString WriteFailedText(const QString& path, const QString& reason)
{
    return QString::fromUtf8("Не удалось записать файл «%1»: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool CommitSaveFile(QSaveFile& file, QString* reason)
{
    if (!FlushWhole(file) || file.error() != QFileDevice::NoError) {
        const QString why = CancelSave(file);
        if (reason)
            *reason = why;
        return false;
    }
    if (!file.commit()) {
        if (reason)
            *reason = Reason(file);
        return false;
    }
    return true;
}

bool WriteSaveFile(QSaveFile& file, const QByteArray& bytes, QString* reason)
{
    // A write cut short by a full disk returns what it wrote, without an error; the rest, written
    // again, meets the full disk at its first byte and is refused with the system's reason.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString why = CancelSave(file);
            if (reason)
                *reason = why;
            return false;
        }
        done += written;
    }
    return CommitSaveFile(file, reason);
}

TextWriteResult WriteTextFile(const QString& path, const QStringList& lines, CodePage codePage)
{
    QString text;
    for (const QString& line : lines) {
        // A break inside a value would shift every later value down a line.
        text += OneLine(line);
        text += QStringLiteral("\r\n");
    }
    return WriteTextContent(path, text, codePage);
}

TextWriteResult WriteTextContent(const QString& path, const QString& text, CodePage codePage)
{
    if (!Table(codePage).available) {
        TextWriteResult result;
        result.error = MissingCodePage(codePage);
        return result;
    }
    bool lossy = false;
    TextWriteResult result = WriteFileBytes(path, EncodeText(text, codePage, &lossy));
    result.lossy = result.ok && lossy;
    return result;
}

BytesReadResult ReadFileBytes(const QString& path, qint64 maxBytes)
{
    BytesReadResult result;
    QFile file;
    if (!OpenRegularFile(file, path, &result.error)) {
        // Told apart from a file that is there and refused: a reader may look for its file where
        // it is often absent, and says nothing then.
        result.missing = !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
        return result;
    }
    if (!ReadBounded(file, maxBytes, result.bytes, result.error)) {
        result.bytes.clear();
        return result;
    }
    result.ok = true;
    return result;
}

TextWriteResult WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    TextWriteResult result;
    // QSaveFile writes a temporary file beside the target and renames it over the target only
    // when everything has been written; it never falls back to writing the target directly.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = Reason(file);
        return result;
    }
    if (!WriteSaveFile(file, bytes, &result.error))
        return result;
    result.ok = true;
    return result;
}

} // namespace platform
