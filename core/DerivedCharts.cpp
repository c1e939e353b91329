#include "core/DerivedCharts.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Lookups.h"
#include "core/NumberText.h"

#include <cmath>
#include <stdexcept>

namespace core {

namespace {

constexpr int kRahu = 15;
constexpr int kKetu = 16;

// Equal houses from cusp 1 at x.
void EqualHousesFrom(double x)
{
    ChartState& s = Chart();
    for (int k = 1; k <= 12; ++k)
        s.Cusp(k) = Norm360(x + 30.0 * (k - 1));
}

} // namespace

void MoveNatalByArc()
{
    ChartState& s = Chart();
    for (int body = 1; body <= kBodyCount; ++body)
        s.SecondLon(body) = Norm360(s.NatalLon(body) + s.ProgArc);
    // The moved set is the natal one shifted: it carries the natal ayanamsa.
    s.SecondAyanamsaDeg = s.NatalAyanamsaDeg;
}

bool HarmonicTextInRange(std::string_view text)
{
    double value = 0;
    try {
        value = TextValue(text);
    } catch (const std::overflow_error&) {
        return false;
    }
    return value >= kMinHarmonic && value <= kMaxHarmonic;
}

int HarmonicNumber(std::string_view text)
{
    const double value = TextValue(text);
    const double below = std::floor(value);
    const double rest = value - below;
    double n = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0))
        n = below + 1;
    return static_cast<int>(n);
}

void HarmonicChart(int n)
{
    ChartState& s = Chart();
    EqualHousesFrom(Norm360(n * s.Asc));
    for (int body = 1; body <= kBodyCount; ++body) {
        if (body != kKetu)
            s.NatalLon(body) = Norm360(n * s.NatalLon(body));
    }
    s.NatalLon(kKetu) = Norm360(s.NatalLon(kRahu) + 180);
}

int BodyOfGlyph(std::string_view glyph)
{
    for (int body = 1; body <= kBodyCount; ++body)
        if (glyph == kBodyGlyphs[static_cast<std::size_t>(body - 1)])
            return body;
    return 0;
}

void ThematicChart(double x)
{
    EqualHousesFrom(x);
}

} // namespace core
