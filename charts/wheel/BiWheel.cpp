// The bi-wheel window's shell: load, menus built from the variant's table, the tool strip,
// saving, printing, help and quitting.

#include "charts/wheel/BiWheel.h"

#include "platform/Forms.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Failure.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/Messages.h"
#include "shell/Options.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include <exception>

namespace charts {

namespace {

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
    namespace cmd = shell::cmd;
    // An item that opens a window of another folder: enabled while its command is registered,
    // run under the hourglass. A table or map of the second set opens from the window's own
    // chart, with the argument given.
    auto command
        = [this](int depth, const char* name, const char* caption, const char* id,
              bool secondSet = false, std::function<QString()> argument = {}) -> shell::MenuRow {
        shell::MenuRow row { { depth, name, caption }, id, true };
        if (secondSet)
            row.row.handler = [this, id, argument] {
                OpenFromLoadedChart([this, id, &argument] {
                    shell::RunBoundCommand(
                        this, QString::fromLatin1(id), false, argument ? argument() : QString());
                });
            };
        return row;
    };
    using platform::kSeparator;
    using shell::Row;
    std::vector<shell::MenuRow> rows = {
        Row({ 0, "mnuChart", "&Гороскоп" }),
        Row({ 1, "mnuChartNew", "&Новый", [] { shell::MainWindow().mnuChartNew_Click(); } }),
        command(1, "mnuChartOpen", "&Открыть", cmd::kOpenFile),
        m.saveAsPicture
            ? Row({ 1, "mnuChartSaveAs", "&Сохранить", [this] { mnuChartSaveAs_Click(); } })
            : command(1, "mnuChartSaveAs", "&Сохранить", cmd::kWriteChartFile),
        Row({ 1, m.saveImg, m.saveImgCaption, [this] { mnuSaveImg_Click(); } }),
        Row({ 1, "mnuChartClose", "&Закрыть", [this] { mnuChartClose_Click(); } }),
        Row({ 1, "", kSeparator }),
        Row({ 1, "mnuChartPrint", "Пе&чать", [this] { mnuChartPrint_Click(); } }),
        Row({ 1, "", kSeparator }),
        Row({ 1, "mnuChartExit", "&Выход", [this] { mnuChartExit_Click(); } }),
        Row({ 0, m.tables, "&Таблицы" }),
        command(1, m.tablesTransAsp, "&Аспекты разворота", cmd::kTransAsp, true),
        Row({ 0, m.map, "&Астрокартография" }),
        // The two-set map rests on what this kind of chart keeps of the natal chart: it is
        // told which window opened it.
        command(
            1, m.mapMap, "&Карта мира", cmd::kFrmTranMap, true, [this] { return objectName(); }),
    };
    if (m.tools) {
        rows.push_back(Row({ 0, "mnuTools", "&Инструменты" }));
        rows.push_back(command(1, "mnuTownEdit", "База данных по &Городам", cmd::kTownEdit));
        rows.push_back(command(1, "mnuStarEdit", "База данных по &Звездам", cmd::kStarEdit));
    }
    rows.push_back(Row({ 0, "mnuOptionS", "&Настройки" }));
    rows.push_back(Row(
        { 1, "mnuOptionOpt", "&Опции", [] { shell::ShowOptions(shell::OptionsPage::Houses); } }));
    rows.push_back(Row({ 1, m.aspectPanel, "&Аспекты", [this] { ShowAspectPanel(); } }));
    rows.push_back(command(1, m.aspEdit, "&Редактор аспектов", cmd::kAspEdit));
    shell::Append(rows, GlyphSizeRows(1, "Размер &значков планет"));
    rows.push_back(Row({ 1, "", kSeparator }));
    rows.push_back(Row({ 1, "mnuOptionToolbar", "&Панель инструментов",
        [this] { mnuOptionToolbar_Click(); }, nullptr, true }));
    rows.push_back(Row({ 1, m.localToolbar, "&Местная панель инструментов",
        [this] { mnuOptionLocalToolbar_Click(); }, nullptr, true, true }));
    shell::Append(rows,
        shell::WindowsMenuRows(
            m.tilingsSwapped ? shell::kChartWindowsMenuSwapped : shell::kChartWindowsMenu));
    const std::function<void()> help = [this] { mnuHelpHelp_Click(); };
    if (m.helpIndexItem) {
        rows.push_back(Row({ 0, "mnuHelp", "&?" }));
        rows.push_back(Row({ 1, "mnuHelpHelp", "&Индекс", help }));
    } else {
        rows.push_back(Row({ 0, "mnuHelp", "&?", help }));
    }

    menuBar = shell::BuildCommandMenus(this, rows).bar;
    AdoptGlyphSizeItems(menuBar);
    mnuOptionToolbar = ItemNamed("mnuOptionToolbar");
    mnuOptionLocalToolbar = ItemNamed(m.localToolbar);
    SetLocalToolbarItem(mnuOptionLocalToolbar);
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
    if (shell::AskQuit()) {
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
