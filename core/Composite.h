#pragma once

// The composite chart: the midpoint of two charts' moments, places and zones, written back as
// the texts of a chart record so that the new-chart dialog builds it as a natal chart.

#include "core/Pipeline.h"

namespace core {

// An angle as whole degrees and minutes, both by floor: degrees + minutes / 60 is the angle
// rounded down to the minute, so -33.5 gives -34 and 30. The same encoding is used wherever the
// program writes a computed angle into degree and minute fields.
struct DegreesMinutes {
    double degrees = 0;
    double minutes = 0; // 0 <= minutes < 60
};
DegreesMinutes FloorDegreesMinutes(double angle);

// The composite of charts a and b (each read with TextValue, minutes added whatever the sign of
// the degrees): the mean Julian day as a date, hour and minute of universal time, the hour then
// raised by the zone without carrying into the day; the mean latitude and longitude by floor;
// the mean zone truncated toward zero. Every field is a NumberText. The chart state is not
// changed. A date beyond a whole number raises std::overflow_error, a place or moment that is
// not finite CalcError.
MomentFields CompositeMoment(const MomentFields& a, const MomentFields& b);

} // namespace core
