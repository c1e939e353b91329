#pragma once

// The controls of a chart record and the frames that show them. Every chart dialog shows the
// same "&Дата" (day, month, year), "&Время" (hour, minute, the summer hour) and "&Место" (town,
// latitude, longitude, zone and the town-database button) frames, or some of them; the chart
// windows keep a hidden copy of the same twelve fields.

#include "core/Pipeline.h"

#include <QString>

#include <functional>
#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {
class Dialog;
}

namespace shell {

// The twelve fields of a chart record, as texts, in the order of the chart file.
struct ChartFields {
    QString name, year, month, day, hour, minute, latDeg, latMin, lonDeg, lonMin, zone, town;
    bool operator==(const ChartFields&) const = default;
};

// Which of the day and hour fields hold a value past the calendar that the program's own steps
// wrote on purpose, for the Julian day to carry: a return's day 0 or 32 after a change of zone, a
// composite's hour below 0 or past 24, the Gemma import's hour carried into the day. The same
// digits typed by the user are no moment.
struct Carries {
    bool day = false; // any whole day: the Julian day counts on from the month's first
    // An hour the program wrote (a carry, or the hour of a record read back or copied), which the
    // Julian day counts on from the day's start: with its minutes any time StoredHour allows.
    bool hour = false;
    bool operator==(const Carries&) const = default;
};

// Whether the Gregorian calendar of the pipeline has this day (years and months whole, year 0 a
// leap year).
bool CalendarHasDay(double year, double month, double day);

// Whether the program may have written this time (the hour and its minutes together) into a
// chart record: the composite's hours, the mean UT hour plus a zone of at most 24 hours either
// way, from -24:00 to under 48:00.
bool StoredHour(double hour, double minute);

// What a chart record read back or copied may carry (a chart file, a chart window's copy of the
// record, a comparison row): its hour, judged as StoredHour says, and the day the carries write,
// one past the month's end (the Gemma import's or a return's carry forward) or day 0 (a return's
// carry back). Any other day past the calendar was typed.
Carries StoredCarries(const ChartFields& fields);

// The controls of the twelve fields, under the names every window gives them, and the summer box
// beside the time. A window without a name field leaves txtName null.
struct ChartFieldControls {
    QLineEdit* txtName = nullptr;
    QLineEdit* lstYear = nullptr;
    QComboBox* lstMonth = nullptr;
    QComboBox* lstDay = nullptr;
    QComboBox* lstHour = nullptr;
    QComboBox* lstMin = nullptr;
    QLineEdit* lstLatDeg = nullptr;
    QLineEdit* lstLatMin = nullptr;
    QLineEdit* lstLonDeg = nullptr;
    QLineEdit* lstLonMin = nullptr;
    QComboBox* lstGr = nullptr;
    QLineEdit* txtTown = nullptr;
    QCheckBox* chkSummer = nullptr;

    // The texts as they stand; no name field reads as an empty name.
    ChartFields Fields() const;
    // The place and moment fields as the core pipelines read them.
    core::MomentFields Moment() const;
    // "Летнее ": the zone text one hour on when the summer box is ticked, one hour back when it is
    // cleared, none while it is partly checked. A zone beyond any number raises
    // std::overflow_error.
    std::optional<QString> SummerZoneText() const;

    // The texts the program last wrote as carries: the day with the month and year it was
    // carried in, and the hour. A day is one past its month's end or 0 only in that month and
    // year, so a day whose day, month or year field was typed into since is judged as typed, as
    // is an hour whose field was.
    struct CarriedDate {
        QString day, month, year;
    };
    std::optional<CarriedDate> carriedDay;
    std::optional<QString> carriedHour;
    // The carries that still stand.
    Carries Carried() const;
    // Takes the day or hour field (any other field is left alone) as the program has just written
    // it: a carry when carried, a plain value otherwise. A day is marked in the month and year
    // the fields hold, so those are written before it.
    void MarkWritten(const QComboBox* field, bool carried);
    void MarkWritten(Carries carries);
};

// The place and moment fields of a record as the core pipelines read them.
core::MomentFields MomentOf(const ChartFields& fields);

// The controls of a dialog that shows all three frames: the record's fields and the button of
// the town database.
struct MomentFrames : ChartFieldControls {
    QPushButton* btnTownEdit = nullptr;
};

// The dialogs that take a town from the town base. The town window keeps the code of the dialog
// that opened it in its mode label; each dialog registers its code with a way to reach its place
// fields (making the dialog on first use), to take the town written there as the user's own
// choice (a dialog that keeps what the user typed keeps it as typed; null: nothing to take) and
// to bring it back, so the town window knows no dialog.
inline constexpr char kTownToNobody[] = "0";
inline constexpr char kTownToNewHoro[] = "1";
inline constexpr char kTownToTransit[] = "2";
inline constexpr char kTownToSolar[] = "3";
inline constexpr char kTownToLunar[] = "4";
inline constexpr char kTownToLunatio[] = "5";

struct TownReceiver {
    std::function<MomentFrames*()> fields;
    std::function<void()> chosen;
    std::function<void()> show;
};
void RegisterTownReceiver(const QString& code, TownReceiver receiver);
// The receiver registered under code, or null (the code of no dialog, or kTownToNobody).
const TownReceiver* TownReceiverOf(const QString& code);
// Why the record's place and moment cannot make a chart: the message naming the first field that
// is not a number (an empty field counts as 0); a month outside 1..12 or a day the month does not
// have (years and months whole, the Gregorian calendar of the pipeline, year 0 a leap year); a zone
// beyond 24 hours either way; an hour or minute outside the day (minutes below 60, the clock at
// most 24:00); a latitude (degrees + minutes / 60) beyond 90° or a longitude beyond 180°, or
// either with minutes of 60 or more either way. A day that carried names is any whole day, an hour
// it names any time StoredHour allows, and the message then gives that range. None when the
// fields can make a chart.
std::optional<QString> MomentFault(const ChartFields& fields, Carries carried = {});
// The same for the date and the clock time alone.
std::optional<QString> ClockFault(const ChartFields& fields, Carries carried = {});

// MomentFault or ClockFault reported on parent under the title of bad input; true when there is
// none.
bool CheckMoment(const ChartFields& fields, QWidget* parent, Carries carried = {});
bool CheckClock(const ChartFields& fields, QWidget* parent, Carries carried = {});

// Why values read from a file or a base cannot go into the controls' fields: the message naming
// the first field whose value is longer than the field holds (the field would keep only its
// beginning: a run of blanks read as 0, a name or a town cut without a word). Fields the controls
// lack are not judged. Every reader that writes into the fields asks it first, and a value that
// does not fit changes nothing.
std::optional<QString> UnfitFault(const ChartFieldControls& controls, const ChartFields& values);
// UnfitFault reported on parent under the title of bad input; true when every value fits.
bool CheckFit(const ChartFieldControls& controls, const ChartFields& values, QWidget* parent);

// An editable list of the whole numbers from..to (none when from > to) that holds exactly what
// the user types.
QComboBox* EditableList(QWidget* parent, int from, int to);

// The name row: the caption, with its field as buddy; the field's accessible name is the caption
// without its access key, as the messages about the field name it.
QLineEdit* AddNameRow(QWidget* dialog, QBoxLayout* layout, const QString& caption);

// Whether the day, month, hour and minute lists offer their numbers or are typed into only.
enum class ListItems { Numbers, None };

// The "&Дата" frame: day and month lists, the year field.
void AddDateFrame(QWidget* dialog, QBoxLayout* layout, ListItems items, QComboBox*& lstDay,
    QComboBox*& lstMonth, QLineEdit*& lstYear);
// The "&Время" frame: hour and minute lists, the summer box.
void AddTimeFrame(QWidget* dialog, QBoxLayout* layout, ListItems items, QComboBox*& lstHour,
    QComboBox*& lstMin, QCheckBox*& chkSummer);

// The date, time and place frames, in that order, with numbered lists; every control but the
// name field.
void AddMomentFrames(QWidget* dialog, QBoxLayout* layout, MomentFrames& frames);

// OK, Cancel and help at the end of the row: Esc presses Cancel and Enter never presses OK,
// which must be pressed on purpose; Enter asks for help when helpIsDefault.
void AddOkCancelHelp(platform::Dialog* dialog, QHBoxLayout* row, QPushButton*& btnOK,
    QPushButton*& btnCancel, QPushButton*& btnHelp, const QString& okCaption = QStringLiteral("ОК"),
    const QString& helpCaption = QStringLiteral("?"), bool helpIsDefault = true);

} // namespace shell
