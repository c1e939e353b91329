#include "tables/points/EphemerisHtml.h"

#include "platform/HtmlWriter.h"

#include <cstring>

namespace tables {

namespace {

const char* const kTableTag = "<TABLE BORDER = 1 CELLSPACING = 0 CELLPADDING = 2>";
const char* const kTableEnd = "</TABLE>";
const char* const kBodyEnd = "</BODY>";

QString Heading(const EphemerisTable& table)
{
    return QStringLiteral("<H2>") + platform::HtmlEscape(table.title) + QStringLiteral("</H2>");
}

// The date and sidereal-time headers are plain cells, the body letters stand in the glyph font.
QString HeaderRow(const EphemerisRow& row)
{
    QString text = QStringLiteral("<TR><TD>") + row[0].text + QStringLiteral("</TD><TD>")
        + row[1].text + QStringLiteral("</TD><TD><FONT FACE=Quorvane>") + row[2].text;
    for (int c = 3; c < kEphemerisColumns; ++c)
        text += QStringLiteral("</FONT></TD><TD><FONT FACE=Quorvane>") + row[c].text;
    return text + QStringLiteral("</FONT></TD>");
}

QString DayRow(const EphemerisRow& row)
{
    QString text = QStringLiteral("<TR><TD>") + row[0].text;
    for (int c = 1; c < kEphemerisColumns; ++c)
        text += QStringLiteral("</TD><TD>") + row[c].text;
    return text + QStringLiteral("</TD>");
}

// The records shared by the page and the block: heading, table tag, header row, day rows and the
// table's end.
QStringList TableRecords(const EphemerisTable& table)
{
    QStringList records { Heading(table), QString::fromLatin1(kTableTag),
        HeaderRow(table.rows[0]) };
    for (int d = 1; d <= table.Days(); ++d)
        records.append(DayRow(table.rows[d]));
    records.append(QString::fromLatin1(kTableEnd));
    return records;
}

bool BodyEndAt(const QByteArray& page, qsizetype at)
{
    const qsizetype length = static_cast<qsizetype>(std::strlen(kBodyEnd));
    if (at + length > page.size())
        return false;
    return QByteArrayView(page)
               .sliced(at, length)
               .compare(QByteArrayView(kBodyEnd), Qt::CaseInsensitive)
        == 0;
}

platform::HtmlWriter Page(const EphemerisTable& table)
{
    platform::HtmlWriter page;
    auto record = [&page](const QString& text) { page.Line(text).Break(); };
    record(QStringLiteral("<HTML><HEAD><TITLE>") + platform::HtmlEscape(table.title)
        + QStringLiteral("</TITLE></HEAD><BODY>"));
    for (const QString& text : TableRecords(table))
        record(text);
    page.Line(QStringLiteral("</BODY></HTML>"));
    return page;
}

platform::HtmlWriter Block(const EphemerisTable& table)
{
    platform::HtmlWriter block;
    for (const QString& text : TableRecords(table))
        block.Break().Add(text);
    return block;
}

} // namespace

QString EphemerisHtml(const EphemerisTable& table)
{
    return Page(table).Text();
}

QString EphemerisHtmlBlock(const EphemerisTable& table)
{
    return Block(table).Text();
}

QByteArray InsertEphemerisBlock(const QByteArray& page, const QByteArray& block)
{
    // Positions are sizes: a page of any length takes the block.
    std::size_t insertAt = 0;
    for (qsizetype at = page.indexOf(platform::kCrLf); at >= 0;
         at = page.indexOf(platform::kCrLf, at + 1)) {
        if (BodyEndAt(page, at + 2)) {
            insertAt = static_cast<std::size_t>(at);
            break;
        }
    }
    QByteArray result;
    result.reserve(page.size() + block.size());
    result.append(page.constData(), static_cast<qsizetype>(insertAt));
    result.append(block);
    result.append(page.constData() + insertAt, page.size() - static_cast<qsizetype>(insertAt));
    return result;
}

platform::TextWriteResult SaveEphemerisHtml(const QString& path, const EphemerisTable& table)
{
    return Page(table).Save(path);
}

platform::TextWriteResult AddEphemerisToHtmlFile(const QString& path, const EphemerisTable& table)
{
    const platform::BytesReadResult old = platform::ReadFileBytes(path);
    if (!old.ok) {
        platform::TextWriteResult failed;
        failed.error = old.error;
        return failed;
    }
    return platform::WriteFileBytes(path, InsertEphemerisBlock(old.bytes, Block(table).Bytes()));
}

} // namespace tables
