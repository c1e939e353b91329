#pragma once

// The second-chart aspect grid: each body of the second set (rows) against each natal body
// (columns), first as separations, then as glyphs in orb or exact mode, and back. A new window
// per request of a second-chart window. A number typed over a cell is what the glyph commands
// classify, so the cells take typing while they show numbers; the position and natal fields are
// never read back, and glyph cells are only replaced, so those refuse it.

#include "tables/aspects/GlyphStates.h"
#include "tables/aspects/GridCells.h"
#include "tables/aspects/GridWindow.h"

#include <array>
#include <memory>

namespace tables {

class TransAsp : public GridWindow {
    Q_OBJECT
public:
    TransAsp();
    ~TransAsp() override;

    // Fills the window; false (reported, to be closed) when that failed.
    bool Load();
    // Writes the 289 number cells from the two body sets as they are now.
    void CalcAllAspects();

    void mnuTabZnaki_Click();
    void mnuTabTocAsp_Click();
    void mnuTabNumbers_Click();
    bool mnuTabPrint_Click();

    GlyphStates::State State() const { return states_->Current(); }

private:
    void BuildControls();
    void ShowGlyphs(AspectMode mode);

    std::array<float, kSquareCells> separations_ {};
    std::unique_ptr<GlyphStates> states_;
};

// A new grid for the natal and second body sets as they stand, shown; nothing stays open when
// its load fails.
void ShowTransAsp();

} // namespace tables
