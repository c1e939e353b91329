#pragma once

// The aspects-to-cusps grid: each natal body against cusps I, II, III, X, XI and XII, first as
// separations, then as glyphs in orb or exact mode, and back. After load its own fields are its
// whole state: the cells are computed from the texts of the body and cusp fields, and the glyph
// commands classify the cells' texts, so whatever the user typed there counts. The user types
// into what is read: the body fields, and the cells while they show numbers. The cusp fields are
// rewritten before every use and glyph cells are only replaced, so those refuse typing.

#include "tables/aspects/GlyphStates.h"
#include "tables/aspects/GridCells.h"
#include "tables/aspects/GridWindow.h"

#include <memory>

namespace tables {

class CusAsp : public GridWindow {
    Q_OBJECT
public:
    CusAsp();
    ~CusAsp() override;

    // Fills the window; false (reported, to be closed) when that failed.
    bool Load();

    void mnuTableZnaki_Click();
    void mnuTabTocAsp_Click();
    void mnuTabNumbers_Click();
    bool mnuTabPrint_Click();

    GlyphStates::State State() const { return states_->Current(); }

    // Names of the body field of row r and the cusp field of column k.
    static QString BodyField(int r);
    static QString CuspField(int k);

private:
    void BuildControls();
    void WriteCusps();
    void FillCells();
    void ShowGlyphs(AspectMode mode);

    std::unique_ptr<GlyphStates> states_;
};

// A new grid for the current chart, shown; nothing stays open when its load fails.
void ShowCusAsp();

} // namespace tables
