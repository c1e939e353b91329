#pragma once

// The table of the astro-cartography lines (frmMapTable): for the chart current when it opens,
// the MC and IC meridians of the twelve bodies and where each rises and sets at every latitude of
// the settings' range, with its HTML and PDF exports. It is computed once, at load.

#include "platform/CommonDialog.h"
#include "platform/PdfBox.h"
#include "tables/common/TableWindow.h"

namespace platform {
class FlexGrid;
}

namespace maps {

class MapTable : public tables::TableWindow {
    Q_OBJECT

public:
    MapTable();

    // Caption and icon, then the grid filled from the chart state and the settings.
    void Form_Load();

    // Exports; false when cancelled or not written (a failed write is reported by its file).
    bool mnuSaveHtml_Click();
    bool mnuSavePdf_Click();
    void mnuTableClose_Click();
    void mnuSetOptions_Click();
    void mnuHelpTable_Click();

    platform::FlexGrid* grdPlan = nullptr;
    platform::CommonDialog dlgHTML;
    platform::CommonDialog dlgPDF;
    platform::PdfBox pdfBox1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The grid within what the window shows.
    void FitGrid();
};

// Opens a new table of the current chart and shows it.
MapTable* ShowMapTable();
void RegisterMapTable();

} // namespace maps
