#include "platform/HtmlWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(HtmlWriterTest, EscapesTheFourMarkupCharacters)
{
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = { { "Иванов & сын", "Иванов &amp; сын" }, { "<b>", "&lt;b&gt;" },
        { "\"x\"", "&quot;x&quot;" }, { "a'b", "a'b" }, { "&amp;", "&amp;amp;" }, { "", "" } };
    for (const Case& c : cases)
        EXPECT_EQ(platform::HtmlEscape(QString::fromUtf8(c.text)), QString::fromUtf8(c.escaped))
            << c.text;
}

TEST(HtmlWriterTest, WritesCodePage1251WithCrLf)
{
    platform::HtmlWriter page;
    page.Line(QStringLiteral("<H2>Дата</H2>")).Break().Add(QStringLiteral("</BODY>"));
    const QByteArray expected = "<H2>\xc4\xe0\xf2\xe0</H2>\r\n\r\n</BODY>";
    EXPECT_EQ(page.Bytes(), expected);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    ASSERT_TRUE(page.Save(path).ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected);
}

} // namespace
