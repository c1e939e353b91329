#pragma once

// The bi-wheel of a progression or a profection: the natal bodies on the inner ring and the same
// bodies moved by the arc ProgArc on the outer ring, around the sign ring and the cusps of the
// chart computed last. The window writes the moved set into the second body set once, at load;
// every redraw reads the chart state as it stands, so a second chart computed later shows in
// the outer ring at the next redraw. The house ring's points (AscX .. XiiY of this window) are
// momentCuspPoints.

#include "charts/wheel/BiWheel.h"

namespace charts {

class CirChar3 : public BiWheel {
    Q_OBJECT

public:
    explicit CirChar3(QWidget* parent = nullptr);
};

// Opens a new arc-moved bi-wheel as a child of the main window and shows it.
inline void ShowCirChar3()
{
    OpenWheel<CirChar3>();
}

} // namespace charts
