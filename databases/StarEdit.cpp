/*
 * Runs the fixed-star base window: it builds the window over the record grid with its menus and
 * toolbar, fills the rows from a star file at load and on Open, and writes them back through
 * SaveRows on Save. Records sit in rows 1 to the last, below the hidden working row 0, which New
 * and Open keep while they replace the records. Exit and a close by the frame both go through
 * ConfirmLeave, whose Yes runs Save, and then end the window. The command registered at the end
 * shows the window's single instance.
 */
#include "databases/StarEdit.h"

#include "databases/RecordGrid.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"
#include "platform/WindowGeometry.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/FormRegistry.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/Messages.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace databases {

namespace cmd = shell::cmd;

namespace {
const char* const kCaption = "База данных по звездам";
const char* const kUnsavedTitle = "Вы можете потерять записи!";
constexpr int kHelpTopic = 74;
constexpr int kClientWidthTwips = 6270;
constexpr int kClientHeightTwips = 4455;
} // namespace

// The layout gives three columns and shows rows from 1, so row 0 stays hidden. The count label
// starts at "0" and the current label stays blank until the first click.
StarEdit::StarEdit()
    : RecordWindow(&shell::MainWindow(),
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint,
        { cmd::kStarEdit, kCaption,
            { QStringLiteral("Звезда"), QStringLiteral("Долгота"), QStringLiteral("Орбис") }, 1,
            "lblN", "0", "lblCurrN", "" })
{
    // The star window's own names for the count and current-row labels point at the labels the
    // base made; no second labels exist.
    lblN = lblCount;
    lblCurrN = lblCurrent;
    // The size is given in twips, the same figures the registration below passes as the client
    // size.
    resize(platform::TwipsToPixels(kClientWidthTwips), platform::TwipsToPixels(kClientHeightTwips));
    platform::CentreOnFirstShow(this);
    grid->setObjectName(QStringLiteral("frStars"));
    grid->SetColumnWidths({ 180, 110 });
    toolbar->setObjectName(QStringLiteral("tlbStar"));

    // Open and Save use the star file filter, and .str is the extension the dialog adds by
    // default.
    dlgStar.SetFilter(shell::StarFileFilter());
    dlgStar.SetDefaultExt(QStringLiteral("str"));
    BuildCommands();
}

void StarEdit::BuildCommands()
{
    using platform::kSeparator;
    // Level 0 rows are menu titles and level 1 rows are their items, each carrying its handler and
    // shortcut.
    const std::vector<shell::MenuRow> menuRows {
        shell::Row({ 0, "mnuFile", "&Файл" }),
        shell::Row({ 1, "mnuFileNew", "&Новый", [this] { mnuFileNew_Click(); }, "Ctrl+N" }),
        shell::Row({ 1, "mnuFileOpen", "&Открыть", [this] { mnuFileOpen_Click(); }, "Ctrl+O" }),
        shell::Row({ 1, "mnuFileSave", "&Сохранить", [this] { mnuFileSave_Click(); }, "Ctrl+S" }),
        shell::Row({ 1, "", kSeparator }),
        shell::Row({ 1, "mnuFileAddRec", "&Добавить запись", [this] { mnuFileAddRec_Click(); },
            "Ctrl+A" }),
        shell::Row({ 1, "mnuFileInsert", "Вс&тавить запись", [this] { mnuFileInsert_Click(); },
            "Ctrl+I" }),
        shell::Row(
            { 1, "mnuRecDelete", "&Удалить запись", [this] { mnuRecDelete_Click(); }, "Ctrl+L" }),
        shell::Row({ 1, "mnuFileMoveUp", "&Переместить Вверх", [this] { mnuFileMoveUp_Click(); },
            "Ctrl+U" }),
        shell::Row({ 1, "mnuFileMoveDown", "Переместить &Вниз", [this] { mnuFileMoveDown_Click(); },
            "Ctrl+D" }),
        shell::Row({ 1, "", kSeparator }),
        shell::Row({ 1, "mnuFileHelp", "Сп&равка", [this] { mnuFileHelp_Click(); }, "F1" }),
        shell::Row({ 1, "", kSeparator }),
        shell::OnNoChart(
            shell::Row({ 1, "mnuFileExit", "В&ыход", [this] { mnuFileExit_Click(); }, "Ctrl+X" })),
    };
    using S = QStyle;
    // Each button names the menu item it runs, and the base finds the item by that name, so a
    // renamed menu row must be renamed here too.
    const platform::ToolbarButton buttons[] {
        { "mnuFileNew", S::SP_FileIcon, "Новая база данных" },
        { "mnuFileOpen", S::SP_DialogOpenButton, "Открыть базу данных" },
        { "mnuFileSave", S::SP_DialogSaveButton, "Сохранить базу данных" },
        { nullptr, S::SP_CustomBase, nullptr },
        { "mnuFileAddRec", S::SP_FileDialogNewFolder, "Добавить запись в конец" },
        { "mnuFileInsert", S::SP_FileDialogListView, "Вставить пустую запись" },
        { "mnuRecDelete", S::SP_TrashIcon, "Удалить запись" },
        { "mnuFileMoveUp", S::SP_ArrowUp, "Переместить вверх" },
        { "mnuFileMoveDown", S::SP_ArrowDown, "Переместить вниз" },
        { nullptr, S::SP_CustomBase, nullptr },
        { "mnuFileHelp", S::SP_DialogHelpButton, "Справка" },
        { "mnuFileExit", S::SP_DialogCloseButton, "Выход" },
    };
    RecordWindow::BuildCommands(menuRows, buttons);

    // Runs after the base has built the menus, since the members can only be pointed at items that
    // already exist.
    AdoptMenuItems({ { &mnuFileNew, "mnuFileNew" }, { &mnuFileOpen, "mnuFileOpen" },
        { &mnuFileSave, "mnuFileSave" }, { &mnuFileAddRec, "mnuFileAddRec" },
        { &mnuFileInsert, "mnuFileInsert" }, { &mnuRecDelete, "mnuRecDelete" },
        { &mnuFileMoveUp, "mnuFileMoveUp" }, { &mnuFileMoveDown, "mnuFileMoveDown" },
        { &mnuFileHelp, "mnuFileHelp" }, { &mnuFileExit, "mnuFileExit" } });
}

void StarEdit::Form_Load()
{
    setWindowIcon(shell::MainWindow().windowIcon());
    // When the lookup finds nothing, StarBase is left at the bare default name.
    StarBase = shell::DefaultStarFileName();
    const QString found = shell::LocateStarFile(StarBase);
    if (found.isEmpty())
        return; // no default file: the window opens empty, without a word
    StarBase = found;
    // With no earlier file held, FileAfterRead gives back that empty file after the refusal, so
    // Save then offers no name.
    if (!ReadStars(found, true))
        StarBase = FileAfterRead(QString(), found, BaseRead::Refused);
}

bool StarEdit::ReadStars(const QString& path, bool reportIncomplete)
{
    const shell::StarFileRead read = shell::ReadStarFile(path);
    if (!read.readable) {
        shell::ReportRefusedFile(path, read.error, this);
        return false;
    }
    // Records are appended after any rows already there; Open resets to row 0 first.
    for (const shell::StarRecord& star : read.records)
        rows->Append({ star.name, star.longitude, star.orb });
    SetCount();
    // An incomplete record leaves the base marked when anything was read, as the rows then
    // differ from the file.
    SetModified(read.incomplete && !read.records.isEmpty());
    // A number that does not read is kept as typed, for the user to mend, and named by its line.
    if ((read.incomplete || read.badLine > 0) && reportIncomplete)
        shell::ReportDamagedFile(path, this, read.badLine);
    return true;
}

int StarEdit::Count() const
{
    // The last row's number equals N because records start at row 1.
    return rows->Last();
}

shell::StarRecord StarEdit::Record(int row) const
{
    // The fields are read in the enum's order, which is the column order of the layout.
    return { rows->Text(row, kStar), rows->Text(row, kCoord), rows->Text(row, kOrbis) };
}

void StarEdit::SetRecord(int row, const shell::StarRecord& star)
{
    rows->SetRow(row, { star.name, star.longitude, star.orb });
}

void StarEdit::mnuFileNew_Click()
{
    // The hidden row 0 and the change mark stay.
    const QStringList hidden = rows->Row(0);
    const bool modified = Modified();
    // Reset keeps only row 0, so every record goes.
    rows->Reset({ hidden });
    SetCount();
    // The mark is restored after the reset, so New neither marks nor clears the window.
    SetModified(modified);
}

void StarEdit::mnuFileOpen_Click()
{
    // The path held before the dialog is kept for FileAfterRead.
    const QString held = StarBase;
    dlgStar.SetFileName(StarBase);
    dlgStar.ShowOpen();
    StarBase = dlgStar.FileName();
    // A cancelled dialog gives an empty name, and nothing is read.
    if (StarBase.isEmpty())
        return;
    const platform::WaitCursor hourglass;
    // The rows go only once the file has been read: a file that cannot be read changes nothing,
    // and Save goes on offering the file the rows came from. A damaged file's records are taken
    // with its name, since Save asks for the file whatever it offers.
    const QStringList hidden = rows->Row(0);
    // This read only tests the file. ReadStars reads it again once the old rows are gone.
    const shell::StarFileRead read = shell::ReadStarFile(StarBase);
    if (!read.readable) {
        shell::ReportRefusedFile(StarBase, read.error, this);
        // Example: holding a.str and refusing b.str, StarBase returns to a.str. Refusing a.str
        // itself leaves StarBase empty.
        StarBase = FileAfterRead(held, StarBase, BaseRead::Refused);
        return;
    }
    // Only row 0 is kept, so ReadStars appends the file's records from row 1.
    rows->Reset({ hidden });
    ReadStars(StarBase, true);
}

bool StarEdit::mnuFileSave_Click()
{
    // Save always shows the dialog, proposing the current path. A cancel leaves StarBase empty and
    // returns false.
    dlgStar.SetFileName(StarBase);
    dlgStar.ShowSave();
    StarBase = dlgStar.FileName();
    if (StarBase.isEmpty())
        return false;
    // Rows 1 to the last become records, skipping the hidden row 0. SaveRows reports the result
    // and clears the mark.
    return SaveRows(
        StarBase, 1, [this](int row) { return Record(row); },
        [this](const QList<shell::StarRecord>& stars) { return WriteStarFile(StarBase, stars); });
}

void StarEdit::mnuFileAddRec_Click()
{
    AddRow();
}

void StarEdit::mnuFileInsert_Click()
{
    InsertRow();
}

void StarEdit::mnuRecDelete_Click()
{
    DeleteRow();
}

void StarEdit::mnuFileMoveUp_Click()
{
    // A negative step moves the current row up one place.
    MoveCurrent(-1);
}

void StarEdit::mnuFileMoveDown_Click()
{
    MoveCurrent(1);
}

void StarEdit::mnuFileHelp_Click()
{
    shell::ShowHelpTopic(kHelpTopic);
}

bool StarEdit::ConfirmLeave()
{
    if (!Modified())
        return true;
    // Only Yes and No are offered, so the user stays in the window only when the save after Yes
    // fails or is cancelled.
    const platform::MsgResult answer
        = platform::MsgBox(UnsavedBaseQuestion(), platform::MsgButtons::YesNo,
            platform::MsgIcon::Question, QString::fromUtf8(kUnsavedTitle), this);
    // A save that is cancelled or fails keeps the window and its records.
    return answer != platform::MsgResult::Yes || mnuFileSave_Click();
}

void StarEdit::mnuFileExit_Click()
{
    // No, or a finished save, ends the window at once: it is destroyed, not hidden.
    if (ConfirmLeave())
        EndWindow();
}

void RegisterStarEdit()
{
    // The command's text argument is ignored here. The size is that of the client area, matching
    // the resize in the constructor.
    shell::RegisterForm({ .form = cmd::kStarEdit,
        .open = [](const QString&) { StarEdit::ShowDialog(); },
        .widthTwips = kClientWidthTwips,
        .heightTwips = kClientHeightTwips,
        .size = shell::DesignSize::Client,
        .kind = shell::FormKind::Window });
}

} // namespace databases
