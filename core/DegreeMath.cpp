#include "core/DegreeMath.h"

#include "core/CalcError.h"

#include <cmath>

namespace core {

double Norm360(double x)
{
    if (!std::isfinite(x))
        throw CalcError("Недопустимое значение угла: результат вычисления не является числом.");
    if (x >= 0 && x < 360)
        return x;
    double r;
    if (x >= 360)
        r = x - 360 * std::floor(x / 360);
    else
        r = x + 360 * std::fabs(std::floor(x / 360));
    // A tiny negative input can round to exactly 360; keep the result inside one turn.
    if (r >= 360 || r < 0)
        r = std::fmod(r, 360.0);
    if (r < 0)
        r += 360;
    if (r >= 360)
        r = 0;
    return r;
}

double SinD(double x)
{
    return std::sin(x * kDegToRad);
}
double CosD(double x)
{
    return std::cos(x * kDegToRad);
}
double TanD(double x)
{
    return std::tan(x * kDegToRad);
}

double AtnD(double x)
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

double ArcSinD(double x)
{
    if (!(x > -1 && x < 1))
        throw CalcError("Арксинус вне области определения: точка не восходит и не заходит "
                        "на этой широте.");
    return std::atan(x / std::sqrt(1 - x * x)) * kRadToDeg;
}

double ArcCosD(double x)
{
    if (!(x > -1 && x < 1))
        throw CalcError("Светило не восходит или не заходит в этот день на широте карты: "
                        "арккосинус вне области определения.");
    return (std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0)) * kRadToDeg;
}

double DegToHours(double x)
{
    return x / 15;
}

double QuadrantAngle(double y, double x)
{
    if (x == 0)
        throw CalcError("Деление на ноль при определении направления (правило квадранта).");
    const double a = AtnD(y / x);
    return y < 0 ? Norm360(a + 180) : a;
}

} // namespace core
