#include "core/NumberText.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <system_error>

namespace core {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Converts a number already reduced to the form [sign] digits [. digits] [e [sign] digits]
// (at least one mantissa digit) without consulting the C locale: a Qt program runs under the
// user's locale, where strtod would take "," and stop at ".". Returns nothing when the number
// is beyond the range of a double; a number too small for it gives zero.
std::optional<double> ToDouble(std::string_view number)
{
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '+' || number.front() == '-'))
        number.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Out of range means either overflow or underflow; tell them apart by the decimal
        // magnitude: the position of the first significant digit plus the exponent.
        long magnitude = 0;
        bool seenPoint = false;
        bool seenSignificant = false;
        long exponent = 0;
        bool negativeExponent = false;
        for (std::size_t i = 0; i < number.size(); ++i) {
            const char c = number[i];
            if (c == '.') {
                seenPoint = true;
            } else if (c == 'e' || c == 'E') {
                for (std::size_t k = i + 1; k < number.size(); ++k) {
                    if (number[k] == '-')
                        negativeExponent = true;
                    else if (IsDigit(number[k]) && exponent < 100000000)
                        exponent = exponent * 10 + (number[k] - '0');
                }
                break;
            } else if (c != '0') {
                seenSignificant = true;
                if (!seenPoint)
                    ++magnitude;
            } else if (seenSignificant ? !seenPoint : seenPoint) {
                // A zero within the integer digits raises the magnitude, one before the first
                // significant fractional digit lowers it.
                magnitude += seenSignificant ? 1 : -1;
            }
        }
        if (magnitude + (negativeExponent ? -exponent : exponent) > 0)
            return std::nullopt;
        value = 0;
    }
    return negative ? -value : value;
}

} // namespace

namespace {

// The leading number of a text as TextValue reads it: found tells whether it has one; value is
// empty when that number is beyond the range of a double.
struct Leading {
    bool found = false;
    std::optional<double> value;
    std::string number;
};

Leading ReadLeading(std::string_view text)
{
    // Collect the leading number with blanks and tabs dropped, then convert it in one go so
    // the result is the correctly rounded double of the digits typed.
    std::string number;
    std::size_t i = 0;
    auto skipBlanks = [&](std::size_t& k) {
        while (k < text.size() && IsBlank(text[k]))
            ++k;
    };
    auto digitAt = [&](std::size_t k) { return k < text.size() && IsDigit(text[k]); };

    skipBlanks(i);
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number += text[i++];
    bool digits = false;
    bool point = false;
    for (;;) {
        skipBlanks(i);
        if (digitAt(i)) {
            number += text[i++];
            digits = true;
        } else if (!point && i < text.size() && text[i] == '.') {
            number += '.';
            point = true;
            ++i;
        } else {
            break;
        }
    }
    if (!digits)
        return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent counts only when at least one digit follows; "2e" reads as 2.
        std::size_t k = i + 1;
        std::string exponent = "e";
        skipBlanks(k);
        if (k < text.size() && (text[k] == '+' || text[k] == '-'))
            exponent += text[k++];
        bool expDigits = false;
        for (;;) {
            skipBlanks(k);
            if (!digitAt(k))
                break;
            exponent += text[k++];
            expDigits = true;
        }
        if (expDigits)
            number += exponent;
    }
    const std::optional<double> value = ToDouble(number);
    return { true, value, number };
}

} // namespace

double TextValue(std::string_view text)
{
    const Leading leading = ReadLeading(text);
    if (!leading.found)
        return 0;
    if (!leading.value)
        throw std::overflow_error("Переполнение: число " + leading.number + " слишком велико.");
    return *leading.value;
}

std::optional<double> LeadingNumber(std::string_view text)
{
    return ReadLeading(text).value;
}

std::optional<double> StrictNumber(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);

    std::size_t i = 0;
    auto digitRun = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissaDigits = digitRun();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += digitRun();
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digitRun() == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    return ToDouble(text);
}

} // namespace core
