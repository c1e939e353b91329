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

template <std::size_t N> double& Pick(ChartState& s, const std::array<Member, N>& table, int index)
{
    if (index < 1 || index > static_cast<int>(N))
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
