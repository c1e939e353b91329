#pragma once

#include <string>

namespace core {

// Data folder of the Swiss Ephemeris, set once at start-up.
void SetEphemerisPath(const std::string& folder);
// Releases the library's files; called once, when the program ends, whichever way the user quits.
void CloseEphemeris();

} // namespace core
