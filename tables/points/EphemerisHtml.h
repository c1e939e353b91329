#pragma once

// The monthly ephemeris as HTML: a page of its own ("&Сохранить") or a heading and table inserted
// into a page that exists ("&Добавить в файл"), both from the texts of the window's cells.
// Tags in capitals, attribute values without quotes, no closing row tags, no character-set
// declaration; code page 1251 with CR LF line ends. The title is escaped; the cells hold only
// numbers and glyph letters.

#include "platform/TextFile.h"
#include "tables/points/EphemerisTable.h"

#include <QByteArray>
#include <QString>

namespace tables {

// The page: each record followed by an empty line, the last ("</BODY></HTML>") by CR LF only.
QString EphemerisHtml(const EphemerisTable& table);

// The block for an existing page: the heading, the table tag, the header row, the day rows and
// "</TABLE>", each after a CR LF, so it begins with CR LF and ends with "</TABLE>".
QString EphemerisHtmlBlock(const EphemerisTable& table);

// The page's bytes with the block inserted in front of the first CR LF that is followed by
// "</BODY>" in any case of letters, or at the very start when there is none. Every other byte
// stays as it was, whatever the page's encoding.
QByteArray InsertEphemerisBlock(const QByteArray& page, const QByteArray& block);

// "&Сохранить": writes the page, replacing the file (atomically: a failed write leaves the old
// file).
platform::TextWriteResult SaveEphemerisHtml(const QString& path, const EphemerisTable& table);

// "&Добавить в файл": reads the file, inserts the block and writes it back atomically. A file that
// is missing or cannot be read is left alone, and what kept it from being read is the reason the
// write failed.
platform::TextWriteResult AddEphemerisToHtmlFile(const QString& path, const EphemerisTable& table);

} // namespace tables
