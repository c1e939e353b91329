#pragma once

// The period dialog of the monthly ephemerides: first and last month, and which kinds to open.
// One shared tool window, shown without waiting; OK opens a window per month and kind in month
// order and hides the dialog with what the user entered, "Отмена" ends it, so the next opening
// shows the design period again (January to February 1950, longitudes only).

#include "platform/Dialog.h"
#include "platform/Forms.h"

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

    // The period's windows, then the dialog hides. An end before the start is reported and the
    // dialog stays; so does a date beyond the planetary theory, the windows already open staying.
    // Returns whether every window was opened.
    bool btnOK_Click();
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
};

} // namespace tables
