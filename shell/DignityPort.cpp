#include "shell/DignityPort.h"

#include <stdexcept>
#include <utility>

namespace shell {

namespace {

DignityPort& Installed()
{
    static DignityPort port;
    return port;
}

} // namespace

void InstallDignityPort(DignityPort port)
{
    Installed() = std::move(port);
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
