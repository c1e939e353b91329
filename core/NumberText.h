#pragma once

// The conversions between field texts and numbers that every dialog uses. Texts are UTF-8;
// all of them use "." as the decimal point whatever the locale of the process.

#include <optional>
#include <string>
#include <string_view>

namespace core {

// Lenient reading of a field: blanks and tabs skipped wherever they stand, an optional sign,
// digits with "." as the decimal point and an optional exponent; reading stops at the first
// other character; a text without a leading number gives 0. A number beyond the range of a
// double raises std::overflow_error, which the dialogs report; one too small for it gives 0.
double TextValue(std::string_view text);

// The number TextValue reads from the text; none when the text has no leading number or that
// number is beyond the range of a double.
std::optional<double> LeadingNumber(std::string_view text);

// Strict reading: the whole text must be one number (an optional sign, digits with "." as the
// decimal point, an optional exponent), with blanks and tabs allowed only around it. The empty
// text, any other character and a number beyond the range of a double give no value.
std::optional<double> StrictNumber(std::string_view text);

// A blank before a number that is not negative, "-" before a negative one, "." as the decimal
// point, no thousands separator, at most 15 significant digits and no trailing zeros. A value
// below 1 has no zero before the point (" .5"); magnitudes from 1E+15 and below 1E-04 are
// written with an exponent (" 1E+15", "-2.5E-05"). Every text reads back through TextValue to
// the same 15 significant digits. A value that is not finite raises CalcError.
std::string NumberText(double value);

// The same form for a 32-bit value, with at most 7 significant digits (123.456789f gives
// " 123.4568", 0.25f " .25", 1.5E-05f " 1.5E-05"), as the separations of AngSep are shown.
std::string SingleNumberText(float value);

} // namespace core
