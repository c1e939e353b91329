/*
 * Builds and runs the Zet database window. The constructor sets up the seven column heads, the
 * column widths, the window size, the file dialog and the commands, and it routes a double click
 * to sending a record. Open and Save pass rows through ReadZetFile and WriteZetFile. Sending turns
 * the current row into chart fields with ZetChartFields and fills the new-chart dialog only if its
 * checks pass. New, Open and Close first go through ConfirmLeave, so a changed base is not dropped
 * unasked.
 */
#include "databases/ZbsFr.h"

#include "databases/RecordGrid.h"
#include "platform/MenuTable.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"
#include "platform/WindowGeometry.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Door.h"
#include "shell/Failure.h"
#include "shell/FormRegistry.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/Messages.h"
#include "shell/NewHoro.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace databases {

namespace cmd = shell::cmd;

namespace {

const char* const kCaption = "Базы данных Zet";
const char* const kFilter = "Базы данных астропроцессора Zet|*.zbs";
constexpr int kHelpTopic = 40;
constexpr int kClientWidthTwips = 8520;
constexpr int kClientHeightTwips = 4020;

// The texts of a new row, field by field.
QStringList Templates()
{
    return { QString(), QStringLiteral(" . ."), QStringLiteral(" : :"), QStringLiteral("+ :"),
        QString(), QStringLiteral(" ° 'N"), QStringLiteral(" ° 'E") };
}

} // namespace

ZbsFr::ZbsFr()
    : RecordWindow(&shell::MainWindow(),
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowCloseButtonHint,
        { cmd::kZbsFr, kCaption,
            { QStringLiteral("Имя"), QStringLiteral("Дата (дд.мм.гггг)"), QStringLiteral("Время"),
                QStringLiteral("Пояс"), QStringLiteral("Место"), QStringLiteral("Широта"),
                QStringLiteral("Долгота") },
            1, "lblMax", "", "lblCurr", "" })
{
    // These are only other names for the base window's count and current-record labels, not new
    // widgets.
    lblMax = lblCount;
    lblCurr = lblCurrent;
    // The same twip constants are given to RegisterZbsFr, so the window opens at its registered
    // design size.
    resize(platform::TwipsToPixels(kClientWidthTwips), platform::TwipsToPixels(kClientHeightTwips));
    platform::CentreOnFirstShow(this);
    grid->setObjectName(QStringLiteral("picZbs"));
    // The name and the place take what the fixed forms leave of the design width; a longer text
    // read widens its column.
    grid->SetColumnWidths({ 100, 95, 60, 45, 80, 70, 70 });
    // This must come after SetColumnWidths, because the width it grows to is read from the grid's
    // columns.
    WidenToColumns();
    toolbar->setObjectName(QStringLiteral("tlbZbs"));

    dlgZBS.SetFilter(QString::fromUtf8(kFilter));
    dlgZBS.SetDefaultExt(QStringLiteral("zbs"));
    BuildCommands();
    // The record is sent once the double click has been delivered: a refusal's box run inside
    // the grid's mouse event would let the field under the mouse be destroyed while Qt still
    // hands that event to it and its filters.
    connect(grid, &RecordGrid::FieldDoubleClicked, this,
        [this](int row, int) { shell::RunAfterEvent(this, [this, row] { Field_DblClick(row); }); });
}

void ZbsFr::BuildCommands()
{
    using platform::kSeparator;
    // Judged by the rows' layout, 0 opens a menu and 1 is an item of the menu opened before it; an
    // empty name with kSeparator draws a dividing line.
    const std::vector<shell::MenuRow> menuRows {
        shell::Row({ 0, "mnuBase", "&База данных" }),
        shell::Row({ 1, "mnuBaseNew", "&Новая", [this] { mnuBaseNew_Click(); } }),
        shell::Row({ 1, "mnuBaseOpen", "&Открыть", [this] { mnuBaseOpen_Click(); } }),
        shell::Row({ 1, "mnuBaseSave", "&Сохранить", [this] { mnuBaseSave_Click(); } }),
        shell::Row({ 1, "", kSeparator }),
        shell::Row({ 1, "mnuBaseClose", "&Закрыть", [this] { mnuBaseClose_Click(); } }),
        shell::Row({ 0, "mnuRec", "&Запись" }),
        shell::Row({ 1, "mnuRecToChart", "&Отправить", [this] { mnuRecToChart_Click(); } }),
        shell::Row({ 1, "", kSeparator }),
        shell::Row({ 1, "mnuRecAdd", "&Добавить", [this] { mnuRecAdd_Click(); } }),
        shell::Row({ 1, "mnuRecIns", "В&ставить строку", [this] { mnuRecIns_Click(); } }),
        shell::Row({ 1, "mnuRecUp", "Переместить &Вверх", [this] { mnuRecUp_Click(); } }),
        shell::Row({ 1, "mnuRecDown", "Переместить В&низ", [this] { mnuRecDown_Click(); } }),
        shell::Row({ 0, "mnuHelp", "&?" }),
        shell::Row({ 1, "mnuHelpTopic", "&База данных Zet", [this] { mnuHelpTopic_Click(); } }),
    };
    // The buttons btnAct(0..9); button 8, "Справка", shows the help topic.
    using S = QStyle;
    // Each button carries the name of the menu row whose command it shares.
    const platform::ToolbarButton buttons[] {
        { "mnuBaseNew", S::SP_FileIcon, "Новая" },
        { "mnuBaseOpen", S::SP_DialogOpenButton, "Открыть" },
        { "mnuBaseSave", S::SP_DialogSaveButton, "Сохранить" },
        { "mnuRecToChart", S::SP_CustomBase, "В карту" },
        { "mnuRecAdd", S::SP_FileDialogNewFolder, "Добавить запись" },
        { "mnuRecIns", S::SP_FileDialogListView, "Вставить строку" },
        { "mnuRecUp", S::SP_ArrowUp, "Переместить вверх" },
        { "mnuRecDown", S::SP_ArrowDown, "Переместить вниз" },
        { "mnuHelpTopic", S::SP_DialogHelpButton, "Справка" },
        { "mnuBaseClose", S::SP_DialogCloseButton, "Закрыть" },
    };
    RecordWindow::BuildCommands(menuRows, buttons);

    // The named actions exist only after RecordWindow::BuildCommands, so the public QAction
    // members can be filled only at this point.
    AdoptMenuItems({ { &mnuBaseNew, "mnuBaseNew" }, { &mnuBaseOpen, "mnuBaseOpen" },
        { &mnuBaseSave, "mnuBaseSave" }, { &mnuBaseClose, "mnuBaseClose" },
        { &mnuRecToChart, "mnuRecToChart" }, { &mnuRecAdd, "mnuRecAdd" },
        { &mnuRecIns, "mnuRecIns" }, { &mnuRecUp, "mnuRecUp" }, { &mnuRecDown, "mnuRecDown" },
        { &mnuHelpTopic, "mnuHelpTopic" } });
    // The button shows "<<" where the others show a picture.
    mnuRecToChart->setIconText(QStringLiteral("<<"));
}

void ZbsFr::WidenToColumns()
{
    // Example: a grid 900 wide on a screen with 1024 free and a frame that adds 16 gives min(900,
    // 1008) = 900.
    int limit = grid->WholeWidth();
    if (const QScreen* free = screen())
        limit = std::min(limit,
            free->availableGeometry().width() - (platform::FrameRect(this).width() - width()));
    // The window only grows here; a window already wider than the limit keeps its width.
    if (width() < limit)
        resize(limit, height());
}

int ZbsFr::Count() const
{
    // Records occupy rows 1..N, so the number of the last row is also the number of records.
    return rows->Last();
}

ZetRecord ZbsFr::Record(int row) const
{
    ZetRecord record;
    for (int field = 0; field < kZetFieldCount; ++field)
        record[field] = rows->Text(row, field);
    return record;
}

void ZbsFr::SetRecord(int row, const ZetRecord& record)
{
    rows->SetRow(row, QStringList(record.begin(), record.end()));
}

void ZbsFr::Field_DblClick(int row)
{
    // mnuRecToChart_Click reads CurrentRow, so the clicked row has to become current first.
    SetCurrentRow(row);
    mnuRecToChart_Click();
}

void ZbsFr::mnuBaseNew_Click()
{
    if (!ConfirmLeave())
        return;
    // A new base is not the file the old one came from: its first Save asks for a name.
    rows->Clear();
    dlgZBS.SetFileName(QString());
    // With no rows left, the count label shows 0.
    lblMax->setText(QStringLiteral("0"));
    SetModified(false);
}

void ZbsFr::mnuBaseOpen_Click()
{
    if (!ConfirmLeave())
        return;
    const QString previous = dlgZBS.FileName();
    if (!dlgZBS.ShowOpen()) {
        // A cancelled dialog gets the old name back, so the window still names the file its rows
        // came from.
        dlgZBS.SetFileName(previous);
        return;
    }
    const QString path = dlgZBS.FileName();
    const ZetFileRead read = ReadZetFile(path);
    if (!read.ok) {
        shell::ReportRefusedFile(path, read.error, this);
        // The rows shown are left untouched; FileAfterRead only decides which name the dialog
        // keeps after the refused read.
        dlgZBS.SetFileName(FileAfterRead(previous, path, BaseRead::Refused));
        return;
    }
    // The empty first entry fills the hidden row 0, so record k lands in row k + 1. Example: 3
    // records give 4 entries, rows 0..3.
    QList<QStringList> texts { QStringList() };
    texts.reserve(read.records.size() + 1);
    for (const ZetRecord& record : read.records)
        texts.append(QStringList(record.begin(), record.end()));
    rows->Reset(std::move(texts));
    SetCount();
    SetModified(false);
    // Texts read from a file may have widened columns, so the window is fitted again.
    WidenToColumns();
}

bool ZbsFr::mnuBaseSave_Click()
{
    // The save dialog opens only when no file is named; cancelling it returns false, and through
    // SaveBase the base then counts as not saved.
    if (dlgZBS.FileName().isEmpty() && !dlgZBS.ShowSave())
        return false;
    const QString path = dlgZBS.FileName();
    return SaveRows(
        path, 1, [this](int row) { return Record(row); },
        [&path](const QList<ZetRecord>& records) { return WriteZetFile(path, records); });
}

void ZbsFr::mnuBaseClose_Click()
{
    if (!ConfirmLeave())
        return;
    EndWindow();
}

void ZbsFr::mnuRecToChart_Click()
{
    const int row = CurrentRow();
    if (!rows->Shown(row))
        return; // no record chosen
    shell::NewHoro& record = shell::NewHoro::Instance();
    try {
        // A record that cannot make a chart leaves the new-chart dialog as it was; so does a value
        // longer than its field holds, which the field would cut (blanks before the year read as
        // year 0, a name cut without a word).
        const shell::ChartFields fields = ZetChartFields(Record(row));
        // Each check gets its turn only when the one before it passes, and SetFields runs only
        // after both pass, so a refusal leaves the dialog's fields as they were.
        if (!shell::CheckFit(record, fields, this) || !shell::CheckMoment(fields, this))
            return;
        record.SetFields(fields);
    } catch (...) {
        shell::ReportFailure(this, std::current_exception(), QString());
        return;
    }
    platform::Forms::Show(&record);
}

void ZbsFr::mnuRecAdd_Click()
{
    // The templates give a new row its fixed marks, such as " . ." for the date and " ° 'N" for
    // latitude. Trailing N and E are read as positive, since ZetChartFields negates only S and W.
    AddRow(Templates());
}

void ZbsFr::mnuRecIns_Click()
{
    InsertRow(Templates());
}

void ZbsFr::mnuRecUp_Click()
{
    // -1 moves the current row up one place, and 1 moves it down.
    MoveCurrent(-1);
}

void ZbsFr::mnuRecDown_Click()
{
    MoveCurrent(1);
}

void ZbsFr::mnuHelpTopic_Click()
{
    shell::ShowHelpTopic(kHelpTopic);
}

void RegisterZbsFr()
{
    // The registered open command ignores its argument and shows the single window.
    shell::RegisterForm({ .form = cmd::kZbsFr,
        .open = [](const QString&) { ZbsFr::ShowDialog(); },
        .widthTwips = kClientWidthTwips,
        .heightTwips = kClientHeightTwips,
        .size = shell::DesignSize::Client,
        .kind = shell::FormKind::Window });
}

} // namespace databases
