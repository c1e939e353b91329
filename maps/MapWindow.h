#pragma once

// The astro-cartography map windows: the world picture with the MC, IC, rising and setting lines
// of the bodies marked in the window's menu, a read-out of the pointer in degrees, and the
// picture's export. One class serves the three maps; a description says what differs:
//   frmMap      the natal set in the settings' colours (the wheel's "&Карта мира");
//   frmTranMap  the natal set and the second set, each in its own settings' colours (the
//               bi-wheels' "&Карта мира");
//   frmLP       the natal set in fixed colours, with a shorter menu bar (opened by no command).

#include "charts/common/PictureWindow.h"
#include "core/ChartState.h"
#include "maps/MapBodies.h"
#include "maps/MapDrawing.h"
#include "platform/Colors.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenuBar;

namespace maps {

struct MapDescription {
    const char* formName;
    const char* designCaption;
    bool secondSet; // 24 body rows instead of 12
    // Line colours: the settings' buttons, or the fixed colours of the description (12 rows).
    const std::array<platform::Color, kMapBodyCount>* fixedColours;
};

extern const MapDescription kFrmMap;
extern const MapDescription kFrmTranMap;
extern const MapDescription kFrmLP;

// What a two-set map rests on: the window that opened it, which says where the natal MC and
// longitude are, how its second set was made, and the chart state that window keeps.
enum class MapOpener {
    SecondMoment, // transit, returns, lunation, synastry: McNat and the chart record's longitude
    ArcMoved, // progression, profection: Mc and GeoLon, natal latitudes, natal ayanamsa
    Directed, // direction: Mc and GeoLon
};

class MapWindow : public charts::PictureWindow {
    Q_OBJECT

public:
    // A one-set map, drawn from the live chart state at each redraw.
    explicit MapWindow(const MapDescription& description);
    // A two-set map, drawn from a copy of its opener's chart state.
    MapWindow(MapOpener opener, const core::ChartState& openerState);
    ~MapWindow() override;

    const MapDescription& Description() const { return description_; }

    // Icon, caption, font and scale, then the first drawing.
    void Form_Load();
    // Clears the drawing and draws the parallels and the lines of every marked body.
    void DrawMap();

    // Body rows: 0..11 the natal set, 12..23 the second set (two-set map only).
    int BodyRows() const;
    bool BodyMarked(int row) const;
    void SetBodyMarked(int row, bool marked); // the mark alone, no redraw
    void ToggleBody(int row); // the item's click: the mark reversed, then DrawMap

    // The pointer at (x, y) in map units: "x y", each as "0.00".
    void MouseMove(double x, double y);

    void mnuMapSave_Click(); // the picture as JPEG, proposed after the caption
    void mnuMapPrint_Click();
    void mnuPlanOpt_Click(); // the settings on their map page
    void mnuHelpAbout_Click();

    QLabel* lblLonLat = nullptr;
    QMenuBar* menuBar = nullptr;
    std::vector<QAction*> bodyItems;

private:
    void Build();
    std::vector<MapRow> Rows();

    const MapDescription& description_;
    std::optional<MapOpener> opener_;
    core::ChartState openerState_;
};

// Opens a new map window of the current natal chart and shows it.
MapWindow* ShowFrmMap();
MapWindow* ShowFrmLP();
MapWindow* ShowFrmTranMap(MapOpener opener, const core::ChartState& openerState);

// Registers the three map forms and the blank frmAzimut (FrmAzimut.h); frmLP and frmAzimut are
// opened by no command.
void RegisterMapWindows();

// The hidden default frmMap of the printable report, made (and drawn) on first use; Unload
// ends it.
MapWindow& DefaultFrmMap();
void UnloadDefaultFrmMap();

} // namespace maps
