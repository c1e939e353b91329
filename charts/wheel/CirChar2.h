#pragma once

// The bi-wheel of a second moment: a transit, a solar or lunar return, a lunation or a synastry
// partner drawn around the natal chart. It keeps no copy of the chart: every redraw reads the
// chart state, the status panels, the settings and the orb store as they stand.

#include "charts/wheel/BiWheel.h"

namespace charts {

// The panel's five groups: natal with natal, natal to the cusps of the moment, the second set
// to the saved natal cusps, natal with the second set, second with second.
class CirChar2 : public BiWheel {
    Q_OBJECT

public:
    explicit CirChar2(QWidget* parent = nullptr);
};

// Opens a new bi-wheel of the second moment as a child of the main window and shows it.
inline void ShowCirChar2()
{
    OpenWheel<CirChar2>();
}

} // namespace charts
