#pragma once

// A blank white picture window of the chart: a user scale of -100..100 both ways (y up), and
// the chart name printed just right of and above the middle. No command of the program opens it.

#include "charts/common/PictureWindow.h"

namespace maps {

class FrmAzimut : public charts::PictureWindow {
    Q_OBJECT

public:
    FrmAzimut();

    // Scale and font, then the chart name at (5, 5).
    void Form_Load();

    // The client area: the design's 6810 x 6555 twips less the fixed frame (120 across, 420 down
    // with the title bar).
    static constexpr int kClientWidth = 6690;
    static constexpr int kClientHeight = 6135;
};

// Loads a new window for the chart of the moment and shows it.
FrmAzimut* ShowFrmAzimut();

} // namespace maps
