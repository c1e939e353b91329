#include "tables/aspects/AspectWindows.h"

#include "shell/Commands.h"
#include "tables/aspects/AspEdit.h"
#include "tables/aspects/CosAsp.h"
#include "tables/aspects/CusAsp.h"
#include "tables/aspects/MultSel.h"
#include "tables/aspects/TransAsp.h"

namespace tables {

void RegisterAspectWindows()
{
    shell::SetCommand(QStringLiteral("AspEdit"), [](const QString&) { AspEdit::ShowEditor(); });
    shell::SetCommand(QStringLiteral("CosAsp"), [](const QString&) { ShowCosAsp(); });
    shell::SetCommand(QStringLiteral("CusAsp"), [](const QString&) { ShowCusAsp(); });
    shell::SetCommand(QStringLiteral("TransAsp"), [](const QString&) { ShowTransAsp(); });
    shell::SetCommand(QStringLiteral("MultSel"), [](const QString&) { ShowMultSel(); });
    shell::SetCommand(QStringLiteral("MultSel2"), [](const QString&) { ShowMultSel2(); });
}

} // namespace tables
