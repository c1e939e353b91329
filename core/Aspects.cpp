#include "core/Aspects.h"

#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/NumberText.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace core {

namespace {

constexpr double kFirstAngle = 0;
constexpr double kLastAngle = 180;

struct Window {
    double lower, upper;
};

// The first row's window starts at 0 and the last one's ends at 180; a negative orb gives a
// window whose lower bound exceeds the upper one, so that aspect never matches.
Window WindowOf(const AspectRow& row, double orb)
{
    if (row.angle == kFirstAngle)
        return { 0, orb };
    if (row.angle == kLastAngle)
        return { kLastAngle - orb, kLastAngle };
    return { row.angle - orb, row.angle + orb };
}

// The orb texts are read anew at every test, but they seldom change between two tests, and a
// wheel makes several thousand readings a drawing: each slot keeps the last text it turned into a
// number and that number.
struct ReadOrb {
    std::string text;
    double value = 0;
    bool known = false;
};

double OrbOf(const AspectRow& row)
{
    static std::array<ReadOrb, kAspects.size()> read;
    const std::string text = CurrentStores().orbText(row.orbSlot);
    ReadOrb* last = row.orbSlot >= 0 && row.orbSlot < static_cast<int>(read.size())
        ? &read[static_cast<std::size_t>(row.orbSlot)]
        : nullptr;
    if (last != nullptr && last->known && last->text == text)
        return last->value;
    try {
        const double value = TextValue(text);
        if (last != nullptr)
            *last = { text, value, true };
        return value;
    } catch (const std::overflow_error&) {
        throw CalcError("Орбис аспекта " + std::to_string(static_cast<int>(row.angle))
            + "° слишком велик: «" + text + "» не является допустимым числом.");
    }
}

} // namespace

float AngularSeparation(double a, double b)
{
    const double d = Norm360(b - a);
    float s = static_cast<float>(d);
    if (s > 180)
        s = s - 360.0f;
    return std::fabs(s);
}

void AngDist(double a, double b)
{
    Chart().AngSep = AngularSeparation(a, b);
}

void AspectInOrb(double sep)
{
    const StoresPort& stores = CurrentStores();
    std::array<std::int32_t, 4> colors {};
    for (int k = 0; k < 4; ++k)
        colors[static_cast<std::size_t>(k)] = stores.aspectClassColor(static_cast<AspectClass>(k));

    ChartState& s = Chart();
    for (const AspectRow& row : kAspects) {
        const Window w = WindowOf(row, OrbOf(row));
        if (w.lower <= sep && sep <= w.upper) {
            s.AspGlyph = row.glyph;
            s.AspColor = colors[static_cast<std::size_t>(row.cls)];
            return;
        }
    }
    s.AspGlyph.clear();
    s.AspColor = kNoAspectColor;
}

void AspectExact(double sep)
{
    ChartState& s = Chart();
    for (const AspectRow& row : kAspects) {
        const Window w = WindowOf(row, kExactOrb);
        if (w.lower <= sep && sep <= w.upper) {
            s.AspGlyph = row.glyph;
            s.AspColor = kExactColors[static_cast<std::size_t>(row.cls)];
            return;
        }
    }
    s.AspGlyph.clear();
}

} // namespace core
