#include "charts/wheel/CirChar3.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"

namespace charts {

namespace {

BiWheelDescription MakeArcMovedWheel()
{
    BiWheelDescription d = OneCuspRingWheel("CirChar3");
    d.menus = { .saveImg = "mnuSaveImage",
        .saveImgCaption = "Сохранить &образ карты",
        .tables = "mnuTab",
        .aspectPanel = "mnuOptionAsp",
        .aspEdit = "mnuOptionsAspEdit",
        // As the design has them: "horizontal" puts the windows side by side.
        .tilingsSwapped = true,
        .helpIndexItem = true };
    d.loadSecondSet = MoveNatalByArc;
    return d;
}

} // namespace

void MoveNatalByArc()
{
    core::ChartState& s = core::Chart();
    for (int body = 1; body <= core::kBodyCount; ++body)
        s.SecondLon(body) = core::Norm360(s.NatalLon(body) + s.ProgArc);
    // The moved set is the natal one shifted: it carries the natal ayanamsa.
    s.SecondAyanamsaDeg = s.NatalAyanamsaDeg;
}

CirChar3::CirChar3(QWidget* parent)
    : BiWheel(MakeArcMovedWheel(), parent)
{
}

} // namespace charts
