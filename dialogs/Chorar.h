#pragma once

// The horary chart of a date whose time is unknown: the bodies at noon universal time and
// twelve whole-sign houses from an Ascendant drawn at random among the sign beginnings, opened
// in a natal chart window. The chart record is not written: the window takes its name and place
// from the record of the chart window the dialog was asked from (from the main window: the active
// chart window's) and, once activated, shows that record's chart in its tables.

#include "dialogs/ChartDialog.h"
#include "platform/Forms.h"

#include <functional>

class QComboBox;
class QLineEdit;

namespace dialogs {

class Chorar : public ChartDialog, public platform::SingleInstance<Chorar> {
    Q_OBJECT

public:
    Chorar();

    // The horary chart of the date, the status panels and a natal window of the configured
    // style; the dialog is then destroyed. A failure (a date beyond any number, a date beyond
    // the planetary theory, a chart picture code that is not a number) is reported and the
    // dialog stays open. Returns whether the chart was built.
    bool btnOK_Click() override;

    // A fresh uniform number 0 <= r < 1 for each OK, which picks the Ascendant; tests fix it.
    std::function<double()> Random;

    QLineEdit* txtName = nullptr;
    QLineEdit* lstYear = nullptr;
    QComboBox* lstMonth = nullptr;
    QComboBox* lstDay = nullptr;
};

} // namespace dialogs
