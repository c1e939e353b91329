#pragma once

// The town database file ("*.twn"): code page 1251, CR LF line ends, one value a line. Line 1 is
// N, the number of the last record (records minus one); then six lines a town: name, latitude
// degrees, latitude minutes, longitude degrees, longitude minutes, zone in hours. Every value is
// text as the user typed it; the chart dialogs read them as degrees + minutes / 60, north and
// east positive, the zone east of Greenwich.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

namespace databases {

enum TownField { kTownName, kTownLatDeg, kTownLatMin, kTownLonDeg, kTownLonMin, kTownZone };
constexpr int kTownFieldCount = 6;

using TownRecord = std::array<QString, kTownFieldCount>;

// The most records a base holds: row numbers are 16-bit, so the last one is at most 32767.
constexpr int kMaxTownRecords = 32768;

// The most bytes a town file is read to: a base full to its 32,768 towns, six lines a town, at
// some 80 bytes a line (a name far longer than any place's, the numbers and CR LF) stays below
// it. A larger file cannot be a town base.
constexpr qint64 kMaxTownFileBytes = 16 * 1024 * 1024;

struct TownFileRead {
    // The file was opened and read.
    bool readable = false;
    // Line 1 is no record number, or the file ends before the records it promises. records then
    // holds the complete ones before the fault.
    bool damaged = false;
    QList<TownRecord> records;
    QString error; // why the file could not be read; empty when readable

    bool ok() const { return readable && !damaged; }
};

// Line 1 as a free-format number (blanks around it ignored), then that many records plus one;
// anything after them is ignored.
TownFileRead ReadTownFile(const QString& path);

struct TownFileWrite {
    bool ok = false;
    bool lossy = false; // some character outside code page 1251 was written as "?"
    QString error;
};

// Writes countText as line 1 exactly as given ("0" or " 12"), then the records. Atomic: a failed
// write leaves the old file as it was.
TownFileWrite WriteTownFile(
    const QString& path, const QString& countText, const QList<TownRecord>& records);

} // namespace databases
