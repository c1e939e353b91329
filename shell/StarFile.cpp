/*
 * Reads and writes the fixed-star file through the platform text-file helpers in code page 1251,
 * and finds the file by name. ReadStarFile splits the lines into complete three-line records and
 * keeps their texts. It also parses each record's second and third line into parallel longitude
 * and orb lists, noting the first number that does not read. WriteStarFile flattens the records
 * back into lines. LocateStarFile tries the current folder and then the application path the chart
 * state holds.
 */
#include "shell/StarFile.h"

#include "core/ChartState.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace shell {

namespace {
const char* const kDefaultStarFile = "stars.str";
// The text before "|" is the file dialog's description and the text after it the pattern.
const char* const kStarFileFilter = "База данных по звездам|*.str";
constexpr qsizetype kLinesPerStar = 3;

bool IsFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}
} // namespace

QString DefaultStarFileName()
{
    return QString::fromUtf8(kDefaultStarFile);
}

QString StarFileFilter()
{
    return QString::fromUtf8(kStarFileFilter);
}

StarFileRead ReadStarFile(const QString& path)
{
    StarFileRead read;
    const platform::TextReadResult file
        = platform::ReadTextFile(path, platform::CodePage::Cp1251, kMaxStarFileBytes);
    // A failed read returns with readable false, the error and missing flag as the text reader
    // gives them, and every list empty.
    if (!file.ok) {
        read.error = file.error;
        read.missing = file.missing;
        return read;
    }
    read.readable = true;
    const QStringList& lines = file.lines;
    // Integer division drops a trailing partial record: 10 lines give 3 records, and the tenth
    // line only sets incomplete.
    const qsizetype complete = lines.size() / kLinesPerStar;
    read.records.reserve(complete);
    read.longitudes.reserve(complete);
    read.orbs.reserve(complete);
    // A number line reads as the star list reads it: its leading number, 0 when it is empty.
    const auto number = [&read, &lines](qsizetype n) {
        const std::optional<double> value = platform::LeadingNumber(lines[n]);
        if (!value && read.badLine == 0 && !lines[n].trimmed().isEmpty())
            read.badLine = static_cast<int>(n + 1);
        return value.value_or(0.0);
    };
    for (qsizetype k = 0; k < complete; ++k) {
        const qsizetype first = k * kLinesPerStar;
        read.records.append({ lines[first], lines[first + 1], lines[first + 2] });
        read.longitudes.append(number(first + 1));
        read.orbs.append(number(first + 2));
    }
    read.incomplete = lines.size() % kLinesPerStar != 0;
    return read;
}

StarFileWrite WriteStarFile(const QString& path, const QList<StarRecord>& records)
{
    QStringList lines;
    lines.reserve(records.size() * kLinesPerStar);
    for (const StarRecord& star : records)
        lines << star.name << star.longitude << star.orb;
    const platform::TextWriteResult result
        = platform::WriteTextFile(path, lines, platform::CodePage::Cp1251);
    // Only the write result's ok, lossy and error reach the caller.
    return { result.ok, result.lossy, result.error };
}

QString LocateStarFile(const QString& name)
{
    // An absolute name is checked only where it stands, never in the current or application
    // folder.
    if (QFileInfo(name).isAbsolute())
        return IsFile(name) ? name : QString();
    const QString here = QDir::current().absoluteFilePath(name);
    if (IsFile(here))
        return here;
    // An empty AppPath skips the application folder, and a directory under the name is never taken
    // as the file.
    const QString app = QString::fromStdString(core::Chart().AppPath);
    if (!app.isEmpty()) {
        const QString there = QDir(app).absoluteFilePath(name);
        if (IsFile(there))
            return there;
    }
    return {};
}

} // namespace shell
