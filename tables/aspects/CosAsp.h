#pragma once

// The natal aspect grid: separations of the 17 natal bodies above the diagonal, the glyphs of
// their aspects below it, each body's position and sign on the left. A new window per request;
// the default instance is the printable report's calculator: touching it loads it hidden and
// filled, it is never shown, and unloading destroys it. The report reads the cells "Label1"
// (0..33), "txtDeg" and "txtZnak" (0..16) and "txtAsp" (0..288) with their places, faces, back
// colours and texts, and paints on Surface(), a persistent picture in twips.

#include "tables/aspects/GridCells.h"
#include "tables/aspects/GridWindow.h"

namespace tables {

class CosAsp : public GridWindow {
    Q_OBJECT
public:
    // The default instance: hidden, filled, without menus.
    CosAsp();
    explicit CosAsp(Presence presence);

    // Whether the load filled the positions; a grid whose chart could not be read has said why.
    bool Filled() const { return filled_; }

    // Fill the 272 cells off the diagonal in orb or in exact mode.
    void GetNatalAsp();

    void mnuTabOrb_Click();
    void mnuTabTocAsp_Click();
    bool mnuTabPrint_Click();

    static constexpr int kLabels = 34;

private:
    void BuildControls();
    void Load();
    void ShowAspects(AspectMode mode);
    void Refill(AspectMode mode);

    bool filled_ = false;
};

// A new grid for the current natal chart, shown.
void ShowCosAsp();

} // namespace tables
