// The natal wheel's picture: information block, rings, sign ring, cusps, bodies and the chosen
// aspect-line groups, drawn from the process-wide chart state.

#include "charts/wheel/CirChart.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Lookups.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"
#include "shell/Main.h"

#include <cmath>

namespace charts {

namespace {

constexpr std::array<CuspStyle, 12> kNatalCusps = CuspRing({ 7, 1.75, kRed, 2.2, "Dsc" });

} // namespace

// BeginWheelDrawing prints the information block while the surface is still in twips, then sets
// the wheel scale and Pie, so it has to run before anything that uses Pie.
void CirChart::DrawHoro()
{
    BeginWheelDrawing();
    // Cusps come before bodies, and ReserveCuspTicks runs inside DrawCusps, so cusp labels are
    // pushed clear of every tick of the ring, including those not yet drawn.
    DrawDoma(Pie);
    DrawPlanetes(Pie);
    // Choice(0) and Choice(1) each pick one of two drawing methods for their group, or skip the
    // group.
    switch (Choice(0)) {
    case GroupChoice::Orb:
        DrawAspectes();
        break;
    case GroupChoice::Exact:
        DrawTocAspect();
        break;
    case GroupChoice::None:
        break;
    }
    switch (Choice(1)) {
    case GroupChoice::Orb:
        DrawToCusp();
        break;
    case GroupChoice::Exact:
        TocToCusp();
        break;
    case GroupChoice::None:
        break;
    }
}

void CirChart::DrawDoma(double pie)
{
    DrawCusps(core::Chart().Asc, pie, kNatalCusps, ChartCusps(), cuspPoints);
}

void CirChart::DrawPlanetes(double pie)
{
    PlaceBodies(kNatalLadder, core::Chart().Asc, pie, NatalBodies(), planetPoints);
}

// One ladder step with the natal ladder; the result stays in Rad, which PlaceBodies also reads and
// writes, and the difference x - y is left in A.
float CirChart::GetRad(double i, double x, double y)
{
    Rad = LadderRadius(kNatalLadder, i, x, y, A, Rad);
    return Rad;
}

// Called from BeginWheelDrawing before SetWheelScale, so kBlockLeft and the row offsets are read
// as twips.
void CirChart::SluzZap()
{
    PrintBlockHead();
    PrintBodyColumn(kBlockLeft, NatalBodies());
}

} // namespace charts
