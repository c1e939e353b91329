#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/theory/Frame.h"
#include "core/theory/Planets.h"

#include <array>

namespace core {

namespace theory {

namespace {

// One periodic term: coefficient (degrees) times E^ePower times the sine of
// d·D + m·M + mp·M' + f·F. E scales the amplitude of the terms that carry the Sun's mean
// anomaly; it never enters the argument.
struct MoonTerm {
    double coefficient;
    int ePower;
    // Whole multiples, held as doubles so that the series does not convert them on every call.
    double d, m, mp, f;
};

// clang-format off
// Longitude series, summed in this order onto L'. Columns: coefficient, power of E, multiples of
// D, M, M', F.
constexpr std::array<MoonTerm, 50> kLongitudeTerms = {{
    {6.28875, 0, 0, 0, 1, 0}, // M'
    {1.274018, 0, 2, 0, -1, 0}, // 2D - M'
    {0.658309, 0, 2, 0, 0, 0}, // 2D
    {0.213616, 0, 0, 0, 2, 0}, // 2M'
    {-0.185596, 1, 0, 1, 0, 0}, // M
    {-0.114336, 0, 0, 0, 0, 2}, // 2F
    {0.058793, 0, 2, 0, -2, 0}, // 2D - 2M'
    {0.057212, 1, 2, -1, -1, 0}, // 2D - M - M'
    {0.002396, 1, 2, -1, -2, 0}, // 2D - M - 2M'
    {-0.002349, 0, 1, 0, 1, 0}, // D + M'
    {0.002249, 2, 2, -2, 0, 0}, // 2D - 2M
    {-0.002125, 1, 0, 1, 2, 0}, // M + 2M'
    {-0.002079, 2, 0, 2, 0, 0}, // 2M
    {0.05332, 0, 2, 0, 1, 0}, // 2D + M'
    {0.045874, 1, 2, -1, 0, 0}, // 2D - M
    {0.041024, 1, 0, -1, 1, 0}, // M' - M
    {-0.034718, 0, 1, 0, 0, 0}, // D
    {-0.030465, 1, 0, 1, 1, 0}, // M + M'
    {0.015326, 0, 2, 0, 0, -2}, // 2D - 2F
    {-0.012528, 0, 0, 0, 1, 2}, // M' + 2F
    {-0.01098, 0, 0, 0, -1, 2}, // 2F - M'
    {0.010674, 0, 4, 0, -1, 0}, // 4D - M'
    {0.010034, 0, 0, 0, 3, 0}, // 3M'
    {0.008548, 0, 4, 0, -2, 0}, // 4D - 2M'
    {-0.00791, 1, 2, 1, -1, 0}, // 2D + M - M'
    {-0.006783, 1, 2, 1, 0, 0}, // 2D + M
    {0.005162, 0, -1, 0, 1, 0}, // M' - D
    {0.005, 1, 1, 1, 0, 0}, // D + M
    {0.004049, 1, 2, -1, 1, 0}, // 2D - M + M'
    {0.003996, 0, 2, 0, 2, 0}, // 2D + 2M'
    {0.003862, 0, 4, 0, 0, 0}, // 4D
    {0.003665, 0, 2, 0, -3, 0}, // 2D - 3M'
    {0.002695, 1, 0, -1, 2, 0}, // 2M' - M
    {0.002602, 0, -2, 0, 1, -2}, // M' - 2D - 2F
    {0.002059, 2, 2, -2, -1, 0}, // 2D - 2M - M'
    {-0.001773, 0, 2, 0, 1, -2}, // 2D + M' - 2F
    {-0.001595, 0, 2, 0, 0, 2}, // 2D + 2F
    {0.00122, 1, 4, -1, -1, 0}, // 4D - M - M'
    {-0.00111, 0, 0, 0, 2, 2}, // 2M' + 2F
    {0.000892, 0, -3, 0, 1, 0}, // M' - 3D
    {-0.000811, 1, 2, 1, 1, 0}, // 2D + M + M'
    {0.000761, 1, 4, -1, -2, 0}, // 4D - M - 2M'
    {0.000717, 2, 0, -2, 1, 0}, // M' - 2M
    {0.000704, 2, -2, -2, 1, 0}, // M' - 2D - 2M
    {0.000693, 1, 2, 1, -2, 0}, // 2D + M - 2M'
    {0.000598, 1, 2, -1, 0, -2}, // 2D - M - 2F
    {0.00055, 0, 4, 0, 1, 0}, // 4D + M'
    {0.000538, 0, 0, 0, 4, 0}, // 4M'
    {0.000521, 1, 4, -1, 0, 0}, // 4D - M
    {0.000486, 0, -1, 0, 2, 0}, // 2M' - D
}};

// Latitude series, summed in this order from 0. Columns as above.
constexpr std::array<MoonTerm, 24> kLatitudeTerms = {{
    {5.128189, 0, 0, 0, 0, 1}, // F
    {0.280606, 0, 0, 0, 1, 1}, // M' + F
    {0.277693, 0, 0, 0, 1, -1}, // M' - F
    {0.173238, 0, 2, 0, 0, -1}, // 2D - F
    {0.055413, 0, 2, 0, -1, 1}, // 2D - M' + F
    {0.046272, 0, 2, 0, -1, -1}, // 2D - M' - F
    {0.032573, 0, 2, 0, 0, 1}, // 2D + F
    {0.017198, 0, 0, 0, 2, 1}, // 2M' + F
    {0.009267, 0, 2, 0, 1, -1}, // 2D + M' - F
    {0.008823, 0, 0, 0, 2, -1}, // 2M' - F
    {0.008247, 1, 2, -1, 0, -1}, // 2D - M - F
    {0.0042, 0, 2, 0, 1, 1}, // 2D + M' + F
    {0.003372, 1, -2, -1, 0, 1}, // F - M - 2D
    {0.002472, 1, 2, -1, -1, 1}, // 2D - M - M' + F
    {0.002222, 1, 2, -1, 0, 1}, // 2D - M + F
    {0.002072, 1, 2, -1, -1, -1}, // 2D - M - M' - F
    {0.001877, 1, 0, -1, 1, 1}, // M' - M + F
    {0.001828, 0, 4, 0, -1, -1}, // 4D - M' - F
    {-0.001803, 1, 0, 1, 0, 1}, // M + F
    {-0.00175, 0, 0, 0, 0, 3}, // 3F
    {0.00157, 1, 0, -1, 1, -1}, // M' - M - F
    {-0.001487, 0, 1, 0, 0, 1}, // D + F
    {-0.001481, 1, 0, 1, 1, 1}, // M + M' + F
    {0.001417, 1, 0, -1, -1, 1}, // F - M - M'
}};
// clang-format on

struct MoonArguments {
    double d, m, mp, f, e;
};

// The arguments first, then their sines, then the sum in table order: the processor forms the
// arguments side by side instead of waiting for each before its sine.
template <std::size_t N>
double SumSeries(double start, const std::array<MoonTerm, N>& terms, const MoonArguments& a)
{
    std::array<double, N> sines;
    for (std::size_t i = 0; i < N; ++i) {
        const MoonTerm& k = terms[i];
        sines[i] = k.d * a.d + k.m * a.m + k.mp * a.mp + k.f * a.f;
    }
    for (double& x : sines)
        x = SinD(x);
    double sum = start;
    for (std::size_t i = 0; i < N; ++i) {
        const MoonTerm& k = terms[i];
        const double factor = k.ePower == 0 ? 1.0 : (k.ePower == 1 ? a.e : a.e * a.e);
        sum = sum + k.coefficient * factor * sines[i];
    }
    return sum;
}

} // namespace

MoonMeanArguments MoonArgumentsAt(double t)
{
    // Fundamental arguments: the Sun's mean anomaly M, the Moon's mean anomaly M', its mean
    // longitude L', mean elongation D, argument of latitude F and the mean node.
    MoonMeanArguments a;
    a.m = Poly3(358.475833, 35999.0498, -0.00015, -0.0000033, t);
    a.mp = Poly3(296.104608, 477198.8491, 0.009192, 0.0000144, t);
    a.lp = Poly3(270.434164, 481267.8831, -0.001133, 0.0000019, t);
    a.d = Poly3(350.737486, 445267.1142, -0.001436, 0.0000019, t);
    a.f = Poly3(11.250889, 483202.0251, -0.003211, -0.0000003, t);
    a.node = Poly3(259.183275, -1934.142, 0.002078, 0.0000022, t);

    // Long-period additive terms.
    const double v = 0.003964 * SinD(346.56 + 132.87 * t - 0.0091731 * t * t);
    const double k = 0.004328 * SinD(a.node + 275.05 - 2.3 * t);
    const double g = SinD(51.2 + 20.2 * t);
    const double h = SinD(a.node);

    // Not reduced into 0..360 again.
    a.lp = a.lp + 0.000233 * g + v + 0.001964 * h;
    a.m = a.m - 0.0017788 * g;
    a.mp = a.mp + 0.000817 * g + v + 0.002541 * h;
    a.d = a.d + 0.002011 * g + v + 0.001964 * h;
    a.f = a.f + v - 0.024691 * h - k;
    return a;
}

MoonPosition ComputeMoon(double t)
{
    const MoonMeanArguments mean = MoonArgumentsAt(t);
    const double lp = mean.lp, m = mean.m, mp = mean.mp, d = mean.d, f = mean.f;
    const double node = mean.node;
    // The corrected M is left behind as the Sun's mean anomaly; the natal driver takes the
    // Sun's own polynomial again before the planets.
    W().SunM = m;

    const MoonArguments args { d, m, mp, f, 1 - 0.002495 * t - 0.00000752 * t * t };
    MoonPosition pos;
    pos.lon = Norm360(SumSeries(lp, kLongitudeTerms, args));
    pos.lat = SumSeries(0.0, kLatitudeTerms, args);
    // The mean node of step one, with the corrected M.
    pos.node = Norm360(node - 0.16 * SinD(m));
    return pos;
}

} // namespace theory

void CalcMoon(double t)
{
    const theory::MoonPosition pos = theory::ComputeMoon(t);
    theory::CheckFinite(pos.lon, pos.lat);
    ChartState& s = Chart();
    s.Moon = pos.lon;
    s.MoonLat = pos.lat;
    s.Rahu = pos.node;
}

void CalcTranMoon(double t)
{
    const theory::MoonPosition pos = theory::ComputeMoon(t);
    theory::CheckFinite(pos.lon, pos.lat);
    ChartState& s = Chart();
    s.MoonT = pos.lon;
    s.MoonTLat = pos.lat;
    s.RahuT = pos.node;
}

} // namespace core
