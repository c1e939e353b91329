#pragma once

// The main window: the frame that holds every chart, table and dialog window, its menus and
// toolbar, the status bar whose first two panels carry the chart built last, and start-up
// and quitting.

#include "platform/CommonDialog.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;

namespace shell {

class Main : public QMainWindow {
    Q_OBJECT
public:
    Main();

    // Start-up: icon of the new-chart dialog, size, application folder, ephemeris path.
    void Startup(const QString& appFolder);

    QMdiArea* Mdi() const { return mdi_; }

    // Status panels 1..4.
    QString Panel(int n) const;
    void SetPanel(int n, const QString& text);
    QString ChartMode() const;
    void SetChartMode(const QString& text);

    // Menu handlers.
    void mnuExit_Click();
    void mnuSettingToolbar_Click();
    void mnuHelpContents_Click();

    bool ToolbarShown() const;
    // Toggles the main toolbar and its menu item together (also from the chart windows).
    void ToggleToolbar();
    // Windows that keep their own toolbar item in step register a listener.
    void OnToolbarToggled(QObject* owner, std::function<void(bool)> listener);

    // What ending the process does once the ephemeris files are released (tests replace it).
    static void SetProcessEnd(std::function<void()> end);
    // The one end of the program, for every way of quitting once its question is answered yes:
    // releases the ephemeris files and ends the process.
    static void EndProcess();

    // Help by context number for every window, and the chart-file dialog.
    platform::CommonDialog dlgHelp;
    platform::CommonDialog dlgTorvik;

    QToolBar* tlbMain = nullptr;
    QAction* mnuSettingToolbar = nullptr;
    QAction* mnuChartOpen = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyToolbar(bool shown);
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();

    QMdiArea* mdi_ = nullptr;
    QLabel* panels_[4] = {};
    QLabel* lblChartMode_ = nullptr;
    QTimer* clock_ = nullptr;
    std::vector<std::pair<QObject*, std::function<void(bool)>>> toolbarListeners_;
};

// The one main window (created by the program's start; tests create it on first use).
Main& MainWindow();

} // namespace shell
