#include "core/Lookups.h"

#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"

#include <cmath>
#include <cstddef>

namespace core {

namespace {

struct Ruler {
    double ChartState::*lon; // natal longitude of the ruling body
    const char* glyph;
};

constexpr Ruler kMars { &ChartState::Mars, "E" };
constexpr Ruler kVenus { &ChartState::Venus, "D" };
constexpr Ruler kMercury { &ChartState::Mercury, "C" };
constexpr Ruler kMoon { &ChartState::Moon, "B" };
constexpr Ruler kSun { &ChartState::Sun, "A" };
constexpr Ruler kProserpina { &ChartState::Proserpina, "K" };
constexpr Ruler kChiron { &ChartState::Chiron, "L" };
constexpr Ruler kPluto { &ChartState::Pluton, "J" };
constexpr Ruler kJupiter { &ChartState::Jupiter, "F" };
constexpr Ruler kSaturn { &ChartState::Saturn, "G" };
constexpr Ruler kUranus { &ChartState::Uran, "H" };
constexpr Ruler kNeptune { &ChartState::Neptun, "I" };

// Sign 1..12 → ruler.
constexpr std::array<Ruler, 12> kModernRulers = { kMars, kVenus, kMercury, kMoon, kSun, kProserpina,
    kChiron, kPluto, kJupiter, kSaturn, kUranus, kNeptune };
constexpr std::array<Ruler, 12> kClassicRulers = { kMars, kVenus, kMercury, kMoon, kSun, kMercury,
    kVenus, kMars, kJupiter, kSaturn, kSaturn, kJupiter };

// Whole-number slots are filled from the floor of the longitude; beyond this magnitude the
// value no longer describes a position and would not fit them.
constexpr double kLargestLongitude = 1e9;

void CheckLongitude(double lon)
{
    if (!(std::fabs(lon) < kLargestLongitude))
        throw CalcError("Недопустимая долгота: значение не является конечным числом градусов.");
}

void SetRuler(const std::array<Ruler, 12>& table, double lon)
{
    SplitLon(lon);
    ChartState& s = Chart();
    const Ruler& r = table[static_cast<std::size_t>(s.SignNo - 1)];
    s.RulerLon = s.*r.lon;
    s.RulerGlyph = r.glyph;
}

} // namespace

void SplitLon(double lon)
{
    CheckLongitude(lon);
    ChartState& s = Chart();
    const double i = std::floor(lon);
    const double m = 60 * (lon - i);
    s.Minutes = static_cast<int>(std::floor(m));
    s.Seconds = static_cast<int>(std::floor(60 * (m - std::floor(m))));
    const long long whole = static_cast<long long>(i);
    // Remainder with the sign of the dividend, as the sign arithmetic always had it.
    s.DegInSign = static_cast<int>(whole % 30);
    s.SignNo = 1 + static_cast<int>(std::floor(i / 30));
    if (s.SignNo >= 1 && s.SignNo <= 12)
        s.SignGlyph = kSignGlyphs[static_cast<std::size_t>(s.SignNo - 1)];
}

void HouseOfPoint(double lon)
{
    ChartState& s = Chart();
    // Cusps unrolled upwards from the Ascendant so that each house is one interval.
    std::array<double, 13> c {};
    for (int n = 1; n <= 12; ++n)
        c[static_cast<std::size_t>(n)] = s.Cusp(n);
    for (int n = 2; n <= 12; ++n)
        if (c[static_cast<std::size_t>(n)] < c[1])
            c[static_cast<std::size_t>(n)] += 360;
    const double x = lon < c[1] ? lon + 360 : lon;
    for (int n = 1; n <= 11; ++n) {
        if (c[static_cast<std::size_t>(n)] <= x && x < c[static_cast<std::size_t>(n + 1)]) {
            s.HouseNo = static_cast<std::int16_t>(n);
            return;
        }
    }
    // What is left is the twelfth house, and so is every point that cusps out of order leave
    // without a house.
    s.HouseNo = 12;
}

void RulerModern(double lon)
{
    SetRuler(kModernRulers, Norm360(lon + 5));
}

void RulerClassic(double lon)
{
    SetRuler(kClassicRulers, Norm360(lon + 5));
}

void RulerOfMidpoint(double a, double b)
{
    const double end = b < a ? b + 360 : b;
    SetRuler(kModernRulers, Norm360((a + end) / 2));
}

void CalcNaksatra(double lon)
{
    if (!(lon >= 0 && lon < kLargestLongitude))
        throw CalcError("Недопустимая долгота для лунной стоянки: ожидается значение от 0 до "
                        "360 градусов.");
    ChartState& s = Chart();
    int n = 1 + static_cast<int>(std::floor(lon / kNakshatraWidth));
    if (n > 27)
        n = 27;
    s.NakshatraNo = static_cast<std::int16_t>(n);
    s.NakshatraPercent = (lon - kNakshatraWidth * (n - 1)) / kNakshatraWidth * 100;
    s.NakshatraName = kNakshatraNames[static_cast<std::size_t>(n - 1)];
}

Equatorial EclipticToEquatorial(double eps, double lon, double lat)
{
    const double q = CosD(eps) * SinD(lon) - SinD(eps) * TanD(lat);
    Equatorial e;
    e.ra = AtnD(q / CosD(lon));
    if (q < 0)
        e.ra += 180;
    e.ra = Norm360(e.ra);
    e.decl = ArcSinD(SinD(lon) * SinD(eps) * CosD(lat) + CosD(eps) * SinD(lat));
    return e;
}

void EclToEqu(double eps, double lon, double lat)
{
    const Equatorial e = EclipticToEquatorial(eps, lon, lat);
    Chart().RA = e.ra;
    Chart().Decl = e.decl;
}

double PrecessStar(double lon, double t)
{
    return Norm360(lon + kPrecessionRate * t);
}

} // namespace core
