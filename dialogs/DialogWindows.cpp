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

// The dialog of a form, made for the chart it was last asked for when it has to be made again
// (the town base's "<<<" brings back a dialog that its Cancel closed).
template <class Dialog> Dialog& InstanceFor(const char* form)
{
    const shell::ShownChart* asked = shell::LastAskedChart(form);
    if (Dialog::Loaded() || !asked)
        return Dialog::Instance();
    return *static_cast<Dialog*>(shell::MadeForChart(*asked, [] { return &Dialog::Instance(); }));
}

// The town base hands a town into the dialog's place fields under the dialog's code.
template <class Dialog> void RegisterMomentReceiver(const char* code, const char* form)
{
    shell::RegisterTownReceiver(QString::fromLatin1(code),
        { [form] { return static_cast<shell::MomentFrames*>(&InstanceFor<Dialog>(form)); },
            [form] {
                InstanceFor<Dialog>(form);
                Dialog::ShowDialog();
            } });
}

// A dialog that sizes itself.
void RegisterDialog(const char* form, void (*show)())
{
    shell::RegisterForm({ .form = form,
        .open = [show](const QString&) { show(); },
        .kind = shell::FormKind::Dialog });
}

// A dialog that builds from the natal chart of the window it was asked from (see
// shell::ShowsChart).
template <class Dialog> void RegisterChartDialog(const char* form, void (*show)())
{
    shell::RegisterForm({ .form = form,
        .open = [show](const QString&) { show(); },
        .kind = shell::FormKind::Dialog,
        .shows = shell::ShowsChart::Asked });
}

// A dialog of a fixed client area.
template <class Dialog> void RegisterFixedDialog(const char* form)
{
    shell::RegisterForm({ .form = form,
        .open = [](const QString&) { Dialog::ShowDialog(); },
        .widthTwips = Dialog::kClientWidth,
        .heightTwips = Dialog::kClientHeight,
        .size = shell::DesignSize::Client,
        .kind = shell::FormKind::Dialog,
        .shows = shell::ShowsChart::Asked });
}

} // namespace

void RegisterDialogWindows()
{
    namespace cmd = shell::cmd;
    RegisterMomentReceiver<Transit>(shell::kTownToTransit, cmd::kTransit);
    RegisterMomentReceiver<Solar>(shell::kTownToSolar, cmd::kSolar);
    RegisterMomentReceiver<Lunar>(shell::kTownToLunar, cmd::kLunar);
    RegisterMomentReceiver<Lunatio>(shell::kTownToLunatio, cmd::kLunatio);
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
