#pragma once

// The small window that lets the user choose where a chart comes from: a chart file, a Zet
// database or a Gemma file.

#include <QWidget>

class QPushButton;

namespace shell {

class OpenFile : public QWidget {
    Q_OBJECT
public:
    OpenFile();

    // Reads a chart file, then unloads the window.
    void btnTvr_Click();
    // Imports a Gemma file and shows the new-chart dialog (also after a cancelled choice), then
    // unloads the window.
    void btnAst_Click();

    QPushButton* btnTvr = nullptr;
    // Shows the Zet database window; the window stays open.
    QPushButton* btnZbs = nullptr;
    QPushButton* btnAst = nullptr;
};

// Shows the single instance of the window, loading it first when needed. The main window's
// "&Открыть", its toolbar button, the new-chart dialog's "Открыть" and the chart windows' open
// item call it.
void ShowOpenFile();

} // namespace shell
