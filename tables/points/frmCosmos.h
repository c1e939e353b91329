#pragma once

// The sky map: the bodies of the natal chart as glyphs on a map of the whole sky, 360 degrees
// wide and 180 high, in the equatorial, lunar or galactic system, over a dotted grid, the
// system's equator and the ecliptic as a sine curve. The natal chart window of picture code 6.
// It keeps no copy of the birth data: every drawing reads the chart computed last, and the
// caption takes the chart name of the moment it draws. A new window per request.

#include "charts/common/PictureWindow.h"
#include "tables/points/Coordinates.h"

class QAction;
class QMenuBar;

namespace tables {

class frmCosmos : public charts::PictureWindow {
    Q_OBJECT

public:
    frmCosmos();

    // The icon and the equatorial map from the chart computed last.
    void Form_Load();

    // Each clears the picture and draws one map.
    void DrawEquat();
    void DrawMoonChart();
    void DrawGalaxy();
    void DrawMap(CoordSystem system);

    // Where a body's glyph stands (its top left corner, map units) on a map.
    static QPointF GlyphPoint(CoordSystem system, int body);

    // "&Карта": the check mark on the map's item alone, the map drawn. Its item "&Таблица
    // координат" runs the coordinate table's command.
    void mnuChartEquator_Click();
    void mnuChartMoon_Click();
    void mnuChartGalaxis_Click();

    QMenuBar* mnuBar = nullptr;
    QAction* mnuChartEquator = nullptr;
    QAction* mnuChartMoon = nullptr;
    QAction* mnuChartGalaxis = nullptr;

private:
    void Check(CoordSystem system);
};

// A new sky map of the current natal chart, shown; nothing stays open when its load fails.
void ShowFrmCosmos();

} // namespace tables
