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
#include "shell/OwnChart.h"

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
    // The window shows this natal chart, and every handler of it works on it.
    shell::OwnChart(window_, shell::LiveChart(shell::ChartUse::Natal));
}

bool NatalHub::ActivateChart()
{
    // The hidden frame is the window's copy of the birth data: what it holds is the chart.
    if (const shell::ShownChart* own = shell::OwnedChart(window_); own && own->fields != Fields()) {
        shell::ShownChart chart = *own;
        chart.fields = Fields();
        chart.carries = shell::StoredCarries(chart.fields);
        shell::OwnChart(window_, chart);
    }
    try {
        shell::ActivateOwnChart(window_);
    } catch (...) {
        shell::ReportPipelineFailure(window_, std::current_exception());
        return false;
    }
    return true;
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
    const std::vector<shell::MenuRow> hubRows(rows.begin(), rows.end());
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
