#include "tables/points/EphemerisWindows.h"

#include "shell/Commands.h"
#include "tables/points/Ephemer.h"
#include "tables/points/NewEph.h"

namespace tables {

void RegisterEphemerisWindows()
{
    shell::SetCommand(QStringLiteral("NewEph"), [](const QString&) { NewEph::ShowDialog(); });
    shell::SetCommand(QStringLiteral("Ephemer"), [](const QString&) { ShowEphemer(); });
    shell::SetCommand(QStringLiteral("EphBeta"), [](const QString&) { ShowEphBeta(); });
}

} // namespace tables
