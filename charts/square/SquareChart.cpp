#include "charts/square/SquareChart.h"

#include "shell/CommandIds.h"
#include "shell/FormRegistry.h"

#include "core/VectorState.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "shell/Main.h"

#include <QLayout>

#include <array>

namespace charts {

namespace {

constexpr int kSquareClientWidth = 9330;
constexpr int kSquareClientHeight = 7755;

// Natal windows: the natal set in the window's text colour, nothing else.
constexpr std::array<BodyPass, 1> kNatalPasses = { BodyPass { BodySet::Natal, std::nullopt } };

const SquareWindow kFrmEuro1
    = { "frmEuro1", shell::kEuropean, shell::ChartKind::Natal, "Карта в европейской традиции",
          kSquareClientWidth, kSquareClientHeight, EuropeanLayout, kNatalPasses };
const SquareWindow kFrmRasi1 = { "frmRasi1", shell::kNorthIndian, shell::ChartKind::Natal,
    "Карта в Ведической северной традиции", kSquareClientWidth, kSquareClientHeight,
    NorthIndianLayout, kNatalPasses };
const SquareWindow kFrmRasiS1 = { "frmRasiS1", shell::kSouthIndian, shell::ChartKind::Natal,
    "Карта в Ведической южной традиции", kSquareClientWidth, kSquareClientHeight, SouthIndianLayout,
    kNatalPasses };

} // namespace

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

SquareChart::SquareChart(const SquareWindow& window, QWidget* parent)
    : PictureWindow(parent)
    , NatalHub(this)
    , window_(window)
{
    setObjectName(QString::fromLatin1(window.formName));
    setWindowTitle(QString::fromUtf8(window.designTitle));
    platform::PictureBox* surface = Surface();
    surface->SetBackColor(platform::kWhite);
    surface->SetImageSize(
        platform::TwipsToPixels(window.clientWidth), platform::TwipsToPixels(window.clientHeight));
    surface->setFixedSize(surface->ImageSize());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    BuildMenus();
    SetUpFrame(menuBar, platform::ChildBorder::Fixed);
}

void SquareChart::Form_Load()
{
    LoadFields();
    // The frame keeps its earlier title when the form's becomes empty: an unnamed chart gives an
    // empty title, not the design one.
    platform::Forms::WindowOf(this)->setWindowTitle(windowTitle());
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
    core::ClearUpperVectorState();
    Surface()->Cls();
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
    DrawGrid(*Surface(), window_.layout());
}

void SquareChart::DrawPlanetes()
{
    Surface()->SetFontName(platform::kGlyphFont);
    for (const BodyPass& pass : window_.passes)
        PlaceBodies(*Surface(), window_.layout(), pass);
}

void SquareChart::mnuSavePic_Click()
{
    SaveImage();
}

void SquareChart::mnuChartPrint_Click()
{
    // A missing printer is reported by the printer.
    platform::Printer::PrintImage(Surface()->Image(), windowTitle());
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
    auto* chart = new SquareChart(window);
    platform::Forms::Register(chart);
    try {
        chart->Form_Load();
    } catch (...) {
        // A window that could not draw its chart is not left behind half made.
        delete platform::Forms::WindowOf(chart);
        throw;
    }
    platform::Forms::Show(chart);
}

} // namespace

void ShowfrmEuro1()
{
    ShowSquareChart(FrmEuro1());
}

void ShowfrmRasi1()
{
    ShowSquareChart(FrmRasi1());
}

void ShowfrmRasiS1()
{
    ShowSquareChart(FrmRasiS1());
}

void RegisterSquareWindows()
{
    namespace cmd = shell::cmd;
    const struct {
        const char* form;
        void (*show)();
        int code;
    } natal[] = {
        { cmd::kFrmEuro1, ShowfrmEuro1, shell::kEuropean },
        { cmd::kFrmRasi1, ShowfrmRasi1, shell::kNorthIndian },
        { cmd::kFrmRasiS1, ShowfrmRasiS1, shell::kSouthIndian },
    };
    for (const auto& w : natal)
        shell::RegisterForm({ .form = w.form,
            .open = [show = w.show](const QString&) { show(); },
            .widthTwips = kSquareClientWidth,
            .heightTwips = kSquareClientHeight,
            .size = shell::DesignSize::Client,
            .command = false,
            .chartKind = shell::ChartKind::Natal,
            .pictureCode = w.code });
}

} // namespace charts
