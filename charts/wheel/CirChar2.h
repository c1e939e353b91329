#pragma once

// The bi-wheel of a second moment: a transit, a solar or lunar return, a lunation or a synastry
// partner drawn around the natal chart. It keeps no copy of the chart: every redraw reads the
// chart state, the status panels, the settings and the orb store as they stand.

#include "charts/wheel/BiWheel.h"

class QCheckBox;
class QRadioButton;

namespace charts {

// The variant's constant description.
const BiWheelDescription& SecondMomentWheel();

class CirChar2 : public BiWheel {
    Q_OBJECT

public:
    explicit CirChar2(QWidget* parent = nullptr);

    // The five groups under their names, top to bottom in the panel.
    QCheckBox* chkDrawPlan = nullptr;
    QRadioButton* optOrbPlan = nullptr;
    QRadioButton* optTocPlan = nullptr;
    QCheckBox* chkDrawCusp = nullptr;
    QRadioButton* optOrbCusp = nullptr;
    QRadioButton* optTocCusp = nullptr;
    QCheckBox* chkTranCusNatPl = nullptr;
    QRadioButton* optOrbTranCusNatPl = nullptr;
    QRadioButton* optTocTranCusNatPl = nullptr;
    QCheckBox* chkTranNat = nullptr;
    QRadioButton* optOrbTranNat = nullptr;
    QRadioButton* optTocTranNat = nullptr;
    QCheckBox* chkTranPl = nullptr;
    QRadioButton* optOrbTranPl = nullptr;
    QRadioButton* optTocTranPl = nullptr;

    // The groups' procedures: natal with natal, natal to the cusps of the moment, natal with the
    // second set, second set to the saved natal cusps, second with second; orbs, then exact.
    void DrawAspectes();
    void DrawTocAspect();
    void DrawToCusp();
    void TocToCusp();
    void DrawAspectesToTrans();
    void DrawTocAspToTrans();
    void AspToNatalCusp();
    void TocToNatalCusp();
    void DrawOrbTranPlan();
    void DrawTocTranPlan();
};

// Opens a new bi-wheel of the second moment as a child of the main window and shows it.
void ShowCirChar2();
// Registers it with the chart dispatch for kind 2 and the wheel picture code.
void RegisterSecondMomentWheel();

} // namespace charts
