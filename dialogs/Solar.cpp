/*
 * Implements the solar-return dialog on top of MomentDialog. Form_Load starts from the clock at
 * 0:00 with the Greenwich zone, then takes the natal month and day and shows the natal Sun. Search
 * turns the label's Sun into a target longitude, keeps it in SunMain and finds the return's Julian
 * day in the year typed. CheckSearch vets that year alone, and OK builds the second chart under
 * the natal name.
 */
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
    // The natal month and day, as the new-chart dialog holds them (a day it carries included).
    const shell::NewHoro& record = shell::NewHoro::Instance();
    const shell::ChartFields natal = record.Fields();
    WriteList(lstMonth, natal.month);
    WriteList(lstDay, natal.day, record.Carried().day);
    lblSun->setText(platform::NumberText(core::Chart().Sun));
}

void Solar::Search()
{
    core::ChartState& s = core::Chart();
    // The target is derived from the label's text rather than from chart state, so it follows
    // whatever the label shows; the ayanamsa is passed with it.
    const double target = core::ReturnTarget(Value(lblSun->text()), s.AyanamsaDeg);
    SunMain = target;
    const shell::ChartFields natal = shell::NewHoro::Instance().Fields();
    const double birthJD = NatalJD();
    const double jd
        = core::SolarReturnJD(target, birthJD, Value(natal.year), Value(lstYear->text()));
    // The date is converted from the Julian day before WriteFoundMoment, which comes after it.
    core::JDToDate(jd);
    WriteFoundMoment();
}

bool Solar::CheckSearch()
{
    // The search reads the target year alone.
    shell::ChartFields year;
    year.year = lstYear->text();
    // Month and day are pinned to 1, so the clock check passes or fails on the year text alone.
    year.month = year.day = QStringLiteral("1");
    return shell::CheckClock(year, this);
}

bool Solar::btnOK_Click()
{
    return CalcSecondMoment(NatalName);
}

} // namespace dialogs
