#include "charts/square/SquareChart.h"

#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"
#include "shell/Failure.h"
#include "shell/Main.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <array>
#include <exception>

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
    : QWidget(parent)
    , window_(window)
{
    setObjectName(QString::fromLatin1(window.formName));
    setWindowTitle(QString::fromUtf8(window.designTitle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    surface_ = new platform::PictureBox(this);
    surface_->setObjectName(QStringLiteral("surface"));
    surface_->SetBackColor(platform::kWhite);
    surface_->SetImageSize(
        platform::TwipsToPixels(window.clientWidth), platform::TwipsToPixels(window.clientHeight));
    surface_->setFixedSize(surface_->ImageSize());
    layout->addWidget(surface_);
    if (QMdiArea* area = platform::Forms::MdiArea()) {
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
            if (frame && frame->widget() == this)
                Form_Activate();
        });
    }
}

void SquareChart::Form_Load()
{
    setWindowIcon(shell::MainWindow().windowIcon());
    fields_ = shell::NewHoro::Instance().Fields();
    setWindowTitle(fields_.name);
    DrawHoro();
}

void SquareChart::Form_Activate()
{
    shell::NewHoro& record = shell::NewHoro::Instance();
    record.SetFields(fields_);
    try {
        platform::WaitCursor wait;
        record.RecalcNatal();
    } catch (...) {
        shell::ReportPipelineFailure(this, std::current_exception());
    }
}

void SquareChart::DrawHoro()
{
    surface_->Cls();
    SluzZap();
    DrawSetka();
    DrawPlanetes();
}

void SquareChart::SluzZap()
{
    const shell::Main& main = shell::MainWindow();
    DrawInfoBlock(*surface_, main.Panel(1), main.Panel(2));
}

void SquareChart::DrawSetka()
{
    DrawGrid(*surface_, window_.layout());
}

void SquareChart::DrawPlanetes()
{
    surface_->SetFontName(platform::kGlyphFont);
    for (const BodyPass& pass : window_.passes)
        PlaceBodies(*surface_, window_.layout(), pass);
}

namespace {

void ShowSquareChart(const SquareWindow& window)
{
    auto* chart = new SquareChart(window);
    platform::Forms::Register(chart);
    platform::Forms::AddMdiChild(chart);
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
    shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kEuropean, ShowfrmEuro1);
    shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kNorthIndian, ShowfrmRasi1);
    shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kSouthIndian, ShowfrmRasiS1);
}

} // namespace charts
