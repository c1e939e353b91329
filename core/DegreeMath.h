#pragma once

// Angle reduction and trigonometry in degrees, with the constants the whole theory uses
// (pi taken as 3.14159265358979).

#include <cmath>

namespace core {

inline constexpr double kDegToRad = 0.017453292519943278;
inline constexpr double kRadToDeg = 57.29577951308238;

// The theory calls these hundreds of times a chart: they are inline so that the compiler sees
// a sine and a cosine of the same angle together, and the rare paths stay out of line.

// x beyond one turn (or not finite): the out-of-line part of Norm360.
double Norm360Outside(double x);

// x reduced by whole turns into 0 <= x < 360.
inline double Norm360(double x)
{
    if (x >= 0 && x < 360)
        return x;
    return Norm360Outside(x);
}

inline double SinD(double x)
{
    return std::sin(x * kDegToRad);
}
inline double CosD(double x)
{
    return std::cos(x * kDegToRad);
}
inline double TanD(double x)
{
    return std::tan(x * kDegToRad);
}

// Arctangent in degrees, 0 <= result < 180; the caller picks the half turn.
inline double AtnD(double x)
{
    double a = std::atan(x) * kRadToDeg;
    if (a < 0)
        a += 180;
    // A tiny negative slope rounds to exactly 180; the line lies just short of it, and callers
    // that add their half turn rely on the result staying below 180.
    if (a >= 180)
        a = std::nextafter(180.0, 0.0);
    return a;
}
// -1 < x < 1; beyond that CalcError (the only callers that can get there are rising and
// setting computations for a body that does not rise or set).
double ArcSinD(double x);
double ArcCosD(double x);

double DegToHours(double x);

// Quadrant rule of the planetary theory: direction of the vector (y, x) in 0 <= a < 360.
// y = 0 gives 0 even for x < 0; x = 0 raises CalcError.
double QuadrantAngle(double y, double x);

} // namespace core
