#pragma once

// The two conversions between field texts and numbers that every dialog uses. Texts are UTF-8.

#include <string>
#include <string_view>

namespace core {

// Lenient reading of a field: blanks and tabs skipped wherever they stand, an optional sign,
// digits with "." as the decimal point and an optional exponent; reading stops at the first
// other character; a text without a leading number gives 0. A number beyond the range of a
// double raises std::overflow_error, which the dialogs report.
double TextValue(std::string_view text);

// A blank before a number that is not negative, "-" before a negative one, "." as the decimal
// point, no thousands separator, at most 15 significant digits.
std::string NumberText(double value);

} // namespace core
