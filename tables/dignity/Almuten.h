#pragma once

// The almutens of the twelve houses of the current chart by the method the user chooses; the
// method "По Глобе" also shows the rulers of the three thirds of every house. Nothing is computed
// at load: each choice computes from the cusps of that moment.

#include "tables/common/TableWindow.h"

class QGroupBox;
class QRadioButton;

namespace tables {

class Almuten : public TableWindow {
    Q_OBJECT
public:
    Almuten();
    ~Almuten() override;

    // Caption, icon and size; the hidden thirds of the twelve houses.
    void Load();

    void optGloba_Click();
    void optKefer_Click();
    void optMiddleAge_Click();

    void AlmByKefer();
    void AlmByMidAge();
    void AlmByGloba();
    void TretiDomov();
    // The thirds of house 1..12; Tr2 and Tr3 read the third written before them.
    QString Tr1(double cusp);
    QString Tr2(double cusp, double nextCusp, int house);
    QString Tr3(double cusp, int house);

    QGroupBox* frOpt = nullptr;
    QRadioButton* optGloba = nullptr;
    QRadioButton* optKefer = nullptr;
    QRadioButton* optMiddleAge = nullptr;

private:
    void BuildControls();
    void ShowHouses(const std::array<QString, 12>& glyphs);
    void ShowThirds(bool visible);
};

} // namespace tables
