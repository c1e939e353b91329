#include "shell/ShellStores.h"

#include "shell/Options.h"

namespace shell {

std::string ShellStores::HouseSystemCode()
{
    return Options::Instance().HouseCodeText().toStdString();
}

core::AyanamsaChoice ShellStores::Ayanamsa()
{
    return static_cast<core::AyanamsaChoice>(Options::Instance().AyanamsaOption());
}

std::int32_t ShellStores::AspectClassColor(core::AspectClass cls)
{
    return Options::Instance().ClassColor(static_cast<int>(cls));
}

std::string ShellStores::OrbText(int slot)
{
    return orbs ? orbs(slot) : core::DesignStores().OrbText(slot);
}

void InstallShellStores(OrbSource orbs)
{
    static ShellStores stores;
    stores.orbs = std::move(orbs);
    core::SetStores(&stores);
}

} // namespace shell
