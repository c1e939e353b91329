#pragma once

// The fixed-star file ("*.str"): code page 1251, CR LF line ends, no header and no count, three
// lines a star: the name, the ecliptic longitude in decimal degrees for T = 0 (Julian centuries
// from 1900 January 0.5) and the orb in degrees, both numbers with "." as the decimal point. The
// star database window edits it; the fixed-star list reads it. This is the one reader and the one
// writer of the format.

#include <QList>
#include <QString>
#include <QtGlobal>

namespace shell {

// One star as the file holds it: three texts, kept as they stand (the editor shows and writes
// them unchanged; readers that need numbers take the leading number of the text).
struct StarRecord {
    QString name;
    QString longitude; // degrees at T = 0, 0 ≤ x < 360 as the user keeps it
    QString orb; // degrees

    friend bool operator==(const StarRecord&, const StarRecord&) = default;
};

// The most bytes a star file is read to: three short lines a star, so that far more stars than any
// catalogue of named stars holds fit several times over.
constexpr qint64 kMaxStarFileBytes = 8 * 1024 * 1024;

struct StarFileRead {
    // The file was opened and read to its end.
    bool readable = false;
    // No file stands under the name (the default file is often absent).
    bool missing = false;
    // The file ends inside a record: its last one or two lines are dropped, the complete records
    // before them are in records. A file with a trailing empty line is such a file.
    bool incomplete = false;
    QList<StarRecord> records;
    QString error; // why the file could not be read; empty when readable
    // The line (from 1) of the first longitude or orb that has text but no leading number, or
    // one beyond a double; 0 when every record's numbers read (an empty one reads as 0, as a new
    // row of the star database is written). The records are all kept as texts.
    int badLine = 0;
    // Each record's longitude and orb as their texts read (an empty one as 0), in the order of
    // records: what the star list computes with once badLine is 0.
    QList<double> longitudes;
    QList<double> orbs;

    bool ok() const { return readable && !incomplete && badLine == 0; }
};

// "stars.str", the star file's default name.
QString DefaultStarFileName();

// The file filter "Description|*.str" of the star database window's file dialog.
QString StarFileFilter();

// Every complete record of the file, in file order.
StarFileRead ReadStarFile(const QString& path);

struct StarFileWrite {
    bool ok = false;
    bool lossy = false; // some character outside code page 1251 was written as "?"
    QString error; // the reason, for a message that names the file; empty when ok
};

// Writes the records, three lines each, and nothing else. Atomic: a failed write leaves the old
// file as it was. A line break inside a text is written as a blank, so that no value shifts the
// ones after it.
StarFileWrite WriteStarFile(const QString& path, const QList<StarRecord>& records);

// Where a star file of the given name is found: the name as it stands when it is absolute;
// otherwise in the process's current folder, then in the application folder. Empty when neither
// holds it.
QString LocateStarFile(const QString& name = DefaultStarFileName());

} // namespace shell
