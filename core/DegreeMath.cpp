#include "core/DegreeMath.h"

#include "core/CalcError.h"

#include <cmath>

namespace core {

namespace {

// std::floor(x / 360), without the division where a product tells the same. x * (1/360) lies
// within two units in the last place of x / 360; when it is farther than four such units from
// every whole number, both have the same floor. Near a whole number, or for a value too small
// or too large to judge, the quotient decides.
double WholeTurns(double x)
{
    constexpr double kInverse = 1.0 / 360;
    const double q = x * kInverse;
    const double n = std::floor(q);
    const double fraction = q - n;
    const double margin = std::fabs(q) * 0x1p-50;
    if (fraction > margin && fraction < 1 - margin)
        return n;
    return std::floor(x / 360);
}

} // namespace

double Norm360Outside(double x)
{
    if (!std::isfinite(x))
        throw CalcError("Недопустимое значение угла: результат вычисления не является числом.");
    double r;
    if (x >= 360)
        r = x - 360 * WholeTurns(x);
    else
        r = x + 360 * std::fabs(WholeTurns(x));
    // A tiny negative input can round to exactly 360; keep the result inside one turn.
    if (r >= 360 || r < 0)
        r = std::fmod(r, 360.0);
    if (r < 0)
        r += 360;
    if (r >= 360)
        r = 0;
    return r;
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
