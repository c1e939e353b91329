#include "shell/ShellStores.h"

#include "shell/Options.h"

namespace shell {

core::StoresPort SettingsStores()
{
    return {
        .houseSystemCode = [] { return Options::Instance().HouseCodeText().toStdString(); },
        .ayanamsa
        = [] { return static_cast<core::AyanamsaChoice>(Options::Instance().AyanamsaOption()); },
        .aspectClassColor =
            [](core::AspectClass cls) {
                return Options::Instance().ClassColor(static_cast<int>(cls));
            },
        .orbText = {}, // the orb store's, not the settings'
    };
}

} // namespace shell
