#include "core/Stores.h"

#include <stdexcept>

namespace core {

namespace {
Stores* gCurrent = nullptr;
} // namespace

// Without a settings file the four swatches are black: the colour components stay empty.
DefaultStores::DefaultStores()
    : colors { 0, 0, 0, 0 }
{
    for (int i = 0; i < kOrbSlots; ++i)
        orbs[static_cast<std::size_t>(i)] = kDesignOrbs[static_cast<std::size_t>(i)];
}

std::int32_t DefaultStores::AspectClassColor(AspectClass cls)
{
    return colors[static_cast<std::size_t>(cls)];
}

std::string DefaultStores::OrbText(int slot)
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

Stores& CurrentStores()
{
    return gCurrent ? *gCurrent : DesignStores();
}

void SetStores(Stores* stores)
{
    gCurrent = stores;
}

} // namespace core
