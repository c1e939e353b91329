#include "charts/wheel/CirChart.h"
#include "charts/wheel/CirChar2.h"
#include "charts/wheel/CirHelio.h"

#include "core/ChartState.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"
#include "shell/Failure.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/Options.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include <exception>
#include <memory>

namespace charts {

namespace {

const char* const kDesignCaption = "Натальный гороскоп";
const char* const kQuitQuestion = "Вы желаете закончить работу?";
const char* const kQuitTitle = "Прекращение работы";
constexpr int kHelpContents = 10;
constexpr int kLoadGlyphSize = 9;
// Commands whose items the wheel treats apart: the afetics tables, the ones it hands an
// argument, and saving from the tool strip.
const char* const kAfet = "Afet";
const char* const kAfetBrh = "AfetBrh";
const char* const kMedAfet = "MedAfet";
const char* const kHelioTable = "frmHelio";
const char* const kBlank = "frmBlank";
const char* const kWriteChartFile = "WriteChartFile";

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

QComboBox* FieldList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    return list;
}

} // namespace

std::optional<AfetikaItems> AfetikaEnableStates(int mode)
{
    switch (mode) {
    case 0:
        return AfetikaItems { false, false, false, false };
    case 1:
        return AfetikaItems { true, true, false, false };
    case 2:
        return AfetikaItems { true, false, true, false };
    case 3:
        return AfetikaItems { true, false, false, true };
    default:
        return std::nullopt;
    }
}

CirChart::CirChart(QWidget* parent)
    : WheelBase(NatalDescription(), parent)
{
    setObjectName(QStringLiteral("CirChart"));
    setWindowTitle(QString::fromUtf8(kDesignCaption));
    chkDrawPlan = aspectGroups[0].chkDraw;
    optOrbPlan = aspectGroups[0].optOrb;
    optTocPlan = aspectGroups[0].optToc;
    chkDrawCusp = aspectGroups[1].chkDraw;
    optOrbCusp = aspectGroups[1].optOrb;
    optTocCusp = aspectGroups[1].optToc;
    BuildFieldFrame();
    BuildMenus();
    shell::BindCommand(ToolButtonOf(ToolButton::Save), QString::fromLatin1(kWriteChartFile));
    // The check mark of the main toolbar item follows the toolbar whichever window toggles it.
    shell::MainWindow().OnToolbarToggled(
        this, [this](bool shown) { mnuOptionToolbar->setChecked(shown); });
}

void CirChart::BuildFieldFrame()
{
    NewHorContr = new QWidget(this);
    NewHorContr->setObjectName(QStringLiteral("NewHorContr"));
    NewHorContr->hide();
    txtName = new QLineEdit(NewHorContr);
    lstYear = new QLineEdit(NewHorContr);
    lstMonth = FieldList(NewHorContr);
    lstDay = FieldList(NewHorContr);
    lstHour = FieldList(NewHorContr);
    lstMin = FieldList(NewHorContr);
    lstLatDeg = new QLineEdit(NewHorContr);
    lstLatMin = new QLineEdit(NewHorContr);
    lstLonDeg = new QLineEdit(NewHorContr);
    lstLonMin = new QLineEdit(NewHorContr);
    lstGr = FieldList(NewHorContr);
    txtTown = new QLineEdit(NewHorContr);
    chkSummer = new QCheckBox(QStringLiteral("Летнее "), NewHorContr);
}

shell::ChartFields CirChart::Fields() const
{
    return { txtName->text(), lstYear->text(), lstMonth->currentText(), lstDay->currentText(),
        lstHour->currentText(), lstMin->currentText(), lstLatDeg->text(), lstLatMin->text(),
        lstLonDeg->text(), lstLonMin->text(), lstGr->currentText(), txtTown->text() };
}

void CirChart::SetFields(const shell::ChartFields& f)
{
    // The order of the copy: name, date and time, longitude, latitude, town, zone.
    txtName->setText(f.name);
    lstYear->setText(f.year);
    lstMonth->setEditText(f.month);
    lstDay->setEditText(f.day);
    lstHour->setEditText(f.hour);
    lstMin->setEditText(f.minute);
    lstLonDeg->setText(f.lonDeg);
    lstLonMin->setText(f.lonMin);
    lstLatDeg->setText(f.latDeg);
    lstLatMin->setText(f.latMin);
    txtTown->setText(f.town);
    lstGr->setEditText(f.zone);
}

void CirChart::CopyToolbarState()
{
    mnuOptionToolbar->setChecked(shell::MainWindow().ToolbarShown());
}

void CirChart::ApplyAfetikaMode()
{
    const std::optional<AfetikaItems> items = AfetikaEnableStates(core::Chart().AfetikaMode);
    if (!items)
        return;
    mnuTabAfet->menuAction()->setEnabled(items->menu);
    // The mode only allows a table: one that is not part of the program stays disabled.
    shell::AllowCommand(commandItems.at(QString::fromLatin1(kAfet)), items->normal);
    shell::AllowCommand(commandItems.at(QString::fromLatin1(kAfetBrh)), items->brahmagupta);
    shell::AllowCommand(commandItems.at(QString::fromLatin1(kMedAfet)), items->medical);
}

void CirChart::Form_Load()
{
    setWindowIcon(shell::MainWindow().windowIcon());
    CopyToolbarState();
    ApplyAfetikaMode();
    SetFields(shell::NewHoro::Instance().Fields());
    CheckGlyphSize(kLoadGlyphSize);
    SetOuterSize(kWidthTwips, kHeightTwips);
    setWindowTitle(shell::NewHoro::Instance().txtName->text());
    Surface()->SetScaleMode(platform::Scaling::Twips);
    DrawHoro();
}

void CirChart::Form_Activate()
{
    CopyToolbarState();
    ApplyAfetikaMode();
    shell::NewHoro& record = shell::NewHoro::Instance();
    record.SetFields(Fields());
    try {
        platform::WaitCursor wait;
        record.RecalcNatal();
    } catch (...) {
        shell::ReportPipelineFailure(this, std::current_exception());
    }
}

void CirChart::SetSize()
{
    DrawHoro();
}

QString CirChart::HelioTableCaption(const QString& chartName)
{
    return QStringLiteral("Гелиоцентрические координаты [") + chartName + QLatin1Char(']');
}

void CirChart::ToolButtonClicked(ToolButton id)
{
    switch (id) {
    case ToolButton::Save:
        RunCommand(QString::fromLatin1(kWriteChartFile), false);
        break;
    case ToolButton::SaveImg:
        mnuSavePic_Click();
        break;
    case ToolButton::Print:
        mnuChartPrint_Click();
        break;
    case ToolButton::Exit:
        mnuChartClose_Click();
        break;
    case ToolButton::Asp:
        ShowAspectPanel();
        break;
    case ToolButton::Help:
        mnuHelpTopics_Click();
        break;
    }
}

void CirChart::RunCommand(const QString& id, bool wait)
{
    QString argument;
    if (id == QLatin1String(kHelioTable))
        argument = HelioTableCaption(shell::NewHoro::Instance().txtName->text());
    if (id == QLatin1String(kBlank)) {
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

void CirChart::mnuChartClose_Click()
{
    platform::Forms::Unload(this);
}

void CirChart::mnuChartExit_Click()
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

void CirChart::mnuSavePic_Click()
{
    SaveImage();
}

void CirChart::mnuChartPrint_Click()
{
    PrintChart();
}

void CirChart::mnuBlankCreate_Click()
{
    RunCommand(QString::fromLatin1(kBlank), false);
}

void CirChart::mnuOptionOpt_Click()
{
    shell::Options& options = shell::Options::Instance();
    options.SetPage(0);
    options.show();
    options.raise();
    options.activateWindow();
}

void CirChart::mnuOptionLocalToolbar_Click()
{
    mnuOptionLocalToolbar->setChecked(!mnuOptionLocalToolbar->isChecked());
    picTools->setHidden(!picTools->isHidden());
}

void CirChart::mnuOptionToolbar_Click()
{
    // The main window inverts its toolbar and item; every wheel's item follows through the
    // listener.
    shell::MainWindow().ToggleToolbar();
}

void CirChart::mnuHelpTopics_Click()
{
    shell::ShowHelpTopic(kHelpContents);
}

void ShowCirChart()
{
    auto* wheel = new CirChart();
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

void RegisterWheelWindows()
{
    shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kWheel, ShowCirChart);
    shell::SetCommand(QStringLiteral("CirHelio"), [](const QString&) { ShowCirHelio(); });
    RegisterSecondMomentWheel();
}

} // namespace charts
