#pragma once

// The thematic chart of a body: the natal chart with equal houses whose first cusp is the body's
// longitude, shown in a new natal chart window of the configured style. One dialog; it unloads
// after OK and after "Отмена", so every opening starts from the Sun. Esc presses "?", which opens
// the help and leaves the dialog open.

#include "platform/Dialog.h"
#include "platform/Forms.h"
#include "shell/NewHoro.h"

#include <QString>

class QComboBox;
class QPushButton;

namespace dialogs {

class Tema : public platform::Dialog, public platform::SingleInstance<Tema> {
    Q_OBJECT

public:
    Tema();

    // The client area, twips. The design's width (2445) leaves the caption no room beside a
    // window manager's title-bar buttons; the controls keep their design places.
    static constexpr int kClientWidth = 2805;
    static constexpr int kClientHeight = 1095;

    // The body's glyph letter as the list holds it ("A" .. "P", "}"), whether picked or typed as
    // a letter or as its painted symbol; any other text as it stands.
    QString PlanText() const;

    // The thematic houses of the chosen body (an unknown text: from 0° Aries), chart kind "1" and
    // a new natal window drawn from them, under the hourglass; the dialog unloads. A chart picture
    // code that is not a number is reported and nothing is changed. Returns whether the window
    // was asked for.
    bool btnOk_Click();
    void btnCancel_Click();
    void btnHelp_Click();

    QComboBox* lstPlan = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
};

} // namespace dialogs
