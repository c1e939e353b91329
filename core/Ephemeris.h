#pragma once

#include <string>

namespace core {

// Data folder of the Swiss Ephemeris, set once at start-up.
void SetEphemerisPath(const std::string& folder);
// Releases the library's files; called only when the user quits through the Exit command.
void CloseEphemeris();

} // namespace core
