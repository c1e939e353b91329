#pragma once

// The bi-wheel of a daily direction: the natal bodies on the inner ring and, on the outer ring in
// red, the bodies directed by a day for a year, which the direction dialog has left in the second
// body set, around the sign ring and the cusps of the chart computed last (in the ordinary course
// the natal cusps). The window writes nothing into the chart state and keeps no copy of it: every
// redraw reads the chart state, the status panels, the settings and the orb store as they stand,
// so a later direction or transit shows at the next redraw. The house ring's points (AscX .. XiiY
// of this window) are momentCuspPoints.

#include "charts/wheel/BiWheel.h"

namespace charts {

class CirChar4 : public BiWheel {
    Q_OBJECT

public:
    explicit CirChar4(QWidget* parent = nullptr);
};

// Opens a new directed bi-wheel as a child of the main window and shows it.
inline void ShowCirChar4()
{
    OpenWheel<CirChar4>();
}

} // namespace charts
