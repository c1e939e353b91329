#pragma once

// How the settings window reads the numbers its fields and hidden labels hold.

#include <QString>

namespace shell {

// TextValue of a field or label that the user or the settings file may fill with a number beyond
// any double: such a number counts as an infinity of its sign instead of raising, so a handler
// of the settings window never fails on a text.
double FieldValue(const QString& text);
// An option code read from a text; a number beyond the whole numbers names no option.
int OptionCode(const QString& text);

} // namespace shell
