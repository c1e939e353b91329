#include "charts/common/NatalHub.h"

#include "charts/common/WindowsMenu.h"
#include "core/ChartState.h"
#include "platform/Fields.h"
#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "platform/MsgBox.h"
#include "shell/Commands.h"
#include "shell/Failure.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/Messages.h"
#include "shell/Options.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <exception>
#include <memory>

namespace charts {

namespace {

constexpr int kHelpContents = 10;

const char* const kAfetMenu = "mnuTabAfet";
const char* const kAfet = "Afet";
const char* const kAfetBrh = "AfetBrh";
const char* const kMedAfet = "MedAfet";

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

void NatalHub::ActivateChart()
{
    shell::NewHoro& record = shell::NewHoro::Instance();
    record.SetFields(Fields());
    try {
        platform::WaitCursor wait;
        record.RecalcNatal();
    } catch (...) {
        shell::ReportPipelineFailure(window_, std::current_exception());
    }
}

QString NatalHub::HelioTableCaption(const QString& chartName)
{
    return QStringLiteral("Гелиоцентрические координаты [") + chartName + QLatin1Char(']');
}

bool NatalHub::RunHubCommand(const QString& id, bool hourglass, const QString& argument)
{
    QString given = argument;
    if (id == QLatin1String(kHelioTableCommand))
        given = HelioTableCaption(shell::NewHoro::Instance().txtName->text());
    try {
        std::unique_ptr<platform::WaitCursor> wait;
        if (hourglass)
            wait = std::make_unique<platform::WaitCursor>();
        return shell::RunCommand(id, given);
    } catch (...) {
        shell::ReportPipelineFailure(window_, std::current_exception());
        return true;
    }
}

void NatalHub::Append(std::vector<HubItem>& rows, const std::vector<platform::MenuEntry>& more)
{
    for (const platform::MenuEntry& row : more)
        rows.push_back({ row });
}

void NatalHub::Append(std::vector<HubItem>& rows, const std::vector<HubItem>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
}

std::vector<HubItem> NatalHub::ChartFileRows(
    std::function<void()> savePicture, std::function<void()> close)
{
    return {
        { { 0, "mnuChart", "&Гороскоп" } },
        { { 1, "mnuChartNew", "&Новый", [] { NewChart(); } } },
        { { 1, "mnuChartOpen", "&Открыть" }, "OpenFile" },
        { { 1, "mnuChartSaveAs", "&Сохранить" }, "WriteChartFile" },
        { { 1, "mnuSavePic", "Сохранить о&браз карты", std::move(savePicture) } },
        { { 1, "mnuChartClose", "&Закрыть", std::move(close) } },
    };
}

std::vector<HubItem> NatalHub::DerivedChartRows()
{
    const HubItem separator = { { 1, "", platform::kSeparator } };
    return {
        separator,
        { { 1, "mnuChartChorar", "&Хорар неизвестного момента" }, "Chorar" },
        separator,
        { { 1, "mnuChartHelio", "&Гелиоцентрическая схема" }, "CirHelio" },
        { { 1, "mnuChartCosmos", "З&вездная карта" }, "frmCosmos" },
        separator,
        { { 1, "mnuChartAmsas", "&Амсы (гармоники)" }, "Amsas" },
        { { 1, "mnuChartTema", "Т&ематическая карта" }, "Tema" },
        separator,
        { { 1, "mnuChartTransit", "&Транзит" }, "Transit" },
        { { 1, "mnuChartSolar", "Со&ляр" }, "Solar" },
        { { 1, "mnuChartLunar", "Л&унар" }, "Lunar" },
        { { 1, "mnuChartLunatio", "Луна&ция" }, "Lunatio" },
        separator,
        { { 1, "mnuCharProgress", "П&рогрессия" }, "Progress" },
        { { 1, "mnuChartPrefect", "&Префекция" }, "Prefect" },
        { { 1, "mnuChartSutDir", "&Дирекция" }, "SutDir" },
        separator,
    };
}

std::vector<HubItem> NatalHub::NatalTableRows()
{
    const bool wait = true;
    return {
        { { 0, "mnuTab", "&Таблицы" } },
        { { 1, "mnuTabTocTab", "&Эклиптические координаты планет" }, "TocTab", wait },
        { { 1, "mnuTabHelio", "&Гелиоцентрические координаты планет" }, kHelioTableCommand },
        { { 1, "mnuTabAsp", "Ас&пекты натала" }, "CosAsp", wait },
        { { 1, "mnuTabCusasp", "Аспе&кты к куспидам" }, "CusAsp", wait },
        { { 1, "mnuTabYadro", "&Ядро и статус космограммы" }, "Status", wait },
        { { 1, "mnuTabAfet", "&Афетика" } },
        { { 2, "mnuTabAfetNormal", "&Стандартная" }, "Afet", wait },
        { { 2, "mnuTabAfetBrh", "&По Брахмагупте" }, "AfetBrh", wait },
        { { 2, "mnuTabAfetMed", "&Медицинская" }, "MedAfet", wait },
        { { 1, "mnuTabAlmuten", "А&льмутены домов" }, "Almuten", wait },
        { { 1, "mnuTabMidpoint", "&Мидпойнты" }, "MidPoints", wait },
        { { 1, "mnuTabParsy", "&Парсы" }, "Parsy", wait },
        { { 1, "mnuTabStarlist", "Неподвижные &звезды" }, "StarList", wait },
        { { 1, "mnuTabNaks", "&Накшатры" }, "Naksatras", wait },
        { { 1, "mnuTabEquat", "&Системы координат" }, "Equator", wait },
    };
}

void NatalHub::BuildHubMenus(std::span<const HubItem> rows)
{
    std::vector<platform::MenuEntry> plain;
    plain.reserve(rows.size());
    for (const HubItem& item : rows) {
        platform::MenuEntry row = item.row;
        const bool hourglass = item.hourglass;
        if (item.command && !row.handler) {
            const QString id = QString::fromLatin1(item.command);
            row.handler = [this, id, hourglass] { RunHubCommand(id, hourglass); };
        } else if (hourglass && row.handler) {
            row.handler = [handler = row.handler] {
                platform::WaitCursor wait;
                handler();
            };
        }
        plain.push_back(std::move(row));
    }
    menuBar = new QMenuBar(window_);
    platform::BuildMenus(menuBar, plain);
    for (const HubItem& item : rows) {
        if (!item.command)
            continue;
        QAction* action = platform::MenuItem(menuBar, QString::fromLatin1(item.row.name));
        const QString id = QString::fromLatin1(item.command);
        shell::BindCommand(action, id);
        commandItems[id] = action;
    }
    mnuTabAfet = platform::SubMenu(menuBar, QString::fromLatin1(kAfetMenu));
    AttachWindowsList(menuBar);
    platform::FollowItemStates(menuBar);
    platform::SetChildMenuBar(window_, menuBar);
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
        { kAfet, items->normal },
        { kAfetBrh, items->brahmagupta },
        { kMedAfet, items->medical },
    };
    for (const auto& [id, allowed] : tables) {
        const auto it = commandItems.find(QString::fromLatin1(id));
        if (it != commandItems.end())
            shell::AllowCommand(it->second, allowed);
    }
}

void NatalHub::FollowMainToolbar(QAction* item)
{
    toolbarItem_ = item;
    CopyToolbarState();
    shell::MainWindow().OnToolbarToggled(window_, [item](bool shown) { item->setChecked(shown); });
}

void NatalHub::CopyToolbarState()
{
    if (toolbarItem_)
        toolbarItem_->setChecked(shell::MainWindow().ToolbarShown());
}

void NatalHub::ToggleMainToolbar()
{
    // The main window inverts its toolbar and item; every chart window's item follows.
    shell::MainWindow().ToggleToolbar();
}

void NatalHub::NewChart()
{
    shell::MainWindow().mnuChartNew_Click();
}

void NatalHub::ShowOptions(bool firstPage)
{
    shell::Options& options = shell::Options::Instance();
    if (firstPage)
        options.SetPage(0);
    options.show();
    options.raise();
    options.activateWindow();
}

void NatalHub::CloseChart()
{
    platform::Forms::Unload(window_);
}

void NatalHub::ExitProgram()
{
    if (shell::AskQuit()) {
        shell::Main::EndProcess();
        return;
    }
    platform::Forms::Show(window_);
}

void NatalHub::HelpContents()
{
    shell::ShowHelpTopic(kHelpContents);
}

} // namespace charts
