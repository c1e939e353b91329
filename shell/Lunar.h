#pragma once

// The lunar-return dialog: "Момент" finds the Moon's return to its natal longitude near the
// chosen date; OK builds the second chart for the moment in the fields.

#include "shell/SecondMomentDialog.h"

namespace shell {

class Lunar : public SecondMomentDialog {
    Q_OBJECT

public:
    Lunar();

    // The default instance, loaded on first use (hidden).
    static Lunar& Instance();
    static bool Loaded();
    // Loads it if needed, shows it and makes it the active window.
    static void ShowDialog();

    void Form_Load();
    bool btnOK_Click() override;

protected:
    void Search() override;
};

} // namespace shell
