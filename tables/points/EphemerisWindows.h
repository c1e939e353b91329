#pragma once

namespace tables {

// Registers the period dialog "NewEph" and the two ephemeris windows "Ephemer" and "EphBeta".
void RegisterEphemerisWindows();

} // namespace tables
