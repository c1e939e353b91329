#include "core/Houses.h"

#include "core/Ayanamsa.h"
#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "core/Stores.h"
#include "core/VectorState.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace core {

namespace {

double CodeOf(const std::string& text)
{
    try {
        return TextValue(text);
    } catch (const std::overflow_error&) {
        return 0; // far beyond every code, like a text that is no number
    }
}

const HouseSystem& SystemOfSettings()
{
    const std::string text = CurrentStores().houseSystemCode();
    const double code = CodeOf(text);
    for (const HouseSystem& sys : kHouseSystems)
        if (code == sys.code)
            return sys;
    throw CalcError("Неизвестная система домов: код «" + text
        + "» в настройках не соответствует ни одной системе.");
}

// Mc from the Ascendant, Xi, Xii, Ii, Iii at 30° steps from the MC and the Ascendant.
void EqualHousesFromAsc(ChartState& s)
{
    s.Mc = Norm360(s.Asc - 90);
    s.Xi = Norm360(s.Mc + 30);
    s.Xii = Norm360(s.Mc + 60);
    s.Ii = Norm360(s.Asc + 30);
    s.Iii = Norm360(s.Asc + 60);
}

// What a failed computation must not leave half-written. The names are copied into buffers that
// outlive the call (one computation at a time), so that a chart does not allocate for them.
struct Written {
    std::array<double, 12> cusps {};
    std::string& houseSysName;
    std::string& ayanamsaName;
    double ayanamsaDeg = 0;

    explicit Written(ChartState& s)
        : houseSysName(Buffer(0))
        , ayanamsaName(Buffer(1))
        , ayanamsaDeg(s.AyanamsaDeg)
    {
        houseSysName = s.HouseSysName;
        ayanamsaName = s.AyanamsaName;
        for (int n = 1; n <= 12; ++n)
            cusps[static_cast<std::size_t>(n - 1)] = s.Cusp(n);
    }
    void Restore(ChartState& s) const
    {
        for (int n = 1; n <= 12; ++n)
            s.Cusp(n) = cusps[static_cast<std::size_t>(n - 1)];
        s.HouseSysName = houseSysName;
        s.AyanamsaName = ayanamsaName;
        s.AyanamsaDeg = ayanamsaDeg;
    }

private:
    static std::string& Buffer(std::size_t which)
    {
        static std::array<std::string, 2> buffers;
        return buffers[which];
    }
};

void ComputeCusps(const HouseSystem& sys)
{
    ChartState& s = Chart();
    s.Mc = CalcMC(s.RAMC);
    s.Ic = Norm360(s.Mc + 180);
    s.HouseSysName = sys.caption;

    if (sys.code == 15) {
        s.Xi = Norm360(s.Mc + 30);
        s.Xii = Norm360(s.Mc + 60);
        s.Asc = Norm360(s.Mc + 90);
        s.Ii = Norm360(s.Asc + 30);
        s.Iii = Norm360(s.Asc + 60);
        s.Dsc = Norm360(s.Asc + 180);
    } else if (sys.code == 20) {
        // Cusps on the sign boundaries, the first at 0° Aries.
        for (int n = 1; n <= 12; ++n)
            s.Cusp(n) = 30.0 * (n - 1);
    } else {
        s.Asc = CalcAsc(s.RAMC);
        s.Dsc = Norm360(s.Asc + 180);
        if (sys.letter != 0) {
            if (!LibraryHouses(sys.letter))
                s.HouseSysName = kHousePorphyry;
            return;
        }
        switch (sys.code) {
        case 3:
            JamaspaHouses(s.Mc, s.T);
            break;
        case 4:
            EqualHousesFromAsc(s);
            s.Ic = Norm360(s.Mc + 180);
            break;
        case 10:
            LunarHouses(s.T);
            break;
        case 11:
            MedicalHouses(s.T);
            break;
        case 16:
            KutalevHouses();
            break;
        case 17:
            PodvodnyHouses();
            break;
        case 14:
            // The first degree of the tropical Ascendant's sign; these cusps keep no ayanamsa.
            s.Asc = Norm360(30 * std::floor(s.Asc / 30));
            [[fallthrough]];
        case 13:
            EqualHousesFromAsc(s);
            s.Ic = Norm360(s.Mc + 180);
            s.Dsc = Norm360(s.Asc + 180);
            break;
        }
    }
}

} // namespace

double CalcMC(double ramc)
{
    double m = AtnD(TanD(ramc) / CosD(Chart().Eps));
    if (ramc > 180)
        m += 180;
    // The half turn added to a value just short of 180 can round up to a full turn.
    return Norm360(m);
}

double CalcAsc(double ramc)
{
    const ChartState& s = Chart();
    const double y = -CosD(ramc);
    const double x = SinD(s.Eps) * TanD(s.GeoLat) + CosD(s.Eps) * SinD(ramc);
    // With the divisor exactly 0 the horizon meets the ecliptic at a solstitial point: the
    // limit of the quotient, 90° when cos ramc > 0 and 270° when it is negative.
    if (x == 0)
        return y < 0 ? 90 : 270;
    double a = AtnD(y / x);
    if (y > 0)
        a += 180;
    // Just short of a full turn can round to 360 (latitude -90 at RAMC 0).
    return Norm360(a);
}

void TrisectCusps(double mc, double asc, double ic)
{
    ChartState& s = Chart();
    const double a = asc < mc ? asc + 360 : asc;
    const double i = ic < a ? ic + 360 : ic;
    const double d1 = (a - mc) / 3;
    const double d2 = (i - a) / 3;
    s.Xi = Norm360(mc + d1);
    s.Xii = Norm360(mc + 2 * d1);
    s.Ii = Norm360(a + d2);
    s.Iii = Norm360(a + 2 * d2);
}

void CalcHouses()
{
    ClearUpperVectorState();
    const HouseSystem& sys = SystemOfSettings();
    ChartState& s = Chart();
    const Written before(s);
    try {
        ComputeCusps(sys);

        const double a = StoreAyanamsa();
        if (sys.code != 14) {
            for (double* cusp : { &s.Mc, &s.Xi, &s.Xii, &s.Asc, &s.Ii, &s.Iii, &s.Ic, &s.Dsc })
                *cusp = ReduceByAyanamsa(*cusp, a);
        }
        s.CuspAyanamsa = sys.code != 14 ? a : 0;
        // Every system ends with cusps 5, 6, 8, 9 opposite 11, 12, 2, 3.
        s.V = Norm360(s.Xi + 180);
        s.Vi = Norm360(s.Xii + 180);
        s.Viii = Norm360(s.Ii + 180);
        s.Ix = Norm360(s.Iii + 180);
    } catch (...) {
        before.Restore(s);
        throw;
    }
}

} // namespace core
