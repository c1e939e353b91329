#pragma once

// The number conversions of the core for the texts of fields, list items and labels, and the
// display formats with the decimal separator of the user's regional settings.

#include <QString>

#include <optional>

namespace platform {

double TextValue(const QString& text); // lenient; throws std::overflow_error beyond a double
// What TextValue reads; none for a text without a leading number or one beyond a double.
std::optional<double> LeadingNumber(const QString& text);
std::optional<double> StrictNumber(const QString& text);
QString NumberText(double value); // " 5", "-2.5", " .5"

// A number as plain decimal text with "." as the point, whatever the locale: "-" before a
// negative number and nothing before another, a zero before the point of a value below 1 ("0.5"),
// at most 15 significant digits, no trailing zeros, never an exponent ("15.5", "4", "-3").
QString DecimalText(double value);
// A number as plain decimal text for display: "-" before a negative number and nothing before
// another, at most 15 significant digits, no trailing zeros, never an exponent (a magnitude below
// 1E-15 is "0"), a zero before the point of a value below 1 ("0.5"), and the locale's decimal
// separator ("23,85412" on a Russian system).
QString DisplayNumberText(double value);
// The form of NumberText (a blank before a number that is not negative, no zero before the
// point, ".") in plain decimals, never an exponent (0.0000528 gives " .0000528"): the text to
// cut a fixed number of characters from, since a cut exponent reads back as another number.
QString PlainNumberText(double value);

// The decimal separator of the current locale (QLocale()), e.g. "," on a Russian system.
QString DecimalSeparator();

// "##0.00", "00", "0.0" and kin, rounded as the core does, with DecimalSeparator().
QString FormatFixed(double value, int minIntegerDigits, int decimals);
QString FormatFixed2(double value);
QString Format00(double value);
QString Format0_0(double value);
// "0.###": at most three decimals, trailing zeros dropped ("-0,8").
QString FormatUpTo3(double value);
// "##0.000": at least one integer digit, three decimals.
QString Format0_000(double value);
// "Fixed": at least one integer digit, two decimals, no grouping (the same text as "##0.00").
QString FormatFixedNamed(double value);
// "Standard": the locale's digit grouping, two decimals ("1 234,50" on a Russian system).
QString FormatStandard(double value);

} // namespace platform
