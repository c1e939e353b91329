#pragma once

// The square chart windows: one class for every style and chart kind, each window a descriptor
// (form name, picture code, kind, design title, client size, layout and the body passes of its
// glyph placement). The picture is drawn once, at load, into the persistent image; activation
// puts the window's birth data back into the new-chart dialog and recomputes the natal chart
// without redrawing. The menus are the hub of the techniques, tables and tools; an item that
// opens a window of another folder is enabled exactly while that window's command is registered.

#include "charts/common/NatalHub.h"
#include "charts/common/PictureWindow.h"
#include "charts/square/SquareDrawing.h"
#include "charts/square/SquareLayouts.h"
#include "shell/Dispatch.h"

#include <span>

namespace charts {

struct SquareWindow {
    const char* formName; // the window's name, e.g. "frmRasi1"
    int pictureCode; // of the settings: 3 European, 4 North Indian, 5 South Indian
    shell::ChartKind kind;
    const char* designTitle; // replaced by the chart name at load
    int clientWidth; // twips
    int clientHeight;
    const SquareLayout& (*layout)();
    std::span<const BodyPass> passes; // the glyph placement, pass by pass
};

// The natal windows of the three square styles.
const SquareWindow& FrmEuro1();
const SquareWindow& FrmRasi1();
const SquareWindow& FrmRasiS1();

class SquareChart : public PictureWindow, public NatalHub {
    Q_OBJECT

public:
    explicit SquareChart(const SquareWindow& window, QWidget* parent = nullptr);

    // Load: the main window's icon, the copy of the birth data, the title, the drawing.
    void Form_Load();
    // Activation: the copy back into the new-chart dialog (its polar rule runs first) and the
    // natal chart recomputed under the hourglass; the picture stays as drawn at load.
    void Form_Activate() override;

    // Drawing: clear, information block, grid, glyphs.
    void DrawHoro();
    void SluzZap();
    void DrawSetka();
    void DrawPlanetes();

    // Menu handlers of the window's own.
    void mnuSavePic_Click();
    void mnuChartPrint_Click(); // at once, without a prompt
    void mnuReport_Click(); // the printable report, handed this window's picture

private:
    void BuildMenus();

    const SquareWindow& window_;
};

// Each opens a new window of its style for the natal chart and shows it.
void ShowfrmEuro1();
void ShowfrmRasi1();
void ShowfrmRasiS1();

// Registers the square windows with the chart dispatch.
void RegisterSquareWindows();

} // namespace charts
