#pragma once

// The frame every picture window shares: a child window of the main window whose client area is
// a drawing surface with a persistent image, and what is done with that image: the JPEG export
// through the "save picture" dialog, the printer prompt and printing, and the hand-off picture
// for the printable report. All of them take the image as it stands; none changes it, and none
// writes a fixed file into the current or the application folder. Also the verbs every chart
// window's menus need, held here once: the chart-file rows, close, the program's Exit, and a row
// that opens a table or map from the window's own chart.

#include "charts/common/ChartSnapshot.h"
#include "platform/CommonDialog.h"
#include "platform/Mdi.h"
#include "shell/CommandMenus.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QMdiSubWindow;
class QMenuBar;

namespace platform {
class PictureBox;
}

namespace charts {

// The title of the chart windows' printer prompt.
inline constexpr const char* kPrintChartTitle = "Печать карты";
// The printable report's caption, also the title of a failed hand-off.
inline constexpr const char* kReportCaption = "Бланк для печати";

// How a window's "&Гороскоп" menu differs from the natal windows' one.
struct ChartFileDesign {
    const char* savePictureName = "mnuSavePic";
    const char* savePictureCaption = "Сохранить о&браз карты";
    // Open and the chart-file save run under the hourglass.
    bool hourglass = false;
    // A save of the window's own in place of the chart-file command.
    std::function<void()> save = {};
    // Whether the menu has the save row at all: some second-chart windows have none.
    bool saveRow = true;
    // The derived charts from the horary chart to the direction, between Close and Print: the
    // natal windows offer them.
    bool derivedCharts = false;
    // Print: its object name and what it does.
    const char* printName = "mnuChartPrint";
    std::function<void()> print = {};
};

class PictureWindow : public QWidget {
    Q_OBJECT

public:
    ~PictureWindow() override;

    platform::PictureBox* Surface() const { return surface_; }

    // JPEG export: the save dialog dlgSaveToImg (no initial folder), then the image encoded
    // straight into the chosen file. False when cancelled or not written; a failed write is
    // reported and leaves an existing file as it was.
    bool SaveImage();
    // The map windows' form of the export: the dialog starts in the application folder and
    // proposes the window caption followed by ".jpg", cleaned as a chart file's name is.
    bool SaveImageAsCaption();
    // The printer prompt under the given title; on OK the image goes to the printer on one page.
    // False when cancelled or not printed (a missing printer is reported by the printer).
    bool PrintPicture(const QString& title);
    // Saves the image as "temp.bmp" in the process's private temporary folder, where the
    // printable report finds it, and returns its path; empty when it could not be written
    // (reported).
    QString SaveReportPicture();

    // Puts the window into the main window's MDI area with its menus shown in the frame, or makes
    // it a window of its own (its menus on top) when there is no MDI area. Returns the frame.
    QMdiSubWindow* SetUpFrame(QMenuBar* menus, platform::ChildBorder border);

    // "Сохранить образ карты": default extension "*.jpg", filter "JPEG|*.jpg".
    platform::CommonDialog dlgSaveToImg;

    // The chart as the window loaded it: taken by the window's load once its chart is in the
    // chart state, applied around every later drawing and around opening a table or map of the
    // window's second set, so that a chart computed since by another window is not drawn here.
    const ChartSnapshot& LoadedChart() const { return loadedChart_; }
    // Opens a table or map of the window's second set with the window's own chart live.
    void OpenFromLoadedChart(const std::function<void()>& open) const;

    // Close: unloads the window.
    void CloseWindow();
    // The main toolbar item: its check mark copied from the main window now, and kept in step
    // whichever window toggles the toolbar.
    void FollowMainToolbar(QAction* item);
    void CopyToolbarState();
    // The main window inverts its toolbar and item; every chart window's item follows.
    static void ToggleMainToolbar();
    // The chart windows' Exit: three beeps and the quit question; Yes ends the process at once,
    // No shows this window again.
    void ExitProgram();

protected:
    explicit PictureWindow(QWidget* parent = nullptr);

    // Outer size in twips, frame included, laid out at once.
    void SetOuterSize(int widthTwips, int heightTwips);
    // A picture of one size for good: the image, the surface showing it, and the window, which
    // follows its picture and cannot be resized.
    void FixPictureSize(int width, int height);

    // The window became the active MDI child.
    virtual void Form_Activate() { }

    // The surface at the start of a drawing, with the wide registers' state cleared for the
    // drawing's loops of positions and points (see core/VectorState.h: the frame's Qt calls
    // leave it dirty, and every computation after would pay for it). Every drawing starts here.
    platform::PictureBox& StartDrawing();

    // Keeps the live chart state (and the status panels) as the window's own chart, and the
    // chart the window shows, with its record, as its registration record says (shell/OwnChart.h).
    void KeepLoadedChart();

    // The chart windows' "&Гороскоп" menu: new (the new-chart dialog's command), open, save,
    // save the picture (SaveImage), close, the derived charts or a separator, print, a separator
    // and Exit (ExitProgram).
    std::vector<shell::MenuRow> ChartFileRows(ChartFileDesign design);
    // A row bound to the command of a table or map of the window's second set: it runs under
    // the hourglass with the window's own chart live, with the argument given.
    shell::MenuRow LoadedChartRow(
        platform::MenuEntry entry, const char* command, std::function<QString()> argument = {});

private:
    // Shows the save dialog as it is preset and encodes the image into the chosen file.
    bool WriteImage();

    platform::PictureBox* surface_ = nullptr;
    ChartSnapshot loadedChart_;
    QAction* toolbarItem_ = nullptr;
};

// The folder of the hand-off pictures: private to the process and removed with it.
QString HandOffFolder();

} // namespace charts
