/*
 * Reads, checks and builds the date, time and place controls that chart dialogs share.
 * ChartFieldControls turns its controls into a ChartFields record of texts, and MomentOf turns
 * that record into the core pipeline's fields. Fault judges a record in one pass: first whether
 * each field is a number, then the ranges. It takes the Carries from ChartFieldControls::Carried
 * or StoredCarries, which let a day past the calendar or an hour outside the day stand when the
 * program wrote it. UnfitFault compares values with the controls' length limits before a reader
 * writes them in. A map that is built on first use holds the town receivers by code.
 */
#include "shell/MomentFrames.h"

#include "platform/Dialog.h"
#include "platform/Fields.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <map>

namespace shell {

ChartFields ChartFieldControls::Fields() const
{
    // Only txtName is tested for null; every other control is dereferenced, so a window must have
    // created all of them before it calls this.
    return { txtName ? txtName->text() : QString(), lstYear->text(), lstMonth->currentText(),
        lstDay->currentText(), lstHour->currentText(), lstMin->currentText(), lstLatDeg->text(),
        lstLatMin->text(), lstLonDeg->text(), lstLonMin->text(), lstGr->currentText(),
        txtTown->text() };
}

core::MomentFields ChartFieldControls::Moment() const
{
    // MomentOf leaves out the name and the town.
    return MomentOf(Fields());
}

std::optional<QString> ChartFieldControls::SummerZoneText() const
{
    // The zone is read from the list's current text, so a zone the user typed counts as well as
    // one picked from the items; for example zone "3" gives "4" when ticked and "2" when cleared.
    const double zone = platform::TextValue(lstGr->currentText());
    if (chkSummer->checkState() == Qt::Checked)
        return platform::NumberText(zone + 1);
    if (chkSummer->checkState() == Qt::Unchecked)
        return platform::NumberText(zone - 1);
    return std::nullopt;
}

core::MomentFields MomentOf(const ChartFields& f)
{
    auto text = [](const QString& field) { return field.toStdString(); };
    // Positional aggregate initialisation: the order year, month, day, hour, minute, latitude,
    // longitude, zone must match the member order of core::MomentFields. Each text goes over as
    // UTF-8.
    return { text(f.year), text(f.month), text(f.day), text(f.hour), text(f.minute), text(f.latDeg),
        text(f.latMin), text(f.lonDeg), text(f.lonMin), text(f.zone) };
}

Carries ChartFieldControls::Carried() const
{
    // A recorded day carry still stands only while all three texts are the same as when it was
    // marked, so an edit to the month alone cancels it.
    const bool dayStands = carriedDay && lstDay && lstDay->currentText() == carriedDay->day
        && lstMonth->currentText() == carriedDay->month && lstYear->text() == carriedDay->year;
    return { dayStands, carriedHour && lstHour && lstHour->currentText() == *carriedHour };
}

void ChartFieldControls::MarkWritten(const QComboBox* field, bool carried)
{
    // A carried day is stored with the month and year the fields hold at this moment. Passing
    // false clears the record, so a later matching text is judged as typed.
    if (field == lstDay)
        carriedDay = carried ? std::optional(CarriedDate {
                         lstDay->currentText(), lstMonth->currentText(), lstYear->text() })
                             : std::nullopt;
    else if (field == lstHour)
        carriedHour = carried ? std::optional(lstHour->currentText()) : std::nullopt;
}

void ChartFieldControls::MarkWritten(Carries carries)
{
    // Both fields are always set, so a false in either member clears any carry left over from an
    // earlier write.
    MarkWritten(lstDay, carries.day);
    MarkWritten(lstHour, carries.hour);
}

namespace {

// The captions of the fields, which the messages about them name.
const char* const kDayCaption = "День";
const char* const kMonthCaption = "Месяц";
const char* const kYearCaption = "Год";
const char* const kHourCaption = "ЧЧ";
const char* const kMinuteCaption = "ММ";
const char* const kLatitudeCaption = "Широта";
const char* const kLongitudeCaption = "Долгота";
const char* const kZoneCaption = "Часовой пояс";
const char* const kTownCaption = "Город";

const char* const kFaultTitle = "Неверные данные";
const char* const kNotANumber = "Поле «%1»: «%2» не является числом.";
const char* const kNotWhole = "Поле «%1»: «%2» не является целым числом.";
const char* const kNoSuchMonth = "Поле «%1»: месяца %2 нет, допустимо от 1 до 12.";
const char* const kNoSuchDay = "Поле «%1»: в этом месяце нет дня %2.";
const char* const kMinuteRange = "Поле «%1»: минуты должны быть от 0 до 59.";
const char* const kHourRange = "Поле «%1»: время должно быть в пределах суток (от 0:00 до 24:00).";
const char* const kStoredHourRange
    = "Поле «%1»: время должно быть не меньше -24:00 и меньше 48:00.";
const char* const kZoneRange = "Поле «%1»: часовой пояс должен быть от -24 до 24 часов.";
const char* const kLatitudeRange = "Поле «%1»: широта не может превышать 90°.";
const char* const kLongitudeRange = "Поле «%1»: долгота не может превышать 180°.";
const char* const kArcMinuteRange = "Поле «%1»: минуты должны быть по модулю меньше 60.";
const char* const kMinutesOf = "%1, Мин";
const char* const kTooLong = "Поле «%1»: значение длиннее, чем вмещает поле (%2 знаков).";

// Zones reach from the date line west to the date line east and no further.
constexpr double kLargestZone = 24;

// month must be 1..12 because it indexes kDays; CalendarHasDay tests WholeMonth first. Because
// fmod is used, year 1900 gives remainder 0 by 100 and 300 by 400, so it has 28 days in February,
// while year 0 and 2000 have 29.
int DaysInMonth(double year, int month)
{
    static constexpr int kDays[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month != 2)
        return kDays[month - 1];
    const bool leap
        = std::fmod(year, 4) == 0 && (std::fmod(year, 100) != 0 || std::fmod(year, 400) == 0);
    return leap ? 29 : 28;
}

bool WholeMonth(double month)
{
    return month >= 1 && month <= 12 && std::floor(month) == month;
}

// One pass over the fields in their order: the first that is no number, then the ranges. With
// place false only the date and the clock time are judged.
std::optional<QString> Fault(const ChartFields& f, Carries carried, bool place)
{
    std::optional<QString> fault;
    // Once a fault is found, later calls return 0 without parsing, so the message names the first
    // bad field in the order day, month, year, hour, minute, then the place fields.
    auto number = [&fault](const QString& text, const QString& field) -> double {
        if (fault)
            return 0;
        // An empty field counts as 0, as the pipeline reads it; the ranges then decide.
        const std::optional<double> value
            = text.trimmed().isEmpty() ? std::optional<double>(0) : platform::StrictNumber(text);
        if (!value)
            fault = QString::fromUtf8(kNotANumber).arg(field, text);
        return value.value_or(0);
    };
    auto whole = [&](const QString& text, const QString& field) -> double {
        const double value = number(text, field);
        // A non-number has already set fault, so only a parsed value with a fraction, such as
        // "12.5" in the day field, gets the message about whole numbers.
        if (!fault && std::floor(value) != value)
            fault = QString::fromUtf8(kNotWhole).arg(field, text);
        return value;
    };
    auto minutesOf = [](const char* caption) {
        return QString::fromUtf8(kMinutesOf).arg(QString::fromUtf8(caption));
    };
    auto named = [](const char* message, const QString& field) {
        return QString::fromUtf8(message).arg(field);
    };
    auto caption = [](const char* text) { return QString::fromUtf8(text); };
    const double day = whole(f.day, caption(kDayCaption));
    const double month = whole(f.month, caption(kMonthCaption));
    const double year = whole(f.year, caption(kYearCaption));
    const double hour = number(f.hour, caption(kHourCaption));
    const double minute = number(f.minute, caption(kMinuteCaption));
    double latMin = 0, lat = 0, lonMin = 0, lon = 0, zone = 0;
    // With place false, latitude, longitude and zone stay 0, so their range checks below always
    // pass and only the date and clock are judged.
    if (place) {
        // Minutes are added whatever the sign of the degrees, as the pipeline adds them.
        lat = number(f.latDeg, caption(kLatitudeCaption));
        latMin = number(f.latMin, minutesOf(kLatitudeCaption));
        // For example, -10 degrees with 30 minutes gives -9.5, and 90 degrees with 30 minutes
        // gives 90.5, which the latitude check refuses.
        lat += latMin / 60;
        lon = number(f.lonDeg, caption(kLongitudeCaption));
        lonMin = number(f.lonMin, minutesOf(kLongitudeCaption));
        lon += lonMin / 60;
        zone = number(f.zone, caption(kZoneCaption));
    }
    // No range is judged until every field has parsed.
    if (fault)
        return fault;
    if (!WholeMonth(month))
        return named(kNoSuchMonth, caption(kMonthCaption)).arg(month);
    // A carried day skips the calendar test completely, so a day 0 or 32 written by a carry
    // passes.
    if (!carried.day && !CalendarHasDay(year, month, day))
        return named(kNoSuchDay, caption(kDayCaption)).arg(day);
    // The check is written as a negation so that a NaN value, which fails every comparison, is
    // refused as well. The latitude and longitude checks use the same form.
    if (!(std::fabs(zone) <= kLargestZone))
        return named(kZoneRange, caption(kZoneCaption));
    if (minute < 0 || minute >= 60)
        return named(kMinuteRange, caption(kMinuteCaption));
    // A typed time may be 24:00 at most: hour 24 with minute 0 passes, and hour 23 with minute 61
    // has already been refused by the minute check. A carried hour uses the StoredHour range and
    // its own message.
    if (carried.hour ? !StoredHour(hour, minute) : hour < 0 || hour + minute / 60 > 24)
        return named(carried.hour ? kStoredHourRange : kHourRange, caption(kHourCaption));
    if (!(std::fabs(lat) <= 90))
        return named(kLatitudeRange, caption(kLatitudeCaption));
    // The degrees have already been checked together with the minutes; this check limits the
    // minutes alone. -59.9 passes and 60 is refused.
    if (!(std::fabs(latMin) < 60))
        return named(kArcMinuteRange, minutesOf(kLatitudeCaption));
    if (!(std::fabs(lon) <= 180))
        return named(kLongitudeRange, caption(kLongitudeCaption));
    if (!(std::fabs(lonMin) < 60))
        return named(kArcMinuteRange, minutesOf(kLongitudeCaption));
    return std::nullopt;
}

// The characters a field holds; -1 for a window without the field.
qsizetype Room(const QLineEdit* field)
{
    // QLineEdit::maxLength; -1 tells UnfitFault to skip the field.
    return field ? field->maxLength() : -1;
}

qsizetype Room(const QComboBox* list)
{
    // QComboBox::lineEdit is null for a list that is not editable, so such a list is also skipped.
    return list && list->lineEdit() ? list->lineEdit()->maxLength() : -1;
}

bool Report(const std::optional<QString>& fault, QWidget* parent)
{
    // A critical box with OK only, under kFaultTitle; the return value lets callers write "if
    // (!Check...) return".
    if (fault)
        platform::MsgBox(*fault, platform::MsgButtons::OK, platform::MsgIcon::Critical,
            QString::fromUtf8(kFaultTitle), parent);
    return !fault;
}

} // namespace

bool CalendarHasDay(double year, double month, double day)
{
    // The whole-month test comes first, so DaysInMonth is never reached with a month outside
    // 1..12.
    return WholeMonth(month) && std::floor(year) == year && std::floor(day) == day && day >= 1
        && day <= DaysInMonth(year, static_cast<int>(month));
}

bool StoredHour(double hour, double minute)
{
    const double time = hour + minute / 60;
    // With kLargestZone 24, -24:00 passes and 48:00 does not; for example, hour -1 and minute 30
    // give -0.5, which passes.
    return time >= -kLargestZone && time < 2 * kLargestZone;
}

Carries StoredCarries(const ChartFields& f)
{
    const std::optional<double> year = platform::StrictNumber(f.year);
    const std::optional<double> month = platform::StrictNumber(f.month);
    const std::optional<double> day = platform::StrictNumber(f.day);
    // A day counts as carried only if it is not a calendar day but the day before it is, or if it
    // is 0 in a month that has day 1. In a year that is not a leap year, 29 February counts as
    // carried and 30 February as typed. A field that does not parse counts as not carried.
    const bool carriedDay = year && month && day && !CalendarHasDay(*year, *month, *day)
        && (CalendarHasDay(*year, *month, *day - 1)
            || (*day == 0 && CalendarHasDay(*year, *month, 1)));
    // Whatever the hour, it is judged as one the program may have written, and refused with
    // that range beyond it.
    return { carriedDay, true };
}

std::optional<QString> MomentFault(const ChartFields& fields, Carries carried)
{
    return Fault(fields, carried, true);
}

std::optional<QString> ClockFault(const ChartFields& fields, Carries carried)
{
    return Fault(fields, carried, false);
}

bool CheckMoment(const ChartFields& fields, QWidget* parent, Carries carried)
{
    return Report(MomentFault(fields, carried), parent);
}

bool CheckClock(const ChartFields& fields, QWidget* parent, Carries carried)
{
    return Report(ClockFault(fields, carried), parent);
}

std::optional<QString> UnfitFault(const ChartFieldControls& c, const ChartFields& v)
{
    const QString minutesOfLatitude
        = QString::fromUtf8(kMinutesOf).arg(QString::fromUtf8(kLatitudeCaption));
    const QString minutesOfLongitude
        = QString::fromUtf8(kMinutesOf).arg(QString::fromUtf8(kLongitudeCaption));
    // value is a reference into v, so the table must not outlive the call; the name field's
    // caption is the accessible name that AddNameRow gave it.
    const struct {
        const QString& value;
        qsizetype room;
        QString caption;
    } fields[] = {
        { v.name, Room(c.txtName), c.txtName ? c.txtName->accessibleName() : QString() },
        { v.day, Room(c.lstDay), QString::fromUtf8(kDayCaption) },
        { v.month, Room(c.lstMonth), QString::fromUtf8(kMonthCaption) },
        { v.year, Room(c.lstYear), QString::fromUtf8(kYearCaption) },
        { v.hour, Room(c.lstHour), QString::fromUtf8(kHourCaption) },
        { v.minute, Room(c.lstMin), QString::fromUtf8(kMinuteCaption) },
        { v.latDeg, Room(c.lstLatDeg), QString::fromUtf8(kLatitudeCaption) },
        { v.latMin, Room(c.lstLatMin), minutesOfLatitude },
        { v.lonDeg, Room(c.lstLonDeg), QString::fromUtf8(kLongitudeCaption) },
        { v.lonMin, Room(c.lstLonMin), minutesOfLongitude },
        { v.zone, Room(c.lstGr), QString::fromUtf8(kZoneCaption) },
        { v.town, Room(c.txtTown), QString::fromUtf8(kTownCaption) },
    };
    // Fields are judged in record order and the first one that is too long is returned. size()
    // counts UTF-16 code units, the same unit that maxLength limits.
    for (const auto& f : fields) {
        if (f.room >= 0 && f.value.size() > f.room)
            return QString::fromUtf8(kTooLong).arg(f.caption, QString::number(f.room));
    }
    return std::nullopt;
}

bool CheckFit(const ChartFieldControls& controls, const ChartFields& values, QWidget* parent)
{
    return Report(UnfitFault(controls, values), parent);
}

QComboBox* EditableList(QWidget* parent, int from, int to)
{
    auto* list = new QComboBox(parent);
    platform::MakeListField(list);
    // Items are added from from to to inclusive, so from > to, as in EditableList(parent, 1, 0),
    // gives an empty list.
    for (int i = from; i <= to; ++i)
        list->addItem(platform::NumberText(i));
    return list;
}

QLineEdit* AddNameRow(QWidget* dialog, QBoxLayout* layout, const QString& caption)
{
    auto* row = new QHBoxLayout();
    auto* label = new QLabel(caption, dialog);
    auto* field = new QLineEdit(dialog);
    field->setObjectName(QStringLiteral("txtName"));
    // The '&' that marks the access key is removed, so "&Имя" becomes "Имя", which is the caption
    // the length message gives.
    field->setAccessibleName(QString(caption).remove(u'&'));
    label->setBuddy(field);
    row->addWidget(label);
    row->addWidget(field);
    layout->addLayout(row);
    return field;
}

namespace {

QComboBox* NumberList(QWidget* parent, ListItems items, int from, int to)
{
    // ListItems::None still returns an editable list, but one with no items.
    return items == ListItems::Numbers ? EditableList(parent, from, to)
                                       : EditableList(parent, 1, 0);
}

} // namespace

void AddDateFrame(QWidget* dialog, QBoxLayout* layout, ListItems items, QComboBox*& lstDay,
    QComboBox*& lstMonth, QLineEdit*& lstYear)
{
    // The frame, its layout and the fields are parented to the dialog, which owns them; the caller
    // gets only the field pointers through the reference arguments.
    auto* frame = new QGroupBox(QStringLiteral("&Дата"), dialog);
    auto* grid = new QGridLayout(frame);
    lstDay = NumberList(frame, items, 1, 31);
    lstMonth = NumberList(frame, items, 1, 12);
    lstYear = new QLineEdit(frame);
    grid->addWidget(new QLabel(QString::fromUtf8(kDayCaption), frame), 0, 0);
    grid->addWidget(new QLabel(QString::fromUtf8(kMonthCaption), frame), 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8(kYearCaption), frame), 0, 2);
    grid->addWidget(lstDay, 1, 0);
    grid->addWidget(lstMonth, 1, 1);
    grid->addWidget(lstYear, 1, 2);
    layout->addWidget(frame);
}

void AddTimeFrame(QWidget* dialog, QBoxLayout* layout, ListItems items, QComboBox*& lstHour,
    QComboBox*& lstMin, QCheckBox*& chkSummer)
{
    auto* frame = new QGroupBox(QStringLiteral("&Время"), dialog);
    auto* grid = new QGridLayout(frame);
    lstHour = NumberList(frame, items, 0, 23);
    lstMin = NumberList(frame, items, 1, 59);
    chkSummer = new QCheckBox(QStringLiteral("Летнее "), frame);
    grid->addWidget(new QLabel(QString::fromUtf8(kHourCaption), frame), 0, 0);
    grid->addWidget(new QLabel(QString::fromUtf8(kMinuteCaption), frame), 0, 1);
    grid->addWidget(lstHour, 1, 0);
    grid->addWidget(lstMin, 1, 1);
    grid->addWidget(chkSummer, 1, 2);
    layout->addWidget(frame);
}

void AddMomentFrames(QWidget* dialog, QBoxLayout* layout, MomentFrames& f)
{
    AddDateFrame(dialog, layout, ListItems::Numbers, f.lstDay, f.lstMonth, f.lstYear);
    AddTimeFrame(dialog, layout, ListItems::Numbers, f.lstHour, f.lstMin, f.chkSummer);

    auto* placeFrame = new QGroupBox(QStringLiteral("&Место"), dialog);
    auto* placeGrid = new QGridLayout(placeFrame);
    f.txtTown = new QLineEdit(placeFrame);
    f.lstLatDeg = new QLineEdit(placeFrame);
    f.lstLatMin = new QLineEdit(placeFrame);
    f.lstLonDeg = new QLineEdit(placeFrame);
    f.lstLonMin = new QLineEdit(placeFrame);
    // The items go from -12 to 12, but the list is editable and Fault accepts any zone up to 24
    // hours either way.
    f.lstGr = EditableList(placeFrame, -12, 12);
    f.btnTownEdit = new QPushButton(QStringLiteral("Редактировать базу данных"), placeFrame);
    placeGrid->addWidget(new QLabel(QString::fromUtf8(kTownCaption), placeFrame), 0, 0);
    placeGrid->addWidget(f.txtTown, 0, 1, 1, 4);
    struct Row {
        const char* caption;
        QLineEdit* degrees;
        QLineEdit* minutes;
    };
    // Latitude goes in grid row 1 and longitude in row 2, each with a degrees and a minutes field
    // in columns 2 and 4; the town uses row 0, the zone row 3 and the database row 4.
    const Row rows[] = { { kLatitudeCaption, f.lstLatDeg, f.lstLatMin },
        { kLongitudeCaption, f.lstLonDeg, f.lstLonMin } };
    int r = 1;
    for (const Row& row : rows) {
        placeGrid->addWidget(new QLabel(QString::fromUtf8(row.caption), placeFrame), r, 0);
        placeGrid->addWidget(new QLabel(QStringLiteral("Град"), placeFrame), r, 1);
        placeGrid->addWidget(row.degrees, r, 2);
        placeGrid->addWidget(new QLabel(QStringLiteral("Мин"), placeFrame), r, 3);
        placeGrid->addWidget(row.minutes, r, 4);
        ++r;
    }
    placeGrid->addWidget(new QLabel(QString::fromUtf8(kZoneCaption), placeFrame), 3, 0, 1, 2);
    placeGrid->addWidget(f.lstGr, 3, 2);
    auto* databaseLabel = new QLabel(QStringLiteral("&База данных"), placeFrame);
    // The "&База данных" label's access key moves focus to the button.
    databaseLabel->setBuddy(f.btnTownEdit);
    placeGrid->addWidget(databaseLabel, 4, 0, 1, 2);
    placeGrid->addWidget(f.btnTownEdit, 4, 2, 1, 3);
    layout->addWidget(placeFrame);
}

void AddOkCancelHelp(platform::Dialog* dialog, QHBoxLayout* row, QPushButton*& btnOK,
    QPushButton*& btnCancel, QPushButton*& btnHelp, const QString& okCaption,
    const QString& helpCaption, bool helpIsDefault)
{
    btnOK = new QPushButton(okCaption, dialog);
    btnCancel = new QPushButton(QStringLiteral("Отмена"), dialog);
    btnHelp = new QPushButton(helpCaption, dialog);
    row->addWidget(btnOK);
    row->addWidget(btnCancel);
    row->addWidget(btnHelp);
    // Turning off auto-default keeps OK from becoming the default button when it has focus.
    btnOK->setAutoDefault(false);
    dialog->SetCancelButton(btnCancel);
    if (helpIsDefault)
        dialog->SetDefaultButton(btnHelp);
}

namespace {

std::map<QString, TownReceiver>& TownReceivers()
{
    // A function-local static, created on first use and shared by every caller.
    static std::map<QString, TownReceiver> receivers;
    return receivers;
}

} // namespace

void RegisterTownReceiver(const QString& code, TownReceiver receiver)
{
    // Registering a code that is already there replaces its receiver.
    TownReceivers()[code] = std::move(receiver);
}

const TownReceiver* TownReceiverOf(const QString& code)
{
    const auto found = TownReceivers().find(code);
    // The pointer goes to the map's node, which stays valid when other codes are added, and it
    // sees a receiver registered again under the same code.
    return found == TownReceivers().end() ? nullptr : &found->second;
}

} // namespace shell
