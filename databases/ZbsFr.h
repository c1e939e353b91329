#pragma once

// The Zet database window: a chart database of the outside program Zet shown as a table of seven
// columns, edited, written back, and one chart sent to the new-chart dialog. It exists once,
// beside the main window, and is destroyed when closed. Records occupy rows 1..N; row 0 is a
// hidden working row. Edits, Add, Insert and the moves mark the base; leaving a marked base
// (Close, its frame, Open, New) asks whether to save it.

#include "databases/RecordWindow.h"
#include "databases/ZetFile.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"

class QAction;

namespace databases {

class ZbsFr : public RecordWindow, public platform::SingleInstance<ZbsFr> {
    Q_OBJECT
public:
    void mnuBaseNew_Click();
    void mnuBaseOpen_Click();
    // True when the file was written.
    bool mnuBaseSave_Click();
    void mnuBaseClose_Click();
    // Sends the current record to the new-chart dialog and shows it.
    void mnuRecToChart_Click();
    void mnuRecAdd_Click();
    void mnuRecIns_Click();
    void mnuRecUp_Click();
    void mnuRecDown_Click();
    void mnuHelpTopic_Click();
    // A double click into a field makes its row the current record and sends it.
    void Field_DblClick(int row);

    // N, the number of records.
    int Count() const;
    ZetRecord Record(int row) const;
    void SetRecord(int row, const ZetRecord& record);
    // The file the window reads and writes; empty when none.
    QString FileName() const { return dlgZBS.FileName(); }

    QLabel* lblMax = nullptr; // the count
    QLabel* lblCurr = nullptr; // the current record
    platform::CommonDialog dlgZBS;

    QAction* mnuBaseNew = nullptr;
    QAction* mnuBaseOpen = nullptr;
    QAction* mnuBaseSave = nullptr;
    QAction* mnuBaseClose = nullptr;
    QAction* mnuRecToChart = nullptr;
    QAction* mnuRecAdd = nullptr;
    QAction* mnuRecIns = nullptr;
    QAction* mnuRecUp = nullptr;
    QAction* mnuRecDown = nullptr;
    QAction* mnuHelpTopic = nullptr;

protected:
    void FrameClose() override { mnuBaseClose_Click(); }
    bool SaveBase() override { return mnuBaseSave_Click(); }

private:
    friend class platform::Forms;
    ZbsFr();
    void BuildCommands();
    // Widens the window until its grid shows every column whole (the last one ended at the
    // window's edge), never beyond the screen's free width; the grid scrolls sideways there.
    void WidenToColumns();
};

// Registers the command "ZbsFr".
void RegisterZbsFr();

} // namespace databases
