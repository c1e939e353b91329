#pragma once

// The solar-return dialog: "Момент" finds the minute at which the Sun returns to its natal
// longitude in the chosen year; OK builds the second chart for the moment in the fields.

#include "dialogs/SecondMomentDialog.h"

namespace dialogs {

class Solar : public MomentDialog<Solar> {
    Q_OBJECT

public:
    Solar();

    void Form_Load();
    bool btnOK_Click() override;

    // Tropical target longitude of the last search, degrees.
    double SunMain = 0;

protected:
    void Search() override;
    bool CheckSearch() override;
};

} // namespace dialogs
