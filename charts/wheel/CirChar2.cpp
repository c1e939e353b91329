#include "charts/wheel/CirChar2.h"

#include <array>

namespace charts {

namespace {

// The saved natal cusps in drawing order: sparse ticks over the band of the ticks of the moment,
// bare words for the four angles.
constexpr double kNatalTickStep = 0.025;
constexpr std::array<CuspStyle, 12> kNatalCusps = { {
    { 1, 1.8, kRed, 1.82, "Asc", CuspLabel::Word, kNatalTickStep, kBlue },
    { 7, 1.8, kRed, 1.82, "Dsc", CuspLabel::Word, kNatalTickStep, kBlue },
    { 10, 1.8, kRed, 1.82, "Mc", CuspLabel::Word, kNatalTickStep, kBlue },
    { 4, 1.8, kRed, 1.82, "Ic", CuspLabel::Word, kNatalTickStep, kBlue },
    { 3, 1.8, kMagenta, 0, "", CuspLabel::None, kNatalTickStep, kBlue },
    { 6, 1.8, kMagenta, 0, "", CuspLabel::None, kNatalTickStep, kGreen },
    { 9, 1.8, kMagenta, 0, "", CuspLabel::None, kNatalTickStep, kBlue },
    { 12, 1.8, kMagenta, 0, "", CuspLabel::None, kNatalTickStep, kBlue },
    { 2, 1.8, kBlue, 0, "", CuspLabel::None, kNatalTickStep, kMagenta },
    { 5, 1.8, kBlue, 0, "", CuspLabel::None, kNatalTickStep, kMagenta },
    { 8, 1.8, kBlue, 0, "", CuspLabel::None, kNatalTickStep, kMagenta },
    { 11, 1.8, kBlue, 0, "", CuspLabel::None, kNatalTickStep, kMagenta },
} };

// Frames of the panel, top to bottom.
enum Frame : std::size_t { kPlanets, kToCusp, kTranCusNatPl, kTranNat, kTranPl };

// Groups in drawing order. Between the rings AngDist takes the second-set body first while the
// line starts at the natal body.
constexpr std::array<GroupRule, 5> kGroups = { {
    { kPlanets, PointSet::Natal, PointSet::Natal, false },
    { kToCusp, PointSet::Natal, PointSet::MomentCusps, false },
    { kTranNat, PointSet::Second, PointSet::Natal, true },
    { kTranCusNatPl, PointSet::Second, PointSet::NatalCusps, false },
    { kTranPl, PointSet::Second, PointSet::Second, false },
} };

BiWheelDescription MakeSecondMomentWheel()
{
    BiWheelDescription d {};
    d.objectName = "CirChar2";
    d.designCaption = "Разворот";
    d.widthTwips = 11000;
    d.heightTwips = 7500;
    d.frame.tools = BiWheelToolStrip(5880, 300, 300);
    // The captions of the two cusp groups stand as the design has them: each names the pairing
    // the other frame draws.
    d.frame.panel = { .place = { 3120, 135, 3600, 5760 },
        .groups = {
            BiWheelGroup("frToPlanetes", "Между натальными планетами", 240, false, true, true),
            BiWheelGroup("frToCusp", "К натальным куспидам транзитные", 1305, false, false, true),
            BiWheelGroup("frTranCusNatPl", "К транзитным куспидам натальные", 2340, false, false, true),
            BiWheelGroup("frTranNat", "Между натальными и транзитными планетами", 3405, false, false, true),
            BiWheelGroup("frTranPl", "Между транзитными планетами", 4455, true, true, true),
        },
        .ok = { -75, 5535, 1125, 240 },
        .cancel = { 1080, 5535, 1125, 240 },
        .orb = { 2205, 5535, 900, 240 },
        .help = { 3120, 5535, 495, 240 } };
    d.frame.maximizeForPrint = false;
    d.frame.panelOnShiftOnly = true;
    d.momentCusps = kMomentCusps;
    d.natalCusps = kNatalCusps;
    // Each body is compared with the earlier bodies of its own ring only; a pushed-out radius
    // of the body before it is not taken over.
    d.innerLadder = kNatalLadder;
    d.innerLadder.keepPushedRadius = false;
    d.outerLadder = kOuterLadder;
    d.outerLadder.keepPushedRadius = false;
    d.groups = kGroups;
    d.menus = { .saveAsPicture = true,
        .saveImg = "mnuSaveImg",
        .tables = "mnuTab",
        .tablesTransAsp = "mnuTabTocTab",
        .map = "mnuAstroMap",
        .mapMap = "mnuAstroMapMap",
        .tools = false,
        .aspEdit = "mnuOptionAspEdit",
        .localToolbar = "mnuOptionLcalToolbar",
        // As the design has them: "horizontal" puts the windows side by side.
        .tilingsSwapped = true,
        .helpIndexItem = true };
    d.helpTopic = 10;
    return d;
}

} // namespace

CirChar2::CirChar2(QWidget* parent)
    : BiWheel(MakeSecondMomentWheel(), parent)
{
}

} // namespace charts
