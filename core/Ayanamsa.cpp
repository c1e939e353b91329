#include "core/Ayanamsa.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Stores.h"

#include <cmath>

namespace core {

namespace {

// 50 arc seconds a year, the same precession rate for every ayanamsa.
constexpr double kRatePerCentury = 1.388888888889;
constexpr double kLahiriBase = 22.42777777778;
constexpr double kRamanBase = 21.2;
constexpr double kFaganBradleyBase = 23.75;

} // namespace

double CalcAyanamsa(double t)
{
    switch (CurrentStores().ayanamsa()) {
    case AyanamsaChoice::Lahiri:
        return kLahiriBase + kRatePerCentury * t;
    case AyanamsaChoice::Raman:
        return kRamanBase + kRatePerCentury * t;
    case AyanamsaChoice::FaganBradley:
        return kFaganBradleyBase + kRatePerCentury * t;
    case AyanamsaChoice::Tropical:
    case AyanamsaChoice::None:
        break;
    }
    return 0;
}

double StoreAyanamsa()
{
    ChartState& s = Chart();
    switch (CurrentStores().ayanamsa()) {
    case AyanamsaChoice::Tropical:
        s.AyanamsaName = kAyanamsaTropicalName;
        s.AyanamsaDeg = 0;
        break;
    case AyanamsaChoice::Lahiri:
        s.AyanamsaName = kAyanamsaLahiriName;
        s.AyanamsaDeg = CalcAyanamsa(s.T);
        break;
    case AyanamsaChoice::Raman:
        s.AyanamsaName = kAyanamsaRamanName;
        s.AyanamsaDeg = CalcAyanamsa(s.T);
        break;
    case AyanamsaChoice::FaganBradley:
        s.AyanamsaName = kAyanamsaFaganBradleyName;
        s.AyanamsaDeg = CalcAyanamsa(s.T);
        break;
    case AyanamsaChoice::None:
        break;
    }
    return s.AyanamsaDeg;
}

double ReduceByAyanamsa(double x, double a)
{
    return a >= 0 ? Norm360(x - a) : Norm360(x + a);
}

double RaiseByAyanamsa(double x, double a)
{
    return Norm360(x + std::fabs(a));
}

double TropicalNatalLon(int body)
{
    ChartState& s = Chart();
    return RaiseByAyanamsa(s.NatalLon(body), s.NatalAyanamsaDeg);
}

double TropicalSecondLon(int body)
{
    ChartState& s = Chart();
    return RaiseByAyanamsa(s.SecondLon(body), s.SecondAyanamsaDeg);
}

} // namespace core
