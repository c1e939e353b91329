#pragma once

// Which controls of a window show a text wider than the control: a label, a field, a button, a
// check or option box, a frame's caption, a list box, a tab row or a table cell whose text the
// control cannot show whole at its size and in its font.
//
// A number in a field may lose digits of its fraction: a longitude written with 15 significant
// digits cannot fit a field the width of a few characters in any face, and the field scrolls to
// the rest. It still counts as shown while its whole part and two decimals fit (" 300.39" of
// " 300.398463271459"); fewer (" 316." of " 316.4568") is cut.

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace tools {

// "NAME(INDEX) needs N px, has M px: TEXT", one per cut control, for every visible control in
// the window (the index only for an item of a control array, the cell "row,column" of a table).
QStringList CutTexts(QWidget* form);

// The caption of a window (an MDI child's frame or a window of its own) when its title bar
// cannot show it whole: "caption needs N px, has M px: TEXT".
std::optional<QString> CaptionCut(QWidget* window);

// The argument a window's command passes when it opens the window for the chart of the moment
// (FormRecord::open): the caption of the heliocentric table, which its opener writes; empty for
// the windows that take none.
QString OpeningArgument(const QString& form);

// The part of a text that must be visible: the whole text, or for a plain number its sign
// blank or minus, whole part, point and two decimals.
QString NeededPart(const QString& text);

} // namespace tools
