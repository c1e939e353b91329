#pragma once

// The square and linear chart windows: one class for every style and chart kind, each window a
// descriptor (form name, picture code, kind, design title, client size, layout, the body passes of
// its glyph placement and, for a second chart, the columns of its list). The picture is drawn
// once, at load, into the persistent image; activation puts the window's birth data back into the
// new-chart dialog and recomputes the natal chart without redrawing. The menus are the hub of the
// techniques, tables and tools; an item that opens a window of another folder is enabled exactly
// while that window's command is registered.

#include "charts/common/NatalHub.h"
#include "charts/common/PictureWindow.h"
#include "charts/square/SquareDrawing.h"
#include "charts/square/SquareLayouts.h"
#include "shell/Dispatch.h"

#include <optional>
#include <span>

namespace charts {

struct SquareWindow {
    const char* formName; // the window's name, e.g. "frmRasi1"
    int pictureCode; // of the settings: 3 European, 4 North Indian, 5 South Indian
    shell::ChartKind kind;
    const char* designTitle; // replaced by the chart name at load
    int clientWidth; // twips
    int clientHeight;
    // The square's layout; none for the linear strip.
    const SquareLayout& (*layout)();
    std::span<const BodyPass> passes; // the glyph placement, pass by pass
    // Second-chart kinds: the list of the second set at the right of the grid.
    std::optional<ListColumns> list = std::nullopt;
    // Whether "&Сохранить" (the chart file) stands in the chart menu.
    bool saveItem = true;
};

// The natal windows: the linear strip and the three square styles.
const SquareWindow& FrmLin1();
const SquareWindow& FrmEuro1();
const SquareWindow& FrmRasi1();
const SquareWindow& FrmRasiS1();

// The second-chart windows of the three square styles, kind 2 (second moment), 3 (natal moved by
// ProgArc, computed at load) and 4 (directed).
const SquareWindow& FrmEuro2();
const SquareWindow& FrmEuro3();
const SquareWindow& FrmEuro4();
const SquareWindow& FrmRasi2();
const SquareWindow& FrmRasi3();
const SquareWindow& FrmRasi4();
const SquareWindow& FrmRasiS2();
const SquareWindow& FrmRasiS3();
const SquareWindow& FrmRasiS4();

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
    void mnuChartPrint_Click(); // at once, without a prompt
    void mnuPrint_Click(); // second charts: after the printer prompt
    void mnuReport_Click(); // the printable report, handed this window's picture

private:
    void BuildMenus();
    void BuildSecondChartMenus();

    const SquareWindow& window_;
};

// Each opens a new window of its style and kind for the chart state and shows it.
void ShowfrmLin1();
void ShowfrmEuro1();
void ShowfrmEuro2();
void ShowfrmEuro3();
void ShowfrmEuro4();
void ShowfrmRasi1();
void ShowfrmRasi2();
void ShowfrmRasi3();
void ShowfrmRasi4();
void ShowfrmRasiS1();
void ShowfrmRasiS2();
void ShowfrmRasiS3();
void ShowfrmRasiS4();

// Registers the square and linear windows with the chart dispatch, and the command of the
// lunar-mansion table.
void RegisterSquareWindows();

} // namespace charts
