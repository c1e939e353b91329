#pragma once

// Chart databases of the outside astrology program Zet ("*.zbs"): code page 1251, CR LF line
// ends, one chart a line of seven fields, each followed by ";": name, date (dd.mm.yyyy), local
// time (hh:mm:ss), zone (+h:mm), place, latitude (DD°MM'N or S) and longitude (DDD°MM'E or W).
// Empty lines are skipped on reading; a written file ends with two empty lines. The converters
// turn a record into the texts of the new-chart dialog's fields.

#include "shell/MomentFrames.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

namespace databases {

enum ZetField {
    kZetName,
    kZetDate,
    kZetTime,
    kZetZone,
    kZetPlace,
    kZetLatitude, // field 6
    kZetLongitude, // field 7
    kZetFieldCount
};

using ZetRecord = std::array<QString, kZetFieldCount>;

// The seven fields of a line, each the text between two separators exactly, blanks included. A
// field whose closing ";" is missing runs to the end of the line and the fields after it are
// empty; text after the seventh ";" is ignored.
ZetRecord SeparateString(const QString& line);

// The record line: every field followed by ";".
QString ZetLine(const ZetRecord& record);

// The most bytes a Zet base is read to. The file holds no count: its size is the user's
// collection, a chart a line of 70 to 100 bytes (120,000 charts are some 9.4 MB). The bound is
// far above any collection kept by hand, some 700,000 charts, and still refuses at once a file
// that is no base at all.
constexpr qint64 kMaxZetFileBytes = 64 * 1024 * 1024;

struct ZetFileRead {
    bool ok = false;
    QList<ZetRecord> records;
    QString error; // why the file could not be read; empty when ok
};

ZetFileRead ReadZetFile(const QString& path);

struct ZetFileWrite {
    bool ok = false;
    bool lossy = false; // some character outside code page 1251 was written as "?"
    QString error;
};

// One line a record, then the closing empty line, so that the file ends with two empty lines.
// Atomic: a failed write leaves the old file as it was.
ZetFileWrite WriteZetFile(const QString& path, const QList<ZetRecord>& records);

// "dd.mm.yyyy": the texts before the first ".", between the first and the second, and after the
// second, as they stand ("05" stays "05"). A missing "." leaves the parts after it empty.
struct ZetDate {
    QString day, month, year;
};
ZetDate ConvertDate(const QString& date);

// "hh:mm:ss": the texts before the first ":" and between the first and the second; the seconds
// are dropped. A missing ":" leaves the minute empty.
struct ZetTime {
    QString hour, minute;
};
ZetTime ConvertTime(const QString& time);

// Degrees and minutes of a place as the new-chart dialog takes them: it adds minutes / 60 to the
// degrees whatever their sign, so a southern or western place gets the whole degree below its
// value and the minutes counted up from it (33°52'S, −33.867°, is −34 and 8).
struct ZetAngle {
    double degrees = 0;
    double minutes = 0;
};
// Field 6, "DD°MM'N" or "DD°MM'S"; fractional minutes keep their decimals.
ZetAngle ConvertLong(const QString& latitude);
// Field 7, "DDD°MM'E" or "DDD°MM'W"; the minutes are rounded to a whole number, halves to even.
ZetAngle ConvertLat(const QString& longitude);

// The zone's leading number (sign and whole hours; "+3:30" gives 3).
double ZoneHours(const QString& zone);

// The twelve chart fields a record sends to the new-chart dialog: the name, the date and time
// parts as they stand, the zone and the place as number texts (" 3", "-5", " 55").
shell::ChartFields ZetChartFields(const ZetRecord& record);

} // namespace databases
