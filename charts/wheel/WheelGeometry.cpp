/*
 * Copies the chart state's body and cusp longitudes into fixed 0-based arrays, from its 1-based
 * indexes. Also holds the polar and screen-angle helpers and the ladder step that picks each body
 * glyph's radius.
 */
#include "charts/wheel/WheelGeometry.h"

#include "core/ChartState.h"

#include <cmath>

namespace charts {

BodyLongitudes NatalBodies()
{
    BodyLongitudes lon {};
    for (int k = 0; k < core::kBodyCount; ++k)
        lon[k] = core::Chart().NatalLon(k + 1);
    return lon;
}

BodyLongitudes SecondBodies()
{
    BodyLongitudes lon {};
    for (int k = 0; k < core::kBodyCount; ++k)
        lon[k] = core::Chart().SecondLon(k + 1);
    return lon;
}

CuspLongitudes ChartCusps()
{
    CuspLongitudes lon {};
    for (int n = 0; n < 12; ++n)
        lon[n] = core::Chart().Cusp(n + 1);
    return lon;
}

CuspLongitudes SavedNatalCusps()
{
    CuspLongitudes lon {};
    for (int n = 0; n < 12; ++n)
        lon[n] = core::Chart().CuspNat(n + 1);
    return lon;
}

WheelPoint PolarPoint(double r, double a)
{
    return { r * std::cos(a), r * std::sin(a) };
}

double ScreenAngle(double asc, double lon, double pie)
{
    // For example, asc 100 and lon 130 give -30 * pi / 180 = -0.524 rad, below 3 o'clock, because
    // longitude grows clockwise.
    return (asc - lon) * pie / 180;
}

int NatalHalf(double angle)
{
    // Exactly 180 goes to the upper half. A negative angle or one above 360 gives 0, so
    // LadderRadius returns rad unchanged.
    if (0 <= angle && angle <= 180)
        return 1;
    if (180 < angle && angle <= 360)
        return -1;
    return 0;
}

const GlyphLadder kNatalLadder = {
    .firstRadius = 1.1f,
    .baseUpper = 1.1,
    .baseLower = 1.03,
    .nearStep = 0.1,
    .farStep = 0.02,
    .threshold = 1.12f,
    .keepPushedRadius = true,
    .half = NatalHalf,
};

float LadderRadius(
    const GlyphLadder& ladder, double angle, double x, double y, double& a, float rad)
{
    a = x - y;
    // Both ends count as near. The difference is not folded, so x = 359 and y = 1 give 358 and the
    // far step.
    const double step = (-5 <= a && a <= 5) ? ladder.nearStep : ladder.farStep;
    switch (ladder.half(angle)) {
    case 1:
        return static_cast<float>(ladder.baseUpper + step);
    case -1:
        return static_cast<float>(ladder.baseLower + step);
    default:
        return rad;
    }
}

bool KeepsPreviousRadius(int body)
{
    // Mercury, Neptune, Pluto, Lilith, Selena.
    return body == 2 || body == 8 || body == 9 || body == 12 || body == 13;
}

} // namespace charts
