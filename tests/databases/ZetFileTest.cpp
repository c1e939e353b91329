/*
 * Tests the functions that read and write the zet base file. SeparateString splits one semicolon
 * line into the seven fields of a ZetRecord. ZetChartFields turns a record into the new-chart
 * dialog's fields, using ConvertDate, ConvertTime and ConvertLong for the parts. ReadZetFile and
 * WriteZetFile move whole record lists to and from disk, and their results carry an ok flag and an
 * error text. The fixture supplies AppFile for scratch paths and ReadBytes for comparing files
 * byte for byte.
 */
#include "common/Fixture.h"

#include "databases/ZetFile.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

using databases::ZetRecord;

using ZetFileTest = VelmarTest;

TEST_F(ZetFileTest, TheExampleLineSendsItsPartsAsTheDialogTakesThem)
{
    // The trailing separator adds no eighth field; the record keeps exactly the seven texts
    // between the semicolons.
    const ZetRecord record
        = databases::SeparateString("Пример;05.03.1975;07:30:00;+3:00;Москва;55°45'N;37°37'E;");
    EXPECT_EQ(record,
        (ZetRecord {
            "Пример", "05.03.1975", "07:30:00", "+3:00", "Москва", "55°45'N", "37°37'E" }));
    // The date comes back reordered as year, month, day, and the angles are split into degrees and
    // minutes. Positive numbers get a leading blank where a minus would stand, and the zone
    // "+3:00" keeps only its hours, " 3".
    const shell::ChartFields f = databases::ZetChartFields(record);
    EXPECT_EQ(f,
        (shell::ChartFields { "Пример", "1975", "03", "05", "07", "30", " 55", " 45", " 37", " 37",
            " 3", "Москва" }));
}

TEST_F(ZetFileTest, SouthAndWestTakeTheWholeDegreeBelowAndMinutesUpFromIt)
{
    struct Case {
        const char* latitude;
        const char* longitude;
        const char* latDeg;
        const char* latMin;
        const char* lonDeg;
        const char* lonMin;
    };
    // In 33°52'S, -(33 + 52/60) = -33.867 = -34 + 8/60, so the result is degree -34, minute 8. In
    // 0°30'S, -0.5 = -1 + 30/60. Latitude minutes stay fractional (60 - 52.5 = 7.5). Longitude
    // minutes are rounded first: 40.5 goes to 40, so 60 - 40 = 20, and 41.5 goes to 42.
    const Case cases[] {
        { "33°52'S", "70°40'W", "-34", " 8", "-71", " 20" },
        { "0°30'S", "0°30'W", "-1", " 30", "-1", " 30" },
        { "33°00'S", "70°00'W", "-33", " 0", "-70", " 0" },
        { "33°52.5'S", "70°40.5'W", "-34", " 7.5", "-71", " 20" }, // 40.5 rounds to even 40
        { "33°52.5'N", "70°41.5'E", " 33", " 52.5", " 70", " 42" },
        { "33°52's", "70°40'w", " 33", " 52", " 70", " 40" }, // the letters are case-sensitive
        { "33°52'S ", "70°40'W ", " 33", " 52", " 70", " 40" }, // and must end the field
    };
    for (const Case& c : cases) {
        const ZetRecord record { "", "", "", "", "", c.latitude, c.longitude };
        const shell::ChartFields f = databases::ZetChartFields(record);
        EXPECT_EQ(f.latDeg, c.latDeg) << c.latitude;
        EXPECT_EQ(f.latMin, c.latMin) << c.latitude;
        EXPECT_EQ(f.lonDeg, c.lonDeg) << c.longitude;
        EXPECT_EQ(f.lonMin, c.lonMin) << c.longitude;
        // What the dialog makes of them is the place itself.
        const databases::ZetAngle lat = databases::ConvertLong(c.latitude);
        // For the southern cases, the value read back must be the exact negative of the same text
        // read as north: -34 + 8/60 against 33 + 52/60.
        const databases::ZetAngle back
            = databases::ConvertLong(QString(c.latitude).replace('S', 'N'));
        if (QString(c.latitude).endsWith('S')) {
            EXPECT_DOUBLE_EQ(lat.degrees + lat.minutes / 60, -(back.degrees + back.minutes / 60));
        }
    }
}

TEST_F(ZetFileTest, FieldsAndPartsWithMissingSeparators)
{
    struct Case {
        const char* what;
        const char* line;
        ZetRecord record;
    };
    const Case cases[] {
        { "blanks kept, text after the seventh ignored", " a ; b;c;d;e;f;g;rest;",
            { " a ", " b", "c", "d", "e", "f", "g" } },
        { "the last separator missing", "a;b;c;d;e;f;g", { "a", "b", "c", "d", "e", "f", "g" } },
        { "three fields", "a;b;c", { "a", "b", "c", "", "", "", "" } },
        { "no separator", "a", { "a", "", "", "", "", "", "" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(databases::SeparateString(c.line), c.record) << c.what;

    // ConvertDate splits at the dots. Text with no dot stays whole in day, and with one dot
    // everything after it goes to month while year stays empty.
    const databases::ZetDate noDots = databases::ConvertDate("05031975");
    EXPECT_EQ(noDots.day, "05031975");
    EXPECT_TRUE(noDots.month.isEmpty() && noDots.year.isEmpty());
    const databases::ZetDate oneDot = databases::ConvertDate("05.031975");
    EXPECT_EQ(oneDot.month, "031975");
    EXPECT_TRUE(oneDot.year.isEmpty());
    // Without a colon the whole text lands in hour.
    EXPECT_EQ(databases::ConvertTime("0730").hour, "0730");
    EXPECT_EQ(databases::ConvertTime("07:30").minute, "30");
    // Zone minutes are dropped: "+3:30" gives " 3", and a negative zone keeps its minus.
    EXPECT_EQ(databases::ZetChartFields({ "", "", "", "+3:30" }).zone, " 3");
    EXPECT_EQ(databases::ZetChartFields({ "", "", "", "-5:00" }).zone, "-5");
}

TEST_F(ZetFileTest, ReadingSkipsEmptyLinesAndWritingEndsWithTwoEmptyLines)
{
    const QString path = AppFile("base.zbs");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file mixes CRLF with a bare LF and has runs of empty lines. Its last line, "C", has
        // no separator at all, yet it still counts as a record.
        f.write("\r\nA;1;2;3;4;5;6;\r\n\r\n\r\nB;1;2;3;4;5;6;\nC\r\n");
    }
    const databases::ZetFileRead read = databases::ReadZetFile(path);
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.records.size(), 3);
    EXPECT_EQ(read.records[2][databases::kZetName], "C");

    const QList<ZetRecord> two { read.records[0], read.records[1] };
    ASSERT_TRUE(databases::WriteZetFile(path, two).ok);
    // The writer ends each record with CRLF and adds two empty lines at the end. Reading the file
    // back gives the same records.
    EXPECT_EQ(ReadBytes(path), QByteArray("A;1;2;3;4;5;6;\r\nB;1;2;3;4;5;6;\r\n\r\n\r\n"));
    EXPECT_EQ(databases::ReadZetFile(path).records, two);

    // An empty list still writes the two closing empty lines.
    ASSERT_TRUE(databases::WriteZetFile(path, {}).ok);
    EXPECT_EQ(ReadBytes(path), QByteArray("\r\n\r\n"));

    // A file that does not exist, or a folder that does not exist, is reported through ok being
    // false.
    EXPECT_FALSE(databases::ReadZetFile(AppFile("none.zbs")).ok);
    EXPECT_FALSE(databases::WriteZetFile(AppFile("no/folder/x.zbs"), two).ok);
}

// A user's large collection, 120,000 charts of 74 to 90 bytes (some 9.4 MB), was refused as a file
// over the bound of 8 MB; it reads whole, the last chart included.
TEST_F(ZetFileTest, ABaseOfAHundredAndTwentyThousandChartsReadsWhole)
{
    const QString path = AppFile("large.zbs");
    constexpr int kCharts = 120000;
    QByteArray bytes;
    bytes.reserve(kCharts * 90);
    for (int n = 0; n < kCharts; ++n) {
        // A name of 6 to 22 letters, so that the lines run from 74 to 90 bytes.
        const QString name = QStringLiteral("Иванов-%1").arg(n) + QString(n % 17, u'я');
        // ZetLine joins the fields into one line. Encoding it as code page 1251 gives one byte per
        // Cyrillic letter, so each line stays within the 90 bytes reserved per chart.
        bytes += platform::EncodeText(databases::ZetLine({ name, "05.07.1984", "14:03:00", "+3:00",
                                          "Санкт-Петербург", "59°56'N", "030°19'E" }),
                     platform::CodePage::Cp1251)
            + "\r\n";
    }
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The check makes sure the test really reads a file of more than 9,000,000 bytes.
    ASSERT_GT(QFileInfo(path).size(), 9 * 1000 * 1000);
    const databases::ZetFileRead read = databases::ReadZetFile(path);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    // The last chart is number 119999, and 119999 % 17 = 13, so its name ends in 13 repeated
    // letters.
    ASSERT_EQ(read.records.size(), kCharts);
    EXPECT_EQ(read.records.back()[databases::kZetName],
        QStringLiteral("Иванов-%1").arg(kCharts - 1) + QString((kCharts - 1) % 17, u'я'));
}

} // namespace
