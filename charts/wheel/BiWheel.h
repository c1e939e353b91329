#pragma once

// The bi-wheel: the natal bodies on an inner ring and a second body set on an outer ring around
// one wheel, the cusps of the moment computed last, the saved natal cusps, a two-column
// information block and aspect-line groups between the two sets and the two cusp rings. One
// engine draws every bi-wheel; a variant (second moment, arc-moved, directed) is a constant
// description of its rings, ladders, groups, panel, strip and menus.

#include "charts/wheel/WheelBase.h"
#include "charts/wheel/WheelPairs.h"
#include "shell/NewHoro.h"

#include <array>
#include <span>

class QMenuBar;

namespace charts {

// The point sets an aspect group pairs.
enum class PointSet { Natal, Second, MomentCusps, NatalCusps };

// One aspect-line group in drawing order: its frame in the panel, the set whose longitude goes
// first into AngDist (the outer loop) and the inner set. A group of one set walks the pairs
// i < j. The line runs from the outer point to the inner one, or the other way round.
struct GroupRule {
    std::size_t frame;
    PointSet outer;
    PointSet inner;
    bool lineFromInner;
};

// The bi-wheels' menu bar. Every variant has the same menus with the same captions in the same
// order: "&Гороскоп", "&Таблицы", "&Астрокартография", "&Инструменты", "&Настройки", "&Окна"
// and "&?". A variant states only the object names its design gives some items, and the few
// items that behave otherwise.
struct BiWheelMenus {
    // "&Сохранить" writes the picture as BMP under the chosen name instead of the chart record.
    bool saveAsPicture = false;
    const char* saveImg = "mnuSaveToImg";
    const char* saveImgCaption = "Сохранить о&браз карты";
    const char* tables = "mnuTables";
    const char* tablesTransAsp = "mnuTabTranAsp";
    const char* map = "mnuMap";
    const char* mapMap = "mnuMapMap";
    bool tools = true; // "&Инструменты": the town and the star database
    const char* aspectPanel = "mnuOptAsp";
    const char* aspEdit = "mnuOptionAspedit";
    const char* localToolbar = "mnuOptionLocalToolbar";
    bool tilingsSwapped = false; // as WindowsMenuRows has it
    // "&?" opens a menu whose "&Индекс" is the help command, instead of being the command.
    bool helpIndexItem = false;
};

struct BiWheelDescription {
    const char* objectName;
    const char* designCaption;
    int widthTwips, heightTwips; // outer size at load
    WheelDescription frame;
    std::span<const CuspStyle> momentCusps; // drawing order
    std::span<const CuspStyle> natalCusps; // drawing order, gated by HideNatalCusps
    GlyphLadder innerLadder; // natal set
    GlyphLadder outerLadder; // second set
    std::span<const GroupRule> groups; // drawing order
    BiWheelMenus menus;
    int helpTopic;
    // The strip's help picture: this HTML help page, or the help topic when null.
    const char* toolHelpPage = nullptr;
    // Runs at load before the drawing: what the window writes into the chart state. (A drawing
    // before it would be cleared by the one after it without a trace, so the load draws once.)
    void (*loadSecondSet)() = nullptr;
};

// What the variants share.
// The cusps of the moment in drawing order: the four angles, then the succedent and the cadent
// cusps; the Descendant's label stands opposite the Ascendant whatever its longitude.
extern const std::array<CuspStyle, 12> kMomentCusps;
// The outer ring's glyph radii: 1.19 for the Sun, 1.25 / 1.17 above and 1.245 / 1.165 below;
// Mercury, Neptune, Pluto, Lilith and Selena keep a pushed-out radius of the body before them.
extern const GlyphLadder kOuterLadder;
// The tool strip: save picture, print, aspects, help and close, 330 twips apart, at the given
// top of the window; the first picture firstWidth wide, the others width.
ToolStripLayout BiWheelToolStrip(int top, int firstWidth, int width);
// A group frame of the panel, 3600 x 1060 twips at the given top; its controls stand 120 twips
// in from the frame's left edge and 220 below its top (roomy), or 90 and 200.
AspectGroupLayout BiWheelGroup(
    const char* name, const char* caption, int top, bool drawOn, bool orbSelected, bool roomy);
// The bi-wheel of one cusp ring, the cusps of the chart computed last: the natal bodies inside,
// a set derived from them outside (moved by an arc, or directed), four groups of which a new
// window draws only the outer bodies' exact lines to the cusps. A variant takes it under its own
// name and states its menus and what its load writes.
BiWheelDescription OneCuspRingWheel(const char* objectName);

// The right column of the information block, as a share of the window's width.
inline constexpr double kRightColumnPercent = 87;
// x in twips of the right column's body glyphs for the window's outer width in twips:
// Int(width / 100 * 87), so 9570 for the width at load, 11000.
float RightColumnX(double widthTwips);

class BiWheel : public WheelBase {
    Q_OBJECT

public:
    // Load: icon, toolbar item, caption from status panel 1, glyph size 9, size, first drawing.
    void Form_Load();

    // Drawing, in the order DrawHoro runs it.
    void DrawHoro() override;
    void SluzZap() override; // the information block, in twips
    void DrawDoma(double pie);
    void DrawNatalCusp();
    void DrawPlanetes(double pie);
    void DrawTranPlanetes();
    // Glyph radius of a body at screen angle i (degrees) beside an earlier body: longitudes x, y.
    float GetRad(double i, double x, double y);
    float GetTranRad(double i, double x, double y);
    // One aspect group as its rule and test give it; returns the number of lines.
    int DrawGroup(const GroupRule& rule, AspectTest test);

    // The outer width of the window in twips, as set at load or as the user made it.
    double WidthTwips() const;

    // Handlers.
    void mnuChartSaveAs_Click(); // the picture as BMP under the chosen name
    void mnuChartPrint_Click();
    void mnuHelpHelp_Click();

    // Two groups by their frames: the bodies to the cusps of the moment, exact (frToCusp), and
    // natal with the second set, orbs (frTranNat). Each draws its group as the variant's rule
    // gives it, or nothing where the panel has no such frame, and returns the number of lines.
    int TocToCusp() { return DrawFrameGroup("frToCusp", AspectTest::Exact); }
    int DrawAspectesToTrans() { return DrawFrameGroup("frTranNat", AspectTest::Orb); }

    const BiWheelDescription& Description() const { return description_; }

    // Points of the last redraw, in wheel units.
    BodyPoints natalPoints {}; // SunX/SunY .. VaksyaX/VaksyaY
    BodyPoints secondPoints {}; // SunTX/SunTY .. VaksYaTX/VaksYaTY
    CuspPoints momentCuspPoints {}; // AscTX/AscTY .. XiiTX/XiiTY
    CuspPoints natalCuspPoints {}; // AscX/AscY .. XiiX/XiiY

    // The points under the names the drawing procedures use for them.
#define VELMAR_DOT(x, y, points, k)                                                                \
    double x() const                                                                               \
    {                                                                                              \
        return points[k].X;                                                                        \
    }                                                                                              \
    double y() const                                                                               \
    {                                                                                              \
        return points[k].Y;                                                                        \
    }
    VELMAR_DOT(SunX, SunY, natalPoints, 0)
    VELMAR_DOT(MoonX, MoonY, natalPoints, 1)
    VELMAR_DOT(MercuryX, MercuryY, natalPoints, 2)
    VELMAR_DOT(VenusX, VenusY, natalPoints, 3)
    VELMAR_DOT(MarsX, MarsY, natalPoints, 4)
    VELMAR_DOT(JupiterX, JupiterY, natalPoints, 5)
    VELMAR_DOT(SaturnX, SaturnY, natalPoints, 6)
    VELMAR_DOT(UranX, UranY, natalPoints, 7)
    VELMAR_DOT(NeptunX, NeptunY, natalPoints, 8)
    VELMAR_DOT(PlutonX, PlutonY, natalPoints, 9)
    VELMAR_DOT(ProserpinaX, ProserpinaY, natalPoints, 10)
    VELMAR_DOT(ChironX, ChironY, natalPoints, 11)
    VELMAR_DOT(LilithX, LilithY, natalPoints, 12)
    VELMAR_DOT(SelenaX, SelenaY, natalPoints, 13)
    VELMAR_DOT(RahuX, RahuY, natalPoints, 14)
    VELMAR_DOT(KetuX, KetuY, natalPoints, 15)
    VELMAR_DOT(VaksyaX, VaksyaY, natalPoints, 16)
    VELMAR_DOT(SunTX, SunTY, secondPoints, 0)
    VELMAR_DOT(MoonTX, MoonTY, secondPoints, 1)
    VELMAR_DOT(MercurYTX, MercurYTY, secondPoints, 2)
    VELMAR_DOT(VenusTX, VenusTY, secondPoints, 3)
    VELMAR_DOT(MarsTX, MarsTY, secondPoints, 4)
    VELMAR_DOT(JupiterTX, JupiterTY, secondPoints, 5)
    VELMAR_DOT(SaturnTX, SaturnTY, secondPoints, 6)
    VELMAR_DOT(UranTX, UranTY, secondPoints, 7)
    VELMAR_DOT(NeptunTX, NeptunTY, secondPoints, 8)
    VELMAR_DOT(PlutonTX, PlutonTY, secondPoints, 9)
    VELMAR_DOT(ProserpinaTX, ProserpinaTY, secondPoints, 10)
    VELMAR_DOT(ChironTX, ChironTY, secondPoints, 11)
    VELMAR_DOT(LilithTX, LilithTY, secondPoints, 12)
    VELMAR_DOT(SelenaTX, SelenaTY, secondPoints, 13)
    VELMAR_DOT(RahuTX, RahuTY, secondPoints, 14)
    VELMAR_DOT(KetuTX, KetuTY, secondPoints, 15)
    VELMAR_DOT(VaksYaTX, VaksYaTY, secondPoints, 16)
    VELMAR_DOT(AscTX, AscTY, momentCuspPoints, 0)
    VELMAR_DOT(IiTX, IiTY, momentCuspPoints, 1)
    VELMAR_DOT(IiiTX, IiiTY, momentCuspPoints, 2)
    VELMAR_DOT(IcTX, IcTY, momentCuspPoints, 3)
    VELMAR_DOT(VTX, VTY, momentCuspPoints, 4)
    VELMAR_DOT(ViTX, ViTY, momentCuspPoints, 5)
    VELMAR_DOT(DscTX, DscTY, momentCuspPoints, 6)
    VELMAR_DOT(ViiiTX, ViiiTY, momentCuspPoints, 7)
    VELMAR_DOT(IXTX, IxTY, momentCuspPoints, 8)
    VELMAR_DOT(McTX, McTY, momentCuspPoints, 9)
    VELMAR_DOT(XiTX, XiTY, momentCuspPoints, 10)
    VELMAR_DOT(XiiTX, XiiTY, momentCuspPoints, 11)
    VELMAR_DOT(AscX, AscY, natalCuspPoints, 0)
    VELMAR_DOT(IiX, IiY, natalCuspPoints, 1)
    VELMAR_DOT(IiiX, IiiY, natalCuspPoints, 2)
    VELMAR_DOT(IcX, IcY, natalCuspPoints, 3)
    VELMAR_DOT(VX, VY, natalCuspPoints, 4)
    VELMAR_DOT(ViX, ViY, natalCuspPoints, 5)
    VELMAR_DOT(DscX, DscY, natalCuspPoints, 6)
    VELMAR_DOT(ViiiX, ViiiY, natalCuspPoints, 7)
    VELMAR_DOT(IxX, IxY, natalCuspPoints, 8)
    VELMAR_DOT(McX, McY, natalCuspPoints, 9)
    VELMAR_DOT(XiX, XiY, natalCuspPoints, 10)
    VELMAR_DOT(XiiX, XiiY, natalCuspPoints, 11)
#undef VELMAR_DOT

    // Columns of the right half of the information block, set at every redraw.
    float RightX = 0;
    float Right2X = 0;
    std::int32_t Right3X = 0;

    // Menus.
    QMenuBar* menuBar = nullptr;
    QAction* mnuOptionToolbar = nullptr;
    QAction* mnuOptionLocalToolbar = nullptr;
    QAction* ItemNamed(const char* name) const;

protected:
    BiWheel(const BiWheelDescription& description, QWidget* parent);

    void ShowToolHelp() override;

private:
    void BuildMenus();
    int DrawFrameGroup(const char* frame, AspectTest test);

    const BiWheelDescription description_;
    double widthTwips_ = 0;
};

} // namespace charts
