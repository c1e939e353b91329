#include "tables/aspects/GlyphStates.h"

#include "tables/aspects/GridWindow.h"

#include <QAction>

namespace tables {

GlyphStates::GlyphStates(
    const GlyphStatusTexts& texts, QLabel* status, QAction* orbItem, QAction* exactItem)
    : texts_(texts)
    , status_(status)
    , orbItem_(orbItem)
    , exactItem_(exactItem)
{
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
    if (auto* label = qobject_cast<GridLabel*>(status_))
        label->SetCaption(QString::fromUtf8(text));
    else
        status_->setText(QString::fromUtf8(text));
    orbItem_->setEnabled(GlyphsAvailable());
    exactItem_->setEnabled(GlyphsAvailable());
}

} // namespace tables
