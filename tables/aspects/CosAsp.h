#pragma once

// The natal aspect grid: separations of the 17 natal bodies above the diagonal, the glyphs of
// their aspects below it, each body's position and sign on the left. A new window per request;
// the default instance is the printable report's calculator, loaded hidden and filled, never
// shown, and destroyed by unloading it.

#include "tables/aspects/GridCells.h"
#include "tables/aspects/GridWindow.h"

#include <array>

namespace tables {

class CosAsp : public GridWindow {
    Q_OBJECT
public:
    // The default instance: hidden, filled, no menus in the frame.
    CosAsp();
    explicit CosAsp(Presence presence);

    // Fill the 272 cells off the diagonal in orb or in exact mode.
    void GetNatalAsp();
    void GetTocAsp();

    void mnuTableAspEdit_Click();
    void mnuTabOrb_Click();
    void mnuTabTocAsp_Click();
    bool mnuTabPrint_Click();

    static constexpr int kLabels = 34;

    std::array<GridCell*, kSquareCells> txtAsp {};
    std::array<GridCell*, kGridBodies> txtDeg {};
    std::array<GridCell*, kGridBodies> txtZnak {};
    // 0..16 column headers, 17..33 row headers.
    std::array<GridLabel*, kLabels> Label1 {};

    QAction* mnuTableAspEdit = nullptr;
    QAction* mnuTabOrb = nullptr;
    QAction* mnuTabTocAsp = nullptr;
    QAction* mnuTabPrint = nullptr;

private:
    void BuildControls();
    void BuildMenus();
    void Load();
    void ShowAspects(AspectMode mode);
    void Refill(AspectMode mode);
};

// A new grid for the current natal chart, shown.
void ShowCosAsp();

} // namespace tables
