#include "common/Fixture.h"
#include "tables/dignity/QStringPrint.h"

#include "platform/TextFile.h"
#include "tables/dignity/DegreeSymbols.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class DegreeSymbolsTest : public VelmarTest {
protected:
    // A file in the degree-symbol format whose line n reads "line n".
    QString WriteFile(int lines)
    {
        QStringList text;
        for (int n = 1; n <= lines; ++n)
            text.append(QStringLiteral("line %1").arg(n));
        const QString path = tables::DegreeSymbolPath();
        EXPECT_TRUE(platform::WriteTextFile(path, text).ok);
        return path;
    }
};

TEST_F(DegreeSymbolsTest, DegreeDShowsLineTwoDPlusFour)
{
    const QString path = WriteFile(722);
    EXPECT_EQ(path, AppFile("gradusy.deg"));
    EXPECT_EQ(tables::ReadDegreeSymbol(path, 0), "line 4");
    EXPECT_EQ(tables::ReadDegreeSymbol(path, 359), "line 722");
    EXPECT_EQ(tables::ReadDegreeSymbol(path, 360), std::nullopt);
}

TEST_F(DegreeSymbolsTest, AShortOrMissingFileHasNoText)
{
    const QString path = WriteFile(500);
    EXPECT_EQ(tables::ReadDegreeSymbol(path, 248), "line 500");
    EXPECT_EQ(tables::ReadDegreeSymbol(path, 249), std::nullopt);
    // No handle of the process stays on the file between look-ups.
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System))
        EXPECT_NE(fd.symLinkTarget(), QFileInfo(path).canonicalFilePath());
    EXPECT_TRUE(QFile::remove(path));
    EXPECT_EQ(tables::ReadDegreeSymbol(path, 0), std::nullopt);
}

TEST_F(DegreeSymbolsTest, TheTextIsCyrillicInCodePage1251)
{
    const QString path = tables::DegreeSymbolPath();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "Градус" in code page 1251, CR LF line ends.
    file.write("a\r\nb\r\nc\r\n\xc3\xf0\xe0\xe4\xf3\xf1\r\n");
    file.close();
    EXPECT_EQ(tables::ReadDegreeSymbol(path, 0), QString::fromUtf8("Градус"));
}

} // namespace
