#include "charts/wheel/CirChar2.h"

#include "platform/Forms.h"
#include "shell/Dispatch.h"

#include <QCheckBox>
#include <QMdiSubWindow>
#include <QRadioButton>

#include <array>
#include <numbers>

namespace charts {

namespace {

// Cusps of the moment in drawing order: the four angles, then the succedent and the cadent
// cusps. The Descendant's label stands opposite the Ascendant whatever its longitude.
constexpr std::array<CuspStyle, 12> kMomentCusps = { {
    { 1, 1.8, kRed, 1.82, "Asc" },
    { 7, 1.8, kRed, 2.2, "Dsc", CuspLabel::WordAndDegrees, kTickStep, kBlue, true,
        std::numbers::pi },
    { 10, 1.8, kRed, 2.0, "Mc" },
    { 4, 1.8, kRed, 1.82, "Ic" },
    { 2, 1.75, kBlue, 1.8, "II" },
    { 11, 1.75, kBlue, 1.85, "XI" },
    { 5, 1.75, kBlue, 1.85, "V" },
    { 8, 1.75, kBlue, 2.2, "VIII" },
    { 3, 1.75, kMagenta, 1.8, "III" },
    { 12, 1.75, kMagenta, 1.85, "XII" },
    { 6, 1.75, kMagenta, 1.85, "VI" },
    { 9, 1.75, kMagenta, 2.0, "IX" },
} };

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

constexpr std::array<MenuRow, 31> kMenus = { {
    { MenuAction::Menu, "mnuChart", "&Гороскоп" },
    { MenuAction::ChartNew, "mnuChartNew", "&Новый" },
    { MenuAction::ChartOpen, "mnuChartOpen", "&Открыть" },
    { MenuAction::SaveBmp, "mnuChartSaveAs", "&Сохранить" },
    { MenuAction::SaveImg, "mnuSaveImg", "Сохранить о&браз карты" },
    { MenuAction::Close, "mnuChartClose", "&Закрыть" },
    { MenuAction::Separator, "mnuChartStep3", "-" },
    { MenuAction::Print, "mnuChartPrint", "Пе&чать" },
    { MenuAction::Separator, "mnuChartStep2", "-" },
    { MenuAction::Exit, "mnuChartExit", "&Выход" },
    { MenuAction::Menu, "mnuTab", "&Таблицы" },
    { MenuAction::Command, "mnuTabTocTab", "&Аспекты разворота", "TransAsp" },
    { MenuAction::Menu, "mnuAstroMap", "&Астрокартография" },
    { MenuAction::Command, "mnuAstroMapMap", "&Карта мира", "frmTranMap" },
    { MenuAction::Menu, "mnuOptionS", "&Настройки" },
    { MenuAction::Options, "mnuOptionOpt", "&Опции" },
    { MenuAction::AspectPanel, "mnuOptAsp", "&Аспекты" },
    { MenuAction::AspEdit, "mnuOptionAspEdit", "&Редактор аспектов" },
    { MenuAction::GlyphSizes, "mnuSetFont", "Размер &значков планет" },
    { MenuAction::Separator, "mnuOptionStep1", "-" },
    { MenuAction::Toolbar, "mnuOptionToolbar", "&Панель инструментов" },
    { MenuAction::LocalToolbar, "mnuOptionLcalToolbar", "&Местная панель инструментов" },
    { MenuAction::Menu, "mnuWindowS", "&Окна" },
    { MenuAction::Cascade, "mnuWindowCascade", "&Каскад" },
    // As the design has them: "horizontal" puts the windows side by side, "vertical" one above
    // the other.
    { MenuAction::TileSideBySide, "mnuWindowTileHorizontal", "Мозаика &Горизонтальная" },
    { MenuAction::TileStacked, "mnuWindowTileVertical", "Мозаика &Вертикальная" },
    { MenuAction::Separator, "mnuWindowStep1", "-" },
    { MenuAction::MinimizeAll, "mnuWindowMinAll", "&Свернуть все" },
    { MenuAction::ArrangeIcons, "mnuWindowArrangeIcon", "В&ыровнять иконки" },
    { MenuAction::Menu, "mnuHelp", "&?" },
    { MenuAction::Help, "mnuHelpHelp", "&Индекс" },
} };

// A group frame of the panel: 3600 x 1060 twips at the given top.
AspectGroupLayout Group(
    const char* name, const char* caption, int top, bool drawOn, bool orbSelected)
{
    return { name, caption, { 0, top, 3600, 1060 }, { 120, 220, 2325, 320 },
        { 120, 500, 1935, 280 }, { 120, 760, 1485, 240 }, drawOn, orbSelected };
}

BiWheelDescription MakeSecondMomentWheel()
{
    BiWheelDescription d {};
    d.objectName = "CirChar2";
    d.designCaption = "Разворот";
    d.widthTwips = 11000;
    d.heightTwips = 7500;
    d.frame.tools = { .place = { 120, 5880, 1680, 535 },
        .buttons = {
            { ToolButton::SaveImg, { 0, 200, 300, 300 }, "Сохранить образ карты" },
            { ToolButton::Print, { 330, 200, 300, 300 }, "Печать" },
            { ToolButton::Asp, { 660, 200, 300, 300 }, "Настройка аспектов" },
            { ToolButton::Help, { 990, 200, 300, 300 }, "Справка" },
            { ToolButton::Exit, { 1320, 200, 300, 300 }, "Закрыть" },
        },
        .close = { 1440, 0, 255, 195 } };
    // The captions of the two cusp groups stand as the design has them: each names the pairing
    // the other frame draws.
    d.frame.panel = { .place = { 3120, 135, 3600, 5760 },
        .groups = {
            Group("frToPlanetes", "Между натальными планетами", 240, false, true),
            Group("frToCusp", "К натальным куспидам транзитные", 1305, false, false),
            Group("frTranCusNatPl", "К транзитным куспидам натальные", 2340, false, false),
            Group("frTranNat", "Между натальными и транзитными планетами", 3405, false, false),
            Group("frTranPl", "Между транзитными планетами", 4455, true, true),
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
    d.innerLadder = { .firstRadius = 1.1f,
        .baseUpper = 1.1,
        .baseLower = 1.03,
        .nearStep = 0.1,
        .farStep = 0.02,
        .threshold = 1.12f,
        .keepPushedRadius = false,
        .half = NatalHalf };
    d.outerLadder = { .firstRadius = 1.19f,
        .baseUpper = 1.19,
        .baseLower = 1.185,
        .nearStep = 0.06,
        .farStep = -0.02,
        .threshold = 1.19f,
        .keepPushedRadius = false,
        .half = NatalHalf };
    d.groups = kGroups;
    d.menus = kMenus;
    d.helpTopic = 10;
    return d;
}

} // namespace

const BiWheelDescription& SecondMomentWheel()
{
    static const BiWheelDescription description = MakeSecondMomentWheel();
    return description;
}

CirChar2::CirChar2(QWidget* parent)
    : BiWheel(SecondMomentWheel(), parent)
{
    auto bind = [this](std::size_t frame, QCheckBox*& chk, QRadioButton*& orb, QRadioButton*& toc) {
        chk = aspectGroups[frame].chkDraw;
        orb = aspectGroups[frame].optOrb;
        toc = aspectGroups[frame].optToc;
    };
    bind(kPlanets, chkDrawPlan, optOrbPlan, optTocPlan);
    bind(kToCusp, chkDrawCusp, optOrbCusp, optTocCusp);
    bind(kTranCusNatPl, chkTranCusNatPl, optOrbTranCusNatPl, optTocTranCusNatPl);
    bind(kTranNat, chkTranNat, optOrbTranNat, optTocTranNat);
    bind(kTranPl, chkTranPl, optOrbTranPl, optTocTranPl);
}

void CirChar2::DrawAspectes()
{
    DrawGroup(kGroups[0], AspectTest::Orb);
}
void CirChar2::DrawTocAspect()
{
    DrawGroup(kGroups[0], AspectTest::Exact);
}
void CirChar2::DrawToCusp()
{
    DrawGroup(kGroups[1], AspectTest::Orb);
}
void CirChar2::TocToCusp()
{
    DrawGroup(kGroups[1], AspectTest::Exact);
}
void CirChar2::DrawAspectesToTrans()
{
    DrawGroup(kGroups[2], AspectTest::Orb);
}
void CirChar2::DrawTocAspToTrans()
{
    DrawGroup(kGroups[2], AspectTest::Exact);
}
void CirChar2::AspToNatalCusp()
{
    DrawGroup(kGroups[3], AspectTest::Orb);
}
void CirChar2::TocToNatalCusp()
{
    DrawGroup(kGroups[3], AspectTest::Exact);
}
void CirChar2::DrawOrbTranPlan()
{
    DrawGroup(kGroups[4], AspectTest::Orb);
}
void CirChar2::DrawTocTranPlan()
{
    DrawGroup(kGroups[4], AspectTest::Exact);
}

void ShowCirChar2()
{
    auto* wheel = new CirChar2();
    platform::Forms::Register(wheel);
    wheel->SetUpFrame(wheel->menuBar, platform::ChildBorder::Sizable);
    try {
        wheel->Form_Load();
    } catch (...) {
        // A window that could not draw its chart is not left behind half made.
        delete platform::Forms::WindowOf(wheel);
        throw;
    }
    platform::Forms::Show(wheel);
}

void RegisterSecondMomentWheel()
{
    shell::RegisterChartWindow(shell::ChartKind::Second, shell::kWheel, ShowCirChar2);
}

} // namespace charts
