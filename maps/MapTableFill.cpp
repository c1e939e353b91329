#include "maps/MapTableFill.h"

#include "maps/MapLines.h"
#include "platform/FlexGrid.h"
#include "platform/Text.h"

#include <array>

namespace maps {

namespace {

QString Longitude(double x)
{
    return platform::FormatFixed(x, 2, 2);
}

} // namespace

void FillMapTable(platform::FlexGrid& grid, const TableSource& source)
{
    grid.SetTextMatrix(1, 0, QStringLiteral("MC"));
    grid.SetTextMatrix(2, 0, QStringLiteral("IC"));
    for (int k = 1; k <= kMapBodyCount; ++k) {
        grid.SetTextMatrix(3, 2 * k - 1, QStringLiteral("ASC"));
        grid.SetTextMatrix(3, 2 * k, QStringLiteral("DSC"));
    }

    std::array<BodyMeridians, kMapBodyCount> bodies;
    for (int k = 1; k <= kMapBodyCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        const EclipticPoint& p = source.points[i];
        bodies[i] = Meridians(source.eps, source.g, p.lon, p.lat);
        grid.SetTextMatrix(0, 2 * k - 1, QString::fromUtf8(kMapBodies[i].heading));
        grid.SetTextMatrix(1, 2 * k - 1, Longitude(bodies[i].mc));
        grid.SetTextMatrix(2, 2 * k - 1, Longitude(bodies[i].ic));
    }

    const int count = TableLatitudeCount(source.north, source.south, source.step);
    for (int n = 0; n < count; ++n) {
        const double phi = TableLatitude(source.north, source.step, n);
        QString row = platform::FormatFixed(phi, 2, 1);
        for (const BodyMeridians& body : bodies) {
            const std::optional<RiseSet> lines = LinesAt(body, source.g, phi);
            row += QLatin1Char('\t');
            if (lines)
                row += Longitude(lines->asc);
            row += QLatin1Char('\t');
            if (lines)
                row += Longitude(lines->dsc);
        }
        grid.AddItem(row);
    }
    grid.SetFixedRows(kTableHeaderRows);
}

} // namespace maps
