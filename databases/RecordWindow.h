#pragma once

// The base of the database windows (towns, stars, Zet charts): the menus and a toolbar over the
// editing grid, and the window's state in hidden labels as the windows keep it: the number of the
// last row, the current row (the one last clicked) and the change mark. Every change of a row, by
// an edit or a row command, marks the window; writing its file clears the mark. What the windows
// share is held here: the row commands, writing the rows into a file with its report, the
// question before changed rows are left (also when the program quits), and the toolbar buttons
// that run menu items. A close by the frame goes through the window's own Close.

#include "platform/Toolbar.h"
#include "shell/CommandMenus.h"

#include <QList>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>

class QAction;
class QCloseEvent;
class QLabel;
class QMenuBar;
class QToolBar;
class QVBoxLayout;

namespace databases {

class RecordGrid;
class RecordRows;

// "База данных изменена, но не сохранена. Вы желаете сохранить изменения?"
QString UnsavedBaseQuestion();

// How a base window's reading of a file went.
enum class BaseRead {
    Whole, // the window's rows are the file's
    Refused, // the file did not read; the rows are as they were
    Partial, // the rows are what a damaged file held before its fault
};

// The file a base window's Save writes after it read `chosen` while holding `held`. Save never
// writes over a file that did not read: the chosen file becomes the window's once the rows are
// the file's; after a refusal the window keeps the file it held, unless that is the file refused;
// rows taken from a damaged file are no file's, and Save asks for a name.
QString FileAfterRead(const QString& held, const QString& chosen, BaseRead read);

struct RecordWindowLayout {
    const char* objectName;
    const char* caption;
    QStringList captions; // one per column; none shown when all are empty
    int firstShown; // 0, or 1 when row 0 is a hidden working row
    const char* countName; // the hidden label of the last row's number
    const char* initialCount;
    const char* currentName; // the hidden label of the current row
    const char* initialCurrent; // what it holds before the first click
};

class RecordWindow : public QWidget {
    Q_OBJECT
public:
    bool Modified() const;
    // The current row read leniently, at most one past the last row.
    int CurrentRow() const;
    // A click into a row's field: that row becomes the current one.
    void SetCurrentRow(int row);

    RecordRows* rows = nullptr;
    RecordGrid* grid = nullptr;
    QToolBar* toolbar = nullptr;
    QMenuBar* menus = nullptr;
    QLabel* lblCount = nullptr;
    QLabel* lblCurrent = nullptr;
    QLabel* lblModif = nullptr;

protected:
    RecordWindow(QWidget* parent, Qt::WindowFlags flags, const RecordWindowLayout& layout);

    void SetModified(bool modified);
    // The count label follows the rows: the last row's number with a blank for its sign (" 7").
    void SetCount();

    // The row commands; each marks the window through the rows' change, and the count follows.
    // Add: a new row after the last, whose number it returns. Insert: a new row at the current
    // one, which moves down. Delete: the current row removed. Both false, changing nothing, when
    // the current row gives them no place.
    int AddRow(const QStringList& texts = {});
    bool InsertRow(const QStringList& texts = {});
    bool DeleteRow();
    // Exchanges the current row with the one `step` rows below (above when negative); nothing
    // when either is not a row the user sees.
    void MoveCurrent(int step);

    // Writes the rows from `first` to the last: `record` makes each row's record, `write` puts
    // the list of them into the file and tells how it went (ok, lossy, error). A failed write is
    // reported and changes nothing else; a write that lost characters is reported too. Once the
    // file is written the change mark is cleared. True when the file was written.
    template <class MakeRecord, class Write>
    bool SaveRows(const QString& path, int first, MakeRecord record, Write write);
    // The window's Save; true when the file was written.
    virtual bool SaveBase() = 0;
    // With the window marked, the question before its rows are left (Yes, No, Cancel under
    // "Данные не сохранены!"); Yes saves. False when the user stays: Cancel, or a save that did
    // not go through. A window whose closing asks otherwise asks its own question here; quitting
    // the program asks it too.
    virtual bool ConfirmLeave();

    // The window's menus from the rows, then its toolbar: the buttons run the menu items of
    // their names, in the order given.
    void BuildCommands(
        std::span<const shell::MenuRow> menuRows, std::span<const platform::ToolbarButton> buttons);
    // A toolbar button that no menu item stands for, after the others.
    QAction* AddToolButton(const char* name, QStyle::StandardPixmap picture, const char* tooltip,
        std::function<void()> handler);
    // A click into a field; by default its row becomes the current one.
    virtual void FieldClicked(int row, int field);
    // Points each member at the item of its name in the window's menus.
    void AdoptMenuItems(std::initializer_list<std::pair<QAction**, const char*>> items);
    // The window's own Close, which a close by the frame runs.
    virtual void FrameClose() = 0;
    // Shows the window at its size (a minimised one comes back) and makes it the active one.
    void ShowWindow();
    // Ends the window without a question: out of the registry, destroyed.
    void EndWindow();
    void closeEvent(QCloseEvent* event) override;

private:
    int LastRow() const;
    bool WriteDone(const QString& path, bool ok, bool lossy, const QString& error);

    bool ending_ = false;
};

template <class MakeRecord, class Write>
bool RecordWindow::SaveRows(const QString& path, int first, MakeRecord record, Write write)
{
    QList<std::invoke_result_t<MakeRecord&, int>> records;
    records.reserve(LastRow() - first + 1);
    for (int row = first; row <= LastRow(); ++row)
        records.append(record(row));
    const auto written = write(records);
    return WriteDone(path, written.ok, written.lossy, written.error);
}

} // namespace databases
