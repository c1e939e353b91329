#include "maps/MapDrawing.h"

#include "maps/MapLines.h"
#include "platform/PictureBox.h"

#include <QString>

namespace maps {

namespace {

struct Parallel {
    double lat;
    platform::Color color;
};
constexpr Parallel kParallels[] = {
    { 66.5, platform::Rgb(0, 0, 255) },
    { -66.5, platform::Rgb(0, 0, 255) },
    { 23.5, platform::Rgb(255, 0, 0) },
    { -23.5, platform::Rgb(255, 0, 0) },
};

void Label(platform::PictureBox& pic, double x, double y, const char* code, const char* angle)
{
    pic.SetCurrentX(x);
    pic.SetCurrentY(y);
    pic.Print(QString::fromLatin1(code) + QLatin1Char('-') + QLatin1String(angle),
        platform::PrintEnd::Stay);
}

void Meridian(platform::PictureBox& pic, double lon)
{
    for (int lat = -90; lat <= 90; ++lat)
        pic.Circle(lon, lat, kDotRadius);
}

} // namespace

QImage WorldPicture()
{
    static const QImage picture(QStringLiteral(":/maps/worldmap.jpg"));
    return picture;
}

void DrawMapLines(platform::PictureBox& pic, double eps, double g, std::span<const MapRow> rows)
{
    pic.Cls();
    for (const Parallel& p : kParallels) {
        for (int lon = -180; lon <= 180; ++lon)
            pic.PSet(lon, p.lat, p.color);
    }
    for (const MapRow& row : rows) {
        const MapBody& body = kMapBodies[static_cast<std::size_t>(row.index)];
        const BodyMeridians b = Meridians(eps, g, row.point.lon, row.point.lat);
        pic.SetForeColor(row.color);
        pic.SetFontSize(kLabelFontSize);
        Label(pic, b.mc - 5, 88, body.code, "MC");
        Meridian(pic, b.mc);
        Meridian(pic, b.ic);
        Label(pic, b.ic - 5, -80, body.code, "IC");
        ForEachCurveLatitude(b.limit, body.step,
            [&](double phi) { pic.Circle(RiseSetAt(b, g, phi).asc, phi, kDotRadius); });
        ForEachCurveLatitude(b.limit, body.step,
            [&](double phi) { pic.Circle(RiseSetAt(b, g, phi).dsc, phi, kDotRadius); });
    }
}

} // namespace maps
