#include "databases/ZetFile.h"

#include "platform/Text.h"
#include "platform/TextFile.h"

#include <cmath>

namespace databases {

namespace {

const QChar kSeparator = u';';
const QChar kDatePoint = u'.';
const QChar kTimeColon = u':';
const QChar kDegreeSign = u'°';
const QChar kMinuteSign = u'\'';
const QChar kSouth = u'S';
const QChar kWest = u'W';

// The text before the first sep and the rest behind it; no sep: the whole text and nothing.
std::pair<QString, QString> SplitAt(const QString& text, QChar sep)
{
    const qsizetype at = text.indexOf(sep);
    if (at < 0)
        return { text, QString() };
    return { text.left(at), text.mid(at + 1) };
}

// The texts of the degrees (before "°") and of the minutes (between "°" and the next "'").
std::pair<QString, QString> AngleParts(const QString& field)
{
    const auto [degrees, rest] = SplitAt(field, kDegreeSign);
    return { degrees, SplitAt(rest, kMinuteSign).first };
}

// Degrees and minutes of one hemisphere, negated for the other as the dialog adds them: a value
// −(d + m/60) becomes the whole degree below it and the minutes up from there. With whole degrees
// the minutes are 60 − m exactly.
ZetAngle Signed(double degrees, double minutes, bool negative)
{
    if (!negative)
        return { degrees, minutes };
    const double totalMinutes = degrees * 60 + minutes;
    const double below = std::ceil(totalMinutes / 60);
    if (below * 60 == totalMinutes)
        return { -below, 0 };
    return { -below, (below - degrees) * 60 - minutes };
}

} // namespace

ZetRecord SeparateString(const QString& line)
{
    ZetRecord record;
    qsizetype from = 0;
    for (int field = 0; field < kZetFieldCount && from <= line.size(); ++field) {
        const qsizetype at = line.indexOf(kSeparator, from);
        if (at < 0) {
            record[field] = line.mid(from);
            break;
        }
        record[field] = line.mid(from, at - from);
        from = at + 1;
    }
    return record;
}

QString ZetLine(const ZetRecord& record)
{
    QString line;
    for (const QString& field : record) {
        line += field;
        line += kSeparator;
    }
    return line;
}

ZetFileRead ReadZetFile(const QString& path)
{
    ZetFileRead read;
    const platform::TextReadResult file
        = platform::ReadTextFile(path, platform::CodePage::Cp1251, kMaxZetFileBytes);
    if (!file.ok) {
        read.error = file.error;
        return read;
    }
    for (const QString& line : file.lines) {
        if (!line.isEmpty())
            read.records.append(SeparateString(line));
    }
    read.ok = true;
    return read;
}

ZetFileWrite WriteZetFile(const QString& path, const QList<ZetRecord>& records)
{
    QStringList lines;
    lines.reserve(records.size() + 2);
    for (const ZetRecord& record : records)
        lines.append(ZetLine(record));
    // The closing line holds a line end of its own: two empty lines end the file.
    lines << QString() << QString();
    const platform::TextWriteResult result
        = platform::WriteTextFile(path, lines, platform::CodePage::Cp1251);
    return { result.ok, result.lossy, result.error };
}

ZetDate ConvertDate(const QString& date)
{
    const auto [day, rest] = SplitAt(date, kDatePoint);
    if (!date.contains(kDatePoint))
        return { day, {}, {} };
    const auto [month, year] = SplitAt(rest, kDatePoint);
    return { day, month, year };
}

ZetTime ConvertTime(const QString& time)
{
    const auto [hour, rest] = SplitAt(time, kTimeColon);
    return { hour, SplitAt(rest, kTimeColon).first };
}

ZetAngle ConvertLong(const QString& latitude)
{
    const auto [degrees, minutes] = AngleParts(latitude);
    return Signed(
        platform::TextValue(degrees), platform::TextValue(minutes), latitude.endsWith(kSouth));
}

ZetAngle ConvertLat(const QString& longitude)
{
    const auto [degrees, minutes] = AngleParts(longitude);
    // std::nearbyint rounds halves to even in the default rounding mode.
    return Signed(platform::TextValue(degrees), std::nearbyint(platform::TextValue(minutes)),
        longitude.endsWith(kWest));
}

double ZoneHours(const QString& zone)
{
    return platform::TextValue(zone);
}

shell::ChartFields ZetChartFields(const ZetRecord& record)
{
    const ZetDate date = ConvertDate(record[kZetDate]);
    const ZetTime time = ConvertTime(record[kZetTime]);
    const ZetAngle lat = ConvertLong(record[kZetLatitude]);
    const ZetAngle lon = ConvertLat(record[kZetLongitude]);
    using platform::NumberText;
    shell::ChartFields f;
    f.name = record[kZetName];
    f.day = date.day;
    f.month = date.month;
    f.year = date.year;
    f.hour = time.hour;
    f.minute = time.minute;
    f.zone = NumberText(ZoneHours(record[kZetZone]));
    f.town = record[kZetPlace];
    f.latDeg = NumberText(lat.degrees);
    f.latMin = NumberText(lat.minutes);
    f.lonDeg = NumberText(lon.degrees);
    f.lonMin = NumberText(lon.minutes);
    return f;
}

} // namespace databases
