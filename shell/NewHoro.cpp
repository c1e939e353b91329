#include "shell/NewHoro.h"

#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/Pipeline.h"
#include "platform/Fields.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"
#include "shell/ChartStateCopy.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"
#include "shell/Door.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/MomentFrames.h"
#include "shell/Options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <new>
#include <stdexcept>

namespace shell {

namespace {

constexpr int kHelpTopic = 60;
constexpr int kWidthTwips = 4425;
constexpr int kHeightTwips = 6120;

double Value(const QString& text)
{
    return platform::TextValue(text);
}

// A field rewritten only when its text changes: every handler of a chart window writes its record
// and puts back what the user is typing, and a text set again would repaint the field, move the
// cursor to the end and forget what Undo would take back.
void Write(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}

void Write(QComboBox* list, const QString& text)
{
    if (list->currentText() != text)
        list->setEditText(text);
}

// The settings page shows the polar state of the latitude typed here while both are on the
// screen.
void ShowTypedPolarState()
{
    if (Options::Loaded())
        Options::Instance().ShowTypedPolarState();
}

} // namespace

NewHoro::NewHoro()
    : platform::Dialog(&MainWindow(), Qt::Dialog)
{
    setObjectName(QStringLiteral("NewHoro"));
    setWindowTitle(QStringLiteral("Новый гороскоп"));
    SetUnloadOnClose();

    auto* layout = new QVBoxLayout(this);
    txtName = AddNameRow(this, layout, QStringLiteral("&Имя"));
    AddMomentFrames(this, layout, *this);
    lstYear->setText(QStringLiteral("1950"));
    txtTown->setText(QStringLiteral("Москва"));
    lstLatDeg->setText(QStringLiteral("55"));
    lstLatMin->setText(QStringLiteral("45"));
    lstLonDeg->setText(QStringLiteral("37"));
    lstLonMin->setText(QStringLiteral("30"));

    lblA = new QLabel(this);
    lblA->hide();
    txtFDat = new QLineEdit(this);
    txtFDat->hide();

    auto* buttons = new QGridLayout();
    btnOK = new QPushButton(QStringLiteral("ОК"), this);
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnHelp = new QPushButton(QStringLiteral("?"), this);
    btnSave = new QPushButton(QStringLiteral("Сохранить"), this);
    btnOpen = new QPushButton(QStringLiteral("Открыть"), this);
    btnHouses = new QPushButton(QStringLiteral("Настройки"), this);
    buttons->addWidget(btnOK, 0, 0);
    buttons->addWidget(btnCancel, 0, 1);
    buttons->addWidget(btnHelp, 0, 2);
    buttons->addWidget(btnSave, 1, 0);
    buttons->addWidget(btnOpen, 1, 1);
    buttons->addWidget(btnHouses, 1, 2);
    layout->addLayout(buttons);
    // Enter asks for help, Esc cancels; OK must be pressed on purpose.
    SetDefaultButton(btnHelp);
    SetCancelButton(btnCancel);
    btnOK->setAutoDefault(false);

    for (QLineEdit* field : findChildren<QLineEdit*>())
        platform::MakeOneLineField(field);

    BindCommand(btnSave, QString::fromLatin1(cmd::kWriteChartFile));
    BindCommand(btnOpen, QString::fromLatin1(cmd::kOpenFile));
    BindCommand(btnTownEdit, QString::fromLatin1(cmd::kTownEdit));

    connect(btnOK, &QPushButton::clicked, this, Guarded(this, [this] { btnOK_Click(); }));
    connect(btnCancel, &QPushButton::clicked, this, Guarded(this, [this] { btnCancel_Click(); }));
    connect(btnHelp, &QPushButton::clicked, this, Guarded(this, [this] { btnHelp_Click(); }));
    connect(btnHouses, &QPushButton::clicked, this, Guarded(this, [this] { btnHouses_Click(); }));
    connect(btnSave, &QPushButton::clicked, this, Guarded(this, [this] { btnSave_Click(); }));
    connect(btnOpen, &QPushButton::clicked, this, Guarded(this, [this] { btnOpen_Click(); }));
    connect(
        btnTownEdit, &QPushButton::clicked, this, Guarded(this, [this] { btnTownEdit_Click(); }));
    connect(chkSummer, &QCheckBox::clicked, this, Guarded(this, [this] { chkSummer_Click(); }));
    connect(lstLatDeg, &QLineEdit::textChanged, this, Guarded(this, [] { ShowTypedPolarState(); }));
}

void NewHoro::showEvent(QShowEvent* event)
{
    platform::Dialog::showEvent(event);
    ShowTypedPolarState();
}

void NewHoro::hideEvent(QHideEvent* event)
{
    platform::Dialog::hideEvent(event);
    ShowTypedPolarState();
}

void NewHoro::Form_Load()
{
    setWindowIcon(MainWindow().windowIcon());
    resize(platform::TwipsToPixels(kWidthTwips), platform::TwipsToPixels(kHeightTwips));
    txtFDat->setText(QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm")));
    const QString moment = txtFDat->text();
    lstDay->setEditText(moment.mid(0, 2));
    lstMonth->setEditText(moment.mid(3, 2));
    lstYear->setText(moment.mid(6, 4));
    lstHour->setEditText(moment.mid(11, 2));
    lstMin->setEditText(moment.mid(14, 2));
    lstGr->setEditText(QStringLiteral("3"));
    txtTown->setText(QStringLiteral("Москва"));
    MarkWritten(Carries {});
}

void NewHoro::SetFields(const ChartFields& f)
{
    SetFields(f, StoredCarries(f));
}

void NewHoro::SetFields(const ChartFields& f, Carries carries)
{
    Write(txtName, f.name);
    Write(lstYear, f.year);
    Write(lstMonth, f.month);
    Write(lstDay, f.day);
    Write(lstHour, f.hour);
    Write(lstMin, f.minute);
    Write(lstLatDeg, f.latDeg);
    Write(lstLatMin, f.latMin);
    Write(lstLonDeg, f.lonDeg);
    Write(lstLonMin, f.lonMin);
    Write(lstGr, f.zone);
    Write(txtTown, f.town);
    // The carries are taken afresh whatever was written: a field left as it stood gets the carry
    // the writer knows, and one the user typed over loses its old one.
    MarkWritten(carries);
}

QString NewHoro::PlaceAndMoment() const
{
    return PlaceAndMomentText(Fields());
}

bool NewHoro::OnScreen()
{
    return Loaded() && Instance().isVisible();
}

void ShowNewHoro()
{
    NewHoro::ShowDialog();
}

QString NatalTitle(const QString& name)
{
    return name + QStringLiteral(" (Натал)");
}

QString PlaceAndMomentText(const ChartFields& f)
{
    return f.town + QLatin1Char(' ') + f.latDeg + QLatin1Char(':') + f.latMin + QLatin1Char(' ')
        + f.lonDeg + QLatin1Char(':') + f.lonMin + QStringLiteral("   ") + f.day + QLatin1Char('-')
        + f.month + QLatin1Char('-') + f.year + QLatin1Char(' ') + f.hour + QLatin1Char(':')
        + f.minute;
}

void NewHoro::ComputeNatal()
{
    core::ComputeNatal(Moment(), [this] { lblA->setText(platform::NumberText(core::Chart().JD)); });
}

void NewHoro::RecalcNatal()
{
    ComputeNatal();
}

bool NewHoro::btnOK_Click()
{
    // Impossible input is refused before anything is computed; the fields keep what was typed.
    if (!CheckMoment(Fields(), this, Carried()))
        return false;
    platform::WaitCursor wait;
    const bool shown = isVisible();
    const Options::HouseChoice houses = Options::Instance().Houses();
    return ChangeChart(
        this, [this] { Build(false); },
        [this, shown, &houses] {
            Options::Instance().PutBackHouses(houses);
            // A chart window that fails to open leaves the dialog where the user can mend the
            // input.
            if (shown)
                show();
        });
}

bool NewHoro::BuildBeside(const ChartFields& fields, Carries carries)
{
    // Refused before any field is written: the box comes over the fields as they stood.
    if (!CheckMoment(fields, this, carries))
        return false;
    platform::WaitCursor wait;
    const ChartFields held = Fields();
    const Carries heldCarries = Carried();
    const Options::HouseChoice houses = Options::Instance().Houses();
    // The chart window takes its chart from the record as it opens; the fields come back after.
    SetFields(fields, carries);
    const bool built = ChangeChart(
        this, [this] { Build(true); },
        [this, &held, heldCarries, &houses] {
            Options::Instance().PutBackHouses(houses);
            SetFields(held, heldCarries);
        });
    if (built)
        SetFields(held, heldCarries);
    return built;
}

void NewHoro::Build(bool stayOnScreen)
{
    // The houses follow the latitude the chart is built with, not one typed on the way to it, and
    // only when the chart is built.
    PolarRule();
    ComputeNatal();
    // A picture code that is not a number is reported while the dialog is still open.
    ChartPictureCode();
    MainWindow().SetChartMode(Options::Instance().ChartCodeText());
    if (!stayOnScreen)
        hide();
    MainWindow().SetPanel(1, NatalTitle(txtName->text()));
    MainWindow().SetPanel(2, PlaceAndMoment());
    ShowNatalChart();
}

void NewHoro::btnCancel_Click()
{
    // Cancel discards the record: the next use loads the dialog afresh.
    close();
}

void NewHoro::btnHelp_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void NewHoro::btnHouses_Click()
{
    ShowOptions(OptionsPage::Houses);
}

void NewHoro::btnSave_Click()
{
    RunCommand(QString::fromLatin1(cmd::kWriteChartFile));
}

void NewHoro::btnOpen_Click()
{
    RunCommand(QString::fromLatin1(cmd::kOpenFile));
}

void NewHoro::btnTownEdit_Click()
{
    // The town window writes its choice back into the window whose receiver code it is given.
    RunBoundCommand(
        this, QString::fromLatin1(cmd::kTownEdit), false, QString::fromLatin1(kTownToNewHoro));
}

void NewHoro::chkSummer_Click()
{
    std::optional<QString> zone;
    try {
        zone = SummerZoneText();
    } catch (const std::overflow_error&) {
        return; // a zone beyond any number is left for OK to report
    }
    if (zone)
        lstGr->setEditText(*zone);
}

std::optional<NewHoro::PolarJudgement> NewHoro::PendingPolarRule() const
{
    const Options& options = Options::Instance();
    // The degrees as a number reads them: the program writes some with a leading blank (a
    // composite's), the user types them without.
    const QString degrees = lstLatDeg->text().trimmed();
    if (options.judgedLatitude == degrees)
        return std::nullopt;
    double lat = 0;
    try {
        lat = Value(degrees);
    } catch (const std::overflow_error&) {
        return std::nullopt; // reported by OK when the chart is built
    }
    // A latitude beyond the pole is refused by OK; the house system is left alone meanwhile.
    if (std::fabs(lat) > 90)
        return std::nullopt;
    return PolarJudgement { degrees, lat < -66 || lat > 66, options.pickedAtLatitude == degrees };
}

void NewHoro::PolarRule()
{
    const std::optional<PolarJudgement> judgement = PendingPolarRule();
    if (!judgement)
        return;
    Options& options = Options::Instance();
    options.judgedLatitude = judgement->degrees;
    options.ApplyPolarRule(judgement->polar, judgement->keepChosen);
}

} // namespace shell
