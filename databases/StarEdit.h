#pragma once

// The fixed-star database window: the user's list of fixed stars (name, ecliptic longitude for
// T = 0, orb), edited row by row and kept in a star file. It exists once, beside the main window,
// reads the default star file when it is made and is destroyed by Exit. Records occupy rows
// 1..N; row 0 is a hidden working row through which Insert and Delete shift while no row has
// been clicked.

#include "databases/RecordWindow.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "shell/StarFile.h"

class QAction;

namespace databases {

class StarEdit : public RecordWindow, public platform::SingleInstance<StarEdit> {
    Q_OBJECT
public:
    enum Field { kStar, kCoord, kOrbis };

    // Reads the default file "stars.str" of the current folder, else of the application folder.
    void Form_Load();

    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    // True when the file was written.
    bool mnuFileSave_Click();
    void mnuFileAddRec_Click();
    void mnuFileInsert_Click();
    void mnuRecDelete_Click();
    void mnuFileMoveUp_Click();
    void mnuFileMoveDown_Click();
    void mnuFileHelp_Click();
    void mnuFileExit_Click();

    // N, the number of records (lblN read as a number).
    int Count() const;
    shell::StarRecord Record(int row) const;
    void SetRecord(int row, const shell::StarRecord& star);

    QLabel* lblN = nullptr; // the count
    QLabel* lblCurrN = nullptr; // the current row
    // The path of the star file; set by Open and Save.
    QString StarBase;
    platform::CommonDialog dlgStar;

    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileAddRec = nullptr;
    QAction* mnuFileInsert = nullptr;
    QAction* mnuRecDelete = nullptr;
    QAction* mnuFileMoveUp = nullptr;
    QAction* mnuFileMoveDown = nullptr;
    QAction* mnuFileHelp = nullptr;
    QAction* mnuFileExit = nullptr;

protected:
    void FrameClose() override { mnuFileExit_Click(); }
    bool SaveBase() override { return mnuFileSave_Click(); }
    // The star base asks its own question before its records are left: Yes and No, under a
    // title of its own; Yes saves.
    bool ConfirmLeave() override;

private:
    friend class platform::Forms;
    StarEdit();
    void BuildCommands();
    // Reads path into the rows (after any rows already there); false when it could not be read.
    // A file that ends inside a record gives its complete records and is reported.
    bool ReadStars(const QString& path, bool reportIncomplete);
};

// Registers the command "StarEdit".
void RegisterStarEdit();

} // namespace databases
