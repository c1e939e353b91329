#pragma once

// The positions table of the second body set: the natal table's twin for the transit, return or
// directed set the chart state holds, with the set's own daily motions (an hour either side of
// the moment T, the chart state put back afterwards) written in full. It is a window of its own
// that keeps its design caption. No command of the program opens it.

#include "platform/Forms.h"
#include "tables/points/TocTab.h"

namespace tables {

class TransTab : public PositionsTable, public platform::SingleInstance<TransTab> {
    Q_OBJECT

public:
    TransTab();

    static QString PositionText(int body, const DailyMotion& motion)
    {
        return PositionsTable::PositionText(body, motion, BodySet::Second);
    }

    // The client area: wider than the natal table's by the shift of its right column.
    static constexpr int kClientWidth = 6600;
    static constexpr int kClientHeight = 5370;
};

// Shows the table, loading and filling it for the chart state of the moment when it is not
// loaded.
void ShowTransTab();

} // namespace tables
