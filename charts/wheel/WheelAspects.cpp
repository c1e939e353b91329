// The natal wheel's aspect lines: body to body and body to cusp, each with the orbs of the orb
// store or with the exact half-degree windows.

#include "charts/wheel/CirChart.h"
#include "charts/wheel/WheelPairs.h"

#include "core/ChartState.h"

namespace charts {

void CirChart::DrawAspectes()
{
    const BodyLongitudes lon = NatalBodies();
    WalkWithin(*Surface(), { lon, planetPoints }, AspectTest::Orb);
}

void CirChart::DrawTocAspect()
{
    const BodyLongitudes lon = NatalBodies();
    WalkWithin(*Surface(), { lon, planetPoints }, AspectTest::Exact);
}

void CirChart::DrawToCusp()
{
    const BodyLongitudes bodies = NatalBodies();
    const CuspLongitudes cusps = ChartCusps();
    WalkAcross(*Surface(), { bodies, planetPoints }, { cusps, cuspPoints }, AspectTest::Orb, false);
}

void CirChart::TocToCusp()
{
    const BodyLongitudes bodies = NatalBodies();
    const CuspLongitudes cusps = ChartCusps();
    WalkAcross(
        *Surface(), { bodies, planetPoints }, { cusps, cuspPoints }, AspectTest::Exact, false);
}

} // namespace charts
