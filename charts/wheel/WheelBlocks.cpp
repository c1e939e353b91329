// The drawing blocks the wheel variants assemble their DrawHoro from.

#include "charts/wheel/WheelBase.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Lookups.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"
#include "platform/TextSpacing.h"
#include "shell/Main.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace charts {

void WheelBase::BeginWheelDrawing()
{
    StartDrawing().Cls();
    headerInk_.clear();
    ringLabelInk_.clear();
    tickPixels_.clear();
    surface_->SetScaleMode(platform::Scaling::Twips);
    SluzZap();
    SetWheelScale();
    DrawRings();
    DrawSignRing(core::Chart().Asc, Pie);
}

void WheelBase::SetWheelScale()
{
    // The design range (-3, 2)-(3, -2) fits the surface on its tighter side; the other side gets
    // more units, centred, so that a unit has the same length across and down and the wheel stays
    // round on a window made taller or wider than 3 : 2.
    const QSize size = surface_->ImageSize();
    double halfWidth = (kScaleRight - kScaleLeft) / 2;
    double halfHeight = (kScaleTop - kScaleBottom) / 2;
    if (size.width() > 0 && size.height() > 0) {
        const double unitsPerPixel
            = std::max(2 * halfWidth / size.width(), 2 * halfHeight / size.height());
        halfWidth = unitsPerPixel * size.width() / 2;
        halfHeight = unitsPerPixel * size.height() / 2;
    }
    const double centreX = (kScaleLeft + kScaleRight) / 2;
    const double centreY = (kScaleTop + kScaleBottom) / 2;
    surface_->Scale(
        centreX - halfWidth, centreY + halfHeight, centreX + halfWidth, centreY - halfHeight);
    TwoPi = 8 * std::atan(1.0);
    Pie = TwoPi / 2;
}

int WheelBase::DrawRings()
{
    int points = 0;
    for (double i = 0; i <= TwoPi; i += kRingStep) {
        for (double n : kRingRadii) {
            surface_->PSet(n * std::cos(i), n * std::sin(i), kRingColor);
            ++points;
        }
    }
    return points;
}

void WheelBase::DrawSignRing(double asc, double pie)
{
    for (int k = 0; k < 12; ++k) {
        const double boundary = ScreenAngle(asc, 30.0 * k, pie);
        RadialRun(kSignInner, kSignOuter, kSignStep, [&](double n) {
            surface_->PSet(n * std::cos(boundary), n * std::sin(boundary), kRingColor);
        });
        const WheelPoint at = PolarPoint(kSignGlyphRadius, ScreenAngle(asc, 30.0 * k + 15, pie));
        surface_->SetCurrentX(at.X);
        surface_->SetCurrentY(at.Y);
        surface_->SetFontName(platform::kGlyphFont);
        surface_->SetFontSize(glyphSize_);
        surface_->Print(QString::fromLatin1(kRingSignGlyphs[k]));
    }
}

namespace {

// The farthest, in pixels, a label goes out along its direction to clear the rings and ticks.
constexpr int kLabelMaxRun = 200;

} // namespace

bool WheelBase::CrossesLines(const QRect& ink) const
{
    if (ink.isEmpty())
        return false;
    // A blank pixel all round the letters.
    const QRectF box = QRectF(ink).adjusted(-1, -1, 1, 1);
    const double centreX = surface_->ToPixelX(0);
    const double centreY = surface_->ToPixelY(0);
    const double pixelsPerUnit = surface_->ImageSize().width() / std::fabs(surface_->ScaleWidth());
    const double nearX = std::clamp(centreX, box.left(), box.right()) - centreX;
    const double nearY = std::clamp(centreY, box.top(), box.bottom()) - centreY;
    const double farX = std::max(std::fabs(box.left() - centreX), std::fabs(box.right() - centreX));
    const double farY = std::max(std::fabs(box.top() - centreY), std::fabs(box.bottom() - centreY));
    const double nearest = std::hypot(nearX, nearY);
    const double farthest = std::hypot(farX, farY);
    for (const double radius : kRingRadii) {
        const double ring = radius * pixelsPerUnit;
        if (nearest <= ring + 1 && ring - 1 <= farthest)
            return true;
    }
    return std::any_of(tickPixels_.begin(), tickPixels_.end(),
        [&box](const QPoint& p) { return box.contains(QPointF(p) + QPointF(0.5, 0.5)); });
}

QRect WheelBase::KeepLabelClear(const QString& text, double angle, std::span<const QRect> apart)
{
    // In pixels of the surface: where the label would stand, moved inside the picture's edges and
    // above the tool strip's place, so that neither cuts it (the strip may be shown later).
    const QSize surface = surface_->ImageSize();
    const double unitsX = surface_->ScaleWidth() / surface.width();
    const double unitsY = surface_->ScaleHeight() / surface.height();
    const double width = surface_->TextWidth(text) / std::fabs(unitsX);
    const double height = surface_->TextHeight(text) / std::fabs(unitsY);
    const QPointF start(
        surface_->ToPixelX(surface_->CurrentX()), surface_->ToPixelY(surface_->CurrentY()));
    const QRect room(QPoint(0, 0), surface);
    const int blank = static_cast<int>(
        std::lround(surface_->TextWidth(QStringLiteral(" ")) / std::fabs(unitsX)));
    // Letters that would cross a ring or a tick go out along the label's direction, a pixel at a
    // time, until they clear them (where nothing clears them, the label keeps its place); letters
    // that would run into the header's or another label's move up or down, as little as it
    // takes, at least a blank from them.
    const auto place = [&](int run) {
        QRectF label(
            start + QPointF(std::cos(angle), -std::sin(angle)) * run, QSizeF(width, height));
        if (picTools && label.intersects(QRectF(picTools->geometry())))
            label.moveBottom(picTools->geometry().top() - 1);
        label.moveLeft(std::clamp(label.left(), 0.0, std::max(0.0, surface.width() - width - 1)));
        label.moveTop(std::clamp(label.top(), 0.0, std::max(0.0, surface.height() - height - 1)));
        surface_->SetCurrentX(surface_->FromPixelX(label.left()));
        surface_->SetCurrentY(surface_->FromPixelY(label.top()));
        const QRect ink = surface_->TextInk(text);
        return std::pair { ink, platform::ShiftApart(ink, apart, QSize(blank, 1), room) };
    };
    int run = 0;
    while (run <= kLabelMaxRun) {
        const auto [ink, dy] = place(run);
        if (!CrossesLines(ink.translated(0, dy)))
            break;
        ++run;
    }
    const int dy = place(run <= kLabelMaxRun ? run : 0).second;
    if (dy != 0) {
        // The middle of the pixel row, so that the row is the one the text is printed from.
        const double row = std::floor(surface_->ToPixelY(surface_->CurrentY())) + dy + 0.5;
        surface_->SetCurrentY(surface_->FromPixelY(row));
    }
    return surface_->TextInk(text);
}

void WheelBase::ReserveCuspTicks(
    double asc, double pie, std::span<const CuspStyle> styles, const CuspLongitudes& lon)
{
    for (const CuspStyle& style : styles) {
        const double a = ScreenAngle(asc, lon[style.cusp - 1], pie);
        RadialRun(kTickStart, style.tickEnd, style.tickStep, [&](double n) {
            // The pixel a point is drawn in is the one that contains it.
            tickPixels_.emplace_back(
                static_cast<int>(std::floor(surface_->ToPixelX(n * std::cos(a)))),
                static_cast<int>(std::floor(surface_->ToPixelY(n * std::sin(a)))));
        });
    }
}

void WheelBase::DrawCusps(double asc, double pie, std::span<const CuspStyle> styles,
    const CuspLongitudes& lon, CuspPoints& points)
{
    ReserveCuspTicks(asc, pie, styles, lon);
    // Each label keeps apart from the header, from the labels of the rings drawn before and from
    // the labels of this ring placed before it.
    std::vector<QRect> apart = headerInk_;
    apart.insert(apart.end(), ringLabelInk_.begin(), ringLabelInk_.end());
    for (const CuspStyle& style : styles) {
        const double c = lon[style.cusp - 1];
        const double a = ScreenAngle(asc, c, pie);
        RadialRun(kTickStart, style.tickEnd, style.tickStep,
            [&](double n) { surface_->PSet(n * std::cos(a), n * std::sin(a), style.tickColor); });
        if (style.label != CuspLabel::None) {
            const double labelAngle = style.fixedLabelAngle ? style.labelAngle : a;
            const WheelPoint label = PolarPoint(style.labelRadius, labelAngle);
            surface_->SetCurrentX(label.X);
            surface_->SetCurrentY(label.Y);
            surface_->SetFontName(QStringLiteral("Arial"));
            surface_->SetFontSize(8);
            QString text = QString::fromUtf8(style.word);
            if (style.label == CuspLabel::WordAndDegrees)
                text += QLatin1Char(' ') + platform::FormatFixed2(c);
            const QRect ink = KeepLabelClear(text, labelAngle, apart);
            apart.push_back(ink);
            ringLabelInk_.push_back(ink);
            surface_->Print(text, platform::PrintEnd::Stay);
        }
        const WheelPoint p = PolarPoint(kPointRadius, a);
        surface_->PSet(p.X, p.Y, style.dotColor);
        points[style.cusp - 1] = p;
    }
}

void WheelBase::PlaceBodies(const GlyphLadder& ladder, double asc, double pie,
    const BodyLongitudes& lon, BodyPoints& points)
{
    for (int k = 0; k < static_cast<int>(lon.size()); ++k) {
        const double s = core::Norm360(asc - lon[k]);
        if (k == 0) {
            Rad = ladder.firstRadius;
        } else if (!(ladder.keepPushedRadius && KeepsPreviousRadius(k) && Rad > ladder.threshold)) {
            // Ketu is not tested against Rahu, which always stands opposite it.
            const int earlier = k == kKetu ? kRahu : k;
            bool pushed = false;
            for (int j = 0; j < earlier && !pushed; ++j) {
                Rad = LadderRadius(ladder, s, lon[j], lon[k], A, Rad);
                pushed = Rad > ladder.threshold;
            }
            for (int j = 0; j < earlier && !pushed; ++j) {
                Rad = LadderRadius(ladder, s, lon[k], lon[j], A, Rad);
                pushed = Rad > ladder.threshold;
            }
        }
        const double a = s * pie / 180;
        surface_->SetCurrentX(static_cast<float>(static_cast<double>(Rad) * std::cos(a)));
        surface_->SetCurrentY(static_cast<float>(static_cast<double>(Rad) * std::sin(a)));
        surface_->SetFontName(platform::kGlyphFont);
        surface_->SetFontSize(glyphSize_);
        surface_->Print(QString::fromLatin1(kBodyGlyphs[k]));
        const WheelPoint p = PolarPoint(kPointRadius, core::Norm360(asc - lon[k]) * pie / 180);
        surface_->PSet(p.X, p.Y, kRed);
        points[k] = p;
    }
}

namespace {

// Information block, twips from the top-left corner (from kBlockLeft across).
constexpr double kDegreesOffset = 200;
constexpr double kSignOffset = 700;
constexpr double kFirstRowTop = 1000;
constexpr double kRowHeight = 200;
constexpr double kDegreesDrop = 50;
// Characters of the ayanamsa shown, cut from its plain decimals: six characters of an exponent
// form (a value near 0) read as another angle.
constexpr int kAyanamsaDigits = 6;

void MoveTo(platform::PictureBox& pic, double x, double y)
{
    pic.SetCurrentX(x);
    pic.SetCurrentY(y);
}

} // namespace

void WheelBase::PrintBlockHead()
{
    platform::PictureBox& pic = *surface_;
    const core::ChartState& s = core::Chart();
    shell::Main& main = shell::MainWindow();
    pic.SetFontName(QStringLiteral("Arial Cyr"));
    pic.SetFontSize(8);
    const auto line = [&](double y, const QString& text, platform::PrintEnd end) {
        MoveTo(pic, kBlockLeft, y);
        headerInk_.push_back(pic.TextInk(text));
        pic.Print(text, end);
    };
    line(50, main.Panel(1), platform::PrintEnd::LineFeed);
    line(250, main.Panel(2), platform::PrintEnd::LineFeed);
    line(450, QStringLiteral("Дома: ") + QString::fromStdString(s.HouseSysName),
        platform::PrintEnd::Stay);
    line(650,
        QStringLiteral("Айанамса: ") + QString::fromStdString(s.AyanamsaName) + QLatin1Char(' ')
            + platform::PlainNumberText(s.AyanamsaDeg).left(kAyanamsaDigits) + QStringLiteral("°"),
        platform::PrintEnd::Stay);
}

void WheelBase::PrintBodyColumn(double left, const BodyLongitudes& lon)
{
    platform::PictureBox& pic = *surface_;
    core::ChartState& s = core::Chart();
    for (int k = 0; k < core::kBodyCount; ++k) {
        const double y = kFirstRowTop + kRowHeight * k;
        MoveTo(pic, left, y);
        pic.SetFontName(platform::kGlyphFont);
        pic.Print(QString::fromLatin1(kBodyGlyphs[k]));
        // A longitude of exactly 360 is 0 Aries, not the end of the sign of the row before.
        core::SplitLon(core::Norm360(lon[k]));
        MoveTo(pic, left + kDegreesOffset, y + kDegreesDrop);
        pic.SetFontName(QStringLiteral("Arial"));
        pic.Print(platform::Format00(s.DegInSign) + QStringLiteral("°")
                + platform::Format00(s.Minutes) + QLatin1Char('\''),
            platform::PrintEnd::Stay);
        MoveTo(pic, left + kSignOffset, y);
        pic.SetFontName(platform::kGlyphFont);
        pic.Print(QString::fromStdString(s.SignGlyph));
    }
}

} // namespace charts
