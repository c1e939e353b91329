#include "core/ChartState.h"

#include <stdexcept>

namespace core {

namespace {

using Member = double ChartState::*;

constexpr std::array<Member, kBodyCount> kNatal = { &ChartState::Sun, &ChartState::Moon,
    &ChartState::Mercury, &ChartState::Venus, &ChartState::Mars, &ChartState::Jupiter,
    &ChartState::Saturn, &ChartState::Uran, &ChartState::Neptun, &ChartState::Pluton,
    &ChartState::Proserpina, &ChartState::Chiron, &ChartState::Lilith, &ChartState::Selena,
    &ChartState::Rahu, &ChartState::Ketu, &ChartState::Vaksya };

constexpr std::array<Member, kBodyCount> kSecond = { &ChartState::SunT, &ChartState::MoonT,
    &ChartState::MercuryT, &ChartState::VenusT, &ChartState::MarsT, &ChartState::JupiterT,
    &ChartState::SaturnT, &ChartState::UranT, &ChartState::NeptunT, &ChartState::PlutonT,
    &ChartState::ProserpinaT, &ChartState::ChironT, &ChartState::LilithT, &ChartState::SelenaT,
    &ChartState::RahuT, &ChartState::KetuT, &ChartState::VaksyaT };

constexpr std::array<Member, 12> kCusps = { &ChartState::Asc, &ChartState::Ii, &ChartState::Iii,
    &ChartState::Ic, &ChartState::V, &ChartState::Vi, &ChartState::Dsc, &ChartState::Viii,
    &ChartState::Ix, &ChartState::Mc, &ChartState::Xi, &ChartState::Xii };

constexpr std::array<Member, 12> kCuspsNat
    = { &ChartState::AscNat, &ChartState::IiNat, &ChartState::IiiNat, &ChartState::IcNat,
          &ChartState::VNat, &ChartState::ViNat, &ChartState::DscNat, &ChartState::ViiiNat,
          &ChartState::IxNat, &ChartState::McNat, &ChartState::XiNat, &ChartState::XiiNat };

// Body rows without the value hold nullptr.
constexpr std::array<Member, kBodyCount> kNatalLat = { nullptr, &ChartState::MoonLat,
    &ChartState::MercuryLat, &ChartState::VenusLat, &ChartState::MarsLat, &ChartState::JupiterLat,
    &ChartState::SaturnLat, &ChartState::UranLat, &ChartState::NeptunLat, &ChartState::PlutonLat,
    &ChartState::ProserpinaLat, &ChartState::ChironLat, nullptr, nullptr, nullptr, nullptr,
    &ChartState::VaksyaLat };

constexpr std::array<Member, kBodyCount> kSecondLat = { nullptr, &ChartState::MoonTLat,
    &ChartState::MercuryTLat, &ChartState::VenusTLat, &ChartState::MarsTLat,
    &ChartState::JupiterTLat, &ChartState::SaturnTLat, &ChartState::UranTLat,
    &ChartState::NeptunTLat, &ChartState::PlutonTLat, &ChartState::ProserpinaTLat,
    &ChartState::ChironTLat, nullptr, nullptr, nullptr, nullptr, nullptr };

constexpr std::array<Member, kBodyCount> kHelLon = { &ChartState::EarthHel, &ChartState::MoonHel,
    &ChartState::MercuryHel, &ChartState::VenusHel, &ChartState::MarsHel, &ChartState::JupiterHel,
    &ChartState::SaturnHel, &ChartState::UranHel, &ChartState::NeptunHel, &ChartState::PlutonHel,
    &ChartState::ProserpinaHel, &ChartState::ChironHel, nullptr, nullptr, nullptr, nullptr,
    &ChartState::VaksyaHel };

constexpr std::array<Member, kBodyCount> kHelLat = { nullptr, nullptr, &ChartState::MercuryHelLat,
    &ChartState::VenusHelLat, &ChartState::MarsHelLat, &ChartState::JupiterHelLat,
    &ChartState::SaturnHelLat, &ChartState::UranHelLat, &ChartState::NeptunHelLat,
    &ChartState::PlutonHelLat, &ChartState::ProserpinaHelLat, &ChartState::ChironHelLat, nullptr,
    nullptr, nullptr, nullptr, &ChartState::VaksyaHelLat };

template <std::size_t N> bool Has(const std::array<Member, N>& table, int index)
{
    return index >= 1 && index <= static_cast<int>(N)
        && table[static_cast<std::size_t>(index - 1)] != nullptr;
}

template <std::size_t N> double& Pick(ChartState& s, const std::array<Member, N>& table, int index)
{
    if (!Has(table, index))
        throw std::out_of_range("chart state index out of range");
    return s.*table[static_cast<std::size_t>(index - 1)];
}

} // namespace

double& ChartState::NatalLon(int body)
{
    return Pick(*this, kNatal, body);
}
double& ChartState::SecondLon(int body)
{
    return Pick(*this, kSecond, body);
}
double& ChartState::Cusp(int n)
{
    return Pick(*this, kCusps, n);
}
double& ChartState::CuspNat(int n)
{
    return Pick(*this, kCuspsNat, n);
}

bool ChartState::HasNatalLat(int body)
{
    return Has(kNatalLat, body);
}
double& ChartState::NatalLat(int body)
{
    return Pick(*this, kNatalLat, body);
}
bool ChartState::HasSecondLat(int body)
{
    return Has(kSecondLat, body);
}
double& ChartState::SecondLat(int body)
{
    return Pick(*this, kSecondLat, body);
}
bool ChartState::HasHelLon(int body)
{
    return Has(kHelLon, body);
}
double& ChartState::HelLon(int body)
{
    return Pick(*this, kHelLon, body);
}
bool ChartState::HasHelLat(int body)
{
    return Has(kHelLat, body);
}
double& ChartState::HelLat(int body)
{
    return Pick(*this, kHelLat, body);
}

ChartState& Chart()
{
    static ChartState state;
    return state;
}

void ResetChart()
{
    Chart() = ChartState {};
}

} // namespace core
