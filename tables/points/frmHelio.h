#pragma once

// The heliocentric longitudes and latitudes of the Earth and the planets of the natal chart, as
// the natal body set left them in the chart state (tropical in every reckoning), in the format
// "##0.000". The rows are made at load as copies of the header labels. The opener sets the
// caption; a new window per request.

#include "tables/common/TableWindow.h"

namespace tables {

class frmHelio : public TableWindow {
    Q_OBJECT

public:
    frmHelio();

    static constexpr int kRows = 13;
};

// A new table of the current natal chart under the given caption, shown.
void ShowFrmHelio(const QString& caption);

} // namespace tables
