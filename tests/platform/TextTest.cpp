/*
 * Checks the text conversions: field texts read as numbers through the core, and the number
 * formats under a Russian default locale and then the C locale. The caller's default locale is put
 * back at the end.
 */
#include "platform/Text.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(TextTest, FieldTextsConvertThroughTheCore)
{
    // The inner blank does not end the number and the trailing word is ignored, so " 1 2.5 град"
    // reads as 12.5; a text with no digits reads as 0.
    EXPECT_EQ(TextValue(QString::fromUtf8(" 1 2.5 град")), 12.5);
    EXPECT_EQ(TextValue(QString::fromUtf8("Москва")), 0);
    // StrictNumber accepts blanks around the number but gives no value once anything else follows
    // it.
    EXPECT_EQ(StrictNumber(QString::fromUtf8(" 3 ")), 3);
    EXPECT_FALSE(StrictNumber(QString::fromUtf8("3 г")).has_value());
    EXPECT_EQ(NumberText(-0.5), "-.5");
}

TEST(TextTest, FormatsUseTheLocaleSeparator)
{
    // Saved so that the locale set at the end is the one this test found.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(FormatFixed2(123.456), "123,46");
    EXPECT_EQ(Format0_0(12.34), "12,3");
    EXPECT_EQ(Format00(5), "05");
    EXPECT_EQ(NumberText(2.5), " 2.5"); // texts of fields and files never follow the locale
    EXPECT_EQ(PlainNumberText(-0.0000229), "-.0000229"); // nor does the text the tables cut
    EXPECT_EQ(DecimalText(0.5), "0.5"); // nor do the status sums
    EXPECT_EQ(DecimalText(-3), "-3");
    EXPECT_EQ(FormatUpTo3(-0.8), "-0,8");
    EXPECT_EQ(Format0_000(5.25), "5,250");
    EXPECT_EQ(FormatFixedNamed(69.9), "69,90");
    EXPECT_EQ(FormatStandard(0.98527), "0,99");
    EXPECT_EQ(FormatStandard(-1234.5), QString::fromUtf8("-1\u00a0234,50"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FormatFixed2(5.5), "5.50");
    EXPECT_EQ(FormatUpTo3(0.8), "0.8");
    EXPECT_EQ(Format0_000(123.4567), "123.457");
    EXPECT_EQ(FormatStandard(1234.5), "1,234.50");
    QLocale::setDefault(saved);
}

} // namespace
