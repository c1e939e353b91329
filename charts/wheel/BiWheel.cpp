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
    menuBar = new QMenuBar(this);
    QMenu* menu = nullptr;
    for (const MenuRow& row : description_.menus) {
        if (row.action == MenuAction::Menu) {
            menu = menuBar->addMenu(QString::fromUtf8(row.caption));
            menu->setObjectName(QString::fromLatin1(row.name));
            if (QString::fromLatin1(row.name) == QStringLiteral("mnuWindowS"))
                platform::AttachWindowList(menu);
            continue;
        }
        if (!menu)
            continue;
        if (row.action == MenuAction::Separator) {
            menu->addSeparator()->setObjectName(QString::fromLatin1(row.name));
            continue;
        }
        if (row.action == MenuAction::GlyphSizes) {
            AddGlyphSizeMenu(menu, QString::fromUtf8(row.caption));
            continue;
        }
        QAction* item = menu->addAction(QString::fromUtf8(row.caption));
        item->setObjectName(QString::fromLatin1(row.name));
        switch (row.action) {
        case MenuAction::ChartNew:
            Connect(item, [] { shell::MainWindow().mnuChartNew_Click(); });
            break;
        case MenuAction::ChartOpen:
            shell::BindCommand(item, QStringLiteral("OpenFile"));
            Connect(item, [] { shell::RunCommand(QStringLiteral("OpenFile")); });
            break;
        case MenuAction::SaveBmp:
            Connect(item, [this] { mnuChartSaveAs_Click(); });
            break;
        case MenuAction::SaveImg:
            Connect(item, [this] { mnuSaveImg_Click(); });
            break;
        case MenuAction::Close:
            Connect(item, [this] { mnuChartClose_Click(); });
            break;
        case MenuAction::Print:
            Connect(item, [this] { mnuChartPrint_Click(); });
            break;
        case MenuAction::Exit:
            Connect(item, [this] { mnuChartExit_Click(); });
            break;
        case MenuAction::Command: {
            const QString id = QString::fromLatin1(row.command);
            shell::BindCommand(item, id);
            Connect(item, [this, id] {
                try {
                    platform::WaitCursor wait;
                    shell::RunCommand(id);
                } catch (...) {
                    shell::ReportPipelineFailure(this, std::current_exception());
                }
            });
            break;
        }
        case MenuAction::Options:
            Connect(item, [] {
                shell::Options& options = shell::Options::Instance();
                options.SetPage(0);
                options.show();
                options.raise();
                options.activateWindow();
            });
            break;
        case MenuAction::AspectPanel:
            Connect(item, [this] { ShowAspectPanel(); });
            break;
        case MenuAction::AspEdit:
            shell::BindCommand(item, QStringLiteral("AspEdit"));
            Connect(item, [] { shell::RunCommand(QStringLiteral("AspEdit")); });
            break;
        case MenuAction::Toolbar:
            mnuOptionToolbar = item;
            item->setCheckable(true);
            Connect(item, [this] { mnuOptionToolbar_Click(); });
            break;
        case MenuAction::LocalToolbar:
            mnuOptionLcalToolbar = item;
            item->setCheckable(true);
            item->setChecked(true);
            SetLocalToolbarItem(item);
            Connect(item, [this] { mnuOptionLcalToolbar_Click(); });
            break;
        case MenuAction::Cascade:
            Connect(item, [] { platform::Cascade(shell::MainWindow().Mdi()); });
            break;
        case MenuAction::TileSideBySide:
            Connect(item, [] { platform::TileVert(shell::MainWindow().Mdi()); });
            break;
        case MenuAction::TileStacked:
            Connect(item, [] { platform::TileHorz(shell::MainWindow().Mdi()); });
            break;
        case MenuAction::MinimizeAll:
            Connect(item, [] { platform::Forms::MinimizeAll(); });
            break;
        case MenuAction::ArrangeIcons:
            Connect(item, [] { platform::ArrangeIcons(shell::MainWindow().Mdi()); });
            break;
        case MenuAction::Help:
            Connect(item, [this] { mnuHelpHelp_Click(); });
            break;
        case MenuAction::Menu:
        case MenuAction::Separator:
        case MenuAction::GlyphSizes:
            break;
        }
    }
    platform::SetChildMenuBar(this, menuBar);
}

QAction* BiWheel::ItemNamed(const char* name) const
{
    return menuBar->findChild<QAction*>(QString::fromLatin1(name));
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
