// The natal wheel's picture: information block, rings, sign ring, cusps, bodies and the chosen
// aspect-line groups, drawn from the process-wide chart state.

#include "charts/wheel/CirChart.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Lookups.h"
#include "core/VectorState.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"
#include "shell/Main.h"

#include <cmath>

namespace charts {

namespace {

// Cusps in drawing order: the four angles, then the succedent and the cadent cusps.
constexpr std::array<CuspStyle, 12> kNatalCusps = { {
    { 1, 1.8, kRed, 1.82, "Asc" },
    { 7, 1.75, kRed, 2.2, "Dsc" },
    { 10, 1.8, kRed, 2.0, "Mc" },
    { 4, 1.8, kRed, 1.82, "Ic" },
    { 2, 1.75, kBlue, 1.8, "II" },
    { 11, 1.75, kBlue, 1.85, "XI" },
    { 5, 1.75, kBlue, 1.85, "V" },
    { 8, 1.75, kBlue, 2.2, "VIII" },
    { 3, 1.75, kMagenta, 1.8, "III" },
    { 12, 1.75, kMagenta, 1.85, "XII" },
    { 6, 1.75, kMagenta, 1.85, "VI" },
    { 9, 1.75, kMagenta, 2.0, "IX" },
} };

// Information block, twips from the top-left corner.
constexpr double kBlockLeft = 50;
constexpr double kDegreesLeft = 250;
constexpr double kSignLeft = 750;
constexpr double kFirstRowTop = 1000;
constexpr double kRowHeight = 200;
constexpr double kDegreesDrop = 50;
constexpr int kAyanamsaDigits = 6;

} // namespace

void CirChart::DrawHoro()
{
    core::ClearUpperVectorState();
    platform::PictureBox& pic = *Surface();
    pic.Cls();
    pic.SetScaleMode(platform::Scaling::Twips);
    SluzZap();
    SetWheelScale();
    DrawRings();
    DrawZnaki(Pie);
    DrawDoma(Pie);
    DrawPlanetes(Pie);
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

void CirChart::DrawZnaki(double pie)
{
    DrawSignRing(core::Chart().Asc, pie);
}

void CirChart::DrawDoma(double pie)
{
    DrawCusps(core::Chart().Asc, pie, kNatalCusps, ChartCusps(), cuspPoints);
}

void CirChart::DrawPlanetes(double pie)
{
    PlaceBodies(kNatalLadder, core::Chart().Asc, pie, NatalBodies(), planetPoints);
}

float CirChart::GetRad(double i, double x, double y)
{
    Rad = LadderRadius(kNatalLadder, i, x, y, A, Rad);
    return Rad;
}

void CirChart::SluzZap()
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
    for (int k = 0; k < core::kBodyCount; ++k) {
        const double y = kFirstRowTop + kRowHeight * k;
        at(kBlockLeft, y);
        pic.SetFontName(platform::kGlyphFont);
        pic.Print(QString::fromLatin1(kBodyGlyphs[k]));
        // A longitude of exactly 360 is 0 Aries, not the end of the sign of the row before.
        core::SplitLon(core::Norm360(s.NatalLon(k + 1)));
        at(kDegreesLeft, y + kDegreesDrop);
        pic.SetFontName(QStringLiteral("Arial"));
        pic.Print(platform::Format00(s.DegInSign) + QStringLiteral("°")
                + platform::Format00(s.Minutes) + QLatin1Char('\''),
            platform::PrintEnd::Stay);
        at(kSignLeft, y);
        pic.SetFontName(platform::kGlyphFont);
        pic.Print(QString::fromStdString(s.SignGlyph));
    }
}

} // namespace charts
