#include "shell/Lunar.h"

#include "core/ChartState.h"
#include "core/Returns.h"
#include "core/TimeScales.h"
#include "platform/Forms.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace shell {

namespace {

const MomentDialogDescription kLunar = {
    .objectName = "Lunar",
    .caption = "Лунар",
    .hasName = false,
    .hasSearch = true,
    .returnHandlers = true,
    .summerHandler = false,
    .okCaption = "OK",
    .helpCaption = "Справка",
    .helpIsDefault = false,
    .helpTopic = 63,
    .titleSuffix = " (Лунар)",
};

} // namespace

Lunar::Lunar()
    : SecondMomentDialog(kLunar)
{
}

Lunar& Lunar::Instance()
{
    return platform::Forms::DefaultInstance<Lunar>();
}

bool Lunar::Loaded()
{
    return platform::Forms::DefaultIfLoaded<Lunar>() != nullptr;
}

void Lunar::ShowDialog()
{
    Lunar& dialog = Instance();
    platform::Forms::Show(&dialog);
    dialog.Form_Activate();
}

void Lunar::Form_Load()
{
    SetFieldsFromClock();
    SetGreenwich();
    lblSun->setText(platform::NumberText(core::Chart().Moon));
}

void Lunar::Search()
{
    const double target = core::ReturnTarget(Value(lblSun->text()), core::Chart().AyanamsaDeg);
    const double chosen = ChosenJD();
    const double natal = NatalJD();
    core::JDToDate(core::LunarReturnJD(target, chosen, natal));
    WriteFoundMoment();
}

bool Lunar::btnOK_Click()
{
    return CalcSecondMoment(NewHoro::Instance().txtName->text());
}

} // namespace shell
