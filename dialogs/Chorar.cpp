#include "dialogs/Chorar.h"

#include "core/Pipeline.h"
#include "platform/Forms.h"
#include "shell/ChartStateCopy.h"
#include "shell/CommandIds.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"
#include "shell/Failure.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/MomentFrames.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>
#include <exception>
#include <random>

namespace dialogs {

namespace cmd = shell::cmd;

namespace {

constexpr int kHelpTopic = 66;
// The chart kind of a horary chart in the main window's hidden label.
const char* const kChartMode = "1";

// A generator seeded from the clock at each call, as each OK draws anew.
double FreshUniform()
{
    std::seed_seq seed { static_cast<unsigned long long>(
                             std::chrono::steady_clock::now().time_since_epoch().count()),
        static_cast<unsigned long long>(std::random_device {}()) };
    std::mt19937_64 generator(seed);
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

} // namespace

Chorar::Chorar()
    : ChartDialog(cmd::kChorar, "Хорар неизвестного момента", kHelpTopic)
    , Random(FreshUniform)
{

    auto* layout = new QVBoxLayout(this);
    txtName = shell::AddNameRow(this, layout, QStringLiteral("&Имя"));
    shell::AddDateFrame(this, layout, shell::ListItems::Numbers, lstDay, lstMonth, lstYear);
    lstDay->setEditText(QStringLiteral("1"));
    lstMonth->setEditText(QStringLiteral("1"));
    lstYear->setText(QStringLiteral("1950"));

    auto* buttons = new QHBoxLayout();
    AddButtons(buttons);
    layout->addLayout(buttons);
}

bool Chorar::btnOK_Click()
{
    // A date that is no day of the calendar is refused before anything changes.
    shell::ChartFields date;
    date.year = lstYear->text();
    date.month = lstMonth->currentText();
    date.day = lstDay->currentText();
    if (!shell::CheckClock(date, this))
        return false;
    const bool changed = shell::ChangeChart(this, [this] {
        core::ComputeHorary(lstYear->text().toStdString(), lstMonth->currentText().toStdString(),
            lstDay->currentText().toStdString(), Random());
        // A picture code that is not a number is reported while the dialog is still open.
        shell::ChartPictureCode();
        shell::MainWindow().SetChartMode(QString::fromLatin1(kChartMode));
        shell::MainWindow().SetPanel(1, QString::fromUtf8(core::kHoraryHouses));
        shell::MainWindow().SetPanel(2,
            lstDay->currentText() + QLatin1Char('-') + lstMonth->currentText() + QLatin1Char('-')
                + lstYear->text());
        shell::ShowNatalChart();
    });
    if (changed)
        platform::Forms::Unload(this);
    return changed;
}

} // namespace dialogs
