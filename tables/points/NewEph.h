#pragma once

// The period dialog of the monthly ephemerides: first and last month, and which kinds to open.
// One shared tool window, shown without waiting; OK opens a window per month and kind in month
// order and hides the dialog with what the user entered, "Отмена" ends it, so the next opening
// shows the design period again (January to February 1950, longitudes only).

#include "platform/Dialog.h"
#include "platform/Forms.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tables {

class NewEph : public platform::Dialog, public platform::SingleInstance<NewEph> {
    Q_OBJECT

public:
    NewEph();

    // The period's windows, then the dialog hides. A year or month that is not a whole number in
    // its range and an end before the start are reported and the dialog stays; so does a date
    // beyond the planetary theory, the windows already open staying. A period of more than 24
    // months asks first; while the windows open, a progress box can stop the run (the windows
    // open so far stay, the dialog too). Returns whether every window was opened.
    bool btnOK_Click();
    // The message naming the first period field that is not a whole number in its range (a year
    // beyond a 32-bit count, a month outside 1..12; an empty field counts as 0); none when all
    // four are.
    std::optional<QString> PeriodFault() const;
    void btnCancel_Click();
    void btnHelp_Click();

    QGroupBox* frBegin = nullptr;
    QGroupBox* frEnd = nullptr;
    QGroupBox* frType = nullptr;
    QLineEdit* txtYear = nullptr;
    QComboBox* lstMonth = nullptr;
    QLineEdit* txtEndYear = nullptr;
    QComboBox* lstEndMonth = nullptr;
    QCheckBox* optLambda = nullptr;
    QCheckBox* optBeta = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    // Month and year of the window being built, as number texts: what the windows read.
    QLabel* lblCurrMonth = nullptr;
    QLabel* lblCurrYear = nullptr;

private:
    bool OpenPeriod();
};

} // namespace tables
