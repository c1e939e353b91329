#include "core/RepeatedSum.h"

#include <cmath>
#include <limits>

namespace core {

namespace {

// How many of the next additions of step to x provably round by one and the same amount, so
// that they can be made at once. Within one binade [2^(e-1), 2^e) of |x| every double is a
// multiple of the same unit u, and the sum of such a multiple and step rounds to the nearest
// multiple: always step's own nearest multiple of u, unless step lies exactly halfway between
// two (then the rounding to even depends on x). The run stops a margin short of the binade's
// edges, where the unit changes; the few additions near an edge are made one by one.
long UniformRun(double x, double step, double& rounded)
{
    const double a = std::fabs(x);
    // Subnormal numbers have a spacing of their own; there and at zero, one by one.
    if (!(a >= std::numeric_limits<double>::min()) || !std::isfinite(a) || !std::isfinite(step)
        || step == 0)
        return 0;
    // Work on the magnitude: x + step = sign(x) (|x| + s).
    const double s = x > 0 ? step : -step;
    int exponent = 0;
    std::frexp(a, &exponent); // a = f 2^exponent, 0.5 <= f < 1
    const double low = std::ldexp(1.0, exponent - 1);
    const double high = std::ldexp(1.0, exponent);
    const double unit = std::ldexp(1.0, exponent - 53);
    if (unit == 0 || std::fmod(std::fabs(s), unit) == unit / 2)
        return 0;
    rounded = (a + s) - a; // exact: both lie in the binade
    if (rounded == 0)
        return 0;
    const double margin = std::fabs(s) + std::fabs(rounded);
    const double room = rounded > 0 ? (high - margin) - a : a - (low + margin);
    if (!(room > 0))
        return 0;
    // One short of the quotient, so its rounding cannot carry the run past the margin.
    const double run = std::floor(room / std::fabs(rounded)) - 1;
    if (!(run >= 2))
        return 0;
    // In the sign of x again.
    if (x < 0)
        rounded = -rounded;
    return run > 1e15 ? 1000000000000000L : static_cast<long>(run);
}

} // namespace

double RepeatedSum(double x, double step, long count)
{
    while (count > 0) {
        double rounded = 0;
        const long run = count >= 2 ? UniformRun(x, step, rounded) : 0;
        if (run >= 2) {
            const long n = run < count ? run : count;
            // n times a multiple of the unit, still inside the binade: both operations exact.
            x = x + static_cast<double>(n) * rounded;
            count -= n;
        } else {
            x = x + step;
            --count;
        }
    }
    return x;
}

} // namespace core
