#pragma once

// The lunation dialog: "Момент" finds the moment near the chosen date at which the Moon stands
// again at its natal elongation from the Sun; OK builds the second chart for the moment in the
// fields and puts the natal Moon back from Mn1.

#include "dialogs/SecondMomentDialog.h"

namespace dialogs {

class Lunatio : public MomentDialog<Lunatio> {
    Q_OBJECT

public:
    Lunatio();

    void Form_Load();
    bool btnOK_Click() override;

    // The natal Moon as it stood when the dialog loaded, degrees.
    double Mn1 = 0;

protected:
    void Search() override;
    bool CheckSearch() override;
};

} // namespace dialogs
