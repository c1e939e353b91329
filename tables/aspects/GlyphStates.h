#pragma once

// The three display states of the second-chart and aspects-to-cusps grids: numbers after load,
// glyphs in orb mode, glyphs in exact mode. From numbers either glyph command leads to its
// glyphs; from glyphs only the number command leads back, so a glyph command always starts
// from numbers. Each grid has its own status texts.

#include "tables/aspects/GridCells.h"

#include <QString>

#include <functional>

class QAction;

namespace tables {

struct GlyphStatusTexts {
    const char* numbers;
    const char* orb;
    const char* exact;
};

class GlyphStates {
public:
    enum class State { Numbers, OrbGlyphs, ExactGlyphs };

    // status shows a state's text; the two items are the glyph commands.
    GlyphStates(const GlyphStatusTexts& texts, std::function<void(const QString&)> status,
        QAction* orbItem, QAction* exactItem);

    State Current() const { return state_; }
    // Whether the glyph commands are open (numbers shown).
    bool GlyphsAvailable() const { return state_ == State::Numbers; }
    void ToNumbers();
    void ToGlyphs(AspectMode mode);

private:
    void Apply();
    GlyphStatusTexts texts_;
    std::function<void(const QString&)> status_;
    QAction* orbItem_;
    QAction* exactItem_;
    State state_ = State::Numbers;
};

} // namespace tables
