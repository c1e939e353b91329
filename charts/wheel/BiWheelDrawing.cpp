// The bi-wheel's picture, drawn from the process-wide chart state in one order: information
// block, rings, sign ring, cusps of the moment, saved natal cusps, natal glyphs, second-set
// glyphs, then the aspect groups that are switched on.

#include "charts/wheel/BiWheel.h"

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

// The second and third right-hand columns of the information block, twips from the first.
constexpr double kRight2Offset = 200;
constexpr double kRight3Offset = 500;

} // namespace

float RightColumnX(double widthTwips)
{
    return static_cast<float>(std::trunc(widthTwips / 100 * kRightColumnPercent));
}

void BiWheel::DrawHoro()
{
    BeginWheelDrawing();
    // The labels of the moment's cusps keep clear of the natal ticks drawn after them.
    if (!description_.natalCusps.empty() && !core::Chart().HideNatalCusps)
        ReserveCuspTicks(core::Chart().Asc, Pie, description_.natalCusps, SavedNatalCusps());
    DrawDoma(Pie);
    DrawNatalCusp();
    DrawPlanetes(Pie);
    DrawTranPlanetes();
    for (const GroupRule& rule : description_.groups) {
        switch (Choice(rule.frame)) {
        case GroupChoice::Orb:
            DrawGroup(rule, AspectTest::Orb);
            break;
        case GroupChoice::Exact:
            DrawGroup(rule, AspectTest::Exact);
            break;
        case GroupChoice::None:
            break;
        }
    }
}

void BiWheel::DrawDoma(double pie)
{
    DrawCusps(core::Chart().Asc, pie, description_.momentCusps, ChartCusps(), momentCuspPoints);
}

void BiWheel::DrawNatalCusp()
{
    // A wheel of one cusp ring reads neither the saved natal cusps nor whether they are hidden.
    if (description_.natalCusps.empty())
        return;
    const core::ChartState& s = core::Chart();
    const CuspLongitudes lon = SavedNatalCusps();
    if (!s.HideNatalCusps) {
        DrawCusps(s.Asc, Pie, description_.natalCusps, lon, natalCuspPoints);
        return;
    }
    // Hidden ring: the points still follow the saved cusps, so that lines to them end where the
    // cusps are.
    for (const CuspStyle& style : description_.natalCusps)
        natalCuspPoints[style.cusp - 1]
            = PolarPoint(kPointRadius, ScreenAngle(s.Asc, lon[style.cusp - 1], Pie));
}

void BiWheel::DrawPlanetes(double pie)
{
    PlaceBodies(description_.innerLadder, core::Chart().Asc, pie, NatalBodies(), natalPoints);
}

void BiWheel::DrawTranPlanetes()
{
    platform::PictureBox& pic = *Surface();
    pic.SetForeColor(kRed);
    PlaceBodies(description_.outerLadder, core::Chart().Asc, Pie, SecondBodies(), secondPoints);
    pic.SetForeColor(platform::kBlack);
}

float BiWheel::GetRad(double i, double x, double y)
{
    Rad = LadderRadius(description_.innerLadder, i, x, y, A, Rad);
    return Rad;
}

float BiWheel::GetTranRad(double i, double x, double y)
{
    Rad = LadderRadius(description_.outerLadder, i, x, y, A, Rad);
    return Rad;
}

int BiWheel::DrawGroup(const GroupRule& rule, AspectTest test)
{
    const BodyLongitudes natal = NatalBodies();
    const BodyLongitudes second = SecondBodies();
    const CuspLongitudes moment = ChartCusps();
    const CuspLongitudes saved = SavedNatalCusps();
    auto side = [&](PointSet set) -> PairSide {
        switch (set) {
        case PointSet::Natal:
            return { natal, natalPoints };
        case PointSet::Second:
            return { second, secondPoints };
        case PointSet::MomentCusps:
            return { moment, momentCuspPoints };
        case PointSet::NatalCusps:
            return { saved, natalCuspPoints };
        }
        return {};
    };
    if (rule.outer == rule.inner)
        return WalkWithin(*Surface(), side(rule.outer), test);
    return WalkAcross(*Surface(), side(rule.outer), side(rule.inner), test, rule.lineFromInner);
}

int BiWheel::DrawFrameGroup(const char* frame, AspectTest test)
{
    for (const GroupRule& rule : description_.groups) {
        if (qstrcmp(description_.frame.panel.groups.at(rule.frame).name, frame) == 0)
            return DrawGroup(rule, test);
    }
    return 0;
}

void BiWheel::SluzZap()
{
    platform::PictureBox& pic = *Surface();
    PrintBlockHead();
    PrintBodyColumn(kBlockLeft, NatalBodies());
    pic.SetForeColor(kRed);
    RightX = RightColumnX(WidthTwips());
    Right2X = RightX + static_cast<float>(kRight2Offset);
    Right3X = static_cast<std::int32_t>(static_cast<double>(Right2X) + kRight3Offset);
    PrintBodyColumn(RightX, SecondBodies());
    pic.SetForeColor(platform::kBlack);
}

} // namespace charts
