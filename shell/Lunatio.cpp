#include "shell/Lunatio.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Returns.h"
#include "core/TimeScales.h"
#include "platform/Forms.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace shell {

namespace {

const MomentDialogDescription kLunatio = {
    .objectName = "Lunatio",
    .caption = "Лунация",
    .hasName = false,
    .hasSearch = true,
    .returnHandlers = true,
    .summerHandler = false,
    .okCaption = "OK",
    .helpCaption = "Справка",
    .helpIsDefault = false,
    .helpTopic = 64,
    .titleSuffix = " (Лунация)",
};

} // namespace

Lunatio::Lunatio()
    : SecondMomentDialog(kLunatio)
{
}

Lunatio& Lunatio::Instance()
{
    return platform::Forms::DefaultInstance<Lunatio>();
}

bool Lunatio::Loaded()
{
    return platform::Forms::DefaultIfLoaded<Lunatio>() != nullptr;
}

void Lunatio::ShowDialog()
{
    Lunatio& dialog = Instance();
    platform::Forms::Show(&dialog);
    dialog.Form_Activate();
}

void Lunatio::Form_Load()
{
    const core::ChartState& s = core::Chart();
    Mn1 = s.Moon;
    SetFieldsFromClock();
    SetGreenwich();
    // A difference of two longitudes: the same in tropical and sidereal reckoning.
    lblSun->setText(platform::NumberText(core::Norm360(s.Moon - s.Sun)));
}

void Lunatio::Search()
{
    const double chosen = ChosenJD();
    const double natal = NatalJD();
    core::JDToDate(core::LunationJD(Value(lblSun->text()), chosen, natal));
    WriteFoundMoment();
}

bool Lunatio::btnOK_Click()
{
    return CalcSecondMoment(
        NewHoro::Instance().txtName->text(), [this] { core::Chart().Moon = Mn1; });
}

} // namespace shell
