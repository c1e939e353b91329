#include "core/Ayanamsa.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/VectorState.h"
#include "core/theory/AngleTrig.h"
#include "core/theory/Bodies.h"
#include "core/theory/Frame.h"
#include "core/theory/Planets.h"

#include <array>

namespace core {

namespace {

using Member = double ChartState::*;

// Longitudes lowered by the ayanamsa after the bodies; the Sun is handled apart (the natal Sun
// comes from SunTrop, the second-set Sun is reduced in place).
constexpr std::array<Member, 15> kNatalReduced
    = { &ChartState::Moon, &ChartState::Mercury, &ChartState::Venus, &ChartState::Mars,
          &ChartState::Jupiter, &ChartState::Saturn, &ChartState::Uran, &ChartState::Neptun,
          &ChartState::Pluton, &ChartState::Proserpina, &ChartState::Chiron, &ChartState::Vaksya,
          &ChartState::Rahu, &ChartState::Lilith, &ChartState::Selena };

constexpr std::array<Member, 16> kSecondReduced = { &ChartState::SunT, &ChartState::MoonT,
    &ChartState::MercuryT, &ChartState::VenusT, &ChartState::MarsT, &ChartState::JupiterT,
    &ChartState::SaturnT, &ChartState::UranT, &ChartState::NeptunT, &ChartState::PlutonT,
    &ChartState::ProserpinaT, &ChartState::ChironT, &ChartState::VaksyaT, &ChartState::RahuT,
    &ChartState::LilithT, &ChartState::SelenaT };

// Latitudes and heliocentric values the drivers leave behind, checked with the longitudes.
constexpr std::array<Member, 37> kNatalOther = { &ChartState::SunTrop, &ChartState::MoonLat,
    &ChartState::MercuryLat, &ChartState::VenusLat, &ChartState::MarsLat, &ChartState::JupiterLat,
    &ChartState::SaturnLat, &ChartState::UranLat, &ChartState::NeptunLat, &ChartState::PlutonLat,
    &ChartState::ProserpinaLat, &ChartState::ChironLat, &ChartState::VaksyaLat,
    &ChartState::EarthHel, &ChartState::MoonHel, &ChartState::MercuryHel, &ChartState::VenusHel,
    &ChartState::MarsHel, &ChartState::JupiterHel, &ChartState::SaturnHel, &ChartState::UranHel,
    &ChartState::NeptunHel, &ChartState::PlutonHel, &ChartState::ProserpinaHel,
    &ChartState::ChironHel, &ChartState::VaksyaHel, &ChartState::MercuryHelLat,
    &ChartState::VenusHelLat, &ChartState::MarsHelLat, &ChartState::JupiterHelLat,
    &ChartState::SaturnHelLat, &ChartState::UranHelLat, &ChartState::NeptunHelLat,
    &ChartState::PlutonHelLat, &ChartState::ProserpinaHelLat, &ChartState::ChironHelLat,
    &ChartState::VaksyaHelLat };

constexpr std::array<Member, 11> kSecondOther = { &ChartState::MoonTLat, &ChartState::MercuryTLat,
    &ChartState::VenusTLat, &ChartState::MarsTLat, &ChartState::JupiterTLat,
    &ChartState::SaturnTLat, &ChartState::UranTLat, &ChartState::NeptunTLat,
    &ChartState::PlutonTLat, &ChartState::ProserpinaTLat, &ChartState::ChironTLat };

// Steps 2 and 4 of both drivers: the Sun theory and the Earth's distance. Returns the apparent
// tropical Sun.
double SunAndDistance(double t)
{
    const theory::SunTheory sun = theory::ComputeSun(t);
    theory::W().SunR = 1.000002 * (1 - sun.e * CosD(sun.E));
    return sun.apparent;
}

} // namespace

// Steps 7 and 8: the planets' mean anomalies and the outer planets' arguments. The Moon leaves
// its own mean anomaly of the Sun behind, so the Sun's is taken again.
void PlanetArguments(double t)
{
    theory::Working& w = theory::W();
    w.SunM = theory::Poly3(358.47583, 35999.04975, -0.00015, -0.0000033, t);
    w.MercuryM = theory::Poly3(102.27938, 149472.51529, 0.000007, 0, t);
    w.VenusM = theory::Poly3(212.60322, 58517.80387, 0.001286, 0, t);
    w.MarsM = theory::Poly3(319.51913, 19139.85475, 0.000181, 0, t);
    w.JupiterM = theory::Poly3(225.32833, 3034.69202, -0.000722, 0, t);
    w.SaturnM = theory::Poly3(175.46622, 1221.55147, -0.000502, 0, t);
    // Not reduced into 0..360.
    w.ArgNu = t / 5 + 0.1;
    w.ArgP = 237.4755 + 3034.9061 * t;
    w.ArgQ = 265.9165 + 1222.1139 * t;
    w.ArgS = 243.51721 + 428.4677 * t;
    w.ArgW = 2 * w.ArgP - 6 * w.ArgQ + 3 * w.ArgS;
    w.ArgZeta = w.ArgQ - w.ArgP;
}

namespace {

template <std::size_t N> void Reduce(ChartState& s, const std::array<Member, N>& members, double a)
{
    for (Member m : members)
        s.*m = ReduceByAyanamsa(s.*m, a);
}

template <std::size_t N> void CheckAll(const ChartState& s, const std::array<Member, N>& members)
{
    for (Member m : members)
        theory::CheckFinite(s.*m, 0);
}

} // namespace

void CalcPlanets(double t)
{
    ClearUpperVectorState();
    theory::Trig().Forget();
    ChartState& s = Chart();
    const theory::Working& w = theory::W();
    s.AyanamsaDeg = CalcAyanamsa(t);

    s.SunTrop = SunAndDistance(t);
    s.EarthHel = Norm360(s.SunTrop - 180);
    s.MoonHel = s.EarthHel;

    CalcMoon(t);
    s.Lilith = CalcLilith(t);
    s.Selena = CalcSelena(t);

    PlanetArguments(t);
    const double bigR = w.SunR;
    theory::CalcMercury(w.MercuryM, t, bigR);
    theory::CalcVenus(w.VenusM, t, bigR);
    theory::CalcMars(w.MarsM, t, bigR);
    theory::CalcJupiter(w.JupiterM, t, bigR);
    theory::CalcSaturn(w.SaturnM, t, bigR);
    theory::CalcUranus(t, bigR);
    theory::CalcNeptune(t, bigR);
    theory::CalcPluto(w.SunM, t, bigR);
    theory::CalcProserpina(t);
    theory::CalcChiron(t, bigR);
    theory::CalcVakshya(t);

    const double a = s.AyanamsaDeg;
    s.NatalAyanamsaDeg = a;
    s.Sun = ReduceByAyanamsa(s.SunTrop, a);
    Reduce(s, kNatalReduced, a);
    s.Ketu = Norm360(s.Rahu + 180);

    theory::CheckFinite(s.Sun, s.Ketu);
    CheckAll(s, kNatalReduced);
    CheckAll(s, kNatalOther);
}

void CalcTranPlanets(double t)
{
    ClearUpperVectorState();
    theory::Trig().Forget();
    ChartState& s = Chart();
    const theory::Working& w = theory::W();
    s.AyanamsaDeg = CalcAyanamsa(t);

    // Stays tropical until the reduction below: the planets take it as their Θ.
    s.SunT = SunAndDistance(t);

    CalcTranMoon(t);
    s.LilithT = CalcTranLilith(t);
    s.SelenaT = CalcTranSelena(t);

    PlanetArguments(t);
    const double bigR = w.SunR;
    theory::CalcTranMercury(w.MercuryM, t, bigR);
    theory::CalcTranVenus(w.VenusM, t, bigR);
    theory::CalcTranMars(w.MarsM, t, bigR);
    theory::CalcTranJupiter(w.JupiterM, t, bigR);
    theory::CalcTranSaturn(w.SaturnM, t, bigR);
    theory::CalcTranUranus(t, bigR);
    theory::CalcTranNeptune(t, bigR);
    theory::CalcTranPluto(w.SunM, t, bigR);
    theory::CalcTranProserpina(t);
    theory::CalcTranChiron(t, bigR);
    theory::CalcTranVakshya(t);

    s.SecondAyanamsaDeg = s.AyanamsaDeg;
    Reduce(s, kSecondReduced, s.AyanamsaDeg);
    s.KetuT = Norm360(s.RahuT + 180);

    theory::CheckFinite(s.KetuT, 0);
    CheckAll(s, kSecondReduced);
    CheckAll(s, kSecondOther);
}

} // namespace core
