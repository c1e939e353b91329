/*
 * Tests writing and reading town files. A written file is compared byte for byte and then read
 * back into equal records. Damaged files must stay readable, report their damage and keep only the
 * complete records before the fault.
 */
#include "common/Fixture.h"

#include "databases/TownFile.h"

#include <QFile>

namespace {

using databases::TownRecord;

// Writes raw bytes so a test can build damaged files the writer itself would not produce. The file
// closes when f leaves scope.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

using TownFileTest = VelmarTest;

TEST_F(TownFileTest, CountLineAsGivenThenSixLinesATown)
{
    const QString path = AppFile("towns.twn");
    const QList<TownRecord> towns { { "Москва", "55", "45", "37", "37", "3" },
        { "Тула, центр", " 54", "12", "37", "37", " 3" } };
    // The count line " 1" is written exactly as given, and leading blanks in fields survive the
    // round trip.
    ASSERT_TRUE(databases::WriteTownFile(path, " 1", towns).ok);
    EXPECT_EQ(ReadBytes(path),
        QByteArray(" 1\r\n\xCC\xEE\xF1\xEA\xE2\xE0\r\n55\r\n45\r\n37\r\n37\r\n3\r\n"
                   "\xD2\xF3\xEB\xE0, \xF6\xE5\xED\xF2\xF0\r\n 54\r\n12\r\n37\r\n37\r\n 3\r\n"));
    const databases::TownFileRead read = databases::ReadTownFile(path);
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.records, towns);
}

TEST_F(TownFileTest, DamagedFilesKeepTheCompleteRecordsBeforeTheFault)
{
    const QByteArray town = "A\r\n1\r\n2\r\n3\r\n4\r\n5\r\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        qsizetype records;
        bool damaged;
    };
    // Each record is six CRLF lines. For example, " 4" followed by three towns keeps 3 records and
    // is marked damaged.
    const Case cases[] {
        { "count with blanks, trailing lines ignored", "  1 \r\n" + town + town + "x\r\n", 2,
            false },
        { "promises 5, holds 3", " 4\r\n" + town + town + town, 3, true },
        { "a half record at the end", " 1\r\n" + town + "B\r\n1\r\n", 1, true },
        { "the last record one line short", " 1\r\n" + town + "B\r\n1\r\n2\r\n3\r\n4\r\n", 1,
            true },
        { "count is no number", "two\r\n" + town, 0, true },
        { "count is no whole number", "0.5\r\n" + town, 0, true },
        { "negative count", "-1\r\n" + town, 0, true },
        { "count beyond the row numbers", "32768\r\n" + town, 0, true },
        { "empty file", "", 0, true },
    };
    for (const Case& c : cases) {
        const QString path = AppFile("case.twn");
        WriteBytes(path, c.bytes);
        const databases::TownFileRead read = databases::ReadTownFile(path);
        EXPECT_TRUE(read.readable) << c.what;
        EXPECT_EQ(read.damaged, c.damaged) << c.what;
        EXPECT_EQ(read.records.size(), c.records) << c.what;
    }
    // Only a missing file counts as unreadable.
    EXPECT_FALSE(databases::ReadTownFile(AppFile("missing.twn")).readable);
}

} // namespace
