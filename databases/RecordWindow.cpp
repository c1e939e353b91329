/*
 * Runs one database window: a menu bar, a toolbar, a grid over RecordRows, and three hidden labels
 * that hold the row count, the current row and the change mark as text. Every edit or row
 * reshaping in the rows sets the mark, and a successful write clears it. The row commands act at
 * the current row, read back from its label, and then rewrite the count. Closing from the frame is
 * handed to FrameClose unless EndWindow has run first, and application quit goes through
 * ConfirmLeave.
 */
#include "databases/RecordWindow.h"

#include "databases/RecordGrid.h"
#include "platform/Forms.h"
#include "platform/Icons.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "shell/Door.h"
#include "shell/Main.h"
#include "shell/Messages.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace databases {

namespace {

const char* const kUnsavedBase
    = "База данных изменена, но не сохранена. Вы желаете сохранить изменения?";
const char* const kUnsavedTitle = "Данные не сохранены!";

// The change mark as the hidden label holds it: "1" changed, "0" not.
QString MarkText(bool changed)
{
    return changed ? QStringLiteral("1") : QStringLiteral("0");
}

bool IsMarked(const QString& markText)
{
    return markText != QLatin1String("0");
}

// The current row the hidden label names, read leniently: 0 for a text without a number (and
// below 0), at most one past the last row.
int RowNumber(const QString& text, int last)
{
    double row = 0;
    try {
        row = platform::TextValue(text);
    } catch (const std::overflow_error&) {
        return last + 1;
    }
    if (!(row >= 0))
        return 0;
    return row > last + 1 ? last + 1 : static_cast<int>(std::floor(row));
}

} // namespace

QString UnsavedBaseQuestion()
{
    return QString::fromUtf8(kUnsavedBase);
}

QString FileAfterRead(const QString& held, const QString& chosen, BaseRead read)
{
    // With held "a" and chosen "b": Whole gives "b", Refused gives "a", and Refused with both "b"
    // gives an empty name, as does Partial.
    switch (read) {
    case BaseRead::Whole:
        return chosen;
    case BaseRead::Refused:
        return held == chosen ? QString() : held;
    case BaseRead::Partial:
        break;
    }
    return {};
}

RecordWindow::RecordWindow(QWidget* parent, Qt::WindowFlags flags, const RecordWindowLayout& l)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(l.objectName));
    setWindowTitle(QString::fromUtf8(l.caption));
    setWindowIcon(shell::MainWindow().windowIcon());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    toolbar = new QToolBar(this);
    layout->addWidget(toolbar);

    rows = new RecordRows(l.captions, l.firstShown, this);
    grid = new RecordGrid(rows, this);
    // When every caption is empty the header row is hidden instead of showing blank captions.
    if (std::all_of(
            l.captions.begin(), l.captions.end(), [](const QString& c) { return c.isEmpty(); }))
        grid->horizontalHeader()->hide();
    layout->addWidget(grid, 1);

    // The labels carry object names so that they can be found by name, and they stay hidden
    // because they only hold state as text.
    auto hidden = [this](const char* name, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->hide();
        return label;
    };
    lblCount = hidden(l.countName, QString::fromLatin1(l.initialCount));
    lblCurrent = hidden(l.currentName, QString::fromLatin1(l.initialCurrent));
    // A new window starts unmarked.
    lblModif = hidden("lblModif", MarkText(false));

    // Quitting leaves changed rows as the window's own closing does, with the window in front of
    // the user at its size, so that the question shows which base it means.
    shell::TakePartInQuitting(this, [this] {
        if (!Modified())
            return true;
        ShowWindow();
        return ConfirmLeave();
    });

    // Both a text edit and a row insert, remove or swap mark the base changed, each under the
    // window's guard.
    connect(rows, &RecordRows::Edited, this, shell::Guarded(this, [this] { SetModified(true); }));
    connect(rows, &RecordRows::Reshaped, this, shell::Guarded(this, [this] { SetModified(true); }));
    connect(grid, &RecordGrid::FieldEntered, this,
        [this](int row, int field) { shell::RunGuarded(this, [&] { FieldClicked(row, field); }); });
}

bool RecordWindow::Modified() const
{
    return IsMarked(lblModif->text());
}

void RecordWindow::SetModified(bool modified)
{
    lblModif->setText(MarkText(modified));
}

void RecordWindow::SetCount()
{
    lblCount->setText(platform::NumberText(rows->Last()));
}

int RecordWindow::CurrentRow() const
{
    // The value is clamped to 0..Last()+1, so a row number past the end becomes one past the last
    // row.
    return RowNumber(lblCurrent->text(), rows->Last());
}

void RecordWindow::SetCurrentRow(int row)
{
    lblCurrent->setText(QString::number(row));
}

void RecordWindow::FieldClicked(int row, int)
{
    SetCurrentRow(row);
}

int RecordWindow::LastRow() const
{
    return rows->Last();
}

int RecordWindow::AddRow(const QStringList& texts)
{
    // The new row goes after the last one, whatever the current row is; the returned number is
    // that new row.
    rows->Append(texts);
    SetCount();
    return rows->Last();
}

bool RecordWindow::InsertRow(const QStringList& texts)
{
    // Inserting at the current row pushes it and the rows behind it down; a current row of
    // Last()+1 appends.
    if (!rows->Insert(CurrentRow(), texts))
        return false;
    SetCount();
    return true;
}

bool RecordWindow::DeleteRow()
{
    // Remove refuses when the current row is past the last one or is the only row; the count is
    // only rewritten on success.
    if (!rows->Remove(CurrentRow()))
        return false;
    SetCount();
    return true;
}

bool RecordWindow::WriteDone(const QString& path, bool ok, bool lossy, const QString& error)
{
    // A failed write leaves the mark set, so leaving the window still asks about the changes.
    if (!ok) {
        shell::ReportWriteFailure(shell::WriteFailedText(path, error), this);
        return false;
    }
    // A write that lost characters still counts as saved and clears the mark.
    if (lossy)
        shell::WarnLossyWrite(path, this);
    SetModified(false);
    return true;
}

bool RecordWindow::ConfirmLeave()
{
    if (!Modified())
        return true;
    switch (platform::MsgBox(UnsavedBaseQuestion(), platform::MsgButtons::YesNoCancel,
        platform::MsgIcon::Exclamation, QString::fromUtf8(kUnsavedTitle), this)) {
    case platform::MsgResult::Yes:
        // Yes leaves only when SaveBase reports success; a failed save keeps the window open.
        return SaveBase();
    case platform::MsgResult::No:
        return true;
    default:
        return false;
    }
}

void RecordWindow::BuildCommands(
    std::span<const shell::MenuRow> menuRows, std::span<const platform::ToolbarButton> buttons)
{
    shell::BuildCommandMenus(this, menus, menuRows);
    platform::AddMenuButtons(toolbar, menus, buttons);
}

QAction* RecordWindow::AddToolButton(const char* name, QStyle::StandardPixmap picture,
    const char* tooltip, std::function<void()> handler)
{
    QAction* button
        = toolbar->addAction(platform::StandardIcon(picture), QString::fromUtf8(tooltip));
    button->setObjectName(QString::fromLatin1(name));
    QObject::connect(button, &QAction::triggered, toolbar,
        shell::Guarded(toolbar->window(), std::move(handler)));
    return button;
}

void RecordWindow::ShowWindow()
{
    // A minimized window is restored first, so that Show brings it up at its own size.
    if (QWidget* window = platform::Forms::WindowOf(this); window->isMinimized())
        window->showNormal();
    platform::Forms::Show(this);
}

void RecordWindow::MoveCurrent(int step)
{
    const int row = CurrentRow();
    // Swap refuses when either row is not shown, so moving the first shown row up into hidden row
    // 0, or the last row down, does nothing. The current-row label is not changed, so after a swap
    // it names the same position, which now holds the other row's texts.
    rows->Swap(row, row + step);
}

void RecordWindow::EndWindow()
{
    // ending_ must be set before Unload, so that the closeEvent it causes is accepted rather than
    // handed to FrameClose.
    ending_ = true;
    platform::Forms::Unload(this);
}

void RecordWindow::closeEvent(QCloseEvent* event)
{
    if (ending_) {
        event->accept();
        return;
    }
    // The frame's close is always refused here; FrameClose decides whether and how the window
    // goes.
    event->ignore();
    FrameClose();
}

void RecordWindow::AdoptMenuItems(std::initializer_list<std::pair<QAction**, const char*>> items)
{
    // Each pointer is set to whatever platform::MenuItem finds under that object name in this
    // window's menus.
    for (const auto& [member, name] : items)
        *member = platform::MenuItem(menus, QString::fromLatin1(name));
}

} // namespace databases
