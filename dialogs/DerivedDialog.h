#pragma once

// What the harmonic and thematic dialogs share at load: a white, fixed-size dialog of the main
// window with its icon, a title bar with only the close box, and a frame close that unloads it
// (so the next opening starts from the design values).

#include "platform/Dialog.h"
#include "platform/PictureBox.h"

#include <QString>

class QPushButton;

namespace dialogs {

// The window flags of both dialogs: title bar and close box only.
inline constexpr Qt::WindowFlags kDerivedDialogFlags
    = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Object name, caption, icon, white background, unload on close, client size in twips.
void SetUpDerivedDialog(platform::Dialog& dialog, const char* name, const char* caption,
    int clientWidthTwips, int clientHeightTwips);

// The dialog's "OK", "Отмена" and "?" buttons at their design places, in this tab order, "OK" the
// default button.
struct DerivedButtons {
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* help;
};
DerivedButtons AddDerivedButtons(platform::Dialog& dialog, const platform::TwipsRect& ok,
    const platform::TwipsRect& cancel, const platform::TwipsRect& help);

// "name (Гармоника n)": the status title of a harmonic chart.
QString HarmonicTitle(const QString& name, int n);

// The status title of a thematic chart, from the status title as it stands: the title of the
// chart it is built from. A harmonic chart's window has made its natal chart current again when
// it was activated, so a harmonic title gives way to the natal one of that name; no title at all
// to the natal one of the current record.
QString ThematicTitle(const QString& title);

} // namespace dialogs
