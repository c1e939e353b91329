#pragma once

#include "core/Stores.h"

namespace shell {

// The core's view of the settings window and the orb editor. Every read touches the window's
// single instance, which loads it (and the settings file) on first use.
class ShellStores : public core::Stores {
public:
    std::string HouseSystemCode() override;
    core::AyanamsaChoice Ayanamsa() override;
    std::int32_t AspectClassColor(core::AspectClass cls) override;
    std::string OrbText(int slot) override;
};

// Installs the shell's stores for the core (start-up and window tests).
void InstallShellStores();

} // namespace shell
