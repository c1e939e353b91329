// The bi-wheel window's shell: load, menus built from the variant's table, the tool strip,
// saving, printing, help and quitting.

#include "charts/wheel/BiWheel.h"

#include "platform/Forms.h"
#include "platform/Mdi.h"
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
#include <QToolButton>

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
    auto options = [] {
        shell::Options& o = shell::Options::Instance();
        o.SetPage(0);
        o.show();
        o.raise();
        o.activateWindow();
    };
    auto command = [this](const QString& id) {
        return [this, id] {
            try {
                platform::WaitCursor wait;
                shell::RunCommand(id);
            } catch (...) {
                shell::ReportPipelineFailure(this, std::current_exception());
            }
        };
    };
    std::vector<platform::MenuEntry> rows;
    std::vector<std::pair<const char*, QString>> bound; // item name, command id
    const char* toolbarItem = nullptr;
    const char* localToolbarItem = nullptr;
    for (const MenuRow& row : description_.menus) {
        const int depth = row.action == MenuAction::Menu ? 0 : 1;
        std::function<void()> handler;
        bool checkable = false, checked = false;
        switch (row.action) {
        case MenuAction::Menu:
            break;
        case MenuAction::Separator:
            rows.push_back({ 1, row.name, platform::kSeparator });
            continue;
        case MenuAction::GlyphSizes:
            for (platform::MenuEntry& e : GlyphSizeRows(1, row.caption))
                rows.push_back(std::move(e));
            continue;
        case MenuAction::ChartNew:
            handler = [] { shell::MainWindow().mnuChartNew_Click(); };
            break;
        case MenuAction::ChartOpen:
            bound.emplace_back(row.name, QStringLiteral("OpenFile"));
            handler = [] { shell::RunCommand(QStringLiteral("OpenFile")); };
            break;
        case MenuAction::SaveBmp:
            handler = [this] { mnuChartSaveAs_Click(); };
            break;
        case MenuAction::SaveImg:
            handler = [this] { mnuSaveImg_Click(); };
            break;
        case MenuAction::Close:
            handler = [this] { mnuChartClose_Click(); };
            break;
        case MenuAction::Print:
            handler = [this] { mnuChartPrint_Click(); };
            break;
        case MenuAction::Exit:
            handler = [this] { mnuChartExit_Click(); };
            break;
        case MenuAction::Command:
            bound.emplace_back(row.name, QString::fromLatin1(row.command));
            handler = command(QString::fromLatin1(row.command));
            break;
        case MenuAction::Options:
            handler = options;
            break;
        case MenuAction::AspectPanel:
            handler = [this] { ShowAspectPanel(); };
            break;
        case MenuAction::AspEdit:
            bound.emplace_back(row.name, QStringLiteral("AspEdit"));
            handler = [] { shell::RunCommand(QStringLiteral("AspEdit")); };
            break;
        case MenuAction::Toolbar:
            toolbarItem = row.name;
            handler = [this] { mnuOptionToolbar_Click(); };
            checkable = true;
            break;
        case MenuAction::LocalToolbar:
            localToolbarItem = row.name;
            handler = [this] { mnuOptionLcalToolbar_Click(); };
            checkable = checked = true;
            break;
        case MenuAction::Cascade:
            handler = [] { platform::Cascade(shell::MainWindow().Mdi()); };
            break;
        case MenuAction::TileSideBySide:
            handler = [] { platform::TileVert(shell::MainWindow().Mdi()); };
            break;
        case MenuAction::TileStacked:
            handler = [] { platform::TileHorz(shell::MainWindow().Mdi()); };
            break;
        case MenuAction::MinimizeAll:
            handler = [] { platform::Forms::MinimizeAll(); };
            break;
        case MenuAction::ArrangeIcons:
            handler = [] { platform::ArrangeIcons(shell::MainWindow().Mdi()); };
            break;
        case MenuAction::Help:
            handler = [this] { mnuHelpHelp_Click(); };
            break;
        }
        rows.push_back(
            { depth, row.name, row.caption, std::move(handler), nullptr, checkable, checked });
    }
    menuBar = new QMenuBar(this);
    platform::BuildMenus(menuBar, rows);
    AdoptGlyphSizeItems(menuBar);
    for (const auto& [name, id] : bound)
        shell::BindCommand(ItemNamed(name), id);
    mnuOptionToolbar = toolbarItem ? ItemNamed(toolbarItem) : nullptr;
    mnuOptionLcalToolbar = localToolbarItem ? ItemNamed(localToolbarItem) : nullptr;
    SetLocalToolbarItem(mnuOptionLcalToolbar);
    if (QMenu* windows = platform::SubMenu(menuBar, QStringLiteral("mnuWindowS")))
        platform::AttachWindowList(windows);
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

void BiWheel::ToolButtonClicked(ToolButton id)
{
    switch (id) {
    case ToolButton::SaveImg:
        mnuSaveImg_Click();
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
        if (description_.toolHelpPage)
            shell::ShowHtmlHelp(QString::fromLatin1(description_.toolHelpPage));
        else
            mnuHelpHelp_Click();
        break;
    case ToolButton::Save:
        break;
    }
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

void BiWheel::mnuOptionLcalToolbar_Click()
{
    mnuOptionLcalToolbar->setChecked(!mnuOptionLcalToolbar->isChecked());
    picTools->setHidden(!picTools->isHidden());
}

void BiWheel::mnuHelpHelp_Click()
{
    shell::ShowHelpTopic(description_.helpTopic);
}

} // namespace charts
