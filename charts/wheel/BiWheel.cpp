// The bi-wheel window's shell: load, menus built from the variant's table, the tool strip,
// saving, printing, help and quitting.

#include "charts/wheel/BiWheel.h"

#include "charts/common/WindowsMenu.h"

#include "platform/Forms.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "shell/Commands.h"
#include "shell/Failure.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/Options.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include <exception>

namespace charts {

namespace {

const char* const kQuitQuestion = "Вы желаете закончить работу?";
const char* const kQuitTitle = "Прекращение работы";
const char* const kSaveFailedTitle = "Сохранение карты";
constexpr int kLoadGlyphSize = 9;

} // namespace

BiWheel::BiWheel(const BiWheelDescription& description, QWidget* parent)
    : WheelBase(description.frame, parent)
    , description_(description)
{
    setObjectName(QString::fromLatin1(description.objectName));
    setWindowTitle(QString::fromUtf8(description.designCaption));
    BuildMenus();
    // The toolbar item's check mark follows the toolbar, whichever window toggles it.
    shell::MainWindow().OnToolbarToggled(this, [this](bool shown) {
        if (mnuOptionToolbar)
            mnuOptionToolbar->setChecked(shown);
    });
}

void BiWheel::BuildMenus()
{
    const BiWheelMenus& m = description_.menus;
    std::vector<std::pair<const char*, const char*>> bound; // item name, command id
    // An item that opens a window of another folder: enabled while its command is registered.
    // A table or map of the second set opens from the window's own chart.
    auto command = [this, &bound](int depth, const char* name, const char* caption, const char* id,
                       bool secondSet = false) -> platform::MenuEntry {
        bound.emplace_back(name, id);
        return { depth, name, caption, [this, id, secondSet] {
                    try {
                        platform::WaitCursor wait;
                        const auto run = [id] { shell::RunCommand(QString::fromLatin1(id)); };
                        if (secondSet)
                            OpenFromLoadedChart(run);
                        else
                            run();
                    } catch (...) {
                        shell::ReportPipelineFailure(this, std::current_exception());
                    }
                } };
    };
    auto options = [] {
        shell::Options& o = shell::Options::Instance();
        o.SetPage(0);
        o.show();
        o.raise();
        o.activateWindow();
    };
    using platform::kSeparator;
    std::vector<platform::MenuEntry> rows = {
        { 0, "mnuChart", "&Гороскоп" },
        { 1, "mnuChartNew", "&Новый", [] { shell::MainWindow().mnuChartNew_Click(); } },
        command(1, "mnuChartOpen", "&Открыть", "OpenFile"),
        m.saveAsPicture ? platform::MenuEntry { 1, "mnuChartSaveAs", "&Сохранить",
            [this] { mnuChartSaveAs_Click(); } }
                        : command(1, "mnuChartSaveAs", "&Сохранить", "WriteChartFile"),
        { 1, m.saveImg, m.saveImgCaption, [this] { mnuSaveImg_Click(); } },
        { 1, "mnuChartClose", "&Закрыть", [this] { mnuChartClose_Click(); } },
        { 1, "", kSeparator },
        { 1, "mnuChartPrint", "Пе&чать", [this] { mnuChartPrint_Click(); } },
        { 1, "", kSeparator },
        { 1, "mnuChartExit", "&Выход", [this] { mnuChartExit_Click(); } },
        { 0, m.tables, "&Таблицы" },
        command(1, m.tablesTransAsp, "&Аспекты разворота", "TransAsp", true),
        { 0, m.map, "&Астрокартография" },
        command(1, m.mapMap, "&Карта мира", "frmTranMap", true),
    };
    if (m.tools) {
        rows.push_back({ 0, "mnuTools", "&Инструменты" });
        rows.push_back(command(1, "mnuTownEdit", "База данных по &Городам", "TownEdit"));
        rows.push_back(command(1, "mnuStarEdit", "База данных по &Звездам", "StarEdit"));
    }
    rows.push_back({ 0, "mnuOptionS", "&Настройки" });
    rows.push_back({ 1, "mnuOptionOpt", "&Опции", options });
    rows.push_back({ 1, m.aspectPanel, "&Аспекты", [this] { ShowAspectPanel(); } });
    rows.push_back(command(1, m.aspEdit, "&Редактор аспектов", "AspEdit"));
    for (platform::MenuEntry& e : GlyphSizeRows(1, "Размер &значков планет"))
        rows.push_back(std::move(e));
    rows.push_back({ 1, "", kSeparator });
    rows.push_back({ 1, "mnuOptionToolbar", "&Панель инструментов",
        [this] { mnuOptionToolbar_Click(); }, nullptr, true });
    rows.push_back({ 1, m.localToolbar, "&Местная панель инструментов",
        [this] { mnuOptionLocalToolbar_Click(); }, nullptr, true, true });
    for (platform::MenuEntry& e : WindowsMenuRows(m.tilingsSwapped))
        rows.push_back(std::move(e));
    const std::function<void()> help = [this] { mnuHelpHelp_Click(); };
    if (m.helpIndexItem) {
        rows.push_back({ 0, "mnuHelp", "&?" });
        rows.push_back({ 1, "mnuHelpHelp", "&Индекс", help });
    } else {
        rows.push_back({ 0, "mnuHelp", "&?", help });
    }

    menuBar = new QMenuBar(this);
    platform::BuildMenus(menuBar, rows);
    AdoptGlyphSizeItems(menuBar);
    for (const auto& [name, id] : bound)
        shell::BindCommand(ItemNamed(name), QString::fromLatin1(id));
    mnuOptionToolbar = ItemNamed("mnuOptionToolbar");
    mnuOptionLocalToolbar = ItemNamed(m.localToolbar);
    SetLocalToolbarItem(mnuOptionLocalToolbar);
    AttachWindowsList(menuBar);
}

QAction* BiWheel::ItemNamed(const char* name) const
{
    return platform::MenuItem(menuBar, QString::fromLatin1(name));
}

void BiWheel::Form_Load()
{
    setWindowIcon(shell::MainWindow().windowIcon());
    widthTwips_ = description_.widthTwips;
    SetOuterSize(description_.widthTwips, description_.heightTwips);
    if (mnuOptionToolbar)
        mnuOptionToolbar->setChecked(shell::MainWindow().ToolbarShown());
    setWindowTitle(shell::MainWindow().Panel(1));
    CheckGlyphSize(kLoadGlyphSize);
    if (description_.loadSecondSet)
        description_.loadSecondSet();
    KeepLoadedChart();
    DrawHoro();
}

double BiWheel::WidthTwips() const
{
    const int pixels = platform::Forms::WindowOf(const_cast<BiWheel*>(this))->width();
    // The width set in twips stands while the window keeps the pixel width it was given.
    if (widthTwips_ > 0 && platform::TwipsToPixels(widthTwips_) == pixels)
        return widthTwips_;
    return platform::PixelsToTwips(pixels);
}

void BiWheel::ShowToolHelp()
{
    if (description_.toolHelpPage)
        shell::ShowHtmlHelp(QString::fromLatin1(description_.toolHelpPage));
    else
        mnuHelpHelp_Click();
}

void BiWheel::mnuChartSaveAs_Click()
{
    if (!dlgSaveToImg.ShowSave() || dlgSaveToImg.FileName().isEmpty())
        return;
    // The picture goes out as BMP whatever the name ends with.
    const QString path = dlgSaveToImg.FileName();
    if (!Surface()->SavePicture(path)) {
        platform::MsgBox(
            QStringLiteral("Не удалось сохранить рисунок карты: ") + QDir::toNativeSeparators(path),
            platform::MsgButtons::OK, platform::MsgIcon::Critical,
            QString::fromUtf8(kSaveFailedTitle));
    }
}

void BiWheel::mnuSaveImg_Click()
{
    SaveImage();
}

void BiWheel::mnuChartClose_Click()
{
    platform::Forms::Unload(this);
}

void BiWheel::mnuChartPrint_Click()
{
    PrintChart();
}

void BiWheel::mnuChartExit_Click()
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

void BiWheel::mnuOptionToolbar_Click()
{
    // The main window inverts its toolbar and item; every wheel's item follows the toolbar.
    shell::MainWindow().ToggleToolbar();
}

void BiWheel::mnuOptionLocalToolbar_Click()
{
    mnuOptionLocalToolbar->setChecked(!mnuOptionLocalToolbar->isChecked());
    picTools->setHidden(!picTools->isHidden());
}

void BiWheel::mnuHelpHelp_Click()
{
    shell::ShowHelpTopic(description_.helpTopic);
}

} // namespace charts
