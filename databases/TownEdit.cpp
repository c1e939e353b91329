/*
 * Runs the town base window, whose rows hold a town's name, latitude and longitude in degrees and
 * minutes, and zone, read from and written to a town file. One shared window is kept by Forms and
 * opened by the town command, possibly for a chart dialog named in the hidden lblOperMode; New
 * opens further windows of the same kind. The shared window, Open, Save As and LoadTownBase all
 * use the one path of TownFile, while windows made by New save to ownFile_. "<<<" hands the
 * current row to the asking dialog's fields and puts the windows away. Find searches by a
 * three-character prefix from the current row on.
 */
#include "databases/TownEdit.h"

#include "core/ChartState.h"
#include "databases/RecordGrid.h"
#include "platform/Fields.h"
#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Commands.h"
#include "shell/Door.h"
#include "shell/FormRegistry.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/Messages.h"
#include "shell/MomentFrames.h"
#include "shell/NewHoro.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace databases {

namespace cmd = shell::cmd;

namespace {

const char* const kCaption = "База данных по городам";
const char* const kFilter = "База данных по городам|*.twn";
const char* const kNothingFound = "Нет ничего подобного. Добавить новую запись?";
const char* const kSearchEndTitle = "Конец поиска";
const char* const kNoRowToSend
    = "Нет записи с этим номером: щелкните по названию города, который нужно передать в карту.";
const char* const kZeroText = "0";
constexpr int kHelpTopic = 73;
constexpr int kWidthTwips = 6825;
constexpr int kHeightTwips = 5600;
// Characters of the search text that a town name must begin with.
constexpr int kFindPrefix = 3;

QString AppFolder()
{
    // The folder where the open dialog starts, at load and when LoadTownBase asks for a file.
    return QString::fromStdString(core::Chart().AppPath);
}

QWidget* WindowOfFields(shell::MomentFrames* fields)
{
    // Gives the top-level window of the receiver's town field, or null when the receiver has no
    // such field.
    return fields->txtTown ? fields->txtTown->window() : nullptr;
}

// The name, date and time of a record as they stood, back in the fields with the marks of what
// the program wrote there as a carry (a composite's hour, an imported day past the month): the
// town hands over the place alone.
void PutBackMoment(
    shell::ChartFieldControls& f, const shell::ChartFields& typed, shell::Carries carried)
{
    // A receiver without a name field keeps its own name.
    if (f.txtName)
        f.txtName->setText(typed.name);
    f.lstYear->setText(typed.year);
    f.lstMonth->setEditText(typed.month);
    f.lstDay->setEditText(typed.day);
    f.lstHour->setEditText(typed.hour);
    f.lstMin->setEditText(typed.minute);
    // The marks come last, after the texts they mark have been written.
    f.MarkWritten(carried);
}

// The dialog that opened the town window is moved off the window, which lies in the main
// window's area below it: beside it on the right, else on the left, else below, as the screen
// has room; where none has, it stays.
void MoveAsideOf(QWidget* dialog, QWidget* window)
{
    // Nothing moves for a missing dialog, the town window itself, a widget that is not a window,
    // or a hidden dialog.
    if (!dialog || !window || dialog == window || !dialog->isWindow() || !dialog->isVisible())
        return;
    // The town rectangle is taken in screen coordinates, from the window's top-left corner and its
    // size, so it can be compared with the dialog's frame.
    const QRect town(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QRect own = dialog->frameGeometry();
    // A dialog that does not overlap the town window stays where it is.
    if (!own.intersects(town))
        return;
    const QScreen* screen = dialog->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // The dialog's top is pulled inside the available area. The max keeps the range valid when the
    // dialog is taller than the area, and top then becomes the area's top. Example: area top 0 and
    // bottom 1039, dialog 400 high at top 900, gives top 640.
    const int top
        = std::clamp(own.top(), free.top(), std::max(free.top(), free.bottom() - own.height() + 1));
    // The places are tried in order: just right of the town window, just left of it, then just
    // below it with the left edge pulled inside the area.
    const QPoint places[] {
        { town.right() + 1, top },
        { town.left() - own.width(), top },
        { std::clamp(
              own.left(), free.left(), std::max(free.left(), free.right() - own.width() + 1)),
            town.bottom() + 1 },
    };
    for (const QPoint& at : places) {
        // A place is taken only when the whole dialog fits in the available area; where none fits,
        // the dialog stays.
        if (free.contains(QRect(at, own.size()))) {
            dialog->move(at);
            return;
        }
    }
}

} // namespace

// One path shared by every town window. Open, Save As and LoadTownBase set it, and the shared
// window saves to it.
QString& TownFile()
{
    static QString path;
    return path;
}

TownEdit& TownEdit::Shared()
{
    return platform::Forms::DefaultInstance<TownEdit>();
}

TownEdit* TownEdit::SharedIfLoaded()
{
    return platform::Forms::DefaultIfLoaded<TownEdit>();
}

void TownEdit::ShowShared(const QString& receiver)
{
    TownEdit& window = Shared();
    // An empty receiver leaves the label as it was, so the dialog that asked last stays the
    // receiver.
    if (!receiver.isEmpty())
        window.lblOperMode->setText(receiver);
    window.ShowWindow();
    // The asking dialog stands over the main window: moved aside, it leaves the town window's
    // "<<<" and its columns in sight.
    if (const shell::TownReceiver* asking = shell::TownReceiverOf(window.lblOperMode->text()))
        MoveAsideOf(WindowOfFields(asking->fields()), platform::Forms::WindowOf(&window));
}

TownEdit::TownEdit()
    : TownEdit(false)
{
}

// Six columns and no hidden row, so records start at row 0. The count and current labels both
// start at "0".
TownEdit::TownEdit(bool madeByNew)
    : RecordWindow(nullptr, {},
        { cmd::kTownEdit, kCaption,
            { QStringLiteral("Город"), QStringLiteral("Широта"), QString(),
                QStringLiteral("Долгота"), QString(), QStringLiteral("Пояс") },
            0, "txtI", kZeroText, "txtCurrI", kZeroText })
    , madeByNew_(madeByNew)
{
    // The base's grid and labels, under the names this window uses.
    frTown = grid;
    txtI = lblCount;
    txtCurrI = lblCurrent;
    toolbar->setObjectName(QStringLiteral("toolbar"));
    grid->setObjectName(QStringLiteral("frTown"));
    grid->SetColumnWidths({ 130, 50, 50, 50, 50, 50 });

    auto* findRow = new QHBoxLayout();
    findRow->setContentsMargins(4, 0, 4, 0);
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setProperty("index", 1);
    txtFind->setToolTip(QStringLiteral("Строка для поиска"));
    platform::MakeOneLineField(txtFind);
    btnIn = new QPushButton(QStringLiteral("<<<"), this);
    btnIn->setObjectName(QStringLiteral("btnIn"));
    btnIn->setToolTip(QStringLiteral("В карту"));
    findRow->addWidget(txtFind, 1);
    findRow->addWidget(btnIn);
    // The search row goes in at index 1 of the base's vertical layout.
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, findRow);

    // The hidden label names the dialog that receives a town through "<<<". While it names no
    // receiver, "<<<" runs Exit instead.
    lblOperMode = new QLabel(QString::fromLatin1(shell::kTownToNobody), this);
    lblOperMode->setObjectName(QStringLiteral("lblOperMode"));
    lblOperMode->hide();

    dlgTown.SetFilter(QString::fromUtf8(kFilter));
    dlgTown.SetDefaultExt(QStringLiteral("twn"));

    BuildCommands();
    // Insert, the moves and Delete stay off until a town name is clicked.
    EnableRowCommands(false, false);
    // Each handler is wrapped by Guarded. Pressing Enter in the find field runs the search.
    connect(btnIn, &QPushButton::clicked, this, shell::Guarded(this, [this] { btnIn_Click(); }));
    connect(txtFind, &QLineEdit::returnPressed, this,
        shell::Guarded(this, [this] { btnFind_Click(); }));

    // When the window is set up inside the main window's area, its frame gets title, system menu,
    // minimise and close buttons, but no maximise button.
    if (QMdiSubWindow* frame
        = platform::SetUpChildWindow(this, menus, platform::ChildBorder::Sizable))
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void TownEdit::Form_Load()
{
    dlgTown.SetInitDir(AppFolder());
    platform::SetOuterSize(this, kWidthTwips, kHeightTwips);
}

void TownEdit::BuildCommands()
{
    // The database menu comes first, then the chart windows menu, then the action menu. The action
    // menu's Find item runs the same search as Enter in the field.
    std::vector<shell::MenuRow> menuRows {
        shell::Row({ 0, "mnuDatabase", "&База данных" }),
        shell::Row({ 1, "mnuDatabaseNew", "&Новая", [this] { mnuDatabaseNew_Click(); } }),
        shell::Row({ 1, "mnuDatabaseOpen", "&Открыть", [this] { mnuDatabaseOpen_Click(); } }),
        shell::Row(
            { 1, "mnuDatabaseSaveAs", "Сохранить К&ак...", [this] { mnuDatabaseSaveAs_Click(); } }),
        shell::Row({ 1, "mnuDatabaseSave", "&Сохранить", [this] { mnuDatabaseSave_Click(); } }),
        shell::Row({ 1, "", platform::kSeparator }),
        shell::Row({ 1, "mnuDatabaseExit", "&Закрыть", [this] { mnuDatabaseExit_Click(); } }),
    };
    shell::Append(menuRows, shell::WindowsMenuRows(shell::kChartWindowsMenu));
    Append(menuRows,
        std::vector<shell::MenuRow> {
            shell::Row({ 0, "mnuAction", "&Действие" }),
            shell::Row({ 1, "mnuActionAdd", "&Добавить запись", [this] { mnuActionAdd_Click(); } }),
            shell::Row({ 1, "mnuActionIns", "&Вставить запись", [this] { mnuActionIns_Click(); } }),
            shell::Row(
                { 1, "mnuActionMoveUp", "&Подвинуть Вверх", [this] { mnuActionMoveUp_Click(); } }),
            shell::Row({ 1, "mnuActionMoveDown", "Подвинуть В&низ",
                [this] { mnuActionMoveDown_Click(); } }),
            shell::Row(
                { 1, "mnuActionDelete", "&Удалить запись", [this] { mnuActionDelete_Click(); } }),
            shell::Row({ 1, "mnuActionFind", "&Искать", [this] { btnFind_Click(); } }),
        });
    using S = QStyle;
    const platform::ToolbarButton buttons[] {
        { "mnuDatabaseNew", S::SP_FileIcon, "Новая база" },
        { "mnuDatabaseOpen", S::SP_DialogOpenButton, "Открыть" },
        { "mnuDatabaseSave", S::SP_DialogSaveButton, "Сохранить" },
        { "mnuDatabaseExit", S::SP_DialogCloseButton, "Выход" },
        { nullptr, S::SP_CustomBase, nullptr },
        { "mnuActionAdd", S::SP_FileDialogNewFolder, "Добавить запись в конец" },
        { "mnuActionIns", S::SP_FileDialogListView, "Вставить запись" },
        { "mnuActionMoveUp", S::SP_ArrowUp, "Переместить вверх" },
        { "mnuActionMoveDown", S::SP_ArrowDown, "Переместить вниз" },
        { "mnuActionDelete", S::SP_TrashIcon, "Удалить" },
        { "mnuActionFind", S::SP_FileDialogContentsView, "Поиск" },
        { nullptr, S::SP_CustomBase, nullptr },
    };
    RecordWindow::BuildCommands(menuRows, buttons);
    // Help stands for no menu item, so it is added after the buttons that run menu items.
    btnHelp
        = AddToolButton("btnHelp", S::SP_DialogHelpButton, "Справка", [this] { btnHelp_Click(); });

    // This must follow the base BuildCommands, which creates the items. EnableRowCommands in the
    // constructor relies on these members.
    AdoptMenuItems({ { &mnuDatabaseNew, "mnuDatabaseNew" }, { &mnuDatabaseOpen, "mnuDatabaseOpen" },
        { &mnuDatabaseSave, "mnuDatabaseSave" }, { &mnuDatabaseSaveAs, "mnuDatabaseSaveAs" },
        { &mnuDatabaseExit, "mnuDatabaseExit" }, { &mnuActionAdd, "mnuActionAdd" },
        { &mnuActionIns, "mnuActionIns" }, { &mnuActionMoveUp, "mnuActionMoveUp" },
        { &mnuActionMoveDown, "mnuActionMoveDown" }, { &mnuActionDelete, "mnuActionDelete" },
        { &mnuActionFind, "mnuActionFind" } });
}

int TownEdit::Last() const
{
    return rows->Last();
}

QString TownEdit::Field(int row, TownField field) const
{
    return rows->Text(row, field);
}

void TownEdit::SetField(int row, TownField field, const QString& text)
{
    rows->SetText(row, field, text);
}

void TownEdit::EnableRowCommands(bool rowCommands, bool deleteCommand)
{
    // The first flag covers Insert and both moves; the second covers Delete alone.
    for (QAction* command : { mnuActionIns, mnuActionMoveUp, mnuActionMoveDown })
        command->setEnabled(rowCommands);
    mnuActionDelete->setEnabled(deleteCommand);
}

void TownEdit::TakeRows(const QList<TownRecord>& towns)
{
    // Each record's fields become one row's texts, in field order. The new rows replace all old
    // ones, and the mark is cleared.
    QList<QStringList> texts;
    texts.reserve(towns.size());
    for (const TownRecord& town : towns)
        texts.append(QStringList(town.begin(), town.end()));
    rows->Reset(std::move(texts));
    SetCount();
    SetModified(false);
}

bool TownEdit::WriteFile(const QString& path)
{
    const auto town = [this](int row) {
        TownRecord record;
        // Each row's fields are copied by index into a record.
        for (int f = 0; f < kTownFieldCount; ++f)
            record[f] = rows->Text(row, f);
        return record;
    };
    // Rows are written from row 0, as this base has no hidden row. The count label's text goes
    // into the file with the records.
    return SaveRows(path, 0, town, [this, &path](const QList<TownRecord>& towns) {
        return WriteTownFile(path, txtI->text(), towns);
    });
}

void TownEdit::mnuDatabaseNew_Click()
{
    // A window made by New is separate from the shared one and saves to its own file.
    platform::Forms::Open(new TownEdit(true), &TownEdit::Form_Load);
}

void TownEdit::mnuDatabaseOpen_Click()
{
    // When this window's count is not "0", a new window is opened as well.
    if (txtI->text() != QLatin1String(kZeroText))
        mnuDatabaseNew_Click();
    // The base is read into the shared window: its changes are saved or given up first, before
    // a new file name could take the place of the one they belong to.
    TownEdit& shared = Shared();
    // Cancel, or a save that fails, stops Open before the dialog appears.
    if (shared.Modified() && !shared.ConfirmLeave())
        return;
    const QString held = TownFile();
    // A cancelled dialog leaves TownFile as it was.
    if (dlgTown.ShowOpen())
        TownFile() = dlgTown.FileName();
    const platform::WaitCursor hourglass;
    // With no file at all, LoadTownBase asks for one and returns without reading.
    if (TownFile().isEmpty()) {
        LoadTownBase();
        return;
    }
    // Passing held lets a refused file give way to the file held before.
    ReadShared(held);
    // The dialog proposes its last file at the next Save As, where Enter writes it without a
    // question: a file that did not read is not proposed.
    if (TownFile() != dlgTown.FileName())
        dlgTown.SetFileName(TownFile());
}

bool TownEdit::mnuDatabaseSave_Click()
{
    // A window made by New saves to its own file, the shared one to TownFile. With no file yet,
    // Save becomes Save As.
    const QString path = madeByNew_ ? ownFile_ : TownFile();
    if (path.isEmpty())
        return mnuDatabaseSaveAs_Click();
    return WriteFile(path);
}

bool TownEdit::mnuDatabaseSaveAs_Click()
{
    dlgTown.ShowSave();
    // The chosen name becomes the shared TownFile even for a window made by New, which also keeps
    // it as its own. A cancel leaves TownFile empty and writes nothing.
    TownFile() = dlgTown.FileName();
    if (TownFile().isEmpty())
        return false;
    if (madeByNew_)
        ownFile_ = TownFile();
    return WriteFile(TownFile());
}

void TownEdit::Leave()
{
    // Windows made by New are destroyed. The shared one is hidden and keeps its rows.
    if (madeByNew_) {
        EndWindow();
    } else {
        platform::Forms::Hide(this);
    }
}

void TownEdit::mnuDatabaseExit_Click()
{
    // The mark is read before ConfirmLeave, because a save inside it would clear the mark.
    const bool changed = Modified();
    if (!changed || ConfirmLeave())
        LeaveAnswered(changed);
}

void TownEdit::LeaveAnswered(bool changed)
{
    // A base that was changed, then saved or given up, is left through Leave. An unchanged one is
    // ended, in either kind of window.
    if (changed) {
        Leave();
        return;
    }
    EndWindow();
}

void TownEdit::mnuActionAdd_Click()
{
    const int row = AddRow();
    // The cursor goes into the new row's name field.
    frTown->FocusField(row, kTownName);
}

void TownEdit::mnuActionIns_Click()
{
    InsertRow();
}

void TownEdit::mnuActionMoveUp_Click()
{
    MoveCurrent(-1);
}

void TownEdit::mnuActionMoveDown_Click()
{
    MoveCurrent(1);
}

void TownEdit::mnuActionDelete_Click()
{
    // The deleted row was the current one, so Delete turns off until another name is clicked,
    // while Insert and the moves stay on.
    if (DeleteRow())
        EnableRowCommands(true, false);
}

void TownEdit::btnFind_Click()
{
    const QString text = txtFind->text();
    // Only the first three characters are compared. Example: "Новгород" also finds "Новосибирск".
    // A two-character text finds only a town whose whole name is those two characters.
    const QString prefix = text.left(kFindPrefix);
    // The search starts at the current row. A found row moves the current row one past itself, so
    // repeated searches walk on; once past the last row, the loop does not run.
    for (int r = CurrentRow(); r <= rows->Last(); ++r) {
        const QString& town = rows->Row(r)[kTownName];
        if (town.left(kFindPrefix) != prefix)
            continue;
        ShowWindow();
        // An exact name is focused with -1; other matches with 3, the number of characters
        // compared.
        frTown->FocusField(r, kTownName, town == text ? -1 : kFindPrefix);
        SetCurrentRow(r + 1);
        return;
    }
    // When nothing matches from the current row on, Yes adds a row at the end and puts the search
    // text in its name.
    if (platform::MsgBox(QString::fromUtf8(kNothingFound), platform::MsgButtons::YesNo,
            platform::MsgIcon::Question, QString::fromUtf8(kSearchEndTitle), this)
        != platform::MsgResult::Yes)
        return;
    mnuActionAdd_Click();
    SetField(rows->Last(), kTownName, text);
}

void TownEdit::btnHelp_Click()
{
    shell::ShowHelpTopic(kHelpTopic);
}

void TownEdit::FieldClicked(int row, int field)
{
    // Only clicks into the name field make a row current. Clicks in other fields leave the current
    // row and the commands as they are.
    if (field == kTownName)
        txtTown_Click(row);
}

void TownEdit::txtTown_Click(int row)
{
    SetCurrentRow(row);
    EnableRowCommands(true, true);
}

void TownEdit::btnIn_Click()
{
    // With no receiver named, "<<<" acts as Exit.
    const shell::TownReceiver* receiver = shell::TownReceiverOf(lblOperMode->text());
    if (receiver) {
        const int row = CurrentRow();
        // A current row one past the last, as after a search ran off the end, gives no row to
        // send.
        if (!rows->Exists(row)) {
            platform::MsgBox(QString::fromUtf8(kNoRowToSend), platform::MsgButtons::OK,
                platform::MsgIcon::Exclamation, QString::fromUtf8(kCaption), this);
            return;
        }
        const QStringList town = rows->Row(row);
        shell::MomentFrames& f = *receiver->fields();
        // The dialog's typed fields and carries are saved before anything moves, to be put back
        // after the windows are minimised.
        const shell::ChartFields typed = f.Fields();
        const shell::Carries carried = f.Carried();
        // A value longer than the receiver's field holds would reach it cut, blanks read as 0:
        // refused naming the field, with the town window still open to mend the row.
        shell::ChartFields handed = typed;
        handed.latDeg = town[kTownLatDeg];
        handed.latMin = town[kTownLatMin];
        handed.lonDeg = town[kTownLonDeg];
        handed.lonMin = town[kTownLonMin];
        handed.zone = town[kTownZone];
        handed.town = town[kTownName];
        // CheckFit reports the field that does not fit, and the town window stays open.
        if (!shell::CheckFit(f, handed, this))
            return;
        // A changed base is asked about while the windows are still there to see: asked after
        // they were put away, the question stood alone on an empty desktop.
        const bool changed = Modified();
        // With Cancel the town window stays, but the town is still handed over.
        const bool leaving = !changed || ConfirmLeave();
        // Every window activated from here on is activated by the program.
        const platform::ProgramActivates program;
        // The windows are put away before the base goes: a chart window that takes the
        // activation on the way writes its own record into the new-chart dialog. What the dialog
        // held comes back with its carries, and the town goes over its place.
        platform::Forms::MinimizeAll();
        // LeaveAnswered ends or hides the base only when the user did not choose to stay.
        if (leaving)
            LeaveAnswered(changed);
        PutBackMoment(f, typed, carried);
        // In this order, each write running the receiver's own handler for its field.
        f.txtTown->setText(town[kTownName]);
        f.lstLonDeg->setText(town[kTownLonDeg]);
        f.lstLonMin->setText(town[kTownLonMin]);
        f.lstLatDeg->setText(town[kTownLatDeg]);
        f.lstLatMin->setText(town[kTownLatMin]);
        f.lstGr->setEditText(town[kTownZone]);
        // The receiver's own hook, if it has one, runs after all fields are written.
        if (receiver->chosen)
            receiver->chosen();
        if (QWidget* window = WindowOfFields(&f))
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        receiver->show();
        return;
    }
    mnuDatabaseExit_Click();
}

void LoadTownBase()
{
    TownEdit& window = TownEdit::Shared();
    // Without a file the user is asked for one, but nothing is read here; the chosen name is only
    // stored.
    if (TownFile().isEmpty()) {
        window.dlgTown.SetInitDir(AppFolder());
        window.dlgTown.ShowOpen();
        TownFile() = window.dlgTown.FileName();
        return;
    }
    // The path itself is passed as held, so a refusal leaves TownFile empty.
    TownEdit::ReadShared(TownFile());
}

void TownEdit::ReadShared(const QString& held)
{
    TownEdit& window = Shared();
    const QString path = TownFile();
    const TownFileRead read = ReadTownFile(path);
    // A file that gave no records leaves the rows as they were.
    if (!read.records.isEmpty())
        window.TakeRows(read.records);
    // A file that read whole keeps its name. One that gave records before a fault leaves no file,
    // so Save asks for a name. One that gave nothing returns to held.
    TownFile() = FileAfterRead(held, path,
        read.ok()                    ? BaseRead::Whole
            : read.records.isEmpty() ? BaseRead::Refused
                                     : BaseRead::Partial);
    window.ShowWindow();
    // A partial read is reported too, after the window has shown its rows.
    if (!read.ok())
        shell::ReportRefusedFile(path, read.error, &window);
}

void RegisterTownEdit()
{
    // The text passed to the command becomes the receiver for ShowShared. The size is the outer
    // one, as in Form_Load.
    shell::RegisterForm({ .form = cmd::kTownEdit,
        .open = [](const QString& receiver) { TownEdit::ShowShared(receiver); },
        .widthTwips = kWidthTwips,
        .heightTwips = kHeightTwips,
        .size = shell::DesignSize::Outer,
        .kind = shell::FormKind::Window });
}

} // namespace databases
