#pragma once

// The natal wheel window: one natal chart drawn as a wheel, and the menu hub that opens the
// techniques, tables and maps. It keeps its own copy of the birth data and, whenever it becomes
// the active window, puts that copy back into the new-chart dialog and has the natal chart
// recomputed, so that whatever its menus open refers to its chart. The picture is drawn at load
// and again only on request (aspect options, glyph size); activation does not redraw it.

#include "charts/wheel/WheelBase.h"
#include "shell/NewHoro.h"

#include <QString>
#include <cstdint>

#include <map>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;

namespace charts {

// Which afetics items a mode enables: the submenu and its three tables. No value: the mode
// leaves the items as they are.
struct AfetikaItems {
    bool menu = false;
    bool normal = false;
    bool brahmagupta = false;
    bool medical = false;
    bool operator==(const AfetikaItems&) const = default;
};
std::optional<AfetikaItems> AfetikaEnableStates(int mode);

class CirChart : public WheelBase {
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
    void DrawZnaki(double pie);
    void DrawDoma(double pie);
    void DrawPlanetes(double pie);
    // Glyph radius of a body at screen angle i (degrees) beside an earlier body: longitudes x, y.
    float GetRad(double i, double x, double y);
    void SluzZap(); // the information block, in twips
    void DrawAspectes(); // body to body, orbs
    void DrawTocAspect(); // body to body, exact
    void DrawToCusp(); // body to cusp, orbs
    void TocToCusp(); // body to cusp, exact

    int PlanetFontSize() const { return GlyphSize(); }

    // The copy of the birth data as the hidden frame holds it.
    shell::ChartFields Fields() const;

    // Menu handlers.
    void mnuChartClose_Click();
    void mnuChartExit_Click();
    void mnuSavePic_Click();
    void mnuChartPrint_Click();
    void mnuBlankCreate_Click();
    void mnuOptionOpt_Click();
    void mnuOptionLocalToolbar_Click();
    void mnuOptionToolbar_Click();
    void mnuHelpTopics_Click();
    // An item that opens a window of another folder: runs the command registered under its form
    // name with the argument the item hands over; wait sets the hourglass around it.
    void RunCommand(const QString& id, bool wait);

    // Heliocentric table caption: "Гелиоцентрические координаты [" name "]".
    static QString HelioTableCaption(const QString& chartName);

    // The hidden frame NewHorContr with the copy of the birth data.
    QWidget* NewHorContr = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* lstYear = nullptr;
    QComboBox* lstMonth = nullptr;
    QComboBox* lstDay = nullptr;
    QComboBox* lstHour = nullptr;
    QComboBox* lstMin = nullptr;
    QLineEdit* lstLatDeg = nullptr;
    QLineEdit* lstLatMin = nullptr;
    QLineEdit* lstLonDeg = nullptr;
    QLineEdit* lstLonMin = nullptr;
    QComboBox* lstGr = nullptr;
    QLineEdit* txtTown = nullptr;
    QCheckBox* chkSummer = nullptr;

    // Aspect groups of the panel, under their names.
    QCheckBox* chkDrawPlan = nullptr;
    QRadioButton* optOrbPlan = nullptr;
    QRadioButton* optTocPlan = nullptr;
    QCheckBox* chkDrawCusp = nullptr;
    QRadioButton* optOrbCusp = nullptr;
    QRadioButton* optTocCusp = nullptr;

    // Saved points in wheel units, written by every DrawHoro: SunX/SunY .. VaksyaX/VaksyaY
    // (body order) and AscX/AscY .. XiiX/XiiY (cusps I .. XII).
    BodyPoints planetPoints {};
    CuspPoints cuspPoints {};

    // Menus.
    QMenuBar* menuBar = nullptr;
    QMenu* mnuTabAfet = nullptr;
    QAction* mnuChartNew = nullptr;
    QAction* mnuChartClose = nullptr;
    QAction* mnuChartExit = nullptr;
    QAction* mnuSavePic = nullptr;
    QAction* mnuChartPrint = nullptr;
    QAction* mnuSynKama = nullptr;
    QAction* mnuSynArtha = nullptr;
    QAction* mnuBlankCreate = nullptr;
    QAction* mnuOptionOpt = nullptr;
    QAction* mnuOptionAsp = nullptr;
    QAction* mnuOptionLocalToolbar = nullptr;
    QAction* mnuOptionToolbar = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuHelpAbout = nullptr;
    // The items that open windows of other folders, by command id.
    std::map<QString, QAction*> commandItems;

protected:
    void ToolButtonClicked(ToolButton id) override;

private:
    void BuildFieldFrame();
    void BuildMenus();
    QAction* AddCommand(
        QMenu* menu, const char* name, const char* caption, const char* id, bool wait = false);
    void CopyToolbarState();
    void ApplyAfetikaMode();
    void SetFields(const shell::ChartFields& fields);
};

// Opens a new natal wheel as a child of the main window and shows it.
void ShowCirChart();
// Registers the natal wheel with the chart dispatch and the chart-file commands of its menus.
void RegisterWheelWindows();

} // namespace charts
