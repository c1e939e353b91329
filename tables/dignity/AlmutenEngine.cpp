#include "tables/dignity/AlmutenEngine.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Lookups.h"
#include "tables/dignity/AfeticsTables.h"

#include <cstddef>

namespace tables {

std::array<QString, 12> HouseAlmutens(AlmutenMethod method)
{
    core::ChartState& s = core::Chart();
    std::array<QString, 12> glyphs;
    for (int k = 1; k <= 12; ++k) {
        const double cusp = core::Norm360(s.Cusp(k));
        const bool angle = k == 1 || k == 4 || k == 7 || k == 10;
        if (method == AlmutenMethod::Medieval)
            core::RulerClassic(cusp);
        else if (method == AlmutenMethod::Modern || angle)
            core::RulerModern(cusp);
        else
            core::RulerOfMidpoint(cusp, core::Norm360(s.Cusp(k % 12 + 1)));
        glyphs[static_cast<std::size_t>(k - 1)] = QString::fromStdString(s.RulerGlyph);
    }
    return glyphs;
}

QString SignRulerGlyph(double lon)
{
    core::SplitLon(core::Norm360(lon));
    return QString(QChar(kSignRulers[static_cast<std::size_t>(core::Chart().SignNo - 1)].ruler));
}

QString FirstThird(double cusp)
{
    return SignRulerGlyph(cusp);
}

QString SecondThird(double cusp, double nextCusp, const QString& first)
{
    const double end = nextCusp < cusp ? nextCusp + 360 : nextCusp;
    const QString glyph = SignRulerGlyph((cusp + end) / 2);
    return glyph == first ? SignRulerGlyph(cusp + 120) : glyph;
}

QString ThirdThird(double cusp, const QString& second)
{
    const QString glyph = SignRulerGlyph(cusp + 120);
    return glyph == second ? SignRulerGlyph(cusp + 240) : glyph;
}

} // namespace tables
