#pragma once

// The natal wheel window: one natal chart drawn as a wheel, and the menu hub that opens the
// techniques, tables and maps. It keeps its own copy of the birth data and, whenever it becomes
// the active window, puts that copy back into the new-chart dialog and has the natal chart
// recomputed, so that whatever its menus open refers to its chart. The picture is drawn at load
// and again only on request (aspect options, glyph size); activation does not redraw it.

#include "charts/common/NatalHub.h"
#include "charts/wheel/WheelBase.h"

#include <QString>

namespace charts {

// The wheel takes its copy of the birth data, its activation and its menus from the natal-chart
// hub.
class CirChart : public WheelBase, public NatalHub {
    Q_OBJECT

public:
    static constexpr int kWidthTwips = 11000; // outer size at load
    static constexpr int kHeightTwips = 7500;

    explicit CirChart(QWidget* parent = nullptr);

    // Load: icon, toolbar and afetics items, the copy of the birth data, glyph size 9, size,
    // caption, and the first drawing.
    void Form_Load();
    // Activation: toolbar and afetics items, the birth data back into the new-chart dialog and
    // the natal chart recomputed under the hourglass; no redraw.
    void Form_Activate() override;

    // Drawing.
    void DrawHoro() override;
    void SetSize(); // redraws after a glyph-size change
    void DrawDoma(double pie);
    void DrawPlanetes(double pie);
    // Glyph radius of a body at screen angle i (degrees) beside an earlier body: longitudes x, y.
    float GetRad(double i, double x, double y);
    void SluzZap() override; // the information block, in twips
    void DrawAspectes(); // body to body, orbs
    void DrawTocAspect(); // body to body, exact
    void DrawToCusp(); // body to cusp, orbs
    void TocToCusp(); // body to cusp, exact

    int PlanetFontSize() const { return GlyphSize(); }

    // Menu handlers.
    void mnuChartPrint_Click();
    void mnuBlankCreate_Click(); // the picture handed to the printable report

    // Saved points in wheel units, written by every DrawHoro: SunX/SunY .. VaksyaX/VaksyaY
    // (body order) and AscX/AscY .. XiiX/XiiY (cusps I .. XII).
    BodyPoints planetPoints {};
    CuspPoints cuspPoints {};

    // Menu items the window itself keeps in step.
    QAction* mnuOptionLocalToolbar = nullptr;
    QAction* mnuOptionToolbar = nullptr;
    QAction* mnuBlankCreate = nullptr;

protected:
    void SaveChartRecord() override;
    void ShowToolHelp() override;

private:
    void BuildMenus();
};

// Opens a new natal wheel as a child of the main window and shows it.
void ShowCirChart();
// Registers the natal wheel and the three bi-wheels with the chart dispatch, and the commands of
// the windows the natal wheel opens.
void RegisterWheelWindows();

} // namespace charts
