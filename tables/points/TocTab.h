#pragma once

// Ecliptic positions of the natal chart with daily motion: longitude, latitude, motion and a
// mark for direct, retrograde or stationary motion of each body, the twelve cusps, the house
// system and the ayanamsa. The motion is not part of the chart state: the table runs the natal
// body set an hour before and an hour after the chart moment and puts the chart state back,
// every member bitwise as it was, whatever happens meanwhile.
//
// One window: the command shows it, loading and filling it when it is not loaded; while it is
// open it keeps the chart it was filled for, and closing it lets the next command fill it anew.
// TransTab (TransTab.h) is the same table for the second body set.

#include "core/ChartState.h"
#include "platform/Forms.h"
#include "tables/common/TableWindow.h"

#include <array>

namespace tables {

// The body set a positions table shows: the natal one (Sun .. Vaksya, computed by CalcPlanets)
// or the second one (SunT .. VaksyaT, computed by CalcTranPlanets).
enum class BodySet { Natal, Second };

// The daily motions of the bodies that get one (degrees a day; 0 for the others) and the raw
// two-hour changes that decide the marks, from the body set an hour either side of the chart
// moment T. The chart state is put back as it was, also when a computation fails.
struct DailyMotion {
    std::array<double, core::kBodyCount> change {}; // degrees in two hours, -180..180
    std::array<double, core::kBodyCount> perDay {};
};
DailyMotion DailyMotionOf(BodySet set);

// "D" for a positive change, "R" for a negative one, "S" for none at all.
QString MotionMark(double change);

// What tells the two positions tables apart.
struct PositionsVariant {
    const char* formName;
    const TableDesign* design;
    BodySet set;
    // The natal table is a child window of the main window, captioned with the chart name and
    // sized by its outer frame; the second set's is a window of its own that keeps its design
    // caption and size.
    bool ownWindow;
    // How far the right body column stands right of the natal table's (twips): the second set's
    // motions are written in full and need the room.
    int rightColumnShift;
};

class PositionsTable : public TableWindow {
    Q_OBJECT

public:
    // The position text of a body (1..17) as its row shows it, from the chart state's body set
    // and the motion given.
    static QString PositionText(int body, const DailyMotion& motion, BodySet set);

protected:
    explicit PositionsTable(const PositionsVariant& variant);
};

class TocTab : public PositionsTable, public platform::SingleInstance<TocTab> {
    Q_OBJECT

public:
    TocTab();

    static QString PositionText(int body, const DailyMotion& motion)
    {
        return PositionsTable::PositionText(body, motion, BodySet::Natal);
    }
};

// Shows the table, loading and filling it for the current chart when it is not loaded.
void ShowTocTab();

} // namespace tables
