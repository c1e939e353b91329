#pragma once

// The degree-symbol file: text in code page 1251 with CR LF line ends, pairs of lines, the first
// pair belonging to no degree and pair d + 2 to degree d (0..359); the second line of a pair is
// the text shown. Nothing of it is kept: each look-up opens, reads and closes the file.

#include <QString>

#include <optional>

namespace tables {

// "gradusy.deg" in the application folder.
QString DegreeSymbolPath();

// The text of degree 0..359 (line 2 d + 4 of the file); none when the file cannot be read or is
// too short for the degree.
std::optional<QString> ReadDegreeSymbol(const QString& path, int degree);

} // namespace tables
