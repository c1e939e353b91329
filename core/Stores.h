#pragma once

// What the core reads of the settings and of the orb store. The shell implements this with
// its store windows; the default implementation holds the design values, so the core runs
// and is tested without any window.

#include <array>
#include <cstdint>
#include <string>

namespace core {

// Colour classes of the aspect catalogue, in the order of the settings window.
enum class AspectClass { Red = 0, Black = 1, Green = 2, Blue = 3 };

// Ayanamsa option that is on in the settings; None when no option is on at all.
enum class AyanamsaChoice { None = 0, Tropical = 1, Lahiri = 2, Raman = 3, FaganBradley = 4 };

inline constexpr int kOrbSlots = 17;

class Stores {
public:
    virtual ~Stores() = default;
    // House-system code as the settings hold it (text, read with TextValue by the caller).
    virtual std::string HouseSystemCode() = 0;
    virtual AyanamsaChoice Ayanamsa() = 0;
    // Colour (red + 256 green + 65536 blue) of an aspect class in the orb test.
    virtual std::int32_t AspectClassColor(AspectClass cls) = 0;
    // Orb text of slot 0..16, read anew at every test.
    virtual std::string OrbText(int slot) = 0;
};

// Values without a settings file and without a loaded orb set: house code "1", tropical,
// the start orbs, all four aspect classes black.
class DefaultStores : public Stores {
public:
    DefaultStores();
    std::string HouseSystemCode() override { return houseCode; }
    AyanamsaChoice Ayanamsa() override { return ayanamsa; }
    std::int32_t AspectClassColor(AspectClass cls) override;
    std::string OrbText(int slot) override;

    std::string houseCode = "1";
    AyanamsaChoice ayanamsa = AyanamsaChoice::Tropical;
    std::array<std::int32_t, 4> colors;
    std::array<std::string, kOrbSlots> orbs;
};

inline constexpr std::array<const char*, kOrbSlots> kDesignOrbs = { "7", "5", "3", "3", "2", "2.5",
    "2.5", "2.5", "5", "6", "2", "2", "1.5", "2.5", "2", "2", "1.5" };

// The stores the core reads. Without SetStores the process-wide DefaultStores instance.
Stores& CurrentStores();
// nullptr returns to the defaults. The caller keeps ownership.
void SetStores(Stores* stores);
// The process-wide default instance (tests change its fields, then reset it).
DefaultStores& DesignStores();
void ResetDesignStores();

} // namespace core
