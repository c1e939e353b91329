#include "charts/square/SquareChart.h"

#include "charts/square/LinearDrawing.h"
#include "charts/square/Naksatras.h"
#include "core/DerivedCharts.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "shell/CommandIds.h"
#include "shell/FormRegistry.h"
#include "shell/Main.h"

#include <QLayout>

#include <array>

namespace charts {

namespace {

constexpr int kSquareClientWidth = 9330;
constexpr int kSquareClientHeight = 7755;
constexpr int kLowSquareClientHeight = 5925;
constexpr int kStripClientHeight = 4995;

const char* const kEuropeanTitle = "Карта в европейской традиции";
const char* const kNorthIndianTitle = "Карта в Ведической северной традиции";
const char* const kSouthIndianTitle = "Карта в Ведической южной традиции";

// Natal windows: the natal set in the window's text colour, nothing else.
constexpr std::array<BodyPass, 1> kNatalPasses = { BodyPass { BodySet::Natal, std::nullopt } };
// Second-chart windows: the natal set, then the second set in red in the same cells.
constexpr std::array<BodyPass, 2> kSecondPasses = { BodyPass { BodySet::Natal, std::nullopt },
    BodyPass { BodySet::Second, platform::Rgb(255, 0, 0) } };

constexpr ListColumns kListColumns = { 8050, 8250, 8750 };
// The directed windows of the European and South Indian styles stand 50 twips further left.
constexpr ListColumns kNarrowListColumns = { 8000, 8200, 8700 };

using shell::ChartKind;

const SquareWindow kFrmLin1 = { "frmLin1", shell::kLinear, ChartKind::Natal, "Линейная карта",
    kSquareClientWidth, kStripClientHeight, nullptr, {} };
const SquareWindow kFrmEuro1 = { "frmEuro1", shell::kEuropean, ChartKind::Natal, kEuropeanTitle,
    kSquareClientWidth, kSquareClientHeight, EuropeanLayout, kNatalPasses };
const SquareWindow kFrmRasi1 = { "frmRasi1", shell::kNorthIndian, ChartKind::Natal,
    kNorthIndianTitle, kSquareClientWidth, kSquareClientHeight, NorthIndianLayout, kNatalPasses };
const SquareWindow kFrmRasiS1 = { "frmRasiS1", shell::kSouthIndian, ChartKind::Natal,
    kSouthIndianTitle, kSquareClientWidth, kSquareClientHeight, SouthIndianLayout, kNatalPasses };

const SquareWindow kFrmRasi2
    = { "frmRasi2", shell::kNorthIndian, ChartKind::Second, kNorthIndianTitle, kSquareClientWidth,
          kSquareClientHeight, NorthIndianLayout, kSecondPasses, kListColumns, false };
const SquareWindow kFrmRasi3
    = { "frmRasi3", shell::kNorthIndian, ChartKind::ArcMoved, kNorthIndianTitle, kSquareClientWidth,
          kSquareClientHeight, NorthIndianLayout, kSecondPasses, kListColumns, false };
const SquareWindow kFrmRasi4
    = { "frmRasi4", shell::kNorthIndian, ChartKind::Directed, kNorthIndianTitle, kSquareClientWidth,
          kSquareClientHeight, NorthIndianLayout, kSecondPasses, kListColumns, true };
const SquareWindow kFrmRasiS2
    = { "frmRasiS2", shell::kSouthIndian, ChartKind::Second, kSouthIndianTitle, kSquareClientWidth,
          kSquareClientHeight, SouthIndianLayout, kSecondPasses, kListColumns, false };
const SquareWindow kFrmRasiS3 = { "frmRasiS3", shell::kSouthIndian, ChartKind::ArcMoved,
    kSouthIndianTitle, kSquareClientWidth, kLowSquareClientHeight, SouthIndianLayout, kSecondPasses,
    kListColumns, true };
const SquareWindow kFrmRasiS4 = { "frmRasiS4", shell::kSouthIndian, ChartKind::Directed,
    kSouthIndianTitle, kSquareClientWidth, kLowSquareClientHeight, SouthIndianLayout, kSecondPasses,
    kNarrowListColumns, true };
const SquareWindow kFrmEuro2 = { "frmEuro2", shell::kEuropean, ChartKind::Second, kEuropeanTitle,
    kSquareClientWidth, kSquareClientHeight, EuropeanLayout, kSecondPasses, kListColumns, false };
const SquareWindow kFrmEuro3 = { "frmEuro3", shell::kEuropean, ChartKind::ArcMoved,
    "Карта в Европейской традиции", kSquareClientWidth, kSquareClientHeight, EuropeanLayout,
    kSecondPasses, kListColumns, true };
const SquareWindow kFrmEuro4
    = { "frmEuro4", shell::kEuropean, ChartKind::Directed, kEuropeanTitle, kSquareClientWidth,
          kSquareClientHeight, EuropeanLayout, kSecondPasses, kNarrowListColumns, true };

} // namespace

const SquareWindow& FrmLin1()
{
    return kFrmLin1;
}
const SquareWindow& FrmEuro1()
{
    return kFrmEuro1;
}
const SquareWindow& FrmRasi1()
{
    return kFrmRasi1;
}
const SquareWindow& FrmRasiS1()
{
    return kFrmRasiS1;
}
const SquareWindow& FrmEuro2()
{
    return kFrmEuro2;
}
const SquareWindow& FrmEuro3()
{
    return kFrmEuro3;
}
const SquareWindow& FrmEuro4()
{
    return kFrmEuro4;
}
const SquareWindow& FrmRasi2()
{
    return kFrmRasi2;
}
const SquareWindow& FrmRasi3()
{
    return kFrmRasi3;
}
const SquareWindow& FrmRasi4()
{
    return kFrmRasi4;
}
const SquareWindow& FrmRasiS2()
{
    return kFrmRasiS2;
}
const SquareWindow& FrmRasiS3()
{
    return kFrmRasiS3;
}
const SquareWindow& FrmRasiS4()
{
    return kFrmRasiS4;
}

SquareChart::SquareChart(const SquareWindow& window, QWidget* parent)
    : PictureWindow(parent)
    , NatalHub(this)
    , window_(window)
{
    setObjectName(QString::fromLatin1(window.formName));
    setWindowTitle(QString::fromUtf8(window.designTitle));
    Surface()->SetBackColor(platform::kWhite);
    FixPictureSize(
        platform::TwipsToPixels(window.clientWidth), platform::TwipsToPixels(window.clientHeight));
    BuildMenus();
    SetUpFrame(menuBar, platform::ChildBorder::Fixed);
}

void SquareChart::Form_Load()
{
    LoadFields();
    // The frame keeps its earlier title when the form's becomes empty: an unnamed chart gives an
    // empty title, not the design one.
    platform::Forms::WindowOf(this)->setWindowTitle(windowTitle());
    if (window_.kind == shell::ChartKind::ArcMoved)
        core::MoveNatalByArc();
    KeepLoadedChart();
    DrawHoro();
}

void SquareChart::Form_Activate()
{
    CopyToolbarState();
    ActivateChart();
}

void SquareChart::DrawHoro()
{
    StartDrawing().Cls();
    SluzZap();
    DrawSetka();
    DrawPlanetes();
}

void SquareChart::SluzZap()
{
    const shell::Main& main = shell::MainWindow();
    DrawInfoBlock(*Surface(), main.Panel(1), main.Panel(2));
}

void SquareChart::DrawSetka()
{
    if (window_.layout)
        DrawGrid(*Surface(), window_.layout());
    else
        DrawStripScale(*Surface());
}

void SquareChart::DrawPlanetes()
{
    platform::PictureBox& pic = *Surface();
    if (!window_.layout) {
        PlaceStripBodies(pic);
        return;
    }
    pic.SetFontName(platform::kGlyphFont);
    for (const BodyPass& pass : window_.passes)
        PlaceBodies(pic, window_.layout(), pass);
    if (window_.list) {
        DrawSecondList(pic, *window_.list);
        pic.SetForeColor(platform::kBlack);
    }
}

void SquareChart::mnuChartPrint_Click()
{
    // A missing printer is reported by the printer.
    platform::Printer::PrintImage(Surface()->Image(), windowTitle());
}

void SquareChart::mnuPrint_Click()
{
    PrintPicture(QString::fromUtf8(kPrintChartTitle));
}

void SquareChart::mnuReport_Click()
{
    const QString picture = SaveReportPicture();
    if (!picture.isEmpty())
        RunHubCommand(QString::fromLatin1(shell::cmd::kFrmBlank), false, picture);
}

namespace {

void ShowSquareChart(const SquareWindow& window)
{
    platform::Forms::Open(new SquareChart(window), &SquareChart::Form_Load);
}

} // namespace

void ShowfrmLin1()
{
    ShowSquareChart(FrmLin1());
}
void ShowfrmEuro1()
{
    ShowSquareChart(FrmEuro1());
}
void ShowfrmEuro2()
{
    ShowSquareChart(FrmEuro2());
}
void ShowfrmEuro3()
{
    ShowSquareChart(FrmEuro3());
}
void ShowfrmEuro4()
{
    ShowSquareChart(FrmEuro4());
}
void ShowfrmRasi1()
{
    ShowSquareChart(FrmRasi1());
}
void ShowfrmRasi2()
{
    ShowSquareChart(FrmRasi2());
}
void ShowfrmRasi3()
{
    ShowSquareChart(FrmRasi3());
}
void ShowfrmRasi4()
{
    ShowSquareChart(FrmRasi4());
}
void ShowfrmRasiS1()
{
    ShowSquareChart(FrmRasiS1());
}
void ShowfrmRasiS2()
{
    ShowSquareChart(FrmRasiS2());
}
void ShowfrmRasiS3()
{
    ShowSquareChart(FrmRasiS3());
}
void ShowfrmRasiS4()
{
    ShowSquareChart(FrmRasiS4());
}

void RegisterSquareWindows()
{
    namespace cmd = shell::cmd;
    using shell::ChartKind;
    const struct {
        const SquareWindow& window;
        void (*show)();
    } windows[] = {
        { FrmLin1(), ShowfrmLin1 },
        { FrmEuro1(), ShowfrmEuro1 },
        { FrmRasi1(), ShowfrmRasi1 },
        { FrmRasiS1(), ShowfrmRasiS1 },
        { FrmEuro2(), ShowfrmEuro2 },
        { FrmRasi2(), ShowfrmRasi2 },
        { FrmRasiS2(), ShowfrmRasiS2 },
        { FrmEuro3(), ShowfrmEuro3 },
        { FrmRasi3(), ShowfrmRasi3 },
        { FrmRasiS3(), ShowfrmRasiS3 },
        { FrmEuro4(), ShowfrmEuro4 },
        { FrmRasi4(), ShowfrmRasi4 },
        { FrmRasiS4(), ShowfrmRasiS4 },
    };
    const auto needs = [](ChartKind kind) {
        switch (kind) {
        case ChartKind::Second:
            return shell::ChartNeeds::SecondMoment;
        case ChartKind::ArcMoved:
            return shell::ChartNeeds::Arc;
        case ChartKind::Directed:
            return shell::ChartNeeds::Direction;
        case ChartKind::Natal:
            break;
        }
        return shell::ChartNeeds::Natal;
    };
    for (const auto& w : windows)
        shell::RegisterForm({ .form = w.window.formName,
            .open = [show = w.show](const QString&) { show(); },
            .widthTwips = w.window.clientWidth,
            .heightTwips = w.window.clientHeight,
            .size = shell::DesignSize::Client,
            .needs = needs(w.window.kind),
            .shows = shell::ShowsChart::Natal,
            .command = false,
            .chartKind = w.window.kind,
            .pictureCode = w.window.pictureCode });

    shell::RegisterForm({ .form = cmd::kNaksatras,
        .open = [](const QString&) { ShowNaksatras(); },
        .widthTwips = Naksatras::kOuterWidth,
        .heightTwips = Naksatras::kOuterHeight,
        .size = shell::DesignSize::Outer,
        .shows = shell::ShowsChart::AsShown });
}

} // namespace charts
