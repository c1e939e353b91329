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

// Opens a dialog that builds from the current chart: a dialog not on the screen (new, or hidden
// after its OK) is opened for the record as it stands; one already open keeps the chart it shows.
template <class Dialog> void OpenForChart(void (*show)())
{
    const bool onScreen = platform::SingleInstance<Dialog>::Loaded()
        && platform::SingleInstance<Dialog>::Instance().isVisible();
    if (!onScreen)
        platform::SingleInstance<Dialog>::Instance().openedFor.Take();
    show();
}

template <class Dialog> void RegisterChartDialog(const char* form, void (*show)())
{
    shell::RegisterForm({ .form = form,
        .open = [show](const QString&) { OpenForChart<Dialog>(show); },
        .kind = shell::FormKind::Dialog });
}

// A dialog of a fixed client area.
template <class Dialog> void RegisterFixedDialog(const char* form)
{
    shell::RegisterForm({ .form = form,
        .open = [](const QString&) { OpenForChart<Dialog>(Dialog::ShowDialog); },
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
    RegisterChartDialog<Transit>(cmd::kTransit, Transit::ShowDialog);
    RegisterChartDialog<Solar>(cmd::kSolar, Solar::ShowDialog);
    RegisterChartDialog<Lunar>(cmd::kLunar, Lunar::ShowDialog);
    RegisterChartDialog<Lunatio>(cmd::kLunatio, Lunatio::ShowDialog);
    RegisterChartDialog<Synastry>(cmd::kSynastry, Synastry::ShowDialog);
    RegisterChartDialog<Composit>(cmd::kComposit, Composit::ShowDialog);
    // The horary chart is built from its own date alone.
    RegisterDialog(cmd::kChorar, Chorar::ShowDialog);
    RegisterChartDialog<Progress>(cmd::kProgress, ShowProgress);
    RegisterChartDialog<Prefect>(cmd::kPrefect, ShowPrefect);
    RegisterChartDialog<SutDir>(cmd::kSutDir, ShowSutDir);
    RegisterFixedDialog<Amsas>(cmd::kAmsas);
    RegisterFixedDialog<Tema>(cmd::kTema);
}

} // namespace dialogs
