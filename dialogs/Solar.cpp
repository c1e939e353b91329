#include "dialogs/Solar.h"

#include "core/ChartState.h"
#include "core/Returns.h"
#include "core/TimeScales.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace dialogs {

Solar::Solar()
    : MomentDialog(
        { "Solar", "Соляр", MomentDialogKind::Return, 62, " (Соляр)", shell::kTownToSolar })
{
}

void Solar::Form_Load()
{
    SetFieldsFromClock();
    WriteList(lstHour, QStringLiteral("0"));
    WriteList(lstMin, QStringLiteral("0"));
    SetGreenwich();
    // The natal month and day, as the new-chart dialog holds them.
    const shell::ChartFields natal = shell::NewHoro::Instance().Fields();
    WriteList(lstMonth, natal.month);
    WriteList(lstDay, natal.day);
    lblSun->setText(platform::NumberText(core::Chart().Sun));
}

void Solar::Search()
{
    core::ChartState& s = core::Chart();
    const double target = core::ReturnTarget(Value(lblSun->text()), s.AyanamsaDeg);
    SunMain = target;
    const shell::ChartFields natal = shell::NewHoro::Instance().Fields();
    const double birthJD = NatalJD();
    const double jd
        = core::SolarReturnJD(target, birthJD, Value(natal.year), Value(lstYear->text()));
    core::JDToDate(jd);
    WriteFoundMoment();
}

bool Solar::btnOK_Click()
{
    return CalcSecondMoment(shell::NewHoro::Instance().txtName->text());
}

} // namespace dialogs
