#include "tables/dignity/DegreeSymbols.h"

#include "core/ChartState.h"
#include "platform/TextFile.h"

#include <QDir>

namespace tables {

namespace {

const char* const kDegreeSymbolFile = "gradusy.deg";

} // namespace

QString DegreeSymbolPath()
{
    return QDir(QString::fromStdString(core::Chart().AppPath))
        .filePath(QString::fromLatin1(kDegreeSymbolFile));
}

std::optional<QString> ReadDegreeSymbol(const QString& path, int degree)
{
    if (degree < 0 || degree > 359)
        return std::nullopt;
    // ReadTextFile opens, reads and closes: no handle stays open between look-ups.
    const platform::TextReadResult file = platform::ReadTextFile(path);
    const qsizetype line = 2 * degree + 3; // line 2d + 4, counted from 1
    if (!file.ok || line >= file.lines.size())
        return std::nullopt;
    return file.lines.at(line);
}

} // namespace tables
