#pragma once

// Fixed-point display texts of numbers ("##0.00", "00", "0.0" and their kin). The value is
// first taken to the 15 significant digits the program shows everywhere, then rounded half
// away from zero at the last decimal, so 2.675 (held in binary as 2.67499999...) gives 2.68
// as a reader of 2.675 expects, and 0.5 in "00" gives 01. A value that rounds to zero has no
// minus sign. A value that is not finite raises CalcError.

#include <string>

namespace core {

// At least minIntegerDigits digits before the point (zeros in front as needed), exactly
// `decimals` after it; no point when decimals is 0. `point` is the decimal separator.
std::string FormatFixed(double value, int minIntegerDigits, int decimals, char point = '.');

// "##0.00": at least one integer digit, two decimals (5.5 → 5.50, 123.456 → 123.46).
std::string FormatFixed2(double value, char point = '.');

// "00": a whole number of at least two digits (5 → 05, 123 → 123).
std::string Format00(double value);

// "0.0": at least one integer digit, one decimal (12.34 → 12.3).
std::string Format0_0(double value, char point = '.');

// "0.###": at least one integer digit and at most `maxDecimals` decimals, trailing zeros and a
// bare point dropped (0.8 → 0.8, -0.8004 → -0.8, 2 → 2).
std::string FormatUpTo(double value, int maxDecimals, char point = '.');

// "Standard": the integer digits grouped by three with `group`, exactly two decimals
// (1234.567 → 1,234.57 with ',' as group; 0.98527 → 0.99).
std::string FormatStandard(double value, char point = '.', const std::string& group = ",");

} // namespace core
