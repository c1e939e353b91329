#pragma once

// The transit dialog: a second moment and place whose houses and bodies are drawn around the
// natal chart. It also serves as the record of a synastry partner.

#include "shell/SecondMomentDialog.h"

namespace shell {

class Transit : public MomentDialog<Transit> {
    Q_OBJECT

public:
    Transit();

    // Load: clock defaults, lists, Moscow.
    void Form_Load();
    // Activation: the name follows the current chart.
    void Form_Activate() override;

    bool btnOK_Click() override;
    void lstLatDeg_Change() override;
};

} // namespace shell
