#pragma once

// The seventeen natal bodies in the equatorial, lunar or galactic system, chosen in the menu
// "&Координаты": each row shows L8 of the first coordinate, a blank and L8 of the second. The
// window opens in the equatorial system; each menu command fills the rows anew from the chart
// computed last, while the chart name stays that of the chart at load. A new window per request.

#include "tables/common/TableWindow.h"
#include "tables/points/Coordinates.h"

class QAction;

namespace tables {

class Equator : public TableWindow {
    Q_OBJECT

public:
    Equator();

    // Caption, name and rows in the equatorial system from the chart computed last; false
    // (reported, to be discarded) when the fill failed.
    bool Load();

    // The check mark on the system's item alone, its caption in lblCoordMode, the rows filled.
    void ShowSystem(CoordSystem system);
    void mnuCoordEquator_Click() { ShowSystem(CoordSystem::Equatorial); }
    void mnuCoordLun_Click() { ShowSystem(CoordSystem::Lunar); }
    void mnuCoordGalaxis_Click() { ShowSystem(CoordSystem::Galactic); }

    // The value text of a natal body (1..17) in a system.
    static QString RowText(CoordSystem system, int body);

    QAction* mnuCoordEquator = nullptr;
    QAction* mnuCoordLun = nullptr;
    QAction* mnuCoordGalaxis = nullptr;
};

// A new coordinate table of the current natal chart, shown; nothing stays open when its load
// fails.
void ShowEquator();

} // namespace tables
