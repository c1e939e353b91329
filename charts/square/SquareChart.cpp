#include "charts/square/SquareChart.h"

#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "shell/Commands.h"
#include "shell/Failure.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/Options.h"

#include <QAction>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <array>
#include <exception>
#include <memory>

namespace charts {

namespace {

constexpr int kSquareClientWidth = 9330;
constexpr int kSquareClientHeight = 7755;
constexpr int kHelpContents = 10;
const char* const kQuitQuestion = "Вы желаете закончить работу?";
const char* const kQuitTitle = "Прекращение работы";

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
    if (QMdiArea* area = platform::Forms::MdiArea()) {
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
            if (frame && frame->widget() == this)
                Form_Activate();
        });
    }
    // The check mark of the main toolbar item shows the toolbar, whichever window toggles it.
    shell::MainWindow().OnToolbarToggled(
        this, [this](bool shown) { mnuOptionToolbar->setChecked(shown); });
}

void SquareChart::Form_Load()
{
    setWindowIcon(shell::MainWindow().windowIcon());
    mnuOptionToolbar->setChecked(shell::MainWindow().ToolbarShown());
    fields_ = shell::NewHoro::Instance().Fields();
    setWindowTitle(fields_.name);
    // The frame keeps its earlier title when the form's becomes empty: an unnamed chart gives an
    // empty title, not the design one.
    platform::Forms::WindowOf(this)->setWindowTitle(fields_.name);
    DrawHoro();
}

void SquareChart::Form_Activate()
{
    mnuOptionToolbar->setChecked(shell::MainWindow().ToolbarShown());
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

void SquareChart::RunCommand(const QString& id, bool wait)
{
    QString argument;
    if (id == QLatin1String("frmHelio"))
        argument = QStringLiteral("Гелиоцентрические координаты [")
            + shell::NewHoro::Instance().txtName->text() + QLatin1Char(']');
    if (id == QLatin1String("frmBlank")) {
        argument = SaveReportPicture();
        if (argument.isEmpty())
            return;
    }
    try {
        std::unique_ptr<platform::WaitCursor> hourglass;
        if (wait)
            hourglass = std::make_unique<platform::WaitCursor>();
        shell::RunCommand(id, argument);
    } catch (...) {
        shell::ReportPipelineFailure(this, std::current_exception());
    }
}

void SquareChart::mnuSavePic_Click()
{
    SaveImage();
}

void SquareChart::mnuChartClose_Click()
{
    platform::Forms::Unload(this);
}

void SquareChart::mnuChartPrint_Click()
{
    // At once, without a prompt; a missing printer is reported by the printer.
    platform::Printer::PrintImage(Surface()->Image(), windowTitle());
}

void SquareChart::mnuChartExit_Click()
{
    for (int i = 0; i < 3; ++i)
        platform::Beep();
    if (platform::MsgBox(QString::fromUtf8(kQuitQuestion), platform::MsgButtons::YesNo,
            platform::MsgIcon::Question, QString::fromUtf8(kQuitTitle))
        == platform::MsgResult::Yes) {
        shell::Main::EndProcess();
        return;
    }
    platform::Forms::Show(this);
}

void SquareChart::mnuOptionOpt_Click()
{
    shell::Options& options = shell::Options::Instance();
    options.show();
    options.raise();
    options.activateWindow();
}

void SquareChart::mnuOptionToolbar_Click()
{
    // The main window inverts its toolbar and item; this item follows through the listener.
    shell::MainWindow().ToggleToolbar();
}

void SquareChart::mnuHelpTopics_Click()
{
    shell::ShowHelpTopic(kHelpContents);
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
    shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kEuropean, ShowfrmEuro1);
    shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kNorthIndian, ShowfrmRasi1);
    shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kSouthIndian, ShowfrmRasiS1);
}

} // namespace charts
