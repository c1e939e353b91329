#include "shell/Transit.h"

#include "platform/Text.h"
#include "shell/Options.h"
#include "shell/TownEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <stdexcept>

namespace shell {

Transit::Transit()
    : MomentDialog(
        { "Transit", "Транзит", MomentDialogKind::Transit, 61, " (Транзит)", TownEdit::kToTransit })
{
}

void Transit::Form_Load()
{
    SetFieldsFromClock();
    WriteList(lstGr, QStringLiteral("3"));
    lstLatDeg->setText(QStringLiteral("55"));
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
    txtName->setText(NewHoro::Instance().txtName->text() + QStringLiteral(" Транзит"));
}

bool Transit::btnOK_Click()
{
    return CalcSecondMoment(txtName->text());
}

void Transit::lstLatDeg_Change()
{
    double lat = 0;
    try {
        lat = Value(lstLatDeg->text());
    } catch (const std::overflow_error&) {
        return; // reported by OK when the chart is built
    }
    Options::Instance().ApplyTransitPolarRule(lat < -66 || lat > 66);
}

} // namespace shell
