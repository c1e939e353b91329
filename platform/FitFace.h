#pragma once

#include <QString>

#include <functional>

namespace platform {

// The face and size that show a text whole within the room it has on a page or in a picture,
// where its place is fixed: by the rule of the controls (ControlFont), the text's own face and
// size when they hold it; else, for a sans-serif design face, the narrow face (kNarrowFamily) at
// the same size; else that face (any other face keeps itself, so glyph and Greek letters stay
// what they are) a quarter point smaller at a time, down to seven tenths of the size, where it
// stays even if still too wide. width measures the text in a face (a font name as the program
// gives it) and size, in the room's units; unlimited room keeps the text's own face unmeasured,
// else the face returned is the last one width measured.
struct FittedFace {
    QString fontName;
    double points = 0;
};
FittedFace FitFace(const QString& fontName, double points, double room,
    const std::function<double(const QString& fontName, double points)>& width);

} // namespace platform
