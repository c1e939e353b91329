#include "charts/square/LinearDrawing.h"

#include "core/ChartState.h"
#include "core/Lookups.h"
#include "platform/Colors.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"

#include <array>
#include <cmath>

namespace charts {

namespace {

constexpr double kStripLeft = 1500;
constexpr double kStripRight = 7500;
constexpr double kAxisY = 3000;
constexpr double kTwipsPerDegree = 16.7;
constexpr double kSignTwips = 500;
constexpr double kTickTop = 2800;
constexpr double kSignGlyphLeft = 50; // left of its tick
constexpr double kSignGlyphY = 2600;
constexpr double kLatitudeZeroY = 1500;
constexpr double kTwipsPerLatitude = 200;
constexpr double kCuspBottom = 3500;
constexpr double kCuspLabelY = 3550;
constexpr platform::Color kCuspColor = platform::Rgb(255, 0, 0);
const QString kLabelFont = QStringLiteral("Arial");

// Bodies on the strip: Sun .. Ketu; Vaksya is not drawn.
constexpr int kStripBodies = 16;

// The cusps' labels, cusp 1 first; the tenth is "Msc" on the strip.
constexpr std::array<const char*, 12> kCuspLabels
    = { "Asc", "II", "III", "Ic", "V", "VI", "Dsc", "VIII", "IX", "Msc", "XI", "XII" };

} // namespace

double StripX(double lon)
{
    return kStripLeft + std::floor(kTwipsPerDegree * lon);
}

double StripY(double lat)
{
    return kLatitudeZeroY + kTwipsPerLatitude * lat;
}

void DrawStripScale(platform::PictureBox& pic)
{
    pic.SetFontName(platform::kGlyphFont);
    pic.Line(kStripLeft, kAxisY, kStripRight, kAxisY, platform::kBlack);
    for (int k = 0; k < 12; ++k) {
        const double x = kStripLeft + kSignTwips * k;
        pic.Line(x, kAxisY, x, kTickTop, platform::kBlack);
        pic.SetCurrentX(x - kSignGlyphLeft);
        pic.SetCurrentY(kSignGlyphY);
        pic.Print(QString::fromLatin1(core::kSignGlyphs[static_cast<std::size_t>(k)]));
    }
}

void AddPoint(platform::PictureBox& pic, double lon, double lat)
{
    pic.SetCurrentX(StripX(lon));
    pic.SetCurrentY(StripY(lat));
}

void AddCuspid(platform::PictureBox& pic, double lon)
{
    const double x = StripX(lon);
    pic.Line(x, kAxisY, x, kCuspBottom, kCuspColor);
}

void PlaceStripBodies(platform::PictureBox& pic)
{
    core::ChartState& s = core::Chart();
    pic.SetFontName(platform::kGlyphFont);
    for (int body = 1; body <= kStripBodies; ++body) {
        // The Sun, Lilith, Selena and the nodes have no latitude: they stand on latitude 0.
        const double lat = core::ChartState::HasNatalLat(body) ? s.NatalLat(body) : 0;
        AddPoint(pic, s.NatalLon(body), lat);
        pic.Print(QString::fromLatin1(core::kBodyGlyphs[static_cast<std::size_t>(body - 1)]));
    }
    for (int cusp = 1; cusp <= 12; ++cusp) {
        pic.SetFontName(kLabelFont);
        AddCuspid(pic, s.Cusp(cusp));
        pic.SetCurrentY(kCuspLabelY);
        pic.Print(QString::fromLatin1(kCuspLabels[static_cast<std::size_t>(cusp - 1)]));
    }
}

} // namespace charts
