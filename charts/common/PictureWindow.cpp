#include "charts/common/PictureWindow.h"

#include "core/ChartState.h"
#include "core/VectorState.h"
#include "platform/Bmp2Jpg.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "shell/ChartFiles.h"
#include "shell/CommandIds.h"
#include "shell/FormRegistry.h"
#include "shell/Main.h"
#include "shell/Messages.h"
#include "shell/OwnChart.h"

#include <QDir>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace charts {

namespace {

const char* const kHandOffFile = "temp.bmp";

QTemporaryDir& Folder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/velmar-XXXXXX"));
    return folder;
}

// The derived charts of the natal windows, from the horary chart to the direction, each group
// opened by a separator, and the separator after them.
std::vector<shell::MenuRow> DerivedChartRows()
{
    namespace cmd = shell::cmd;
    const shell::MenuRow separator = { { 1, "", platform::kSeparator } };
    return {
        separator,
        { { 1, "mnuChartChorar", "&Хорар неизвестного момента" }, cmd::kChorar },
        separator,
        { { 1, "mnuChartHelio", "&Гелиоцентрическая схема" }, cmd::kCirHelio },
        { { 1, "mnuChartCosmos", "З&вездная карта" }, cmd::kFrmCosmos },
        separator,
        { { 1, "mnuChartAmsas", "&Амсы (гармоники)" }, cmd::kAmsas },
        { { 1, "mnuChartTema", "Т&ематическая карта" }, cmd::kTema },
        separator,
        { { 1, "mnuChartTransit", "&Транзит" }, cmd::kTransit },
        { { 1, "mnuChartSolar", "Со&ляр" }, cmd::kSolar },
        { { 1, "mnuChartLunar", "Л&унар" }, cmd::kLunar },
        { { 1, "mnuChartLunatio", "Луна&ция" }, cmd::kLunatio },
        separator,
        { { 1, "mnuCharProgress", "П&рогрессия" }, cmd::kProgress },
        { { 1, "mnuChartPrefect", "&Префекция" }, cmd::kPrefect },
        { { 1, "mnuChartSutDir", "&Дирекция" }, cmd::kSutDir },
        separator,
    };
}

} // namespace

QString HandOffFolder()
{
    return Folder().isValid() ? Folder().path() : QString();
}

PictureWindow::PictureWindow(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    surface_ = new platform::PictureBox(this);
    surface_->setObjectName(QStringLiteral("surface"));
    layout->addWidget(surface_);
    dlgSaveToImg.SetDefaultExt(QStringLiteral("*.jpg"));
    dlgSaveToImg.SetFilter(QStringLiteral("JPEG|*.jpg"));
    if (QMdiArea* area = platform::Forms::MdiArea()) {
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
            if (window && window->widget() == this)
                Form_Activate();
        });
    }
}

PictureWindow::~PictureWindow() = default;

void PictureWindow::FixPictureSize(int width, int height)
{
    surface_->SetImageSize(width, height);
    surface_->setFixedSize(width, height);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

platform::PictureBox& PictureWindow::StartDrawing()
{
    core::ClearUpperVectorState();
    return *surface_;
}

void PictureWindow::KeepLoadedChart()
{
    loadedChart_.Take();
    const shell::FormRecord* record = shell::FindForm(objectName());
    if (record && record->shows != shell::ShowsChart::None)
        shell::OwnChart(this,
            shell::LiveChart(record->shows == shell::ShowsChart::Natal ? shell::ChartUse::Natal
                                                                       : shell::ChartUse::AsShown));
}

void PictureWindow::OpenFromLoadedChart(const std::function<void()>& open) const
{
    const auto copy = loadedChart_.Apply();
    open();
}

void PictureWindow::CloseWindow()
{
    platform::Forms::Unload(this);
}

void PictureWindow::FollowMainToolbar(QAction* item)
{
    toolbarItem_ = item;
    CopyToolbarState();
    shell::MainWindow().OnToolbarToggled(this, [item](bool shown) { item->setChecked(shown); });
}

void PictureWindow::CopyToolbarState()
{
    if (toolbarItem_)
        toolbarItem_->setChecked(shell::MainWindow().ToolbarShown());
}

void PictureWindow::ToggleMainToolbar()
{
    shell::MainWindow().ToggleToolbar();
}

void PictureWindow::ExitProgram()
{
    if (shell::AskQuit()) {
        shell::Main::EndProcess();
        return;
    }
    platform::Forms::Show(this);
}

std::vector<shell::MenuRow> PictureWindow::ChartFileRows(ChartFileDesign design)
{
    namespace cmd = shell::cmd;
    const shell::MenuRow separator = { { 1, "", platform::kSeparator } };
    const platform::MenuEntry save = { 1, "mnuChartSaveAs", "&Сохранить" };
    std::vector<shell::MenuRow> rows = {
        { { 0, "mnuChart", "&Гороскоп" } },
        // Both start another chart: the new-chart dialog shows its own record, and a chart file
        // is read into it.
        shell::OnNoChart({ { 1, "mnuChartNew", "&Новый" }, cmd::kNewHoro }),
        shell::OnNoChart({ { 1, "mnuChartOpen", "&Открыть" }, cmd::kOpenFile, design.hourglass }),
    };
    if (design.saveRow)
        rows.push_back(design.save
                ? shell::Row({ save.depth, save.name, save.caption, std::move(design.save) })
                : shell::MenuRow { save, cmd::kWriteChartFile, design.hourglass });
    rows.push_back(
        { { 1, design.savePictureName, design.savePictureCaption, [this] { SaveImage(); } } });
    rows.push_back(
        shell::OnNoChart({ { 1, "mnuChartClose", "&Закрыть", [this] { CloseWindow(); } } }));
    if (design.derivedCharts)
        shell::Append(rows, DerivedChartRows());
    else
        rows.push_back(separator);
    rows.push_back({ { 1, design.printName, "Пе&чать", std::move(design.print) } });
    rows.push_back(separator);
    rows.push_back(
        shell::OnNoChart({ { 1, "mnuChartExit", "&Выход", [this] { ExitProgram(); } } }));
    return rows;
}

shell::MenuRow PictureWindow::LoadedChartRow(
    platform::MenuEntry entry, const char* command, std::function<QString()> argument)
{
    entry.handler = [this, command, argument = std::move(argument)] {
        OpenFromLoadedChart([&] {
            shell::RunBoundCommand(
                this, QString::fromLatin1(command), false, argument ? argument() : QString());
        });
    };
    return { std::move(entry), command, true };
}

QMdiSubWindow* PictureWindow::SetUpFrame(QMenuBar* menus, platform::ChildBorder border)
{
    layout()->setMenuBar(menus);
    return platform::SetUpChildWindow(this, menus, border);
}

void PictureWindow::SetOuterSize(int widthTwips, int heightTwips)
{
    platform::SetOuterSize(this, widthTwips, heightTwips);
}

bool PictureWindow::SaveImage()
{
    dlgSaveToImg.SetInitDir(QString());
    return WriteImage();
}

bool PictureWindow::SaveImageAsCaption()
{
    dlgSaveToImg.SetInitDir(QString::fromStdString(core::Chart().AppPath));
    dlgSaveToImg.SetFileName(shell::SaveNameFor(windowTitle(), QStringLiteral(".jpg")));
    return WriteImage();
}

bool PictureWindow::WriteImage()
{
    if (!dlgSaveToImg.ShowSave() || dlgSaveToImg.FileName().isEmpty())
        return false;
    QString error;
    if (!platform::EncodeJpeg(surface_->Image(), dlgSaveToImg.FileName(), &error)) {
        shell::ReportWriteFailure(error, this);
        return false;
    }
    return true;
}

bool PictureWindow::PrintPicture(const QString& title)
{
    return platform::Printer::AskAndPrintImage(surface_->Image(), title, windowTitle());
}

QString PictureWindow::SaveReportPicture()
{
    const QString folder = HandOffFolder();
    const QString path
        = folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromLatin1(kHandOffFile));
    QString error;
    if (path.isEmpty() || !surface_->SavePicture(path, &error)) {
        platform::MsgBox(QStringLiteral("Не удалось сохранить рисунок карты для бланка: ")
                + (path.isEmpty() ? Folder().errorString() : error),
            platform::MsgButtons::OK, platform::MsgIcon::Critical,
            QString::fromUtf8(kReportCaption), this);
        return {};
    }
    return path;
}

} // namespace charts
