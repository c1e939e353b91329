#include "dialogs/DialogWindows.h"

#include "dialogs/Amsas.h"
#include "dialogs/Chorar.h"
#include "dialogs/Composit.h"
#include "dialogs/Lunar.h"
#include "dialogs/Lunatio.h"
#include "dialogs/MovedChartDialog.h"
#include "dialogs/Solar.h"
#include "dialogs/Synastry.h"
#include "dialogs/Tema.h"
#include "dialogs/Transit.h"
#include "shell/CommandIds.h"
#include "shell/FormRegistry.h"
#include "shell/MomentFrames.h"

namespace dialogs {

namespace {

// The town base hands a town into the dialog's place fields under the dialog's code.
template <class Dialog> void RegisterMomentReceiver(const char* code)
{
    shell::RegisterTownReceiver(QString::fromLatin1(code),
        { [] { return static_cast<shell::MomentFrames*>(&Dialog::Instance()); },
            [] { Dialog::ShowDialog(); } });
}

// A dialog that sizes itself.
void RegisterDialog(const char* form, void (*show)())
{
    shell::RegisterForm({ .form = form,
        .open = [show](const QString&) { show(); },
        .kind = shell::FormKind::Dialog });
}

// A dialog of a fixed client area.
template <class Dialog> void RegisterFixedDialog(const char* form)
{
    shell::RegisterForm({ .form = form,
        .open = [](const QString&) { Dialog::ShowDialog(); },
        .widthTwips = Dialog::kClientWidth,
        .heightTwips = Dialog::kClientHeight,
        .size = shell::DesignSize::Client,
        .kind = shell::FormKind::Dialog });
}

} // namespace

void RegisterDialogWindows()
{
    namespace cmd = shell::cmd;
    RegisterMomentReceiver<Transit>(shell::kTownToTransit);
    RegisterMomentReceiver<Solar>(shell::kTownToSolar);
    RegisterMomentReceiver<Lunar>(shell::kTownToLunar);
    RegisterMomentReceiver<Lunatio>(shell::kTownToLunatio);
    RegisterDialog(cmd::kTransit, Transit::ShowDialog);
    RegisterDialog(cmd::kSolar, Solar::ShowDialog);
    RegisterDialog(cmd::kLunar, Lunar::ShowDialog);
    RegisterDialog(cmd::kLunatio, Lunatio::ShowDialog);
    RegisterDialog(cmd::kSynastry, Synastry::ShowDialog);
    RegisterDialog(cmd::kComposit, Composit::ShowDialog);
    RegisterDialog(cmd::kChorar, Chorar::ShowDialog);
    RegisterDialog(cmd::kProgress, ShowProgress);
    RegisterDialog(cmd::kPrefect, ShowPrefect);
    RegisterDialog(cmd::kSutDir, ShowSutDir);
    RegisterFixedDialog<Amsas>(cmd::kAmsas);
    RegisterFixedDialog<Tema>(cmd::kTema);
}

} // namespace dialogs
