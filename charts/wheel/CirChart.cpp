#include "charts/wheel/CirChart.h"

#include "charts/wheel/CirChar2.h"
#include "charts/wheel/CirChar3.h"
#include "charts/wheel/CirChar4.h"
#include "charts/wheel/CirHelio.h"
#include "shell/CommandIds.h"
#include "shell/FormRegistry.h"

#include "core/ChartState.h"
#include "platform/Forms.h"
#include "platform/PictureBox.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"
#include "shell/Help.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

namespace charts {

namespace {

const char* const kDesignCaption = "Натальный гороскоп";
constexpr int kLoadGlyphSize = 9;
// The command of the tool strip's save button.

WheelDescription NatalDescription()
{
    WheelDescription d;
    d.tools = { .place = { 240, 5400, 1995, 535 },
        .buttons = {
            { ToolButton::Save, { 0, 200, 330, 300 }, "Сохранить данные" },
            { ToolButton::SaveImg, { 360, 200, 330, 300 }, "Сохранить образ карты" },
            { ToolButton::Print, { 690, 200, 315, 300 }, "Печать" },
            { ToolButton::Asp, { 1020, 200, 315, 300 }, "Настройка аспектов" },
            { ToolButton::Help, { 1350, 200, 315, 300 }, "Справка" },
            { ToolButton::Exit, { 1680, 200, 315, 300 }, "Закрыть" },
        },
        .close = { 1700, 0, 255, 195 } };
    d.panel = { .place = { 3000, 720, 3495, 2520 },
        .groups = {
            { "frToPlanetes", "Между планетами", { -60, 240, 3525, 1060 }, { 120, 220, 2325, 320 },
                { 120, 500, 1935, 280 }, { 120, 760, 1485, 240 }, true, true },
            { "frToCusp", "К куспидам", { -60, 1305, 3510, 1060 }, { 90, 200, 2325, 320 },
                { 90, 500, 1935, 280 }, { 90, 740, 1485, 240 }, false, false },
        },
        .ok = { 0, 2280, 1125, 240 },
        .cancel = { 1080, 2280, 1125, 240 },
        .orb = { 2160, 2280, 900, 240 },
        .help = { 3000, 2280, 645, 240 } };
    d.maximizeForPrint = true;
    d.panelOnShiftOnly = false;
    return d;
}

} // namespace

CirChart::CirChart(QWidget* parent)
    : WheelBase(NatalDescription(), parent)
    , NatalHub(this)
{
    setObjectName(QStringLiteral("CirChart"));
    setWindowTitle(QString::fromUtf8(kDesignCaption));
    BuildMenus();
    shell::BindCommand(
        ToolButtonOf(ToolButton::Save), QString::fromLatin1(shell::cmd::kWriteChartFile));
}

void CirChart::Form_Load()
{
    CopyToolbarState();
    ApplyAfetikaMode();
    LoadFields();
    CheckGlyphSize(kLoadGlyphSize);
    SetOuterSize(kWidthTwips, kHeightTwips);
    Surface()->SetScaleMode(platform::Scaling::Twips);
    KeepLoadedChart();
    DrawHoro();
}

void CirChart::Form_Activate()
{
    CopyToolbarState();
    ApplyAfetikaMode();
    ActivateChart();
}

void CirChart::SetSize()
{
    DrawLoadedChart();
}

void CirChart::SaveChartRecord()
{
    RunHubCommand(QString::fromLatin1(shell::cmd::kWriteChartFile), false);
}

void CirChart::ShowToolHelp()
{
    shell::ShowHelpContents();
}

void CirChart::mnuChartPrint_Click()
{
    PrintChart();
}

void CirChart::mnuBlankCreate_Click()
{
    const QString picture = SaveReportPicture();
    if (!picture.isEmpty())
        RunHubCommand(QString::fromLatin1(shell::cmd::kFrmBlank), false, picture);
}

void ShowCirChart()
{
    OpenWheel<CirChart>();
}

void RegisterWheelWindows()
{
    using shell::ChartKind;
    using shell::ChartNeeds;
    using shell::RegisterForm;
    namespace cmd = shell::cmd;
    const int w = CirChart::kWidthTwips;
    const int h = CirChart::kHeightTwips;
    RegisterForm({ .form = cmd::kCirChart,
        .open = [](const QString&) { ShowCirChart(); },
        .widthTwips = w,
        .heightTwips = h,
        .shows = shell::ShowsChart::Natal,
        .command = false,
        .chartKind = ChartKind::Natal,
        .pictureCode = shell::kWheel });
    RegisterForm({ .form = cmd::kCirHelio,
        .open = [](const QString&) { ShowCirHelio(); },
        .widthTwips = 8010,
        .heightTwips = 7425,
        .size = shell::DesignSize::Client,
        .shows = shell::ShowsChart::AsShown });
    RegisterForm({ .form = cmd::kCirChar2,
        .open = [](const QString&) { ShowCirChar2(); },
        .widthTwips = w,
        .heightTwips = h,
        .needs = ChartNeeds::SecondMoment,
        .shows = shell::ShowsChart::AsShown,
        .command = false,
        .chartKind = ChartKind::Second,
        .pictureCode = shell::kWheel });
    RegisterForm({ .form = cmd::kCirChar3,
        .open = [](const QString&) { ShowCirChar3(); },
        .widthTwips = w,
        .heightTwips = h,
        .needs = ChartNeeds::Arc,
        .shows = shell::ShowsChart::AsShown,
        .command = false,
        .chartKind = ChartKind::ArcMoved,
        .pictureCode = shell::kWheel });
    RegisterForm({ .form = cmd::kCirChar4,
        .open = [](const QString&) { ShowCirChar4(); },
        .widthTwips = w,
        .heightTwips = h,
        .needs = ChartNeeds::Direction,
        .shows = shell::ShowsChart::AsShown,
        .command = false,
        .chartKind = ChartKind::Directed,
        .pictureCode = shell::kWheel });
}

} // namespace charts
