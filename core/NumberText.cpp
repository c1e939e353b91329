#include "core/NumberText.h"

#include "core/CalcError.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace core {

namespace {

std::string PlainNumber(double value, int significantDigits)
{
    if (!std::isfinite(value))
        throw CalcError(kNumberOutOfRange);
    if (value == 0)
        return " 0"; // minus zero too: it is not negative

    // The general form with the given significant digits: fixed for decimal exponents from -4
    // to one below the digit count, otherwise with an exponent of at least two digits;
    // trailing zeros are dropped. to_chars is independent of the process locale.
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
        std::chars_format::general, significantDigits);
    std::string digits(buffer, result.ptr);
    double back = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), back).ec
        == std::errc::result_out_of_range) {
        // Next to the largest double the 15 digits round up beyond it, and the text could not
        // be read back; cut the digits instead (1.79769313486231E+308).
        const auto exact = std::to_chars(
            buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 16);
        std::string mantissa(buffer, exact.ptr);
        const std::size_t e = mantissa.find('e');
        const std::string exponent = mantissa.substr(e);
        mantissa.erase(16); // the first digit, the point and 14 more
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.')
            mantissa.pop_back();
        digits = mantissa + exponent;
    }

    if (digits.starts_with("0."))
        digits.erase(0, 1);
    if (const auto e = digits.find('e'); e != std::string::npos)
        digits[e] = 'E';
    return (value < 0 ? "-" : " ") + digits;
}

} // namespace

std::string NumberText(double value)
{
    return PlainNumber(value, 15);
}

std::string SingleNumberText(float value)
{
    return PlainNumber(value, 7);
}

} // namespace core
