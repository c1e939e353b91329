#pragma once

// The frame every wheel window shares, on the picture window (surface, export, print prompt,
// hand-off picture): the local tool strip picTools, the aspect options panel frAsp, the glyph-size
// menu, dragging of the two floating panels, printing with the strip out of the way, and the
// drawing blocks
// (rings, sign ring, cusps, glyph ladder) the variants assemble their DrawHoro from. A variant
// describes what differs: the buttons of its strip, the groups of its panel and their defaults,
// its menus and captions.

#include "charts/common/PictureWindow.h"
#include "charts/wheel/WheelGeometry.h"
#include "platform/MenuTable.h"
#include "platform/PictureBox.h"

#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <span>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace charts {

// Left edge of the information block, twips.
inline constexpr double kBlockLeft = 50;

enum class ToolButton { Save, SaveImg, Print, Asp, Help, Exit };

// Places in twips, relative to the container.
using platform::TwipsRect;

struct ToolButtonLayout {
    ToolButton id;
    TwipsRect place;
    const char* tip;
};

struct ToolStripLayout {
    TwipsRect place; // in the window
    std::vector<ToolButtonLayout> buttons;
    TwipsRect close; // btnCloseTools
};

// One group of the aspect panel: a frame with "Рисовать" and the options "С учетом орбисов"
// and "Точные", one of which is always selected.
struct AspectGroupLayout {
    const char* name; // frame object name, e.g. "frToPlanetes"
    const char* caption;
    TwipsRect frame; // in frAsp
    TwipsRect chkDraw, optOrb, optToc; // in the frame
    bool drawOn; // design state of the check box
    bool orbSelected; // design choice: true the orb option, false the exact option
};

struct AspectPanelLayout {
    TwipsRect place; // in the window
    std::vector<AspectGroupLayout> groups;
    TwipsRect ok, cancel, orb, help;
};

struct WheelDescription {
    ToolStripLayout tools;
    AspectPanelLayout panel;
    bool maximizeForPrint; // the window is maximised before it is printed
    // A mouse press on the surface shows the panel with Shift, Ctrl or Alt held (false) or with
    // Shift alone (true).
    bool panelOnShiftOnly;
    // Help topic of the panel's "?".
    int panelHelpTopic = 10;
};

// The controls of one aspect group.
struct AspectGroup {
    QGroupBox* frame = nullptr;
    QCheckBox* chkDraw = nullptr;
    QRadioButton* optOrb = nullptr;
    QRadioButton* optToc = nullptr;
};

// What a group draws at the next redraw: nothing while "Рисовать" is clear, else the orb test
// when its orb option is selected, else the exact test when its exact option is.
enum class GroupChoice { None, Orb, Exact };

class WheelBase : public PictureWindow {
    Q_OBJECT

public:
    ~WheelBase() override;

    // Clears the surface and draws the whole picture from the chart state.
    virtual void DrawHoro() = 0;

    // Point size of the sign and body glyphs on the wheel: 9 at load; 8, 9, 11, 12 or 13.
    int GlyphSize() const { return glyphSize_; }
    // A glyph-size item: checks itself, unchecks the other four, takes the size and redraws.
    void SetGlyphSize(int points);

    GroupChoice Choice(std::size_t group) const;

    // Shared handlers.
    void ShowAspectPanel(); // picAsp, the "Аспекты" item, a mouse press with a key held
    void btnAspOk_Click();
    void btnAspCancel_Click();
    void btnOrb_Click();
    void btnCloseTools_Click();
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // A floating panel dropped on the window at (x, y) in the surface's current scale.
    void Form_DragDrop(QWidget* source, double x, double y);

    // Printing: maximised first when the variant says so, the tool strip hidden while the
    // printer prompt asks, then the current image to the printer after the user's OK; nothing
    // is written to disk and the image is not changed.
    void PrintChart();

    QWidget* picTools = nullptr;
    QToolButton* btnCloseTools = nullptr;
    QGroupBox* frAsp = nullptr;
    std::vector<AspectGroup> aspectGroups;
    QPushButton* btnAspOk = nullptr;
    QPushButton* btnAspCancel = nullptr;
    QPushButton* btnOrb = nullptr;
    QPushButton* btnAspHelp = nullptr;
    std::array<QAction*, 5> mnuSetFont {}; // "8", "9", "11", "12", "13"

    // The controls of the panel's groups under their design names, bound by the frame's name
    // ("frToPlanetes", "frToCusp", "frTranCusNatPl", "frTranNat", "frTranPl"); a wheel whose
    // panel has no such frame leaves them null.
    QCheckBox* chkDrawPlan = nullptr;
    QRadioButton* optOrbPlan = nullptr;
    QRadioButton* optTocPlan = nullptr;
    QCheckBox* chkDrawCusp = nullptr;
    QRadioButton* optOrbCusp = nullptr;
    QRadioButton* optTocCusp = nullptr;
    QCheckBox* chkTranCusNatPl = nullptr;
    QRadioButton* optOrbTranCusNatPl = nullptr;
    QRadioButton* optTocTranCusNatPl = nullptr;
    QCheckBox* chkTranNat = nullptr;
    QRadioButton* optOrbTranNat = nullptr;
    QRadioButton* optTocTranNat = nullptr;
    QCheckBox* chkTranPl = nullptr;
    QRadioButton* optOrbTranPl = nullptr;
    QRadioButton* optTocTranPl = nullptr;

    QToolButton* ToolButtonOf(ToolButton id) const;

    // Drawing scratch kept between the procedures, as the wheels use it.
    double TwoPi = 0;
    double Pie = 0;
    double A = 0; // the longitude difference of the last radius step
    float Rad = 0; // the glyph radius of the body being placed

protected:
    WheelBase(const WheelDescription& description, QWidget* parent);

    // The tool strip's buttons: the picture saved as JPEG, printed, the panel shown, and what
    // the wheel does for the other three.
    void ToolButtonClicked(ToolButton id);
    virtual void SaveChartRecord() { } // picSave
    virtual void ShowToolHelp() = 0; // picHelp

    // Takes a glyph size and moves the check mark to its item, without drawing.
    void CheckGlyphSize(int points);

    // Draws the whole picture again from the chart the window loaded (LoadedChart); the live
    // chart state is as it was afterwards. A failure goes on to the caller.
    void DrawLoadedChart();
    // DrawLoadedChart, reporting a failure of the drawing (an orb beyond any number) instead of
    // letting it leave the handler.
    void Redraw();

    // The glyph-size submenu as menu rows ("8", "9" checked, "11", "12", "13"), the submenu at
    // the given depth; once the bar is built, AdoptGlyphSizeItems finds its items.
    static std::vector<platform::MenuEntry> GlyphSizeRows(int depth, const char* caption);
    void AdoptGlyphSizeItems(const QWidget* menus);
    // The item whose check mark says whether the tool strip is wanted (read by printing).
    void SetLocalToolbarItem(QAction* item) { localToolbarItem_ = item; }
    // "&Местная панель инструментов": the item's check mark and the tool strip both reversed.
    void ToggleLocalToolbar();

    // What every wheel drawing begins with: the upper vector state and the picture cleared, the
    // information block in twips, then the wheel's scale, its three dotted rings and the sign ring.
    void BeginWheelDrawing();
    virtual void SluzZap() = 0; // the information block, in twips

    // Drawing blocks, in the surface's current scale.
    // User scale (-3, 2)-(3, -2) fitted on the surface's tighter side with equal units across
    // and down (the wheel stays round), TwoPi, Pie.
    void SetWheelScale();
    int DrawRings(); // the three dotted rings; returns the number of points
    void DrawSignRing(double asc, double pie);
    // Moves the current point so that a cusp label printed there stays inside the picture and
    // clear of the tool strip, so that its letters cross neither a ring nor a tick (going out
    // along the label's direction, angle in radians as ScreenAngle gives it), and so that they
    // stand apart from those of the given texts (pixels of the surface); returns where its
    // letters will stand.
    QRect KeepLabelClear(const QString& text, double angle, std::span<const QRect> apart);
    // Makes the ticks of a ring of cusps known to the labels before they are drawn, so that a
    // label placed earlier keeps clear of them too.
    void ReserveCuspTicks(
        double asc, double pie, std::span<const CuspStyle> styles, const CuspLongitudes& lon);
    void DrawCusps(double asc, double pie, std::span<const CuspStyle> styles,
        const CuspLongitudes& lon, CuspPoints& points);
    // Places the seventeen glyphs of one ring with the ladder and sets the red points.
    void PlaceBodies(const GlyphLadder& ladder, double asc, double pie, const BodyLongitudes& lon,
        BodyPoints& points);
    // The information block, in twips: its head (the two status-bar texts, the house system and
    // the ayanamsa) at the block's left edge, and one column of the seventeen bodies (glyph,
    // degrees and minutes in the sign, sign glyph) from the given left edge down.
    void PrintBlockHead();
    void PrintBodyColumn(double left, const BodyLongitudes& lon);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether letters standing here (pixels of the surface) would cross, or touch, one of the
    // dotted rings or a tick of this drawing.
    bool CrossesLines(const QRect& ink) const;
    void BuildToolStrip(const ToolStripLayout& layout);
    void BuildAspectPanel(const AspectPanelLayout& layout);
    void StartPanelDrag(QWidget* panel);

    WheelDescription description_;
    platform::PictureBox* surface_ = nullptr; // the picture window's surface
    // Letters of this drawing's information block header and of the cusp labels of the rings
    // drawn so far, in pixels of the surface: the labels of a ring keep apart from both.
    std::vector<QRect> headerInk_;
    std::vector<QRect> ringLabelInk_;
    // The pixels of the cusp ticks of this drawing, drawn or reserved.
    std::vector<QPoint> tickPixels_;
    std::vector<std::pair<ToolButton, QToolButton*>> toolButtons_;
    QAction* localToolbarItem_ = nullptr;
    int glyphSize_ = 9;
    QWidget* dragPanel_ = nullptr;
    QPoint dragStart_;
};

// Puts a new wheel into the main window, loads it and shows it; a wheel whose load fails is not
// left behind half made (the failure goes on to the caller).
void OpenWheel(WheelBase* wheel, QMenuBar* menus, const std::function<void()>& load);
template <class W> void OpenWheel()
{
    auto* wheel = new W();
    OpenWheel(wheel, wheel->menuBar, [wheel] { wheel->Form_Load(); });
}

} // namespace charts
