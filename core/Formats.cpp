#include "core/Formats.h"

#include "core/CalcError.h"

#include <charconv>
#include <cmath>

namespace core {

namespace {

// The decimal digits of |value| · 10^decimals rounded to a whole number, without leading
// zeros ("" for zero).
std::string ScaledDigits(double value, int decimals)
{
    // d.dddddddddddddde±x: the 15 significant digits and the decimal exponent.
    char buffer[40];
    const auto result = std::to_chars(
        buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    std::string significant = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = 0;
    std::from_chars(
        text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);

    // Digit i of `significant` weighs 10^(exponent − i); keep those down to 10^−decimals.
    const long keep = static_cast<long>(exponent) + decimals + 1;
    std::string scaled;
    if (keep >= static_cast<long>(significant.size())) {
        scaled = significant + std::string(keep - significant.size(), '0');
    } else if (keep >= 0) {
        scaled = significant.substr(0, keep);
        if (significant[keep] >= '5') {
            // Half away from zero: the magnitude goes up, the sign is added afterwards.
            std::size_t k = scaled.size();
            while (k > 0 && scaled[k - 1] == '9')
                scaled[--k] = '0';
            if (k == 0)
                scaled.insert(scaled.begin(), '1');
            else
                ++scaled[k - 1];
        }
    }
    const std::size_t first = scaled.find_first_not_of('0');
    return first == std::string::npos ? std::string() : scaled.substr(first);
}

} // namespace

std::string FormatFixed(double value, int minIntegerDigits, int decimals, char point)
{
    if (!std::isfinite(value))
        throw CalcError(kNumberOutOfRange);
    std::string digits = ScaledDigits(value, decimals);
    const bool negative = value < 0 && !digits.empty();
    const std::size_t width = static_cast<std::size_t>(minIntegerDigits + decimals);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, 1, point);
    return negative ? "-" + digits : digits;
}

std::string FormatUpTo(double value, int maxDecimals, char point)
{
    std::string text = FormatFixed(value, 1, maxDecimals, point);
    if (maxDecimals > 0) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == point)
            text.pop_back();
    }
    // -0.0004 has digits only beyond the kept decimals: no minus before the zero it shows.
    return text == "-0" ? "0" : text;
}

std::string FormatStandard(double value, char point, const std::string& group)
{
    std::string text = FormatFixed(value, 1, 2, point);
    const std::size_t digitsStart = text.front() == '-' ? 1 : 0;
    const std::size_t pointAt = text.size() - 3;
    for (std::size_t at = pointAt; at > digitsStart + 3; at -= 3)
        text.insert(at - 3, group);
    return text;
}

std::string FormatFixed2(double value, char point)
{
    return FormatFixed(value, 1, 2, point);
}

std::string Format00(double value)
{
    return FormatFixed(value, 2, 0);
}

std::string Format0_0(double value, char point)
{
    return FormatFixed(value, 1, 1, point);
}

} // namespace core
