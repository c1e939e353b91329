/*
 * Dialog for a horary chart of an unknown moment: a name, day and month lists and a year field. OK
 * passes the three date texts and one random number in [0, 1) from Random to core::ComputeHorary,
 * checks the picture code, sets the main window's chart mode and status panels, shows the chart
 * and unloads the dialog; any failure is reported and the dialog stays open. The dialog is a
 * default instance of platform::Forms, forgotten and deleted on close, so each opening starts from
 * the design texts. RegisterChorar binds the "Chorar" command to showing it.
 */
#include "shell/Chorar.h"

#include "core/Pipeline.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"
#include "shell/Failure.h"
#include "shell/Help.h"
#include "shell/Main.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>
#include <exception>
#include <random>

namespace shell {

namespace {

constexpr int kHelpTopic = 66;
// The chart kind of a horary chart in the main window's hidden label.
const char* const kChartMode = "1";

// An editable list of the numbers from "from" to "to", e.g. 1 to 12 gives "1" to "12"; NoInsert
// keeps typed values out of the items, so the list stays as built.
QComboBox* EditableList(QWidget* parent, int from, int to, const char* text)
{
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // A typed "1" must stay "1", not become the first item that starts with it.
    list->setCompleter(nullptr);
    for (int i = from; i <= to; ++i)
        list->addItem(platform::NumberText(i));
    list->setEditText(QString::fromLatin1(text));
    return list;
}

// A generator seeded from the clock at each call, as each OK draws anew.
double FreshUniform()
{
    // Mixing the clock's ticks with a random_device value makes two calls within one clock tick
    // unlikely to share a seed.
    std::seed_seq seed { static_cast<unsigned long long>(
                             std::chrono::steady_clock::now().time_since_epoch().count()),
        static_cast<unsigned long long>(std::random_device {}()) };
    std::mt19937_64 generator(seed);
    // One draw from the half-open range [0, 1).
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

} // namespace

Chorar::Chorar()
    : platform::Dialog(&MainWindow(), Qt::Dialog)
    , Random(FreshUniform)
{
    setObjectName(QStringLiteral("Chorar"));
    setWindowTitle(QStringLiteral("Хорар неизвестного момента"));
    setWindowIcon(MainWindow().windowIcon());

    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QHBoxLayout();
    auto* nameLabel = new QLabel(QStringLiteral("&Имя"), this);
    txtName = new QLineEdit(this);
    nameLabel->setBuddy(txtName);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(txtName);
    layout->addLayout(nameRow);

    auto* dateFrame = new QGroupBox(QStringLiteral("&Дата"), this);
    auto* dateGrid = new QGridLayout(dateFrame);
    lstDay = EditableList(dateFrame, 1, 31, "1");
    lstMonth = EditableList(dateFrame, 1, 12, "1");
    lstYear = new QLineEdit(QStringLiteral("1950"), dateFrame);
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
    // Enter asks for help, Esc cancels; OK must be pressed on purpose.
    btnOK->setAutoDefault(false);
    SetDefaultButton(btnHelp);
    SetCancelButton(btnCancel);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelp_Click(); });
}

Chorar& Chorar::Instance()
{
    return platform::Forms::DefaultInstance<Chorar>();
}

bool Chorar::Loaded()
{
    return platform::Forms::DefaultIfLoaded<Chorar>() != nullptr;
}

void Chorar::ShowDialog()
{
    platform::Forms::Show(&Instance());
}

bool Chorar::btnOK_Click()
{
    try {
        // The texts go as typed; ComputeHorary judges them, and a throw lands in the catch below
        // before the mode, panels or chart window change.
        core::ComputeHorary(lstYear->text().toStdString(), lstMonth->currentText().toStdString(),
            lstDay->currentText().toStdString(), Random());
        // A picture code that is not a number is reported while the dialog is still open.
        ChartPictureCode();
        MainWindow().SetChartMode(QString::fromLatin1(kChartMode));
        MainWindow().SetPanel(1, QString::fromUtf8(core::kHoraryHouses));
        // Panel 2 shows the date as typed, day-month-year, e.g. "5-3-1950".
        MainWindow().SetPanel(2,
            lstDay->currentText() + QLatin1Char('-') + lstMonth->currentText() + QLatin1Char('-')
                + lstYear->text());
        ShowNatalChart();
    } catch (...) {
        ReportPipelineFailure(this, std::current_exception());
        return false;
    }
    // Reached only when every step above succeeded.
    platform::Forms::Unload(this);
    return true;
}

void Chorar::btnCancel_Click()
{
    platform::Forms::Unload(this);
}

void Chorar::btnHelp_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void Chorar::closeEvent(QCloseEvent* event)
{
    // Closing through the frame is Cancel: the next opening starts from the design texts.
    event->accept();
    // Forget drops this object from platform::Forms, so the next Instance makes a new dialog while
    // this one waits for deleteLater.
    platform::Forms::Forget(this);
    deleteLater();
}

void RegisterChorar()
{
    SetCommand(QStringLiteral("Chorar"), [](const QString&) { Chorar::ShowDialog(); });
}

} // namespace shell
