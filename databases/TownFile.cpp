#include "databases/TownFile.h"

#include "platform/Text.h"
#include "platform/TextFile.h"

#include <cmath>
#include <optional>

namespace databases {

TownFileRead ReadTownFile(const QString& path)
{
    TownFileRead read;
    const platform::TextReadResult file
        = platform::ReadTextFile(path, platform::CodePage::Cp1251, kMaxTownFileBytes);
    if (!file.ok) {
        read.error = file.error;
        return read;
    }
    read.readable = true;
    const QStringList& lines = file.lines;
    const std::optional<double> last
        = lines.isEmpty() ? std::nullopt : platform::StrictNumber(lines.first());
    // A negative, fractional or too large count gives a damaged read with no records at all: "-1",
    // "3.5" and "32768" are each refused here.
    if (!last || *last < 0 || *last >= kMaxTownRecords || std::floor(*last) != *last) {
        read.damaged = true;
        return read;
    }
    const qsizetype promised = static_cast<qsizetype>(*last) + 1;
    const qsizetype present = (lines.size() - 1) / kTownFieldCount;
    const qsizetype count = std::min(promised, present);
    read.records.reserve(count);
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype first = 1 + k * kTownFieldCount;
        TownRecord town;
        for (int f = 0; f < kTownFieldCount; ++f)
            town[f] = lines[first + f];
        read.records.append(town);
    }
    read.damaged = present < promised;
    return read;
}

TownFileWrite WriteTownFile(
    const QString& path, const QString& countText, const QList<TownRecord>& records)
{
    QStringList lines;
    lines.reserve(1 + records.size() * kTownFieldCount);
    // countText is written without being checked against records.size().
    lines.append(countText);
    for (const TownRecord& town : records) {
        for (const QString& value : town)
            lines.append(value);
    }
    const platform::TextWriteResult result
        = platform::WriteTextFile(path, lines, platform::CodePage::Cp1251);
    return { result.ok, result.lossy, result.error };
}

} // namespace databases
