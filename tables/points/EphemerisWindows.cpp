#include "tables/points/EphemerisWindows.h"

#include "platform/Text.h"
#include "shell/CommandIds.h"
#include "shell/FormRegistry.h"
#include "shell/NewHoro.h"
#include "tables/points/Ephemer.h"
#include "tables/points/NewEph.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tables {

namespace {

// No command opens a single ephemeris window: the period dialog does. For the tools that open
// every form, a window shows the month of the current chart record.
template <Ephemer* (*show)()> void OpenForChartMonth(const QString&)
{
    const shell::NewHoro& record = shell::NewHoro::Instance();
    NewEph& period = NewEph::Instance();
    period.lblCurrMonth->setText(
        platform::NumberText(platform::TextValue(record.lstMonth->currentText())));
    period.lblCurrYear->setText(platform::NumberText(platform::TextValue(record.lstYear->text())));
    show();
}

} // namespace

void RegisterEphemerisWindows()
{
    shell::RegisterForm({ .form = shell::cmd::kNewEph,
        .open = [](const QString&) { NewEph::ShowDialog(); },
        .size = shell::DesignSize::Client,
        .kind = shell::FormKind::Dialog });
    shell::RegisterForm(
        { .form = shell::cmd::kEphemer, .open = OpenForChartMonth<ShowEphemer>, .command = false });
    shell::RegisterForm(
        { .form = shell::cmd::kEphBeta, .open = OpenForChartMonth<ShowEphBeta>, .command = false });
}

} // namespace tables
