#include "shell/ShellStores.h"

#include "shell/Options.h"
#include "tables/aspects/AspEdit.h"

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
    return tables::AspEdit::Instance().OrbText(slot).toStdString();
}

void InstallShellStores()
{
    static ShellStores stores;
    core::SetStores(&stores);
}

} // namespace shell
