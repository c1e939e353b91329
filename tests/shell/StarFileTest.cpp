/*
 * Tests the shell's star file functions. WriteStarFile stores each record of name, longitude and
 * orb as three CRLF-ended lines in code page 1251. ReadStarFile returns the records as text along
 * with their longitudes and orbs as numbers, and flags a file that ends inside a record or the
 * first line whose number does not read. LocateStarFile finds the default file. Results report
 * through the ok, readable, lossy, incomplete, badLine and error members that the assertions
 * check.
 */
#include "common/Fixture.h"

#include "platform/Text.h"
#include "shell/StarFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using shell::StarRecord;

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

using StarFileTest = VelmarTest;

TEST_F(StarFileTest, ThreeStarsAreNineLinesInCp1251AndReadBackAsWritten)
{
    // The second record keeps its blanks and the third is all empty, to show that writing and
    // reading keep the texts exactly.
    const QList<StarRecord> stars { { "Альдебаран", "68.0", "1.5" }, { " Регул ", "148.5", " 2" },
        { "", "", "" } };
    const QString path = AppFile("three.str");
    const shell::StarFileWrite written = shell::WriteStarFile(path, stars);
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    EXPECT_FALSE(written.lossy);

    // "Альдебаран" in code page 1251, then each value on a line of its own.
    const QByteArray expected
        = QByteArray("\xC0\xEB\xFC\xE4\xE5\xE1\xE0\xF0\xE0\xED\r\n68.0\r\n1.5\r\n"
                     " \xD0\xE5\xE3\xF3\xEB \r\n148.5\r\n 2\r\n\r\n\r\n\r\n");
    // The empty record ends the file with three bare line ends.
    EXPECT_EQ(ReadBytes(path), expected);

    const shell::StarFileRead read = shell::ReadStarFile(path);
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.records, stars);
}

TEST_F(StarFileTest, ReadingKeepsCompleteRecordsAndFlagsAFileEndingInsideOne)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        qsizetype records;
        bool incomplete;
    };
    // A file splits into records of three lines. LF alone also ends a line, and a line end after
    // the last value is optional. Any lines left after the last full record, even one empty line,
    // set incomplete and make ok() false, while the full records are kept.
    const Case cases[] {
        { "empty file", "", 0, false },
        { "one star, LF line ends", "Вега\n285.3\n1\n", 1, false },
        { "no line end after the last value", "A\r\n1\r\n2", 1, false },
        { "a trailing empty line", "A\r\n1\r\n2\r\n\r\n", 1, true },
        { "two lines of a second record", "A\r\n1\r\n2\r\nB\r\n3\r\n", 1, true },
        { "one line only", "A\r\n", 0, true },
    };
    for (const Case& c : cases) {
        const QString path = AppFile("case.str");
        WriteBytes(path, c.bytes);
        const shell::StarFileRead read = shell::ReadStarFile(path);
        EXPECT_TRUE(read.readable) << c.what;
        EXPECT_EQ(read.records.size(), c.records) << c.what;
        EXPECT_EQ(read.incomplete, c.incomplete) << c.what;
        EXPECT_EQ(read.ok(), !c.incomplete) << c.what;
    }
}

// A longitude or orb without a leading number (or beyond a double) is named by its line; every
// record is still kept as text. A leading number with more after it reads, as the list reads it.
TEST_F(StarFileTest, TheFirstNumberThatDoesNotReadIsFlaggedByItsLine)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        int badLine;
    };
    const Case cases[] {
        { "numbers as typed", "A\r\n100,5\r\n .5\r\nB\r\n-1e2\r\n2 deg\r\n", 0 },
        { "an empty orb reads as 0", "A\r\n10\r\n\r\n", 0 },
        { "an orb of letters", "A\r\n10\r\n1\r\nB\r\n20\r\nxyz\r\n", 6 },
        { "an empty longitude reads as 0, letters do not", "A\r\n\r\nxyz\r\n", 3 },
        { "a longitude beyond a double", "X\r\n1e400\r\n1\r\n", 2 },
        { "400 nines", "X\r\n10\r\n" + QByteArray(400, '9') + "\r\n", 3 },
    };
    for (const Case& c : cases) {
        const QString path = AppFile("case.str");
        WriteBytes(path, c.bytes);
        const shell::StarFileRead read = shell::ReadStarFile(path);
        EXPECT_TRUE(read.readable) << c.what;
        EXPECT_EQ(read.badLine, c.badLine) << c.what;
        EXPECT_EQ(read.ok(), c.badLine == 0) << c.what;
        // Records are counted as line ends divided by three, so a record with a bad number is
        // still kept.
        EXPECT_EQ(read.records.size(), c.bytes.count('\n') / 3) << c.what;
        if (c.badLine != 0)
            continue;
        // The numbers kept are the texts' values as any reader of a field takes them.
        ASSERT_EQ(read.longitudes.size(), read.records.size()) << c.what;
        ASSERT_EQ(read.orbs.size(), read.records.size()) << c.what;
        for (qsizetype k = 0; k < read.records.size(); ++k) {
            // Each kept number equals TextValue of its stored text, so the file and an edited
            // field give the same value.
            EXPECT_EQ(read.longitudes[k], platform::TextValue(read.records[k].longitude)) << c.what;
            EXPECT_EQ(read.orbs[k], platform::TextValue(read.records[k].orb)) << c.what;
        }
    }
}

TEST_F(StarFileTest, FailuresAreReportedAndLeaveTheOldFile)
{
    const shell::StarFileRead missing = shell::ReadStarFile(AppFile("none.str"));
    // A missing file is not readable, and the error text explains why.
    EXPECT_FALSE(missing.readable);
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.error.isEmpty());

    const shell::StarFileWrite nowhere
        = shell::WriteStarFile(AppFile("no/such/folder/x.str"), { { "A", "1", "2" } });
    EXPECT_FALSE(nowhere.ok);
    EXPECT_FALSE(nowhere.error.isEmpty());

    // A folder standing where the file should go cannot be replaced; nothing in it changes.
    QDir(appDir_.path()).mkdir("taken.str");
    // Writing onto a folder fails, and the folder stays.
    EXPECT_FALSE(shell::WriteStarFile(AppFile("taken.str"), { { "A", "1", "2" } }).ok);
    EXPECT_TRUE(QFileInfo(AppFile("taken.str")).isDir());
}

TEST_F(StarFileTest, TheDefaultFileIsLookedForInTheCurrentFolderThenTheApplicationFolder)
{
    WorkFolders folders;
    // The lookups below depend on folders.work being the current folder while this object lives.
    ASSERT_TRUE(folders.Valid());
    const QString name = shell::DefaultStarFileName();
    EXPECT_EQ(name, "stars.str");
    // Neither folder has the file yet, so the result is empty.
    EXPECT_TRUE(shell::LocateStarFile().isEmpty());

    WriteBytes(AppFile(name), "A\r\n1\r\n2\r\n");
    EXPECT_EQ(shell::LocateStarFile(), QDir(appDir_.path()).absoluteFilePath(name));

    const QString here = QDir(folders.work.path()).absoluteFilePath(name);
    WriteBytes(here, "B\r\n1\r\n2\r\n");
    // A file in the work folder wins over the one in the application folder.
    EXPECT_EQ(shell::LocateStarFile(), here);

    // A folder of that name is no star file; an absolute name is taken as it stands.
    QFile::remove(here);
    QDir(folders.work.path()).mkdir(name);
    // A folder named stars.str in the work folder is passed over for the application folder's
    // file.
    EXPECT_EQ(shell::LocateStarFile(), QDir(appDir_.path()).absoluteFilePath(name));
    // An absolute name is returned as it stands when the file exists, and an empty string when it
    // does not.
    EXPECT_EQ(shell::LocateStarFile(AppFile(name)), AppFile(name));
    EXPECT_TRUE(shell::LocateStarFile(AppFile("other.str")).isEmpty());
}

} // namespace
