#pragma once

// The three coordinate systems of the coordinate table and the sky map. Each is one rotation of
// the ecliptic about the axis through longitude 0 by its tilt (EclToEqu); the lunar and galactic
// systems then count the first coordinate from their node, after the rotation.
//
// The rotation belongs to the tropical ecliptic: a chart in sidereal reckoning has its longitudes
// (the node Rahu among them) raised back by the ayanamsa the natal set carries before they are
// turned, so the tables and maps read the same in every reckoning.

namespace tables {

enum class CoordSystem { Equatorial, Lunar, Galactic };

// Tilt of the system, degrees: the chart's obliquity Eps, 5.14 or 60.2.
double SystemTilt(CoordSystem system);
// Node the first coordinate counts from, degrees: 0 (none), the tropical Rahu, or 267.5.
double SystemNode(CoordSystem system);

// A point in a system: first coordinate (0 <= x < 360, or exactly 360 by Norm360) and second
// (-90..90), degrees.
struct SkyPoint {
    double first = 0;
    double second = 0;
};

// The natal body (1..17) with the latitude its row uses, in a system.
SkyPoint NatalBodyIn(CoordSystem system, int body, double latitude);

} // namespace tables
