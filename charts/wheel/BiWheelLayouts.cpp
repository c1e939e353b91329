// What the bi-wheel variants share: the cusps of the moment, the tool strip, the group frames,
// and the whole of the one-cusp-ring wheel but its names, menus and load.

#include "charts/wheel/BiWheel.h"

#include <numbers>

namespace charts {

// The Descendant's label stands opposite the Ascendant whatever the Descendant's longitude.
const std::array<CuspStyle, 12> kMomentCusps = CuspRing({ 7, 1.8, kRed, 2.2, "Dsc",
    CuspLabel::WordAndDegrees, kTickStep, kBlue, true, std::numbers::pi });

const GlyphLadder kOuterLadder = {
    .firstRadius = 1.19f,
    .baseUpper = 1.19,
    .baseLower = 1.185,
    .nearStep = 0.06,
    .farStep = -0.02,
    .threshold = 1.19f,
    .keepPushedRadius = true,
    .half = NatalHalf,
};

ToolStripLayout BiWheelToolStrip(int top, int firstWidth, int width)
{
    constexpr int kPitch = 330;
    constexpr std::pair<ToolButton, const char*> kButtons[] = {
        { ToolButton::SaveImg, "Сохранить образ карты" },
        { ToolButton::Print, "Печать" },
        { ToolButton::Asp, "Настройка аспектов" },
        { ToolButton::Help, "Справка" },
        { ToolButton::Exit, "Закрыть" },
    };
    ToolStripLayout strip {
        .place = { 120, top, 1680, 535 }, .buttons = {}, .close = { 1440, 0, 255, 195 }
    };
    int left = 0;
    for (const auto& [id, tip] : kButtons) {
        strip.buttons.push_back({ id, { left, 200, left == 0 ? firstWidth : width, 300 }, tip });
        left += kPitch;
    }
    return strip;
}

AspectGroupLayout BiWheelGroup(
    const char* name, const char* caption, int top, bool drawOn, bool orbSelected, bool roomy)
{
    const int left = roomy ? 120 : 90;
    const int chkTop = roomy ? 220 : 200;
    const int tocTop = roomy ? 760 : 740;
    return { name, caption, { 0, top, 3600, 1060 }, { left, chkTop, 2325, 320 },
        { left, 500, 1935, 280 }, { left, tocTop, 1485, 240 }, drawOn, orbSelected };
}

namespace {

// Frames of the one-cusp-ring panel, top to bottom.
enum Frame : std::size_t { kPlanets, kToCusp, kTranNat, kTranPl };

// Groups in drawing order. To the cusps AngDist takes the outer body first and the line runs
// from it; between the rings the outer body goes first while the line starts at the natal body.
constexpr std::array<GroupRule, 4> kOneCuspRingGroups = { {
    { kPlanets, PointSet::Natal, PointSet::Natal, false },
    { kToCusp, PointSet::Second, PointSet::MomentCusps, false },
    { kTranNat, PointSet::Second, PointSet::Natal, true },
    { kTranPl, PointSet::Second, PointSet::Second, false },
} };

} // namespace

BiWheelDescription OneCuspRingWheel(const char* objectName)
{
    BiWheelDescription d {};
    d.objectName = objectName;
    d.designCaption = "Прогрессия";
    d.widthTwips = 11000;
    d.heightTwips = 7500;
    d.frame.tools = BiWheelToolStrip(5400, 330, 315);
    // The captions speak of the transit bodies: the outer ring's, whatever it holds.
    d.frame.panel = { .place = { 3000, 140, 3600, 4920 },
        .groups = {
            BiWheelGroup("frToPlanetes", "Между натальными планетами", 360, false, true, true),
            BiWheelGroup("frToCusp", "К натальным куспидам транзитные", 1425, true, false, false),
            BiWheelGroup(
                "frTranNat", "Между натальными и транзитными планетами", 2520, false, false, false),
            BiWheelGroup("frTranPl", "Между транзитными планетами", 3600, false, false, false),
        },
        .ok = { 45, 4620, 1125, 240 },
        .cancel = { 1200, 4620, 1125, 240 },
        .orb = { 2340, 4620, 885, 240 },
        .help = { 3240, 4620, 420, 240 } };
    d.frame.maximizeForPrint = false;
    d.frame.panelOnShiftOnly = true;
    d.frame.panelHelpTopic = 1007;
    d.momentCusps = kMomentCusps;
    d.natalCusps = {};
    // Both rings: Mercury, Neptune, Pluto, Lilith and Selena take a pushed-out radius of the
    // body before them; Ketu is not tested against Rahu. Angles from 180 to 181 take the lower
    // base, so that every angle has a radius of its own.
    d.innerLadder = kNatalLadder;
    d.outerLadder = kOuterLadder;
    d.groups = kOneCuspRingGroups;
    d.helpTopic = 10;
    d.toolHelpPage = "index.htm";
    return d;
}

} // namespace charts
