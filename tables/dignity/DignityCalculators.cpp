#include "tables/dignity/DignityCalculators.h"

#include "tables/dignity/AfeticsEngine.h"
#include "tables/dignity/StatusEngine.h"

#include <cstddef>

namespace tables {

shell::StatusFigures StatusFiguresOfChart(shell::StatusBasis basis)
{
    StatusEngine engine;
    engine.Run(basis == shell::StatusBasis::Sign ? StatusMode::Cosmogram : StatusMode::Horoscope);
    const StatusRecord& r = engine.Record();
    shell::StatusFigures figures;
    for (std::size_t g = 0; g < figures.totals.size(); ++g)
        figures.totals[g] = r.groups[g][kStatusTotal];
    figures.verdicts = r.verdicts;
    for (std::size_t i = 0; i < figures.karmic.size(); ++i) {
        figures.karmic[i] = r.planets[i][kStatusColumns - 1];
        figures.karmicValue[i] = StatusEngine::Value(figures.karmic[i]);
    }
    return figures;
}

shell::AfeticsFigures StandardAfeticsOfChart()
{
    AfeticsEngine engine(kStandardAfetics);
    const AfeticsResult& r = engine.Run();
    shell::AfeticsFigures figures;
    figures.strength = r.sum;
    figures.goodness = r.sum2;
    figures.goodnessValue = r.difference;
    return figures;
}

} // namespace tables
