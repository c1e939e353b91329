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

// Information block, twips from the top-left corner.
constexpr double kDegreesOffset = 200;
constexpr double kSignOffset = 700;
constexpr double kFirstRowTop = 1000;
constexpr double kRowHeight = 200;
constexpr double kDegreesDrop = 50;
constexpr int kAyanamsaDigits = 6;
constexpr double kRight2Offset = 200;
constexpr double kRight3Offset = 500;

} // namespace

void BiWheel::DrawHoro()
{
    platform::PictureBox& pic = *Surface();
    pic.Cls();
    pic.SetScaleMode(platform::Scaling::Twips);
    SluzZap();
    SetWheelScale();
    DrawRings();
    DrawZnaki(Pie);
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

void BiWheel::SetSize()
{
    DrawHoro();
}

int BiWheel::DrawRings()
{
    return WheelBase::DrawRings();
}

void BiWheel::DrawZnaki(double pie)
{
    DrawSignRing(core::Chart().Asc, pie);
}

void BiWheel::DrawDoma(double pie)
{
    DrawCusps(core::Chart().Asc, pie, description_.momentCusps, ChartCusps(), momentCuspPoints);
}

void BiWheel::DrawNatalCusp()
{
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

void BiWheel::SluzZap()
{
    platform::PictureBox& pic = *Surface();
    core::ChartState& s = core::Chart();
    shell::Main& main = shell::MainWindow();
    auto at = [&pic](double x, double y) {
        pic.SetCurrentX(x);
        pic.SetCurrentY(y);
    };
    pic.SetFontName(QStringLiteral("Arial Cyr"));
    pic.SetFontSize(8);
    at(kBlockLeft, 50);
    pic.Print(main.Panel(1));
    at(kBlockLeft, 250);
    pic.Print(main.Panel(2));
    at(kBlockLeft, 450);
    pic.Print(QStringLiteral("Дома: ") + QString::fromStdString(s.HouseSysName),
        platform::PrintEnd::Stay);
    at(kBlockLeft, 650);
    pic.Print(QStringLiteral("Айанамса: ") + QString::fromStdString(s.AyanamsaName)
            + QLatin1Char(' ') + platform::NumberText(s.AyanamsaDeg).left(kAyanamsaDigits)
            + QStringLiteral("°"),
        platform::PrintEnd::Stay);

    auto column = [&](double x0, const BodyLongitudes& lon) {
        for (int k = 0; k < core::kBodyCount; ++k) {
            const double y = kFirstRowTop + kRowHeight * k;
            at(x0, y);
            pic.SetFontName(platform::kGlyphFont);
            pic.Print(QString::fromLatin1(kBodyGlyphs[k]));
            // A longitude of exactly 360 is 0 Aries, not the end of the sign of the row before.
            core::SplitLon(core::Norm360(lon[k]));
            at(x0 + kDegreesOffset, y + kDegreesDrop);
            pic.SetFontName(QStringLiteral("Arial"));
            pic.Print(platform::Format00(s.DegInSign) + QStringLiteral("°")
                    + platform::Format00(s.Minutes) + QLatin1Char('\''),
                platform::PrintEnd::Stay);
            at(x0 + kSignOffset, y);
            pic.SetFontName(platform::kGlyphFont);
            pic.Print(QString::fromStdString(s.SignGlyph));
        }
    };
    column(kBlockLeft, NatalBodies());
    pic.SetForeColor(kRed);
    RightX = static_cast<float>(std::trunc(WidthTwips() / 100 * kRightColumnPercent));
    Right2X = RightX + static_cast<float>(kRight2Offset);
    Right3X = static_cast<std::int32_t>(Right2X + kRight3Offset);
    column(RightX, SecondBodies());
    pic.SetForeColor(platform::kBlack);
}

} // namespace charts
