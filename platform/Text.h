#pragma once

// The number conversions of the core for the texts of fields, list items and labels, and the
// display formats with the decimal separator of the user's regional settings.

#include <QString>

#include <optional>

namespace platform {

double TextValue(const QString& text); // lenient; throws std::overflow_error beyond a double
std::optional<double> StrictNumber(const QString& text);
QString NumberText(double value); // " 5", "-2.5", " .5"

// The decimal separator of the current locale (QLocale()), e.g. "," on a Russian system.
QString DecimalSeparator();

// "##0.00", "00", "0.0" and kin, rounded as the core does, with DecimalSeparator().
QString FormatFixed(double value, int minIntegerDigits, int decimals);
QString FormatFixed2(double value);
QString Format00(double value);
QString Format0_0(double value);

} // namespace platform
