// The bi-wheel window's shell: load, menus built from the variant's table, the tool strip,
// saving, printing, help and quitting.

#include "charts/wheel/BiWheel.h"

#include "platform/Forms.h"
#include "platform/MenuTable.h"
#include "platform/PictureBox.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Failure.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/Messages.h"
#include "shell/Options.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <exception>

namespace charts {

namespace {

constexpr int kLoadGlyphSize = 9;

} // namespace

BiWheel::BiWheel(const BiWheelDescription& description, QWidget* parent)
    : WheelBase(description.frame, parent)
    , description_(description)
{
    setObjectName(QString::fromLatin1(description.objectName));
    setWindowTitle(QString::fromUtf8(description.designCaption));
    BuildMenus();
}

void BiWheel::BuildMenus()
{
    const BiWheelMenus& m = description_.menus;
    namespace cmd = shell::cmd;
    // An item that opens a window of another folder: enabled while its command is registered,
    // run under the hourglass. A table or map of the second set opens from the window's own
    // chart.
    auto command
        = [](int depth, const char* name, const char* caption, const char* id) -> shell::MenuRow {
        return { { depth, name, caption }, id, true };
    };
    // The tools keep bases of their own: they work on no chart.
    auto tool = [](const char* name, const char* caption, const char* id) -> shell::MenuRow {
        return shell::OnNoChart({ { 1, name, caption }, id, true });
    };
    using platform::kSeparator;
    using shell::Row;
    ChartFileDesign file { .savePictureName = m.saveImg,
        .savePictureCaption = m.saveImgCaption,
        .hourglass = true,
        .print = [this] { mnuChartPrint_Click(); } };
    if (m.saveAsPicture)
        file.save = [this] { mnuChartSaveAs_Click(); };
    std::vector<shell::MenuRow> rows = ChartFileRows(std::move(file));
    shell::Append(rows,
        std::vector<shell::MenuRow> {
            Row({ 0, m.tables, "&Таблицы" }),
            LoadedChartRow({ 1, m.tablesTransAsp, "&Аспекты разворота" }, cmd::kTransAsp),
            Row({ 0, m.map, "&Астрокартография" }),
            // The two-set map rests on what this kind of chart keeps of the natal chart: it is
            // told which window opened it.
            LoadedChartRow(
                { 1, m.mapMap, "&Карта мира" }, cmd::kFrmTranMap, [this] { return objectName(); }),
        });
    if (m.tools) {
        rows.push_back(Row({ 0, "mnuTools", "&Инструменты" }));
        rows.push_back(tool("mnuTownEdit", "База данных по &Городам", cmd::kTownEdit));
        rows.push_back(tool("mnuStarEdit", "База данных по &Звездам", cmd::kStarEdit));
    }
    rows.push_back(Row({ 0, "mnuOptionS", "&Настройки" }));
    rows.push_back(Row(
        { 1, "mnuOptionOpt", "&Опции", [] { shell::ShowOptions(shell::OptionsPage::Houses); } }));
    rows.push_back(Row({ 1, m.aspectPanel, "&Аспекты", [this] { ShowAspectPanel(); } }));
    rows.push_back(command(1, m.aspEdit, "&Редактор аспектов", cmd::kAspEdit));
    shell::Append(rows, GlyphSizeRows(1, "Размер &значков планет"));
    rows.push_back(Row({ 1, "", kSeparator }));
    rows.push_back(shell::OnNoChart(Row({ 1, "mnuOptionToolbar", "&Панель инструментов",
        [] { ToggleMainToolbar(); }, nullptr, true })));
    rows.push_back(shell::OnNoChart(Row({ 1, m.localToolbar, "&Местная панель инструментов",
        [this] { ToggleLocalToolbar(); }, nullptr, true, true })));
    shell::Append(rows,
        shell::WindowsMenuRows(
            m.tilingsSwapped ? shell::kChartWindowsMenuSwapped : shell::kChartWindowsMenu));
    const std::function<void()> help = [this] { mnuHelpHelp_Click(); };
    if (m.helpIndexItem) {
        rows.push_back(Row({ 0, "mnuHelp", "&?" }));
        rows.push_back(shell::OnNoChart(Row({ 1, "mnuHelpHelp", "&Индекс", help })));
    } else {
        rows.push_back(shell::OnNoChart(Row({ 0, "mnuHelp", "&?", help })));
    }

    menuBar = shell::BuildCommandMenus(this, rows).bar;
    AdoptGlyphSizeItems(menuBar);
    mnuOptionToolbar = ItemNamed("mnuOptionToolbar");
    FollowMainToolbar(mnuOptionToolbar);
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
    CopyToolbarState();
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
    QString error;
    if (!Surface()->SavePicture(path, &error))
        shell::ReportWriteFailure(error, this);
}

void BiWheel::mnuChartPrint_Click()
{
    PrintChart();
}

void BiWheel::mnuHelpHelp_Click()
{
    shell::ShowHelpTopic(description_.helpTopic);
}

} // namespace charts
