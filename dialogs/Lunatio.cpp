/*
 * Sets up the shared moment dialog as the lunation: load stores the natal Moon-to-Sun elongation
 * in the hidden lblSun, and the search finds the moment near the chosen date when that elongation
 * recurs.
 */
#include "dialogs/Lunatio.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Returns.h"
#include "core/TimeScales.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace dialogs {

Lunatio::Lunatio()
    : MomentDialog(
        { "Lunatio", "Лунация", MomentDialogKind::Return, 64, " (Лунация)", shell::kTownToLunatio })
{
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

bool Lunatio::CheckSearch()
{
    return CheckChosenMoment();
}

bool Lunatio::btnOK_Click()
{
    // afterSecondSet runs after the second body set is computed, so the chart state's Moon holds
    // the value saved at load when the window is drawn.
    return CalcSecondMoment(NatalName, [this] { core::Chart().Moon = Mn1; });
}

} // namespace dialogs
