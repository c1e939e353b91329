#pragma once

// Text files of the program: single-byte Cyrillic code pages, one value per line, CR LF line
// ends. Reading accepts CR LF, a lone LF and a lone CR as a line end; a line end at the very
// end of the file adds no empty line. Writing is atomic: a failed write leaves the old file as
// it was.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;
class QSaveFile;
class QWidget;

namespace platform {

enum class CodePage {
    Cp1251, // Windows Cyrillic: every file the program writes
    Cp866, // DOS Cyrillic: files imported from DOS programs
};

// A character the code page cannot hold becomes "?" and sets *lossy (when given) to true;
// otherwise *lossy is set to false.
QByteArray EncodeText(const QString& text, CodePage codePage, bool* lossy = nullptr);

// A byte that the code page leaves undefined becomes U+FFFD.
QString DecodeText(const QByteArray& bytes, CodePage codePage);

// The lines of a text by the reading rule above.
QStringList SplitTextLines(const QString& text);

// The most a reader takes from a file unless its format can reach further and the reader names a
// bound of its own: far above a chart file, a settings file or a help page, and small enough that
// a file that is no such file is refused at once rather than read until memory runs out.
inline constexpr qint64 kMaxReadBytes = 8 * 1024 * 1024;
inline constexpr qint64 kMebibyte = 1024 * 1024;

// Opens a file for reading only when it is a regular file: a FIFO would wait in the opening for a
// writer that may never come, and a device (a link to /dev/zero) gives bytes for ever. Neither is
// opened for reading; file is left closed and reason (when given) gets why, in Russian or in the
// system's words. Every reader of a file goes this way.
bool OpenRegularFile(QFile& file, const QString& path, QString* reason = nullptr);

struct TextReadResult {
    bool ok = false;
    QStringList lines;
    QString error; // the reason, for a message that names the file; empty when ok
    bool missing = false; // no file stands under the name
};

// A file that is no regular file (OpenRegularFile) or holds more than maxBytes is refused with its
// reason, as one that cannot be opened is.
TextReadResult ReadTextFile(
    const QString& path, CodePage codePage = CodePage::Cp1251, qint64 maxBytes = kMaxReadBytes);

// Whether a read failed because the reader itself refused the file (no regular file, more than
// its bound), not because the system could not open or read it.
bool RefusedByTheReader(const QString& reason);

// What a file that could not be read reports: "Не удалось прочитать файл «path»: reason", the
// path with the system's separators.
QString ReadFailedText(const QString& path, const QString& reason);

struct TextWriteResult {
    bool ok = false;
    bool lossy = false; // some character was written as "?"
    QString error; // the reason, for a message that names the file; empty when ok
};

// The text with its line breaks taken out: a run of CR and LF characters inside the text becomes
// one blank, one at either end is dropped. These files hold one value a line, so no value may
// carry a break into them.
QString OneLine(const QString& text);

// Finishes a save: flushes what the device still buffers and checks it before renaming the
// temporary file over the target. QSaveFile::commit alone does not see a flush that fails (a full
// disk under a small write), and would replace the old file with an empty one. On failure the
// temporary file is discarded and the old file stays byte for byte; reason (when given) gets
// what failed in the platform's words ("Нет свободного места на устройстве" once Qt's Russian
// texts are installed), also when the disk filled up part-way through the bytes.
bool CommitSaveFile(QSaveFile& file, QString* reason = nullptr);

// Writes the bytes into a save file just opened and finishes the save (CommitSaveFile): every
// text file, document and picture the program saves goes this way, made in memory first. A disk
// that fills up part-way takes what fits without an error; the rest is written again, and the
// system refuses it with its reason, which reason (when given) gets.
bool WriteSaveFile(QSaveFile& file, const QByteArray& bytes, QString* reason = nullptr);

// What a failed save reports: "Не удалось создать файл «path»: reason" when the file could not be
// opened, "Не удалось записать файл «path»: reason" when it could not be written or committed;
// the path with the system's separators.
QString CreateFailedText(const QString& path, const QString& reason);
QString WriteFailedText(const QString& path, const QString& reason);

// Writes every line, made one line (OneLine), followed by CR LF.
TextWriteResult WriteTextFile(
    const QString& path, const QStringList& lines, CodePage codePage = CodePage::Cp1251);

// Writes the text exactly as given (line ends included), for files not made of whole lines.
TextWriteResult WriteTextContent(
    const QString& path, const QString& text, CodePage codePage = CodePage::Cp1251);

// A file's bytes as they are, for changes that must keep every byte of a file in an encoding
// the program does not know. Refused as ReadTextFile refuses.
struct BytesReadResult {
    bool ok = false;
    QByteArray bytes;
    QString error; // the reason, for a message that names the file; empty when ok
    bool missing = false; // no file stands under the name
};
BytesReadResult ReadFileBytes(const QString& path, qint64 maxBytes = kMaxReadBytes);

// Writes the bytes atomically, like every write here: a temporary file beside the target,
// renamed over it once everything is written. The lossy flag of the result stays false.
TextWriteResult WriteFileBytes(const QString& path, const QByteArray& bytes);

} // namespace platform
