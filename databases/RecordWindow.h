#pragma once

// The base of the database windows (towns, stars, Zet charts): a toolbar over the editing grid,
// and the window's state in hidden labels as the windows keep it: the number of the last row, the
// current row (the one last clicked) and the change mark. Every change of a row, by an edit or a
// row command, marks the window; reading or writing its file clears the mark. A close by the frame
// goes through the window's own Close.

#include <QStringList>
#include <QWidget>

#include <initializer_list>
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
    // Exchanges the current row with the one `step` rows below (above when negative); nothing
    // when either is not a row the user sees.
    void MoveCurrent(int step);
    // A click into a field; by default its row becomes the current one.
    virtual void FieldClicked(int row, int field);
    // Points each member at the item of its name in the window's menus.
    void AdoptMenuItems(std::initializer_list<std::pair<QAction**, const char*>> items);
    // The window's own Close, which a close by the frame runs.
    virtual void FrameClose() = 0;
    // Ends the window without a question: out of the registry, destroyed.
    void EndWindow();
    void closeEvent(QCloseEvent* event) override;

private:
    bool ending_ = false;
};

} // namespace databases
