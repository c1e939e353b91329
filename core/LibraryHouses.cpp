// The one place that talks to the Swiss Ephemeris house routine: its header defines macros
// (OK, ERR, TRUE, DEG, ...) that must not leak into the rest of the core.

#include "core/ChartState.h"
#include "core/Ephemeris.h"
#include "core/Houses.h"

#include <swephexp.h>

#include <array>
#include <cstddef>

namespace core {

namespace {

// Cusp array of the library call: elements 1..12 are the cusps. Fourteen values would do for
// the twelve-house letters; the Gauquelin letter fills 36 sector boundaries in 1..36.
constexpr std::size_t kCuspArray = 37;
// Ascendant, MC and related points of the library; nothing here reads them.
constexpr std::size_t kPointArray = 11;

} // namespace

bool LibraryHouses(char letter)
{
    ChartState& s = Chart();
    std::array<double, kCuspArray> cusps {};
    std::array<double, kPointArray> points {};
    const int status = swe_houses(s.JD, s.GeoLat, s.GeoLon, letter, cusps.data(), points.data());
    for (int n = 1; n <= 12; ++n)
        s.Cusp(n) = cusps[static_cast<std::size_t>(n)];
    // Inside the polar circles the library cannot build Placidus, Koch or Gauquelin houses; it
    // then reports an error and leaves Porphyry cusps in the array.
    return status != ERR;
}

void SetEphemerisPath(const std::string& folder)
{
    // The library keeps its own copy of the path; the result carries nothing we use.
    swe_set_ephe_path(const_cast<char*>(folder.c_str()));
}

void CloseEphemeris()
{
    swe_close();
}

} // namespace core
