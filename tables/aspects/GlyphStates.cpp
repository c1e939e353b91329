/*
 * Holds which of the three states a grid shows. On every change it writes that state's status text
 * and enables both glyph commands only while numbers are shown.
 */
#include "tables/aspects/GlyphStates.h"

#include <QAction>

namespace tables {

GlyphStates::GlyphStates(const GlyphStatusTexts& texts, std::function<void(const QString&)> status,
    QAction* orbItem, QAction* exactItem)
    : texts_(texts)
    , status_(std::move(status))
    , orbItem_(orbItem)
    , exactItem_(exactItem)
{
    // The initial Numbers state is applied at once, so the status and both items agree from
    // construction. Both actions must already exist at this point.
    Apply();
}

void GlyphStates::ToNumbers()
{
    state_ = State::Numbers;
    Apply();
}

void GlyphStates::ToGlyphs(AspectMode mode)
{
    state_ = mode == AspectMode::Orb ? State::OrbGlyphs : State::ExactGlyphs;
    Apply();
}

void GlyphStates::Apply()
{
    const char* text = state_ == State::Numbers ? texts_.numbers
        : state_ == State::OrbGlyphs            ? texts_.orb
                                                : texts_.exact;
    status_(QString::fromUtf8(text));
    orbItem_->setEnabled(GlyphsAvailable());
    exactItem_->setEnabled(GlyphsAvailable());
}

} // namespace tables
