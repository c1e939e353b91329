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

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include <functional>
#include <type_traits>
#include <utility>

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
            [form] { InstanceFor<Dialog>(form).TownChosen(); },
            [form] {
                InstanceFor<Dialog>(form);
                Dialog::ShowDialog();
            } });
}

// The moment fields whose typing stays when the dialog is asked for from another chart's window:
// the date and time of a transit, a lunar return, a lunation or a moved chart's target, a solar
// return's year (its day and month are the birthday of the chart asked for). With them stays what
// else the user put in: the place typed into a second-moment dialog (Typed()), or the summer box
// of a moved chart's target.
enum class Typed { Moment, Year };

template <class Dialog>
std::function<std::function<void(QWidget*)>(const QWidget*)> Keeping(Typed typed)
{
    return [typed](const QWidget* window) -> std::function<void(QWidget*)> {
        const auto& d = *static_cast<const Dialog*>(window);
        const QString year = d.lstYear->text();
        const QStringList lists { d.lstDay->currentText(), d.lstMonth->currentText(),
            d.lstHour->currentText(), d.lstMin->currentText() };
        std::function<void(Dialog&)> besides;
        std::function<void(Dialog&)> carries = [](Dialog&) {};
        if constexpr (std::is_base_of_v<SecondMomentDialog, Dialog>) {
            besides = [place = d.Typed()](Dialog& n) { n.WriteTyped(place); };
            // The clock's texts come back the same, so the carries its zone wrote stand again.
            carries = [day = d.carriedDay, hour = d.carriedHour](Dialog& n) {
                n.carriedDay = day;
                n.carriedHour = hour;
            };
        } else {
            besides = [summer = d.chkSummer->isChecked()](
                          Dialog& n) { n.chkSummer->setChecked(summer); };
        }
        return [typed, year, lists, besides, carries](QWidget* made) {
            auto& n = *static_cast<Dialog*>(made);
            // Written as the user types them, each field's own handler running: the year first,
            // so that a day a return's zone carries is one of the year typed; the place before
            // the clock, whose hour a return's zone moves.
            n.lstYear->setText(year);
            besides(n);
            if (typed == Typed::Year)
                return;
            n.lstDay->setEditText(lists[0]);
            n.lstMonth->setEditText(lists[1]);
            n.lstHour->setEditText(lists[2]);
            n.lstMin->setEditText(lists[3]);
            carries(n);
        };
    };
}

// A dialog that builds from the natal chart of the window it was asked from (see
// shell::ShowsChart).
template <class Dialog>
void RegisterChartDialog(const char* form, void (*show)(),
    std::function<std::function<void(QWidget*)>(const QWidget*)> keepTyped = {})
{
    shell::RegisterForm({ .form = form,
        .open = [show](const QString&) { show(); },
        .kind = shell::FormKind::Dialog,
        .shows = shell::ShowsChart::Asked,
        .keepTyped = std::move(keepTyped) });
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
    RegisterChartDialog<Transit>(
        cmd::kTransit, Transit::ShowDialog, Keeping<Transit>(Typed::Moment));
    RegisterChartDialog<Solar>(cmd::kSolar, Solar::ShowDialog, Keeping<Solar>(Typed::Year));
    RegisterChartDialog<Lunar>(cmd::kLunar, Lunar::ShowDialog, Keeping<Lunar>(Typed::Moment));
    RegisterChartDialog<Lunatio>(
        cmd::kLunatio, Lunatio::ShowDialog, Keeping<Lunatio>(Typed::Moment));
    RegisterChartDialog<Synastry>(cmd::kSynastry, Synastry::ShowDialog);
    RegisterChartDialog<Composit>(cmd::kComposit, Composit::ShowDialog);
    // The horary chart is built from its own date; its window takes the name and place of the
    // chart it was asked from. Nothing the user typed depends on that chart, so asked from
    // another chart's window the dialog stays as typed and takes that chart.
    shell::RegisterForm({ .form = cmd::kChorar,
        .open = [](const QString&) { Chorar::ShowDialog(); },
        .kind = shell::FormKind::Dialog,
        .shows = shell::ShowsChart::Asked,
        .takeChart = [](QWidget*) {} });
    RegisterChartDialog<Progress>(cmd::kProgress, ShowProgress, Keeping<Progress>(Typed::Moment));
    RegisterChartDialog<Prefect>(cmd::kPrefect, ShowPrefect, Keeping<Prefect>(Typed::Moment));
    RegisterChartDialog<SutDir>(cmd::kSutDir, ShowSutDir, Keeping<SutDir>(Typed::Moment));
    RegisterFixedDialog<Amsas>(cmd::kAmsas);
    RegisterFixedDialog<Tema>(cmd::kTema);
}

} // namespace dialogs
