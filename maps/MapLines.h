#pragma once

// The geometry of the astro-cartography lines, shared by the map windows and the table of lines.
// Plain C++: every input is an argument, so the map, the table and the tests compute the same
// numbers from the same values.
//
// Angles are degrees. Map longitudes are east positive and folded into -180 < x <= 180; map
// latitudes are north positive.

#include <optional>

namespace maps {

// A longitude put on the map: Norm360(v), less 360 when above 180, so -180 < result <= 180
// (a line that comes to exactly -180 stands at 180).
double Fold(double v);

// The right ascension that culminates on the Greenwich meridian at the chart's moment: the MC's
// right ascension (the MC taken on the ecliptic, latitude 0) less the place's longitude. Not
// reduced into one turn.
double GreenwichAngle(double eps, double mcLon, double geoLon);

// Right ascension, declination and the meridians of one body.
struct BodyMeridians {
    double alpha = 0; // right ascension, 0 <= x < 360
    double delta = 0; // declination, -90..90
    double mc = 0; // map longitude where the body culminates
    double ic = 0; // map longitude of the opposite meridian
    // Latitude limit B = 90 - |delta| - 0.01 of the rising and setting curves: within (-B, B)
    // the arcsine of tan(phi) tan(delta) is defined with a margin, beyond it the body is
    // circumpolar or never rises. Negative for |delta| > 89.99 (no curve at all).
    double limit = 0;
};
BodyMeridians Meridians(double eps, double g, double lon, double lat);

// Map longitudes where the body rises (ASC) and sets (DSC) at latitude phi.
struct RiseSet {
    double asc = 0;
    double dsc = 0;
};
// The points of the curves; phi must lie within [-limit, limit].
RiseSet RiseSetAt(const BodyMeridians& body, double g, double phi);
// The table's rule: a body has lines at phi only strictly inside (-limit, limit).
std::optional<RiseSet> LinesAt(const BodyMeridians& body, double g, double phi);

// The latitudes of the map's rising and setting curves: from B down while phi >= -B, phi lowered
// by the step after each point. The step is subtracted, not multiplied out, as the map always
// drew it: with 0.01 the running sum drifts by well under 1e-9 over the Sun's 18,000 steps,
// far below a pixel (0.45 degrees), and the count of points stays the drawing's own.
template <typename Point> void ForEachCurveLatitude(double limit, double step, Point&& point)
{
    for (double phi = limit; phi >= -limit; phi -= step)
        point(phi);
}

// The table's latitudes: north - k * step for k = 0, 1, ... down to the southern bound, which is
// met exactly when the range is a whole number of steps (80 to -80 by 0.1 gives 1601 latitudes,
// the last one -80.0, where a running sum would stop short of it). None when north < south.
int TableLatitudeCount(double north, double south, double step);
inline double TableLatitude(double north, double step, int k)
{
    return north - k * step;
}

} // namespace maps
