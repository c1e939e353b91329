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
// fields (making the dialog on first use) and to bring it back, so the town window knows no dialog.
inline constexpr char kTownToNobody[] = "0";
inline constexpr char kTownToNewHoro[] = "1";
inline constexpr char kTownToTransit[] = "2";
inline constexpr char kTownToSolar[] = "3";
inline constexpr char kTownToLunar[] = "4";
inline constexpr char kTownToLunatio[] = "5";

struct TownReceiver {
    std::function<MomentFrames*()> fields;
    std::function<void()> show;
};
void RegisterTownReceiver(const QString& code, TownReceiver receiver);
// The receiver registered under code, or null (the code of no dialog, or kTownToNobody).
const TownReceiver* TownReceiverOf(const QString& code);
// Why the record's place and moment cannot make a chart: the message naming the first field that
// is not a number (an empty field counts as 0); a month outside 1..12 or a day the month does not
// have (years and months whole, the Gregorian calendar of the pipeline, year 0 a leap year); an
// hour or minute outside the day (minutes below 60, the clock at most 24:00, which the minute carry
// of the moment dialogs can reach); a latitude (degrees + minutes / 60) beyond 90° or a longitude
// beyond 180°. None when the fields can make a chart. The zone is any number, as typed.
std::optional<QString> MomentFault(const ChartFields& fields);

// MomentFault reported on parent under the title of bad input; true when there is none.
bool CheckMoment(const ChartFields& fields, QWidget* parent);

// An editable list of the whole numbers from..to (none when from > to) that holds exactly what
// the user types.
QComboBox* EditableList(QWidget* parent, int from, int to);

// The name row: the caption, with its field as buddy.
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
