#pragma once

// The transit dialog: a second moment and place whose houses and bodies are drawn around the
// natal chart. It also serves as the record of a synastry partner.

#include "dialogs/SecondMomentDialog.h"

namespace dialogs {

class Transit : public MomentDialog<Transit> {
    Q_OBJECT

public:
    Transit();

    // Loads the dialog if needed, shows it and makes it the active window; its name follows the
    // current chart again.
    static void ShowDialog();
    // The same under a name of the opener's, which every activation keeps for as long as the
    // dialog stays loaded (until ShowDialog opens it again, or it is closed).
    static void ShowKeepingName(const QString& name);

    // Load: clock defaults, lists, Moscow.
    void Form_Load();
    // Activation: the name follows the current chart, unless an opener's name is kept.
    void Form_Activate() override;

    bool btnOK_Click() override;
    // A latitude typed, handed over by the town base or written by a partner record: the polar
    // rule judges it when OK builds the chart.
    void lstLatDeg_Change() override;

protected:
    // The polar rule of this dialog, on the latitude degrees the chart is built with, once a
    // latitude has been given.
    void ChooseHouses(const shell::ChartFields& fields) override;

private:
    bool keepName_ = false;
    bool latitudeGiven_ = false;
};

} // namespace dialogs
