#pragma once

// The monthly ephemeris window: the table of one month on a 21 x 28 cm page that two scroll bars
// move, maximised in the main window, printed on one page and written as HTML. The longitude
// window (form Ephemer) and the latitude window (form EphBeta) are this one window with the
// design of their kind; each opening makes a new window and builds its table at once, for the
// month and year that the period dialog's two labels hold.

#include "platform/CommonDialog.h"
#include "tables/common/TableWindow.h"
#include "tables/points/EphemerisTable.h"

class QScrollBar;

namespace tables {

class Ephemer : public TableWindow {
    Q_OBJECT

public:
    // Builds the table of the period dialog's month for the kind and opens a window of it; a
    // date beyond the planetary theory raises core::CalcError before any window exists.
    static Ephemer* Open(EphemerisKind kind);

    // The title and the cells' texts from the table; false (reported, to be discarded) when
    // the fill failed.
    bool Load();

    const EphemerisTable& Table() const { return table_; }
    EphemerisKind Kind() const { return table_.kind; }

    // Menu handlers.
    void mnuEphemerSave_Click();
    void mnuEphemerAddToFile_Click();
    void mnuEphPrint_Click();
    void mnuEphemerClose_Click();
    void mnuHelpTable_Click();
    void scrTop_Change();
    void scrLeft_Change();

    QScrollBar* scrTop = nullptr;
    QScrollBar* scrLeft = nullptr;
    platform::CommonDialog dlgEphemer;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Ephemer(EphemerisTable table);
    void BuildCells();
    void WriteCells();
    void BuildScrollBars();
    void PlacePage(double leftCm, double topCm);
    // Lays the scroll bars along the window's edges and sets their ranges for its size.
    void FitScrollBars();
    // The check mark at "&Каскад" (cascade) or at "&Мозаика".
    void MarkArrangement(bool cascade);

    EphemerisTable table_;
    double pageLeft_ = 0; // cm on the window's form
    double pageTop_ = 0;
};

// Open a new window of their kind for the month in the period dialog's labels and show it
// maximised.
Ephemer* ShowEphemer();
Ephemer* ShowEphBeta();

} // namespace tables
