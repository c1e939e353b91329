#include "charts/wheel/CirChar3.h"

#include "core/DerivedCharts.h"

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
    d.loadSecondSet = core::MoveNatalByArc;
    return d;
}

} // namespace

CirChar3::CirChar3(QWidget* parent)
    : BiWheel(MakeArcMovedWheel(), parent)
{
}

} // namespace charts
