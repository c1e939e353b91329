#include "shell/Main.h"

#include "core/ChartState.h"
#include "core/Ephemeris.h"
#include "platform/Fields.h"
#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "platform/Toolbar.h"
#include "platform/WindowGeometry.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Commands.h"
#include "shell/Door.h"
#include "shell/Help.h"
#include "shell/Messages.h"
#include "shell/NewHoro.h"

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
    core::CloseEphemeris();
    gProcessEnd();
}

Main::Main()
{
    gMain = this;
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Велмар 3.0 для Windows"));
    mdi_ = platform::NewMdiArea(this);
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
    using platform::kSeparator;
    auto row = [](platform::MenuEntry entry) { return Row(std::move(entry)); };
    // Items that open a window run its command and stay disabled while no window has registered
    // it.
    const MenuRow rows[] = {
        row({ 0, "mnuChart", "&Карта" }),
        // Both start another chart: the new-chart dialog shows its own record, and a chart file
        // is read into it.
        OnNoChart({ { 1, "mnuChartNew", "&Новая" }, cmd::kNewHoro }),
        OnNoChart({ { 1, "mnuChartOpen", "&Открыть" }, cmd::kOpenFile }),
        row({ 1, "", kSeparator }),
        { { 1, "mnuChartChorar", "&Хорар неизвестного момента" }, cmd::kChorar },
        row({ 1, "", kSeparator }),
        OnNoChart(row({ 1, "mnuExit", "В&ыход", [this] { mnuExit_Click(); } })),
        row({ 0, "mnuTools", "&Инструменты" }),
        // The tools keep periods and bases of their own: they work on no chart.
        OnNoChart({ { 1, "mnuEphemer", "&Эфемериды" }, cmd::kNewEph }),
        row({ 1, "", kSeparator }),
        OnNoChart({ { 1, "mnuTownEdit", "&Базы данных по городам" }, cmd::kTownEdit }),
        OnNoChart({ { 1, "mnuStarEdit", "Базы данных по &звездам" }, cmd::kStarEdit }),
        OnNoChart({ { 1, "mnuAspEdit", "Редактор &аспектов" }, cmd::kAspEdit }),
        row({ 0, "mnuSetting", "&Настройки" }),
        { { 1, "mnuOptions", "&Опции" }, cmd::kOptions },
        row({ 1, "", kSeparator }),
        // The toolbar follows the mark however it changes.
        OnNoChart(row({ 1, "mnuSettingToolbar", "&Панель инструментов",
            [this] { mnuSettingToolbar->setChecked(!mnuSettingToolbar->isChecked()); }, nullptr,
            true, true })),
        row({ 0, "mnuHelp", "&?" }),
        OnNoChart(
            row({ 1, "mnuHelpContents", "&Содержание", [this] { mnuHelpContents_Click(); } })),
        row({ 1, "", kSeparator }),
        OnNoChart({ { 1, "mnuAbout", "&О программе" }, cmd::kAbout }),
    };
    QMenuBar* bar = menuBar();
    BuildCommandMenus(this, bar, rows);
    mnuChartOpen = platform::MenuItem(bar, QStringLiteral("mnuChartOpen"));
    mnuSettingToolbar = platform::MenuItem(bar, QStringLiteral("mnuSettingToolbar"));
    connect(mnuSettingToolbar, &QAction::toggled, this, [this](bool on) {
        RunGuarded(
            this, [this, on] { ApplyToolbar(on); }, !WorksOnNoChart(mnuSettingToolbar));
    });
    platform::Forms::SetFrameMenus(bar->actions());
}

void Main::BuildToolbar()
{
    tlbMain = addToolBar(QStringLiteral("tlbMain"));
    tlbMain->setObjectName(QStringLiteral("tlbMain"));
    tlbMain->setMovable(false);
    // The buttons are the menu's own items; the menus show no pictures. The toolbar is built once,
    // so its pictures are the style's own: the process-wide copies are for the toolbars built
    // again.
    const platform::ToolbarButton buttons[] = {
        { "mnuChartNew", QStyle::SP_FileIcon, "Новый гороскоп" },
        { "mnuChartOpen", QStyle::SP_DialogOpenButton, "Открыть гороскоп" },
        { nullptr, QStyle::SP_CustomBase, nullptr },
        { "mnuOptions", QStyle::SP_FileDialogDetailedView, "Опции" },
        { "mnuTownEdit", QStyle::SP_DirHomeIcon, "База данных по городам" },
        { "mnuAspEdit", QStyle::SP_FileDialogContentsView, "База данных аспектов" },
        { "mnuStarEdit", QStyle::SP_DriveNetIcon, "База данных по звездам" },
        { nullptr, QStyle::SP_CustomBase, nullptr },
        { "mnuExit", QStyle::SP_DialogCloseButton, "Выход" },
    };
    platform::AddMenuButtons(tlbMain, menuBar(), buttons, { .shared = false, .inMenus = false });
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

void Main::mnuExit_Click()
{
    if (!AskQuit()) {
        show();
        return;
    }
    EndProcess();
}

void Main::closeEvent(QCloseEvent* event)
{
    if (!AskQuit()) {
        event->ignore();
        return;
    }
    event->accept();
    EndProcess();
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
    ShowHelpContents();
}

} // namespace shell
