#pragma once

// The lunar-mansion table: for each of the seventeen natal bodies the mansion it stands in, its
// number and name and how far (percent) the body has gone through it, with the chart's title and
// the ayanamsa. Filled once, at load, from the chart state of that moment; a new window per
// request.

#include "tables/common/TableWindow.h"

#include <QString>

namespace charts {

// The mansion text of a longitude (degrees, 0 <= lon < 360): number, name and the first seven
// characters of the percentage written as plain decimal text with the locale's separator, then
// "%" ("2 Бхарани 50.0037%", "1 Ашвини 50%").
QString NakshatraText(double lon);

// "Айанамса: " and the ayanamsa written as plain decimal text.
QString AyanamsaLine(double degrees);

class Naksatras : public tables::TableWindow {
    Q_OBJECT
public:
    Naksatras();

    // The size set at load, frame included, twips.
    static constexpr int kOuterWidth = 3870;
    static constexpr int kOuterHeight = 6195;

    // Load: icon, caption "Накшатры " and the chart name, size, title, ayanamsa and the mansions.
    void Form_Load();

    // The label of a body's mansion (lblSunP .. lblVaksyaP), body 1..17.
    static QString MansionLabel(int body);
};

// A new table for the chart state as it stands, shown, under the hourglass.
void ShowNaksatras();

} // namespace charts
