#pragma once

// Ecliptic positions of the natal chart with daily motion: longitude, latitude, motion and a
// mark for direct, retrograde or stationary motion of each body, the twelve cusps, the house
// system and the ayanamsa. The motion is not part of the chart state: the table runs the natal
// body set an hour before and an hour after the chart moment and puts the chart state back,
// every member bitwise as it was, whatever happens meanwhile.
//
// One window: the command shows it, loading and filling it when it is not loaded; while it is
// open it keeps the chart it was filled for, and closing it lets the next command fill it anew.

#include "core/ChartState.h"
#include "platform/Forms.h"
#include "tables/common/TableWindow.h"

#include <array>

namespace tables {

// The daily motions of the bodies that get one (degrees a day; 0 for the others) and the raw
// two-hour changes that decide the marks, from the natal body set an hour either side of the
// chart moment T. The chart state is put back as it was, also when a computation fails.
struct DailyMotion {
    std::array<double, core::kBodyCount> change {}; // degrees in two hours, -180..180
    std::array<double, core::kBodyCount> perDay {};
};
DailyMotion NatalDailyMotion();

// "D" for a positive change, "R" for a negative one, "S" for none at all.
QString MotionMark(double change);

class TocTab : public TableWindow, public platform::SingleInstance<TocTab> {
    Q_OBJECT

public:
    TocTab();

    // The position text of a body (1..17) as its row shows it, from the chart state and the
    // motion given.
    static QString PositionText(int body, const DailyMotion& motion);
};

// Shows the table, loading and filling it for the current chart when it is not loaded.
void ShowTocTab();

} // namespace tables
