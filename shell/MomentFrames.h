#pragma once

// The date, time and place frames every chart dialog shows: "&Дата" (day, month, year),
// "&Время" (hour, minute, the summer hour) and "&Место" (town, latitude, longitude, zone and the
// town-database button), in that order, added to the dialog's layout.

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace shell {

struct MomentFrames {
    QComboBox* lstDay = nullptr;
    QComboBox* lstMonth = nullptr;
    QLineEdit* lstYear = nullptr;
    QComboBox* lstHour = nullptr;
    QComboBox* lstMin = nullptr;
    QCheckBox* chkSummer = nullptr;
    QLineEdit* txtTown = nullptr;
    QLineEdit* lstLatDeg = nullptr;
    QLineEdit* lstLatMin = nullptr;
    QLineEdit* lstLonDeg = nullptr;
    QLineEdit* lstLonMin = nullptr;
    QComboBox* lstGr = nullptr;
    QPushButton* btnTownEdit = nullptr;
};

// An editable list of the whole numbers from..to that holds exactly what the user types.
QComboBox* EditableList(QWidget* parent, int from, int to);

MomentFrames AddMomentFrames(QWidget* dialog, QBoxLayout* layout);

} // namespace shell
