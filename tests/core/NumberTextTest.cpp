#include "core/NumberText.h"
#include "core/CalcError.h"
#include "core/Formats.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

using namespace core;

namespace {

TEST(NumberTextTest, TextValueReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        { "  -12.5e1xyz", -125 },
        { "", 0 },
        { "abc", 0 },
        { " 5", 5 },
        { " 1 2.5", 12.5 }, // blanks inside the number are skipped too
        { "\t7\t", 7 },
        { "- 3", -3 },
        { "+4", 4 },
        { "2,5", 2 }, // a comma ends the number
        { "-.5", -0.5 },
        { "5.", 5 },
        { "1.2.3", 1.2 },
        { ".", 0 },
        { "-", 0 },
        { "+-5", 0 },
        { "1e3", 1000 },
        { "1E-2", 0.01 },
        { "1.5e 2", 150 },
        { "2e", 2 }, // an exponent without digits is not part of the number
        { "2e+x", 2 },
        { "0.1", 0.1 }, // correctly rounded, the same double as the literal
        { "2460496.96041667", 2460496.96041667 },
        { "1e-400", 0 }, // too small for a double
        { "0e999", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberTextTest, TextValueReportsOverflow)
{
    for (const char* text : { "1e400", "-1e400", "99999e305", " 1 e 4 0 0" })
        EXPECT_THROW(TextValue(text), std::overflow_error) << text;
}

TEST(NumberTextTest, StrictNumberTakesOnlyAWholeNumber)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        { " 5 ", true, 5 },
        { "\t-1.5e2", true, -150 },
        { "+3", true, 3 },
        { "5.", true, 5 },
        { ".5", true, 0.5 },
        { "1e-400", true, 0 },
        { "", false, 0 },
        { "   ", false, 0 },
        { "abc", false, 0 },
        { "5x", false, 0 },
        { "1 2", false, 0 },
        { "2,5", false, 0 },
        { ".", false, 0 },
        { "-", false, 0 },
        { "1e", false, 0 },
        { "1e400", false, 0 },
    };
    for (const auto& c : cases) {
        const auto value = StrictNumber(c.text);
        ASSERT_EQ(value.has_value(), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(NumberTextTest, NumberTextForms)
{
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        { 5, " 5" },
        { -5, "-5" },
        { 100, " 100" },
        { 0, " 0" },
        { -0.0, " 0" },
        { 2.5, " 2.5" },
        { 0.5, " .5" },
        { -0.5, "-.5" },
        { 0.1 + 0.2, " .3" },
        { 0.0001, " .0001" },
        { 1e-5, " 1E-05" },
        { -2.5e-5, "-2.5E-05" },
        { 123456789012345, " 123456789012345" },
        { 1e15, " 1E+15" },
        { 1.5e300, " 1.5E+300" },
        { 2460496.96041667, " 2460496.96041667" },
        { 2460496.960416666667, " 2460496.96041667" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.value), c.text) << c.value;

    EXPECT_THROW(NumberText(std::numeric_limits<double>::quiet_NaN()), CalcError);
    EXPECT_THROW(NumberText(-std::numeric_limits<double>::infinity()), CalcError);
}

// Separations are 32-bit: seven significant digits, the float's own nearest decimal.
TEST(NumberTextTest, SingleNumberTextForms)
{
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        { 123.456789f, " 123.4568" },
        { 7.123456f, " 7.123456" },
        { 0.25f, " .25" },
        { 180.0f, " 180" },
        { 0.0f, " 0" },
        { 10.1f, " 10.1" },
        { 1.234567e-05f, " 1.234567E-05" },
        { -2.5f, "-2.5" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SingleNumberText(c.value), c.text) << c.value;
    EXPECT_THROW(SingleNumberText(std::numeric_limits<float>::infinity()), CalcError);
}

// The progression dialog keeps the natal Julian day only as the text of a label.
TEST(NumberTextTest, NumberTextReadsBackToFifteenDigits)
{
    const double values[] = { 2460496.96041667, 2460496.9604166667, 2451545.0, 2415020.31352,
        2299160.5, 1721423.5, -0.000123456789012345, 359.99999999999994, 1e-5, 6.02214076e23,
        2.2250738585072014e-308 };
    for (double value : values) {
        const std::string text = NumberText(value);
        const double back = TextValue(text);
        EXPECT_LE(std::fabs(back - value), std::fabs(value) * 5e-15) << text;
        EXPECT_EQ(NumberText(back), text) << text;
    }
}

// Next to the largest double 15 digits would round beyond it; the text stays readable and
// at or below the value, and every finite double reads back.
TEST(NumberTextTest, LargestDoublesReadBack)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        { kMax, " 1.79769313486231E+308" },
        { -kMax, "-1.79769313486231E+308" },
        { std::nextafter(kMax, 0.0), " 1.79769313486231E+308" },
        { 1.797693134862315e308, " 1.79769313486231E+308" },
        { 1.7976931348623e308, " 1.7976931348623E+308" },
        { 1.79769313486231e308, " 1.79769313486231E+308" },
    };
    for (const Case& c : cases) {
        const std::string text = NumberText(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        double back = 0;
        ASSERT_NO_THROW(back = TextValue(text)) << text;
        EXPECT_LE(std::fabs(back), std::fabs(c.value)) << text;
        EXPECT_LE(std::fabs(back - c.value), std::fabs(c.value) * 1e-14) << text;
    }
    for (double value :
        { std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
            -std::numeric_limits<double>::lowest() / 3, 1e308 })
        EXPECT_NO_THROW(TextValue(NumberText(value))) << value;
}

// A Qt program runs under the user's locale; a comma locale must not change the texts.
TEST(NumberTextTest, ConversionsIgnoreTheProcessLocale)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    for (const char* name : { "ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8" }) {
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    }
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const double read = TextValue("2.5");
    const std::string written = NumberText(-2.5);
    const auto strict = StrictNumber("2.5");
    const std::string formatted = FormatFixed2(2.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(read, 2.5);
    EXPECT_EQ(written, "-2.5");
    EXPECT_EQ(strict, 2.5);
    EXPECT_EQ(formatted, "2.50");
}

TEST(NumberTextTest, FixedFormatsRoundHalfAwayFromZero)
{
    struct Case {
        std::string text, expected;
    } cases[] = {
        // "##0.00"
        { FormatFixed2(5.5), "5.50" },
        { FormatFixed2(123.456), "123.46" },
        { FormatFixed2(123.45), "123.45" },
        { FormatFixed2(213.07), "213.07" },
        { FormatFixed2(0), "0.00" },
        { FormatFixed2(0.125), "0.13" },
        { FormatFixed2(2.675), "2.68" }, // as shown, not as held in binary (2.67499999...)
        { FormatFixed2(-1.005), "-1.01" },
        { FormatFixed2(359.999), "360.00" },
        { FormatFixed2(-0.001), "0.00" }, // no "-0.00"
        { FormatFixed2(1e-20), "0.00" },
        { FormatFixed2(12345.678), "12345.68" },
        { FormatFixed2(12.34, ','), "12,34" },
        // "00"
        { Format00(5), "05" },
        { Format00(0), "00" },
        { Format00(29), "29" },
        { Format00(123), "123" },
        { Format00(0.5), "01" },
        { Format00(2.5), "03" },
        { Format00(9.5), "10" },
        { Format00(-5), "-05" },
        { Format00(-0.4), "00" },
        // "0.0"
        { Format0_0(12.34), "12.3" },
        { Format0_0(12.35), "12.4" },
        { Format0_0(0.05), "0.1" },
        { Format0_0(0.04), "0.0" },
        { Format0_0(180), "180.0" },
        { Format0_0(12.34, ','), "12,3" },
        // "0.###"
        { FormatUpTo(0.8, 3, ','), "0,8" },
        { FormatUpTo(-0.8000000000001, 3), "-0.8" },
        { FormatUpTo(1.23456, 3), "1.235" },
        { FormatUpTo(2, 3), "2" },
        { FormatUpTo(-0.0004, 3), "0" },
        { FormatUpTo(179.9996, 3), "180" },
        // "Standard"
        { FormatStandard(0.98527), "0.99" },
        { FormatStandard(-0.5, ','), "-0,50" },
        { FormatStandard(1234.567), "1,234.57" },
        { FormatStandard(-1234567.891, ',', " "), "-1 234 567,89" },
        { FormatStandard(999.999), "1,000.00" },
        { FormatStandard(-123.4), "-123.40" },
        // other patterns of the same family
        { FormatFixed(2.5, 1, 4), "2.5000" },
        { FormatFixed(7.25, 2, 1), "07.3" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);

    EXPECT_THROW(FormatFixed2(std::numeric_limits<double>::infinity()), CalcError);
}

} // namespace
