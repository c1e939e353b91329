#include "shell/DignityCalculators.h"

#include <stdexcept>
#include <utility>

namespace shell {

namespace {

DignityCalculators& Installed()
{
    static DignityCalculators calculators;
    return calculators;
}

} // namespace

void InstallDignityCalculators(DignityCalculators calculators)
{
    Installed() = std::move(calculators);
}

StatusFigures CalculateStatus(StatusBasis basis)
{
    if (!Installed().status)
        throw std::logic_error("no status calculator installed");
    return Installed().status(basis);
}

AfeticsFigures CalculateStandardAfetics()
{
    if (!Installed().standardAfetics)
        throw std::logic_error("no afetics calculator installed");
    return Installed().standardAfetics();
}

} // namespace shell
