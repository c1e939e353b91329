#include "charts/common/NatalHub.h"

#include "core/ChartState.h"
#include "platform/Fields.h"
#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Commands.h"
#include "shell/Failure.h"
#include "shell/Main.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

namespace charts {

namespace {

const char* const kAfetMenu = "mnuTabAfet";
namespace cmd = shell::cmd;

// The commands that start another chart rather than work on the window's: the new-chart dialog
// shows its own record (the defaults of the moment once it was cancelled), and a chart file is
// read into it.
const char* const kAnotherChart[] = { cmd::kNewHoro, cmd::kOpenFile };

QComboBox* FieldList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    platform::MakeListField(list);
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

NatalHub::NatalHub(QWidget* window)
    : window_(window)
{
    BuildFieldFrame();
}

NatalHub::~NatalHub() = default;

void NatalHub::BuildFieldFrame()
{
    NewHorContr = new QWidget(window_);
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

void NatalHub::SetFields(const shell::ChartFields& f)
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

void NatalHub::LoadFields()
{
    window_->setWindowIcon(shell::MainWindow().windowIcon());
    const shell::ChartFields fields = shell::NewHoro::Instance().Fields();
    SetFields(fields);
    window_->setWindowTitle(fields.name);
}

bool NatalHub::ActivateChart()
{
    shell::NewHoro& record = shell::NewHoro::Instance();
    const shell::ChartFields fields = Fields();
    record.SetFields(fields);
    // A table opened now from the menus heads itself with the status bar, which another chart
    // opened since has rewritten, and shows the natal chart computed here, also in a window that
    // drew another chart of this record (a harmonic, a horary, a second chart).
    shell::Main& main = shell::MainWindow();
    main.SetPanel(1, shell::NatalTitle(fields.name));
    main.SetPanel(2, shell::PlaceAndMomentText(fields));
    try {
        platform::WaitCursor wait;
        record.PolarRule();
        record.RecalcNatal();
    } catch (...) {
        shell::ReportPipelineFailure(window_, std::current_exception());
        return false;
    }
    return true;
}

bool NatalHub::MakeOwnChartCurrent()
{
    // Decided by what the record holds, not by whether the dialog is loaded: opening the transit
    // dialog loads it afresh, hidden, with the defaults of the moment.
    if (shell::NewHoro::OnScreen()
        || (shell::NewHoro::Loaded() && shell::NewHoro::Instance().Fields() == Fields()))
        return true;
    return ActivateChart();
}

QString NatalHub::HelioTableCaption(const QString& chartName)
{
    return QStringLiteral("Гелиоцентрические координаты [") + chartName + QLatin1Char(']');
}

bool NatalHub::RunHubCommand(const QString& id, bool hourglass, const QString& argument)
{
    return shell::RunBoundCommand(window_, id, hourglass, argument);
}

std::vector<shell::MenuRow> NatalHub::NatalTableRows()
{
    const bool wait = true;
    return {
        { { 0, "mnuTab", "&Таблицы" } },
        { { 1, "mnuTabTocTab", "&Эклиптические координаты планет" }, cmd::kTocTab, wait },
        { { 1, "mnuTabHelio", "&Гелиоцентрические координаты планет" }, cmd::kFrmHelio, false,
            [] { return HelioTableCaption(shell::NewHoro::Instance().txtName->text()); } },
        { { 1, "mnuTabAsp", "Ас&пекты натала" }, cmd::kCosAsp, wait },
        { { 1, "mnuTabCusasp", "Аспе&кты к куспидам" }, cmd::kCusAsp, wait },
        { { 1, "mnuTabYadro", "&Ядро и статус космограммы" }, cmd::kStatus, wait },
        { { 1, "mnuTabAfet", "&Афетика" } },
        { { 2, "mnuTabAfetNormal", "&Стандартная" }, cmd::kAfet, wait },
        { { 2, "mnuTabAfetBrh", "&По Брахмагупте" }, cmd::kAfetBrh, wait },
        { { 2, "mnuTabAfetMed", "&Медицинская" }, cmd::kMedAfet, wait },
        { { 1, "mnuTabAlmuten", "А&льмутены домов" }, cmd::kAlmuten, wait },
        { { 1, "mnuTabMidpoint", "&Мидпойнты" }, cmd::kMidPoints, wait },
        { { 1, "mnuTabParsy", "&Парсы" }, cmd::kParsy, wait },
        { { 1, "mnuTabStarlist", "Неподвижные &звезды" }, cmd::kStarList, wait },
        { { 1, "mnuTabNaks", "&Накшатры" }, cmd::kNaksatras, wait },
        { { 1, "mnuTabEquat", "&Системы координат" }, cmd::kEquator, wait },
    };
}

void NatalHub::BuildHubMenus(std::span<const shell::MenuRow> rows)
{
    std::vector<shell::MenuRow> hubRows(rows.begin(), rows.end());
    for (shell::MenuRow& row : hubRows) {
        const bool ownChart = row.command
            && std::ranges::none_of(kAnotherChart,
                [&row](const char* id) { return std::strcmp(id, row.command) == 0; });
        if (!ownChart)
            continue;
        // The row's hourglass still covers the whole item (the builder wraps a handler in it).
        if (row.row.handler) {
            row.row.handler = [this, handler = row.row.handler] {
                if (MakeOwnChartCurrent())
                    handler();
            };
        } else {
            row.row.handler
                = [this, id = QString::fromLatin1(row.command), argument = row.argument] {
                      if (MakeOwnChartCurrent())
                          RunHubCommand(id, false, argument ? argument() : QString());
                  };
        }
    }
    shell::CommandMenuBar made = shell::BuildCommandMenus(window_, hubRows);
    menuBar = made.bar;
    commandItems = std::move(made.commandItems);
    mnuTabAfet = platform::SubMenu(menuBar, QString::fromLatin1(kAfetMenu));
}

QAction* NatalHub::Item(const char* name) const
{
    return platform::MenuItem(menuBar, QString::fromLatin1(name));
}

void NatalHub::ApplyAfetikaMode()
{
    const std::optional<AfetikaItems> items = AfetikaEnableStates(core::Chart().AfetikaMode);
    if (!items || !mnuTabAfet)
        return;
    // The mode only allows a table: one that is not part of the program stays disabled. The
    // submenu follows its items (FollowItemStates): open while one of them is, never in mode 0.
    const std::pair<const char*, bool> tables[] = {
        { cmd::kAfet, items->normal },
        { cmd::kAfetBrh, items->brahmagupta },
        { cmd::kMedAfet, items->medical },
    };
    for (const auto& [id, allowed] : tables) {
        const auto it = commandItems.find(QString::fromLatin1(id));
        if (it != commandItems.end())
            shell::AllowCommand(it->second, allowed);
    }
}

} // namespace charts
