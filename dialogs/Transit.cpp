#include "dialogs/Transit.h"

#include "platform/Text.h"
#include "shell/Options.h"
#include "shell/OwnChart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace dialogs {

Transit::Transit()
    : MomentDialog({ "Transit", "Транзит", MomentDialogKind::Transit, 61, " (Транзит)",
        shell::kTownToTransit })
{
}

void Transit::Form_Load()
{
    SetFieldsFromClock();
    WriteList(lstGr, QStringLiteral("3"));
    {
        // The polar rule answers a latitude the user or another window gives, never the design
        // text: opening the dialog must not choose the house system.
        const QSignalBlocker quiet(lstLatDeg);
        lstLatDeg->setText(QStringLiteral("55"));
    }
    lstLatMin->setText(QStringLiteral("45"));
    lstLonDeg->setText(QStringLiteral("37"));
    lstLonMin->setText(QStringLiteral("30"));
    txtTown->setText(QStringLiteral("Москва"));
}

void Transit::ShowDialog()
{
    Instance().keepName_ = false;
    MomentDialog::ShowDialog();
}

void Transit::ShowKeepingName(const QString& name)
{
    Transit& dialog = Instance();
    dialog.txtName->setText(name);
    dialog.keepName_ = true;
    MomentDialog::ShowDialog();
}

void Transit::Form_Activate()
{
    if (keepName_)
        return;
    // The chart opened for, not what the record holds now: "<<<" brings the dialog back after
    // every window was minimised and restored, and another chart window may have taken the
    // activation (and the record) on the way.
    const shell::ShownChart* openedFor = shell::OwnedChart(this);
    const QString name
        = openedFor ? openedFor->fields.name : shell::NewHoro::Instance().txtName->text();
    txtName->setText(name + QStringLiteral(" Транзит"));
}

bool Transit::btnOK_Click()
{
    return CalcSecondMoment([this] { return txtName->text(); });
}

void Transit::lstLatDeg_Change()
{
    latitudeGiven_ = true;
}

void Transit::ChooseHouses(const shell::ChartFields& fields)
{
    // The latitude decides only for the chart it is built into: one left behind by Cancel or a
    // failed OK keeps the user's house system.
    if (!latitudeGiven_)
        return;
    const double lat = Value(fields.latDeg);
    shell::Options::Instance().ApplyTransitPolarRule(lat < -66 || lat > 66);
}

} // namespace dialogs
