#pragma once

// The harmonic (amsa) chart: every body's longitude and the Ascendant multiplied by a number N
// and brought back into one turn, equal houses from the new Ascendant, shown in a new natal chart
// window of the configured style. One dialog for the run, not modal: OK hides it and keeps the
// number, "Отмена" unloads it.

#include "platform/Dialog.h"
#include "platform/Forms.h"
#include "shell/NewHoro.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace dialogs {

class Amsas : public platform::Dialog, public platform::SingleInstance<Amsas> {
    Q_OBJECT

public:
    Amsas();

    // The design's client area, twips.
    static constexpr int kClientWidth = 2640;
    static constexpr int kClientHeight = 1005;

    // The range check: a text whose leading number is below 2 or above 60 becomes "9" at once.
    void txtAmsa_Change();
    // The harmonic chart of the number, the status title "name (Гармоника N)" and a new natal
    // window drawn from it; the dialog hides. A chart picture code that is not a number is
    // reported and nothing is changed. Returns whether the window was asked for.
    bool btnOk_Click();
    void btnCancel_Click();
    void btnHelp_Click();

    QLabel* Label1 = nullptr;
    QComboBox* txtAmsa = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
};

} // namespace dialogs
