#include "charts/wheel/CirChar3.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "platform/Forms.h"
#include "shell/Dispatch.h"

#include <QCheckBox>
#include <QMdiSubWindow>
#include <QRadioButton>

#include <array>
#include <numbers>

namespace charts {

namespace {

// The one cusp ring, the cusps of the chart computed last, in drawing order: the four angles,
// then the succedent and the cadent cusps. The Descendant's label stands opposite the Ascendant
// whatever its longitude.
constexpr std::array<CuspStyle, 12> kCusps = { {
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

// Frames of the panel, top to bottom.
enum Frame : std::size_t { kPlanets, kToCusp, kTranNat, kTranPl };

// Groups in drawing order. To the cusps AngDist takes the moved body first and the line runs
// from it; between the rings the moved body goes first while the line starts at the natal body.
constexpr std::array<GroupRule, 4> kGroups = { {
    { kPlanets, PointSet::Natal, PointSet::Natal, false },
    { kToCusp, PointSet::Second, PointSet::MomentCusps, false },
    { kTranNat, PointSet::Second, PointSet::Natal, true },
    { kTranPl, PointSet::Second, PointSet::Second, false },
} };

constexpr std::array<MenuRow, 34> kMenus = { {
    { MenuAction::Menu, "mnuChart", "&Гороскоп" },
    { MenuAction::ChartNew, "mnuChartNew", "&Новый" },
    { MenuAction::ChartOpen, "mnuChartOpen", "&Открыть" },
    { MenuAction::Command, "mnuChartSaveAs", "&Сохранить", "WriteChartFile" },
    { MenuAction::SaveImg, "mnuSaveImage", "Сохранить &образ карты" },
    { MenuAction::Close, "mnuChartClose", "&Закрыть" },
    { MenuAction::Separator, "mnuChartStep1", "-" },
    { MenuAction::Print, "mnuChartPrint", "Пе&чать" },
    { MenuAction::Separator, "mnuChartStep2", "-" },
    { MenuAction::Exit, "mnuChartExit", "&Выход" },
    { MenuAction::Menu, "mnuTab", "&Таблицы" },
    { MenuAction::Command, "mnuTabTranAsp", "&Аспекты разворота", "TransAsp" },
    { MenuAction::Menu, "mnuMap", "&Астрокартография" },
    { MenuAction::Command, "mnuMapMap", "&Карта мира", "frmTranMap" },
    { MenuAction::Menu, "mnuTools", "&Инструменты" },
    { MenuAction::Command, "mnuTownEdit", "База данных по &Городам", "TownEdit" },
    { MenuAction::Command, "mnuStarEdit", "База данных по &Звездам", "StarEdit" },
    { MenuAction::Menu, "mnuOptionS", "&Настройки" },
    { MenuAction::Options, "mnuOptionOpt", "&Опции" },
    { MenuAction::AspectPanel, "mnuOptionAsp", "&Аспекты" },
    { MenuAction::AspEdit, "mnuOptionsAspEdit", "&Редактор аспектов" },
    { MenuAction::GlyphSizes, "mnuSetFont", "Размер &значков планет" },
    { MenuAction::Separator, "mnuOptionStep1", "-" },
    { MenuAction::Toolbar, "mnuOptionToolbar", "&Панель инструментов" },
    { MenuAction::LocalToolbar, "mnuOptionLocalToolbar", "&Местная панель инструментов" },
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

// Group frames of the panel, 3600 x 1060 twips; the first frame places its controls a little
// further in.
AspectGroupLayout Group(
    const char* name, const char* caption, int top, bool drawOn, bool orbSelected)
{
    if (top == 360)
        return { name, caption, { 0, top, 3600, 1060 }, { 120, 220, 2325, 320 },
            { 120, 500, 1935, 280 }, { 120, 760, 1485, 240 }, drawOn, orbSelected };
    return { name, caption, { 0, top, 3600, 1060 }, { 90, 200, 2325, 320 }, { 90, 500, 1935, 280 },
        { 90, 740, 1485, 240 }, drawOn, orbSelected };
}

BiWheelDescription MakeArcMovedWheel()
{
    BiWheelDescription d {};
    d.objectName = "CirChar3";
    d.designCaption = "Прогрессия";
    d.widthTwips = 11000;
    d.heightTwips = 7500;
    d.frame.tools = { .place = { 120, 5400, 1680, 535 },
        .buttons = {
            { ToolButton::SaveImg, { 0, 200, 330, 300 }, "Сохранить образ карты" },
            { ToolButton::Print, { 330, 200, 315, 300 }, "Печать" },
            { ToolButton::Asp, { 660, 200, 315, 300 }, "Настройка аспектов" },
            { ToolButton::Help, { 990, 200, 315, 300 }, "Справка" },
            { ToolButton::Exit, { 1320, 200, 315, 300 }, "Закрыть" },
        },
        .close = { 1440, 0, 255, 195 } };
    // A new window draws only the moved bodies' exact lines to the cusps.
    d.frame.panel = { .place = { 3000, 140, 3600, 4920 },
        .groups = {
            Group("frToPlanetes", "Между натальными планетами", 360, false, true),
            Group("frToCusp", "К натальным куспидам транзитные", 1425, true, false),
            Group("frTranNat", "Между натальными и транзитными планетами", 2520, false, false),
            Group("frTranPl", "Между транзитными планетами", 3600, false, false),
        },
        .ok = { 45, 4620, 1125, 240 },
        .cancel = { 1200, 4620, 1125, 240 },
        .orb = { 2340, 4620, 885, 240 },
        .help = { 3240, 4620, 420, 240 } };
    d.frame.maximizeForPrint = false;
    d.frame.panelOnShiftOnly = true;
    d.frame.panelHelpTopic = 1007;
    d.momentCusps = kCusps;
    d.natalCusps = {};
    // Both rings: Mercury, Neptune, Pluto, Lilith and Selena take a pushed-out radius of the
    // body before them; Ketu is not tested against Rahu. Angles from 180 to 181 take the lower
    // base, so that every angle has a radius of its own.
    d.innerLadder = kNatalLadder;
    d.outerLadder = { .firstRadius = 1.19f,
        .baseUpper = 1.19,
        .baseLower = 1.185,
        .nearStep = 0.06,
        .farStep = -0.02,
        .threshold = 1.19f,
        .keepPushedRadius = true,
        .half = NatalHalf };
    d.groups = kGroups;
    d.menus = kMenus;
    d.helpTopic = 10;
    d.toolHelpPage = "index.htm";
    d.loadSecondSet = MoveNatalByArc;
    return d;
}

} // namespace

const BiWheelDescription& ArcMovedWheel()
{
    static const BiWheelDescription description = MakeArcMovedWheel();
    return description;
}

void MoveNatalByArc()
{
    core::ChartState& s = core::Chart();
    for (int body = 1; body <= core::kBodyCount; ++body)
        s.SecondLon(body) = core::Norm360(s.NatalLon(body) + s.ProgArc);
}

CirChar3::CirChar3(QWidget* parent)
    : BiWheel(ArcMovedWheel(), parent)
{
    auto bind = [this](std::size_t frame, QCheckBox*& chk, QRadioButton*& orb, QRadioButton*& toc) {
        chk = aspectGroups[frame].chkDraw;
        orb = aspectGroups[frame].optOrb;
        toc = aspectGroups[frame].optToc;
    };
    bind(kPlanets, chkDrawPlan, optOrbPlan, optTocPlan);
    bind(kToCusp, chkDrawCusp, optOrbCusp, optTocCusp);
    bind(kTranNat, chkTranNat, optOrbTranNat, optTocTranNat);
    bind(kTranPl, chkTranPl, optOrbTranPl, optTocTranPl);
}

void CirChar3::DrawAspectes()
{
    DrawGroup(kGroups[kPlanets], AspectTest::Orb);
}
void CirChar3::DrawTocAspect()
{
    DrawGroup(kGroups[kPlanets], AspectTest::Exact);
}
void CirChar3::DrawToCusp()
{
    DrawGroup(kGroups[kToCusp], AspectTest::Orb);
}
void CirChar3::TocToCusp()
{
    DrawGroup(kGroups[kToCusp], AspectTest::Exact);
}
void CirChar3::DrawAspectesToTrans()
{
    DrawGroup(kGroups[kTranNat], AspectTest::Orb);
}
void CirChar3::DrawTocAspToTrans()
{
    DrawGroup(kGroups[kTranNat], AspectTest::Exact);
}
void CirChar3::DrawOrbTranPlan()
{
    DrawGroup(kGroups[kTranPl], AspectTest::Orb);
}
void CirChar3::DrawTocTranPlan()
{
    DrawGroup(kGroups[kTranPl], AspectTest::Exact);
}

void ShowCirChar3()
{
    auto* wheel = new CirChar3();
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

void RegisterArcMovedWheel()
{
    shell::RegisterChartWindow(shell::ChartKind::ArcMoved, shell::kWheel, ShowCirChar3);
}

} // namespace charts
