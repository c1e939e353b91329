#pragma once

#include "core/Stores.h"

#include <functional>
#include <string>

namespace shell {

// The orb text of slot 0..16 as the orb store holds it.
using OrbSource = std::function<std::string(int slot)>;

// The core's view of the settings window and the orb store. Every read of a setting touches the
// settings window's single instance, which loads it (and the settings file) on first use; the
// orbs come from the orb store the program's start installs, or are the design orbs without one.
class ShellStores : public core::Stores {
public:
    std::string HouseSystemCode() override;
    core::AyanamsaChoice Ayanamsa() override;
    std::int32_t AspectClassColor(core::AspectClass cls) override;
    std::string OrbText(int slot) override;

    OrbSource orbs;
};

// Installs the shell's stores for the core with the given orb store (start-up and window tests).
void InstallShellStores(OrbSource orbs = {});

} // namespace shell
