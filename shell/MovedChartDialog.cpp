/*
 * Dialogs for moved charts: a progression, a profection and a daily direction. They share one
 * class, and a MovedChartDescription with the object name, the caption, the kind, the degrees per
 * year and a title suffix sets each one apart. Form_Load fills the time and date from the current
 * clock. On OK, Compute reads the target moment, the natal Julian day and the natal name from the
 * NewHoro dialog, runs the core pipeline for the kind, and sets the main window's mode and panels.
 * A failure is reported and leaves the dialog open. Commands with the object names open the
 * dialogs.
 */
#include "shell/MovedChartDialog.h"

#include "core/ChartState.h"
#include "core/Pipeline.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"
#include "shell/Failure.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace shell {

namespace {

constexpr int kHelpTopic = 65;
constexpr double kSummerHour = 1;

// The fourth member is the degrees per year that ComputeProgArc receives; the direction path never
// passes its 0.
const MovedChartDescription kProgress
    = { "Progress", "Прогрессия", MovedChartKind::Progression, 1, " (Прогрессия градус в год)" };
const MovedChartDescription kPrefect
    = { "Prefect", "Префекция", MovedChartKind::Profection, 30, " (Префекция)" };
const MovedChartDescription kSutDir
    = { "SutDir", "Суточная дирекция", MovedChartKind::Direction, 0, "(Суточная дирекция)" };

// A combo box without items: the user types the value.
QComboBox* TypedList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    // NoInsert keeps typed values out of the items. With no completer set, the text stays exactly
    // as typed.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    return list;
}

template <class T> void ShowDialog()
{
    // Each dialog type has one default instance, which is shown again rather than created anew.
    T& dialog = platform::Forms::DefaultInstance<T>();
    platform::Forms::Show(&dialog);
}

} // namespace

MovedChartDialog::MovedChartDialog(const MovedChartDescription& description)
    : platform::Dialog(&MainWindow(), Qt::Dialog)
    , description_(description)
{
    setObjectName(QString::fromLatin1(description.objectName));
    setWindowTitle(QString::fromUtf8(description.caption));
    setWindowIcon(MainWindow().windowIcon());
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

    auto* timeFrame = new QGroupBox(QStringLiteral("&Время"), this);
    auto* timeGrid = new QGridLayout(timeFrame);
    // The lists have no items, so the hour and minute are always typed or filled in by Form_Load.
    lstHour = TypedList(timeFrame);
    lstMin = TypedList(timeFrame);
    chkSummer = new QCheckBox(QStringLiteral("Летнее "), timeFrame);
    timeGrid->addWidget(new QLabel(QStringLiteral("ЧЧ"), timeFrame), 0, 0);
    timeGrid->addWidget(new QLabel(QStringLiteral("ММ"), timeFrame), 0, 1);
    timeGrid->addWidget(lstHour, 1, 0);
    timeGrid->addWidget(lstMin, 1, 1);
    timeGrid->addWidget(chkSummer, 1, 2);
    layout->addWidget(timeFrame);

    auto* dateFrame = new QGroupBox(QStringLiteral("&Дата"), this);
    auto* dateGrid = new QGridLayout(dateFrame);
    lstDay = TypedList(dateFrame);
    lstMonth = TypedList(dateFrame);
    lstYear = new QLineEdit(dateFrame);
    dateGrid->addWidget(new QLabel(QStringLiteral("День"), dateFrame), 0, 0);
    dateGrid->addWidget(new QLabel(QStringLiteral("Месяц"), dateFrame), 0, 1);
    dateGrid->addWidget(new QLabel(QStringLiteral("Год"), dateFrame), 0, 2);
    dateGrid->addWidget(lstDay, 1, 0);
    dateGrid->addWidget(lstMonth, 1, 1);
    dateGrid->addWidget(lstYear, 1, 2);
    layout->addWidget(dateFrame);

    auto* buttons = new QHBoxLayout();
    btnOK = new QPushButton(QStringLiteral("ОК"), this);
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnHelp = new QPushButton(QStringLiteral("?"), this);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    layout->addLayout(buttons);
    btnOK->setAutoDefault(false);
    // OK is not the default button, so Enter does not compute a chart by accident.
    SetCancelButton(btnCancel);
    SetDefaultButton(btnHelp);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelp_Click(); });
}

void MovedChartDialog::Form_Load()
{
    const QString moment
        = QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
    // The fixed format gives fixed positions: day at 0, month at 3, year at 6 (four digits), hour
    // at 11 and minute at 14, with leading zeros kept.
    lstDay->setEditText(moment.mid(0, 2));
    lstMonth->setEditText(moment.mid(3, 2));
    lstYear->setText(moment.mid(6, 4));
    lstHour->setEditText(moment.mid(11, 2));
    lstMin->setEditText(moment.mid(14, 2));
}

void MovedChartDialog::Compute()
{
    // A picture code that is not a number is reported before anything of the chart changes.
    ChartPictureCode();
    core::ChartState& s = core::Chart();
    const core::TargetFields target = { lstYear->text().toStdString(),
        lstMonth->currentText().toStdString(), lstDay->currentText().toStdString(),
        lstHour->currentText().toStdString(), lstMin->currentText().toStdString() };
    // The target is clock time of the natal zone; a ticked summer box puts the clock an hour on.
    const double zone = s.TimeZone + (chkSummer->isChecked() ? kSummerHour : 0);
    // The natal chart's Julian day comes from the label text on the NewHoro dialog, so a natal
    // chart must have been computed there first.
    const double natalJD = platform::TextValue(NewHoro::Instance().lblA->text());
    Main& main = MainWindow();
    const QString name = NewHoro::Instance().txtName->text();
    const QString date
        = lstDay->currentText() + "-" + lstMonth->currentText() + "-" + lstYear->text();
    // A direction passes no degrees per year, sets HideNatalCusps and goes to mode "4"; the other
    // kinds pass their degrees and go to mode "3".
    if (description_.kind == MovedChartKind::Direction) {
        core::ComputeDirection(target, zone, natalJD);
        main.SetChartMode(QStringLiteral("4"));
        s.HideNatalCusps = true;
        main.SetPanel(1, name + QString::fromUtf8(description_.titleSuffix));
        main.SetPanel(2, date);
        ShowChart4();
        return;
    }
    core::ComputeProgArc(target, zone, natalJD, description_.degreesPerYear);
    main.SetChartMode(QStringLiteral("3"));
    main.SetPanel(1, name + QString::fromUtf8(description_.titleSuffix));
    main.SetPanel(2, date);
    ShowChart3();
}

bool MovedChartDialog::btnOK_Click()
{
    try {
        // The wait cursor lives only inside the try block, so it is gone before any failure is
        // reported.
        platform::WaitCursor wait;
        Compute();
    } catch (...) {
        // Any exception, of any type, is reported; the dialog stays open with what the user typed,
        // and false tells the caller that no chart was made.
        ReportPipelineFailure(this, std::current_exception());
        return false;
    }
    // A direction dialog is only hidden, so it keeps its values; the other dialogs are unloaded.
    if (description_.kind == MovedChartKind::Direction)
        platform::Forms::Hide(this);
    else
        platform::Forms::Unload(this);
    return true;
}

void MovedChartDialog::btnCancel_Click()
{
    platform::Forms::Unload(this);
}

void MovedChartDialog::btnHelp_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void MovedChartDialog::closeEvent(QCloseEvent* event)
{
    // Closing through the frame is Cancel: the next opening starts from the clock again.
    event->accept();
    // The form forgets the instance before it is deleted, so the next ShowDialog creates a new one
    // and Form_Load fills it again.
    platform::Forms::Forget(this);
    deleteLater();
}

void ShowProgress()
{
    ShowDialog<Progress>();
}

void ShowPrefect()
{
    ShowDialog<Prefect>();
}

void ShowSutDir()
{
    ShowDialog<SutDir>();
}

void RegisterMovedChartDialogs()
{
    // The command argument is ignored.
    SetCommand(QStringLiteral("Progress"), [](const QString&) { ShowProgress(); });
    SetCommand(QStringLiteral("Prefect"), [](const QString&) { ShowPrefect(); });
    SetCommand(QStringLiteral("SutDir"), [](const QString&) { ShowSutDir(); });
}

} // namespace shell
