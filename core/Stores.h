#pragma once

// What the core reads of the settings and of the orb store. The program installs the shell's
// store windows as a port; without one the core reads the design values, so it runs and is
// tested without any window.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace core {

// Colour classes of the aspect catalogue, in the order of the settings window.
enum class AspectClass { Red = 0, Black = 1, Green = 2, Blue = 3 };

// Ayanamsa option that is on in the settings; None when no option is on at all.
enum class AyanamsaChoice { None = 0, Tropical = 1, Lahiri = 2, Raman = 3, FaganBradley = 4 };

inline constexpr int kOrbSlots = 17;

// Values without a settings file and without a loaded orb set: house code "1", tropical,
// the start orbs, all four aspect classes black.
class DefaultStores {
public:
    DefaultStores();
    std::int32_t AspectClassColor(AspectClass cls) const;
    std::string OrbText(int slot) const;

    std::string houseCode = "1";
    AyanamsaChoice ayanamsa = AyanamsaChoice::Tropical;
    std::array<std::int32_t, 4> colors;
    std::array<std::string, kOrbSlots> orbs;
};

// What the core reads of the settings and of the orb store, as the program's composition root
// installs it. A reading left empty is the design stores' (DesignStores), read at each call.
struct StoresPort {
    // House-system code as the settings hold it (text, read with TextValue by the caller).
    std::function<std::string()> houseSystemCode;
    std::function<AyanamsaChoice()> ayanamsa;
    // Colour (red + 256 green + 65536 blue) of an aspect class in the orb test.
    std::function<std::int32_t(AspectClass cls)> aspectClassColor;
    // Orb text of slot 0..16, read anew at every test.
    std::function<std::string(int slot)> orbText;
};

inline constexpr std::array<const char*, kOrbSlots> kDesignOrbs = { "7", "5", "3", "3", "2", "2.5",
    "2.5", "2.5", "5", "6", "2", "2", "1.5", "2.5", "2", "2", "1.5" };

// Installs the port; an empty port returns to the design stores.
void InstallStoresPort(StoresPort port);
// The readings the core makes: the installed port's, every reading present.
const StoresPort& CurrentStores();
// The process-wide design values (tests change its fields, then reset it).
DefaultStores& DesignStores();
void ResetDesignStores();

} // namespace core
