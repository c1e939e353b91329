#pragma once

// The heliocentric longitudes and latitudes of the Earth and the planets of the natal chart, as
// the natal body set left them in the chart state (tropical in every reckoning), in the format
// "##0.000". The rows are copies of the header labels, made with the window and filled at load.
// The opener sets the caption; a new window per request.

#include "tables/common/TableWindow.h"

namespace tables {

class frmHelio : public TableWindow {
    Q_OBJECT

public:
    frmHelio();

    // The icon, the rows from the chart computed last and the opener's caption; false
    // (reported, to be discarded) when the fill failed.
    bool Load(const QString& caption);

    static constexpr int kRows = 13;
};

// A new table of the current natal chart under the given caption, shown; nothing stays open when
// its load fails.
void ShowFrmHelio(const QString& caption);

} // namespace tables
