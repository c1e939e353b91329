#pragma once

// Angle reduction and trigonometry in degrees, with the constants the whole theory uses
// (pi taken as 3.14159265358979).

namespace core {

inline constexpr double kDegToRad = 0.017453292519943278;
inline constexpr double kRadToDeg = 57.29577951308238;

// x reduced by whole turns into 0 <= x < 360.
double Norm360(double x);

double SinD(double x);
double CosD(double x);
double TanD(double x);
// Arctangent in degrees, 0 <= result < 180; the caller picks the half turn.
double AtnD(double x);
// -1 < x < 1; beyond that CalcError (the only callers that can get there are rising and
// setting computations for a body that does not rise or set).
double ArcSinD(double x);
double ArcCosD(double x);

double DegToHours(double x);

// Quadrant rule of the planetary theory: direction of the vector (y, x) in 0 <= a < 360.
// y = 0 gives 0 even for x < 0; x = 0 raises CalcError.
double QuadrantAngle(double y, double x);

} // namespace core
