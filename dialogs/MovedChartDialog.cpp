/*
 * Runs the progression, profection and daily-direction dialogs as one class, set up by a constant
 * description of name, caption, kind, degrees a year and title suffix. Build lays out the time,
 * date and button rows, and load fills them from the clock. OK first checks the target moment. It
 * then runs Compute inside shell::ChangeChart, which computes the arc or the direction in the
 * natal zone and opens the matching chart window.
 */
#include "dialogs/MovedChartDialog.h"

#include "core/ChartState.h"
#include "core/Pipeline.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "shell/ChartStateCopy.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"
#include "shell/Failure.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/MomentFrames.h"
#include "shell/NewHoro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace dialogs {

namespace {

// One help topic serves all three dialogs.
constexpr int kHelpTopic = 65;
constexpr double kSummerHour = 1;

// The descriptions live at namespace scope because each dialog keeps only a reference to its own.
// The direction's degreesPerYear of 0 is never read, since that kind goes through
// ComputeDirection.
const MovedChartDescription kProgress
    = { "Progress", "Прогрессия", MovedChartKind::Progression, 1, " (Прогрессия градус в год)" };
const MovedChartDescription kPrefect
    = { "Prefect", "Префекция", MovedChartKind::Profection, 30, " (Префекция)" };
const MovedChartDescription kSutDir
    = { "SutDir", "Суточная дирекция", MovedChartKind::Direction, 0, "(Суточная дирекция)" };

} // namespace

MovedChartDialog::MovedChartDialog(const MovedChartDescription& description)
    : ChartDialog(description.objectName, description.caption, kHelpTopic)
    , description_(description)
{
    Build();
}

Progress::Progress()
    : MovedChartDialog(kProgress)
{
}

Prefect::Prefect()
    : MovedChartDialog(kPrefect)
{
}

SutDir::SutDir()
    : MovedChartDialog(kSutDir)
{
}

void MovedChartDialog::Build()
{
    auto* layout = new QVBoxLayout(this);

    shell::AddTimeFrame(this, layout, shell::ListItems::None, lstHour, lstMin, chkSummer);
    shell::AddDateFrame(this, layout, shell::ListItems::None, lstDay, lstMonth, lstYear);

    auto* buttons = new QHBoxLayout();
    AddButtons(buttons);
    layout->addLayout(buttons);
}

// The clock text has fixed columns: day at 0, month at 3, year at 6, hour at 11 and minute at 14.
// Each is two characters wide except the four-digit year.
void MovedChartDialog::Form_Load()
{
    const QString moment
        = QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
    lstDay->setEditText(moment.mid(0, 2));
    lstMonth->setEditText(moment.mid(3, 2));
    lstYear->setText(moment.mid(6, 4));
    lstHour->setEditText(moment.mid(11, 2));
    lstMin->setEditText(moment.mid(14, 2));
}

void MovedChartDialog::Compute()
{
    // A picture code that is not a number is reported before anything of the chart changes.
    shell::ChartPictureCode();
    core::ChartState& s = core::Chart();
    const core::TargetFields target = { lstYear->text().toStdString(),
        lstMonth->currentText().toStdString(), lstDay->currentText().toStdString(),
        lstHour->currentText().toStdString(), lstMin->currentText().toStdString() };
    // The target is clock time of the natal zone; a ticked summer box puts the clock an hour on.
    const double zone = s.TimeZone + (chkSummer->isChecked() ? kSummerHour : 0);
    // The new-chart form's lblA text, read as a number, is passed to the pipeline as the natal
    // moment.
    const double natalJD = platform::TextValue(shell::NewHoro::Instance().lblA->text());
    shell::Main& main = shell::MainWindow();
    const QString name = shell::NewHoro::Instance().txtName->text();
    const QString date
        = lstDay->currentText() + "-" + lstMonth->currentText() + "-" + lstYear->text();
    // A direction opens chart mode 4 and window 4 with the natal cusps hidden. Progression and
    // profection take mode 3 and window 3 and leave that flag as it is.
    if (description_.kind == MovedChartKind::Direction) {
        core::ComputeDirection(target, zone, natalJD);
        main.SetChartMode(QStringLiteral("4"));
        s.HideNatalCusps = true;
        main.SetPanel(1, name + QString::fromUtf8(description_.titleSuffix));
        main.SetPanel(2, date);
        shell::ShowChart4();
        return;
    }
    core::ComputeProgArc(target, zone, natalJD, description_.degreesPerYear);
    main.SetChartMode(QStringLiteral("3"));
    main.SetPanel(1, name + QString::fromUtf8(description_.titleSuffix));
    main.SetPanel(2, date);
    shell::ShowChart3();
}

bool MovedChartDialog::btnOK_Click()
{
    // A target that is no moment is refused before anything changes.
    shell::ChartFields target;
    target.year = lstYear->text();
    target.month = lstMonth->currentText();
    target.day = lstDay->currentText();
    target.hour = lstHour->currentText();
    target.minute = lstMin->currentText();
    if (!shell::CheckClock(target, this))
        return false;
    // Compute runs inside ChangeChart, whose result says whether it went through; a false result
    // keeps the dialog open.
    const bool changed = shell::ChangeChart(this, [this] {
        platform::WaitCursor wait;
        Compute();
    });
    if (!changed)
        return false;
    // The direction dialog is only hidden, so its fields survive to the next opening; the other
    // two are unloaded.
    if (description_.kind == MovedChartKind::Direction)
        platform::Forms::Hide(this);
    else
        platform::Forms::Unload(this);
    return true;
}

// SingleInstance keeps one dialog of each class, so repeated calls reuse it.
void ShowProgress()
{
    platform::SingleInstance<Progress>::ShowDialog();
}

void ShowPrefect()
{
    platform::SingleInstance<Prefect>::ShowDialog();
}

void ShowSutDir()
{
    platform::SingleInstance<SutDir>::ShowDialog();
}

} // namespace dialogs
