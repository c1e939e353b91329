#include "shell/Main.h"

#include "core/ChartState.h"
#include "core/Ephemeris.h"
#include "platform/Fields.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "shell/About.h"
#include "shell/Commands.h"
#include "shell/Help.h"
#include "shell/Messages.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace shell {

namespace {

QPointer<Main> gMain;
std::function<void()> gProcessEnd = [] { QCoreApplication::exit(0); };

constexpr int kContentsTopic = 10;
const char* const kOpenFile = "OpenFile";
const char* const kAspEdit = "AspEdit";
constexpr int kScreenMarginTwips = 500;

} // namespace

Main& MainWindow()
{
    if (!gMain)
        gMain = new Main();
    return *gMain;
}

void Main::SetProcessEnd(std::function<void()> end)
{
    gProcessEnd = std::move(end);
}

void Main::EndProcess()
{
    gProcessEnd();
}

Main::Main()
{
    gMain = this;
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Велмар 3.0 для Windows"));
    mdi_ = new QMdiArea(this);
    mdi_->setBackground(QColor(0, 0, 255));
    setCentralWidget(mdi_);
    platform::Forms::SetFrame(this, mdi_);

    dlgTorvik.SetFilter(QStringLiteral("Файлы Велмара/Торвика|*.vlm"));

    lblChartMode_ = new QLabel(QStringLiteral("Label1"), this);
    lblChartMode_->setObjectName(QStringLiteral("lblChartMode"));
    lblChartMode_->hide();

    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    // The frame's own context menu would hide the toolbar behind the back of its menu item.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void Main::BuildMenus()
{
    QMenuBar* bar = menuBar();
    // An item that opens a window of another folder runs its command and stays disabled while
    // no window has registered it.
    auto command = [this](QMenu* menu, const char* caption, const char* id) {
        QAction* a = menu->addAction(
            QString::fromUtf8(caption), this, [id] { RunCommand(QString::fromLatin1(id)); });
        BindCommand(a, QString::fromLatin1(id));
        return a;
    };
    QMenu* mnuChart = bar->addMenu(QStringLiteral("&Карта"));
    mnuChart->addAction(QStringLiteral("&Новая"), this, [this] { mnuChartNew_Click(); });
    mnuChartOpen = command(mnuChart, "&Открыть", kOpenFile);
    mnuChart->addSeparator();
    command(mnuChart, "&Хорар неизвестного момента", "Chorar");
    mnuChart->addSeparator();
    mnuChart->addAction(QStringLiteral("В&ыход"), this, [this] { mnuExit_Click(); });

    QMenu* mnuTools = bar->addMenu(QStringLiteral("&Инструменты"));
    command(mnuTools, "&Эфемериды", "NewEph");
    mnuTools->addSeparator();
    command(mnuTools, "&Базы данных по городам", "TownEdit");
    command(mnuTools, "Базы данных по &звездам", "StarEdit");
    command(mnuTools, "Редактор &аспектов", kAspEdit);

    QMenu* mnuSetting = bar->addMenu(QStringLiteral("&Настройки"));
    mnuSetting->addAction(QStringLiteral("&Опции"), this, [this] { mnuOptions_Click(); });
    mnuSetting->addSeparator();
    mnuSettingToolbar = mnuSetting->addAction(QStringLiteral("&Панель инструментов"));
    mnuSettingToolbar->setCheckable(true);
    mnuSettingToolbar->setChecked(true);
    // The menu toggles the check mark itself; the toolbar follows the mark however it changes.
    connect(mnuSettingToolbar, &QAction::toggled, this, [this](bool on) { ApplyToolbar(on); });

    QMenu* mnuHelp = bar->addMenu(QStringLiteral("&?"));
    mnuHelp->addAction(QStringLiteral("&Содержание"), this, [this] { mnuHelpContents_Click(); });
    mnuHelp->addSeparator();
    mnuHelp->addAction(QStringLiteral("&О программе"), this, [this] { mnuAbout_Click(); });
    platform::FollowItemStates(bar);
    platform::Forms::SetFrameMenus(bar->actions());
}

void Main::BuildToolbar()
{
    tlbMain = addToolBar(QStringLiteral("tlbMain"));
    tlbMain->setObjectName(QStringLiteral("tlbMain"));
    tlbMain->setMovable(false);
    QStyle* st = style();
    auto add = [&](QStyle::StandardPixmap icon, const char* text, std::function<void()> action) {
        QAction* a = tlbMain->addAction(st->standardIcon(icon), QString::fromUtf8(text));
        connect(a, &QAction::triggered, this, std::move(action));
        return a;
    };
    auto command = [&](QStyle::StandardPixmap icon, const char* text, const char* id) {
        QAction* a = add(icon, text, [id] { RunCommand(QString::fromLatin1(id)); });
        BindCommand(a, QString::fromLatin1(id));
        return a;
    };
    add(QStyle::SP_FileIcon, "Новый гороскоп", [this] { mnuChartNew_Click(); });
    command(QStyle::SP_DialogOpenButton, "Открыть гороскоп", kOpenFile)
        ->setObjectName(QStringLiteral("tlbOpen"));
    tlbMain->addSeparator();
    add(QStyle::SP_FileDialogDetailedView, "Опции", [this] { mnuOptions_Click(); });
    command(QStyle::SP_DirHomeIcon, "База данных по городам", "TownEdit");
    command(QStyle::SP_FileDialogContentsView, "База данных аспектов", kAspEdit);
    command(QStyle::SP_DriveNetIcon, "База данных по звездам", "StarEdit");
    tlbMain->addSeparator();
    add(QStyle::SP_DialogCloseButton, "Выход", [this] { mnuExit_Click(); });
}

void Main::BuildStatusBar()
{
    QStatusBar* sbrMain = statusBar();
    sbrMain->setObjectName(QStringLiteral("sbrMain"));
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        sbrMain->addPermanentWidget(panels_[i], i < 2 ? 3 : 0);
    }
    clock_ = new QTimer(this);
    auto tick = [this] {
        const QDateTime now = QDateTime::currentDateTime();
        panels_[2]->setText(now.toString(QStringLiteral("hh:mm")));
        panels_[3]->setText(now.toString(QStringLiteral("dd.MM.yyyy")));
    };
    connect(clock_, &QTimer::timeout, this, tick);
    tick();
    clock_->start(1000);
}

void Main::Startup(const QString& appFolder)
{
    // Touching the new-chart dialog loads it, so its defaults are the moment of start-up.
    setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
    NewHoro::Instance().setWindowIcon(windowIcon());
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        platform::SetOuterGeometry(this,
            QRect(area.left(), area.top(), area.width(),
                area.height() - platform::TwipsToPixels(kScreenMarginTwips)));
    }
    core::Chart().AppPath = QDir(appFolder).absolutePath().toStdString();
    core::SetEphemerisPath(QDir(appFolder).filePath(QStringLiteral("ephe")).toStdString());
}

QString Main::Panel(int n) const
{
    return panels_[n - 1]->text();
}
void Main::SetPanel(int n, const QString& text)
{
    panels_[n - 1]->setText(text);
}
QString Main::ChartMode() const
{
    return lblChartMode_->text();
}
void Main::SetChartMode(const QString& text)
{
    lblChartMode_->setText(text);
}

void Main::mnuChartNew_Click()
{
    NewHoro& dialog = NewHoro::Instance();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void Main::mnuChartOpen_Click()
{
    RunCommand(QString::fromLatin1(kOpenFile));
}

void Main::mnuExit_Click()
{
    if (!AskQuit()) {
        show();
        return;
    }
    core::CloseEphemeris();
    gProcessEnd();
}

void Main::closeEvent(QCloseEvent* event)
{
    if (!AskQuit()) {
        event->ignore();
        return;
    }
    event->accept();
    gProcessEnd();
}

void Main::mnuAspEdit_Click()
{
    RunCommand(QString::fromLatin1(kAspEdit));
}

void Main::mnuOptions_Click()
{
    Options& options = Options::Instance();
    options.show();
    options.raise();
    options.activateWindow();
}

bool Main::ToolbarShown() const
{
    return mnuSettingToolbar->isChecked();
}

void Main::OnToolbarToggled(QObject* owner, std::function<void(bool)> listener)
{
    toolbarListeners_.emplace_back(owner, std::move(listener));
    connect(owner, &QObject::destroyed, this, [this, owner] {
        std::erase_if(toolbarListeners_, [owner](const auto& l) { return l.first == owner; });
    });
}

void Main::mnuSettingToolbar_Click()
{
    mnuSettingToolbar->setChecked(!mnuSettingToolbar->isChecked());
}

void Main::ApplyToolbar(bool shown)
{
    tlbMain->setVisible(shown);
    for (auto& [owner, listener] : toolbarListeners_)
        listener(shown);
}

void Main::ToggleToolbar()
{
    mnuSettingToolbar_Click();
}

void Main::mnuHelpContents_Click()
{
    ShowHelpTopic(kContentsTopic);
}

void Main::mnuAbout_Click()
{
    ShowAbout(this);
}

} // namespace shell
