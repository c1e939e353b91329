#include "core/Stores.h"

#include <stdexcept>
#include <utility>

namespace core {

namespace {

// The port with each reading it leaves empty read from the design stores.
StoresPort Completed(StoresPort port)
{
    if (!port.houseSystemCode)
        port.houseSystemCode = [] { return DesignStores().houseCode; };
    if (!port.ayanamsa)
        port.ayanamsa = [] { return DesignStores().ayanamsa; };
    if (!port.aspectClassColor)
        port.aspectClassColor
            = [](AspectClass cls) { return DesignStores().AspectClassColor(cls); };
    if (!port.orbText)
        port.orbText = [](int slot) { return DesignStores().OrbText(slot); };
    return port;
}

StoresPort& Installed()
{
    static StoresPort port = Completed({});
    return port;
}

} // namespace

// Without a settings file the four swatches are black: the colour components stay empty.
DefaultStores::DefaultStores()
    : colors { 0, 0, 0, 0 }
{
    for (int i = 0; i < kOrbSlots; ++i)
        orbs[static_cast<std::size_t>(i)] = kDesignOrbs[static_cast<std::size_t>(i)];
}

std::int32_t DefaultStores::AspectClassColor(AspectClass cls) const
{
    return colors[static_cast<std::size_t>(cls)];
}

std::string DefaultStores::OrbText(int slot) const
{
    if (slot < 0 || slot >= kOrbSlots)
        throw std::out_of_range("orb slot out of range");
    return orbs[static_cast<std::size_t>(slot)];
}

DefaultStores& DesignStores()
{
    static DefaultStores stores;
    return stores;
}

void ResetDesignStores()
{
    DesignStores() = DefaultStores {};
}

void InstallStoresPort(StoresPort port)
{
    Installed() = Completed(std::move(port));
}

const StoresPort& CurrentStores()
{
    return Installed();
}

} // namespace core
