#pragma once

// The width of a text in a face, as QFontMetricsF gives it, for a table that measures hundreds of
// numbers to fit them into their cells. Shaping a text is most of what measuring it costs, and a
// number is written with a handful of letters (figures, blank, point, signs, exponent): these are
// shaped two at a time, once per face for the whole process, and a number is as wide as the
// advances of its letters, each with its kerning against the next, add up to. Any other text is
// shaped whole, once per face: the tables' other texts (glyphs, headings, marks) recur.

#include <QFont>
#include <QString>

namespace platform {

// Pixels, fractional (in 64ths) as QFontMetricsF measures them.
double TextWidth(const QFont& face, const QString& text);

// The whole pixels QFontMetrics gives the text: TextWidth rounded half up, as QFontMetrics rounds
// the width QFontMetricsF gives.
int TextPixels(const QFont& face, const QString& text);

} // namespace platform
