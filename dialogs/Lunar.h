#pragma once

// The lunar-return dialog: "Момент" finds the Moon's return to its natal longitude near the
// chosen date; OK builds the second chart for the moment in the fields.

#include "dialogs/SecondMomentDialog.h"

namespace dialogs {

class Lunar : public MomentDialog<Lunar> {
    Q_OBJECT

public:
    Lunar();

    void Form_Load();
    bool btnOK_Click() override;

protected:
    void Search() override;
    bool CheckSearch() override;
};

} // namespace dialogs
