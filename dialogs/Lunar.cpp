/*
 * Sets up the shared moment dialog as the lunar return: load keeps the natal Moon in the hidden
 * lblSun, and the search finds its return near the chosen date.
 */
#include "dialogs/Lunar.h"

#include "core/ChartState.h"
#include "core/Returns.h"
#include "core/TimeScales.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace dialogs {

Lunar::Lunar()
    : MomentDialog(
        { "Lunar", "Лунар", MomentDialogKind::Return, 63, " (Лунар)", shell::kTownToLunar })
{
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
    // JDToDate leaves the found date in the chart state's CalYear .. CalMin, and WriteFoundMoment
    // then reads those back into the fields, so this order is needed.
    core::JDToDate(core::LunarReturnJD(target, chosen, natal));
    WriteFoundMoment();
}

bool Lunar::CheckSearch()
{
    return CheckChosenMoment();
}

bool Lunar::btnOK_Click()
{
    return CalcSecondMoment(NatalName);
}

} // namespace dialogs
