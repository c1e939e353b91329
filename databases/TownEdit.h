#pragma once

// The town database window: the user's list of places (name, latitude and longitude in degrees
// and minutes, zone) kept in a town file, and the hand-off of one town into the place fields of a
// chart dialog. There is one shared window, which the menus, the dialogs and LoadTownBase
// address; New opens further, independent windows. Rows are numbered 0..N; row 0 always exists.

#include "databases/RecordWindow.h"
#include "databases/TownFile.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"

class QAction;
class QLineEdit;
class QPushButton;

namespace databases {

class TownEdit : public RecordWindow {
    Q_OBJECT
public:
    // The shared window, made (hidden) on first use.
    static TownEdit& Shared();
    static TownEdit* SharedIfLoaded();
    // Shows the shared window; a dialog's button first sets the receiver code.
    static void ShowShared(const QString& receiver = {});

    // Commands of the menus and the toolbar.
    void mnuDatabaseNew_Click();
    void mnuDatabaseOpen_Click();
    // Save and Save As: true when the file was written.
    bool mnuDatabaseSave_Click();
    bool mnuDatabaseSaveAs_Click();
    void mnuDatabaseExit_Click();
    void mnuActionAdd_Click();
    void mnuActionIns_Click();
    void mnuActionMoveUp_Click();
    void mnuActionMoveDown_Click();
    void mnuActionDelete_Click();
    void btnFind_Click();
    void btnHelp_Click();
    // "<<<": the town of the current row into the receiver's place fields.
    void btnIn_Click();
    // A click into a row's town field makes it the current row.
    void txtTown_Click(int row);

    // The number of the last row (txtI read as a number).
    int Last() const;
    QString Field(int row, TownField field) const;
    void SetField(int row, TownField field, const QString& text);
    // True for a window that New made: it asks for a name at its first Save.
    bool MadeByNew() const { return madeByNew_; }

    RecordGrid* frTown = nullptr; // the grid
    QLineEdit* txtFind = nullptr; // txtFind(1)
    QPushButton* btnIn = nullptr;
    // Window state, hidden: the last row's number, the current row, the receiver code.
    QLabel* txtI = nullptr;
    QLabel* txtCurrI = nullptr;
    QLabel* lblOperMode = nullptr;
    platform::CommonDialog dlgTown;

    QAction* mnuDatabaseNew = nullptr;
    QAction* mnuDatabaseOpen = nullptr;
    QAction* mnuDatabaseSave = nullptr;
    QAction* mnuDatabaseSaveAs = nullptr;
    QAction* mnuDatabaseExit = nullptr;
    QAction* mnuActionAdd = nullptr;
    QAction* mnuActionIns = nullptr;
    QAction* mnuActionMoveUp = nullptr;
    QAction* mnuActionMoveDown = nullptr;
    QAction* mnuActionDelete = nullptr;
    QAction* mnuActionFind = nullptr;
    QAction* btnHelp = nullptr;

protected:
    // Only a click into a town field makes its row the current one.
    void FieldClicked(int row, int field) override;
    void FrameClose() override { mnuDatabaseExit_Click(); }
    bool SaveBase() override { return mnuDatabaseSave_Click(); }

private:
    friend class platform::Forms;
    TownEdit();
    explicit TownEdit(bool madeByNew);
    // What every town window takes when it is made: its opening size and the dialog's start
    // folder.
    void Form_Load();
    void BuildCommands();
    // Rows read from a file replace the window's rows; txtI names the last one.
    void TakeRows(const QList<TownRecord>& towns);
    // Insert, Move up, Move down and Delete follow the first click into a town field; Delete is
    // off again after each use until the next click.
    void EnableRowCommands(bool rowCommands, bool deleteCommand);
    bool WriteFile(const QString& path);
    // Hides the shared window (its rows stay for the next showing); a window of New goes.
    void Leave();
    // Closing once its question is answered: a base that was changed is left (Leave), an
    // unchanged window goes.
    void LeaveAnswered(bool changed);

    // Reads TownFile into the shared window and shows it; the window held the file `held` before,
    // which TownFile goes back to when this one does not read (FileAfterRead).
    static void ReadShared(const QString& held);

    friend void LoadTownBase();

    bool madeByNew_ = false;
    QString ownFile_; // a window of New: the file it was saved as
};

// The path of the current town file, shared by every town window; empty at start.
QString& TownFile();

// Reads TownFile into the shared window and shows it; with TownFile empty, asks for the file
// (and reads nothing). A file that does not read is reported with its reason, a damaged one as
// damaged; the rows read before the fault stay. TownFile then names no file that did not read.
void LoadTownBase();

// Registers the command "TownEdit" (its argument: the receiver code a dialog sets).
void RegisterTownEdit();

} // namespace databases
