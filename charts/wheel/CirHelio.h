#pragma once

// The heliocentric scheme: the bodies of the natal chart around the Sun, each as a dotted ray
// towards its heliocentric longitude with its glyph at the end, on black. The scheme is drawn
// once, when the window loads, from the chart current at that moment; it is never redrawn, so
// several schemes of different charts can stand side by side.

#include "charts/common/PictureWindow.h"

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace charts {

class CirHelio : public PictureWindow {
    Q_OBJECT

public:
    // Builds the window (an MDI child of the main window when the main window has its MDI
    // area, otherwise a window of its own that is deleted when closed); Load draws it.
    CirHelio();

    // Draws the whole scheme from the chart state and the new-chart dialog's name, and sets the
    // caption. Runs once when the window opens; running it again draws the same picture from the
    // chart as it stands then.
    void Load();

    QMenuBar* mnuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuSaveToImage = nullptr;
    QAction* mnuFileExit = nullptr;

private:
    QString defaultFontName_;
    double defaultFontSize_ = 0;
};

// Opens a new heliocentric scheme of the current natal chart (the natal chart windows' item
// "&Гелиоцентрическая схема"); nothing stays open when its load fails.
void ShowCirHelio();

} // namespace charts
