#include "dialogs/SecondMomentDialog.h"

#include "core/ChartState.h"
#include "core/Pipeline.h"
#include "core/Returns.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "shell/ChartStateCopy.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"
#include "shell/Door.h"
#include "shell/Failure.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <stdexcept>

namespace dialogs {

namespace cmd = shell::cmd;

SecondMomentDialog::SecondMomentDialog(const MomentDialogDescription& description)
    : ChartDialog(description.objectName, description.caption, description.helpTopic)
    , description_(description)
{
    Build();
}

void SecondMomentDialog::Build()
{
    const bool transit = description_.kind == MomentDialogKind::Transit;
    auto* layout = new QVBoxLayout(this);
    if (transit)
        txtName = shell::AddNameRow(this, layout, QStringLiteral("&Ситуация"));
    shell::AddMomentFrames(this, layout, *this);
    for (QComboBox* list : { lstDay, lstMonth, lstHour, lstMin, lstGr })
        list->setEditText(QString());
    shell::BindCommand(btnTownEdit, QString::fromLatin1(cmd::kTownEdit));
    // The town base is a tool with a base of its own: it works on no chart, and hands the town
    // chosen back into the fields typed here.
    connect(btnTownEdit, &QPushButton::clicked, this,
        shell::Guarded(
            btnTownEdit, this, [this] { btnTownEdit_Click(); }, shell::kNoChart));

    auto* buttons = new QHBoxLayout();
    if (transit) {
        AddButtons(buttons);
        connect(chkSummer, &QCheckBox::clicked, this, Guarded(this, [this] { chkSummer_Click(); }));
    } else {
        lblSun = new QLabel(this);
        lblSun->setObjectName(QStringLiteral("lblSun"));
        lblSun->hide();
        btnTime = new QPushButton(QStringLiteral("Момент"), this);
        buttons->addWidget(btnTime);
        AddButtons(buttons, QStringLiteral("OK"), QStringLiteral("Справка"), false);
        connect(btnTime, &QPushButton::clicked, this, Guarded(this, [this] { btnTime_Click(); }));
        connect(
            lstGr, &QComboBox::editTextChanged, this, Guarded(this, [this] { lstGr_Change(); }));
        connect(lstHour, &QComboBox::editTextChanged, this,
            Guarded(this, [this] { lstHour_Change(); }));
        connect(
            lstMin, &QComboBox::editTextChanged, this, Guarded(this, [this] { lstMin_Change(); }));
        handlersOn_ = true;
    }
    layout->addLayout(buttons);
    connect(
        lstLatDeg, &QLineEdit::textChanged, this, Guarded(this, [this] { lstLatDeg_Change(); }));

    // Only the user's typing and choosing signal here: the program's own writes leave no mark.
    for (QLineEdit* field : { lstLatDeg, lstLatMin, lstLonDeg, lstLonMin, txtTown })
        connect(field, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { typedTexts_[field] = text; });
    connect(lstGr->lineEdit(), &QLineEdit::textEdited, this,
        [this](const QString& text) { typedTexts_[lstGr] = text; });
    connect(
        lstGr, &QComboBox::activated, this, [this] { typedTexts_[lstGr] = lstGr->currentText(); });
    connect(chkSummer, &QCheckBox::clicked, this, [this] { summerClicked_ = true; });
}

SecondMomentDialog::TypedPlace SecondMomentDialog::Typed() const
{
    const auto typed = [this](const QObject* field, const QString& text) -> std::optional<QString> {
        const auto it = typedTexts_.constFind(field);
        if (it == typedTexts_.cend() || *it != text)
            return std::nullopt;
        return text;
    };
    TypedPlace place { typed(lstLatDeg, lstLatDeg->text()), typed(lstLatMin, lstLatMin->text()),
        typed(lstLonDeg, lstLonDeg->text()), typed(lstLonMin, lstLonMin->text()),
        typed(lstGr, lstGr->currentText()), typed(txtTown, txtTown->text()), std::nullopt };
    if (summerClicked_)
        place.summer = chkSummer->isChecked();
    return place;
}

void SecondMomentDialog::TownChosen()
{
    for (QLineEdit* field : { lstLatDeg, lstLatMin, lstLonDeg, lstLonMin, txtTown })
        typedTexts_[field] = field->text();
    typedTexts_[lstGr] = lstGr->currentText();
}

void SecondMomentDialog::WriteTyped(const TypedPlace& place)
{
    if (place.latDeg) {
        // The latitude's handler runs also when the text stands already (the transit's own
        // default): the user gave it.
        if (lstLatDeg->text() == *place.latDeg)
            lstLatDeg_Change();
        else
            lstLatDeg->setText(*place.latDeg);
        typedTexts_[lstLatDeg] = *place.latDeg;
    }
    const auto write = [this](QLineEdit* field, const std::optional<QString>& text) {
        if (!text)
            return;
        field->setText(*text);
        typedTexts_[field] = *text;
    };
    write(lstLatMin, place.latMin);
    write(lstLonDeg, place.lonDeg);
    write(lstLonMin, place.lonMin);
    write(txtTown, place.town);
    if (place.zone) {
        WriteList(lstGr, *place.zone);
        typedTexts_[lstGr] = *place.zone;
    }
    if (place.summer) {
        chkSummer->setChecked(*place.summer);
        summerClicked_ = true;
    }
}

double SecondMomentDialog::Value(const QString& text)
{
    return platform::TextValue(text);
}

void SecondMomentDialog::SetFieldsFromClock()
{
    const QString moment
        = QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
    WriteList(lstDay, moment.mid(0, 2));
    WriteList(lstMonth, moment.mid(3, 2));
    lstYear->setText(moment.mid(6, 4));
    WriteList(lstHour, moment.mid(11, 2));
    WriteList(lstMin, moment.mid(14, 2));
}

void SecondMomentDialog::WriteList(QComboBox* list, const QString& text, bool carried)
{
    {
        const QSignalBlocker quiet(list);
        list->setEditText(text);
    }
    MarkWritten(list, carried);
    if (!handlersOn_)
        return;
    if (list == lstGr)
        lstGr_Change();
    else if (list == lstHour)
        lstHour_Change();
    else if (list == lstMin)
        lstMin_Change();
}

void SecondMomentDialog::WriteFoundMoment()
{
    const core::ChartState& s = core::Chart();
    lstYear->setText(platform::NumberText(s.CalYear));
    WriteList(lstMonth, platform::NumberText(s.CalMonth));
    WriteList(lstDay, platform::NumberText(s.CalDay));
    WriteList(lstHour, platform::NumberText(s.CalHour));
    WriteList(lstMin, platform::NumberText(s.CalMin));
    // The moment is found in universal time; the clock then shows it in the zone the field holds,
    // also when the zone or a town was chosen before the search.
    clockZone_ = 0;
    lstGr_Change();
}

void SecondMomentDialog::GuardHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::overflow_error&) {
        // A field beyond any number is left for OK to report, with the chart it would build.
    } catch (...) {
        shell::ReportPipelineFailure(this, std::current_exception());
    }
}

// Each handler works out every text it writes before it writes the first, so that a failure
// leaves all fields as they were.

// The zone handler moves the clock from the zone it shows to the zone of the field, and what it
// writes is the same instant in carried form: OK builds it even with day 0 or 32, and the hour
// and minute handlers keep it the same instant. From fields that were no moment it makes no
// moment either, so its digits are then judged as typed. A text that is no zone on the way to
// one (a digit too many, "100" before the Backspace that makes it "10") moves nothing: the next
// zone moves the clock from the moment it shows.

void SecondMomentDialog::lstGr_Change()
{
    GuardHandler([this] {
        const double zone = Value(lstGr->currentText());
        if (!(std::fabs(zone) <= 24))
            return;
        const bool fromMoment = !shell::ClockFault(Fields(), Carried());
        // Each key typed into the zone is a change of its own: moving by the whole zone each time
        // would count the digits typed before it again.
        double hour = Value(lstHour->currentText()) + (zone - clockZone_);
        double day = Value(lstDay->currentText());
        if (hour >= 24) {
            hour = hour - 24;
            day = day + 1;
        } else if (hour < 0) {
            hour = hour + 24;
            day = day - 1;
        }
        const QString hourText = platform::NumberText(hour);
        const QString dayText = platform::NumberText(day);
        const bool dayCarried = fromMoment
            && !shell::CalendarHasDay(Value(lstYear->text()), Value(lstMonth->currentText()), day);
        clockZone_ = zone;
        WriteList(lstHour, hourText, fromMoment);
        WriteList(lstDay, dayText, dayCarried);
    });
}

void SecondMomentDialog::lstHour_Change()
{
    GuardHandler([this] {
        const double hour = Value(lstHour->currentText());
        const double minute = Value(lstMin->currentText());
        // A half-hour zone added to the hour becomes thirty minutes.
        if (hour - std::floor(hour) == 0.5) {
            const bool carried = Carried().hour;
            const QString hourText = platform::NumberText(std::floor(hour));
            const QString minuteText = platform::NumberText(minute + 30);
            WriteList(lstHour, hourText, carried);
            WriteList(lstMin, minuteText);
        }
    });
}

void SecondMomentDialog::lstMin_Change()
{
    GuardHandler([this] {
        const double hour = Value(lstHour->currentText());
        const double minute = Value(lstMin->currentText());
        if (minute < 60)
            return;
        // The hour carried to 24 stays a carry when the hour it came from was one.
        const bool hourCarried = Carried().hour;
        const core::ClockTime carried = core::CarryMinutes(hour, minute);
        const QString minuteText = platform::NumberText(carried.minute);
        const QString hourText = platform::NumberText(carried.hour);
        WriteList(lstMin, minuteText);
        WriteList(lstHour, hourText, hourCarried);
    });
}

void SecondMomentDialog::btnTownEdit_Click()
{
    shell::RunBoundCommand(this, QString::fromLatin1(cmd::kTownEdit), false,
        QString::fromLatin1(description_.townReceiver), !shell::WorksOnNoChart(btnTownEdit));
}

void SecondMomentDialog::chkSummer_Click()
{
    GuardHandler([this] {
        if (const std::optional<QString> zone = SummerZoneText()) {
            WriteList(lstGr, *zone);
            // The zone the user's click moved is the user's.
            typedTexts_[lstGr] = *zone;
        }
    });
}

void SecondMomentDialog::SetGreenwich()
{
    WriteList(lstGr, QStringLiteral("0"));
    lstLatDeg->setText(QStringLiteral("51"));
    lstLatMin->setText(QStringLiteral("31"));
    lstLonDeg->setText(QStringLiteral("00"));
    lstLonMin->setText(QStringLiteral("00"));
    txtTown->setText(QStringLiteral("Гринвич"));
}

double SecondMomentDialog::ChosenJD() const
{
    const shell::ChartFields f = Fields();
    return core::MomentJD(Value(f.year), Value(f.month), Value(f.day), Value(f.hour),
        Value(f.minute), core::Chart().TimeZone);
}

bool SecondMomentDialog::CheckChosenMoment()
{
    return shell::CheckClock(Fields(), this, Carried());
}

double SecondMomentDialog::NatalJD()
{
    const shell::ChartFields f = shell::NewHoro::Instance().Fields();
    return core::MomentJD(Value(f.year), Value(f.month), Value(f.day), Value(f.hour),
        Value(f.minute), core::Chart().TimeZone);
}

bool SecondMomentDialog::btnTime_Click()
{
    if (!CheckSearch())
        return false;
    try {
        platform::WaitCursor wait;
        Search();
        return true;
    } catch (...) {
        shell::ReportPipelineFailure(this, std::current_exception());
        return false;
    }
}

QString SecondMomentDialog::NatalName()
{
    return shell::NewHoro::Instance().txtName->text();
}

bool SecondMomentDialog::CalcSecondMoment(
    const std::function<QString()>& titleOf, const std::function<void()>& afterSecondSet)
{
    core::ChartState& s = core::Chart();
    const shell::ChartFields fields = Fields();
    if (!shell::CheckMoment(fields, this, Carried()))
        return false;
    const shell::Options::HouseChoice houses = shell::Options::Instance().Houses();
    const bool changed = shell::ChangeChart(
        this,
        [&] {
            platform::WaitCursor wait;
            const QString title = titleOf();
            ChooseHouses(fields);
            core::ComputeSecondMoment(shell::MomentOf(fields));
            if (afterSecondSet)
                afterSecondSet();
            // A picture code that is not a number is reported while the dialog is still open.
            shell::ChartPictureCode();
            shell::MainWindow().SetChartMode(QStringLiteral("2"));
            s.HideNatalCusps = false;
            shell::MainWindow().SetPanel(1, title + QString::fromUtf8(description_.titleSuffix));
            shell::MainWindow().SetPanel(2, shell::PlaceAndMomentText(fields));
            shell::ShowChart2();
        },
        [&houses] { shell::Options::Instance().PutBackHouses(houses); });
    if (changed)
        platform::Forms::Unload(this);
    return changed;
}

void SecondMomentDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    platform::Dialog::changeEvent(event);
}

} // namespace dialogs
