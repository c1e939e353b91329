// The drawing blocks the wheel variants assemble their DrawHoro from.

#include "charts/wheel/WheelBase.h"

#include "core/DegreeMath.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"

#include <cmath>

namespace charts {

void WheelBase::SetWheelScale()
{
    surface_->Scale(kScaleLeft, kScaleTop, kScaleRight, kScaleBottom);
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

void WheelBase::DrawCusps(double asc, double pie, std::span<const CuspStyle> styles,
    const CuspLongitudes& lon, CuspPoints& points)
{
    for (const CuspStyle& style : styles) {
        const double c = lon[style.cusp - 1];
        const double a = ScreenAngle(asc, c, pie);
        RadialRun(kTickStart, style.tickEnd, style.tickStep,
            [&](double n) { surface_->PSet(n * std::cos(a), n * std::sin(a), style.tickColor); });
        if (style.label != CuspLabel::None) {
            const WheelPoint label
                = PolarPoint(style.labelRadius, style.fixedLabelAngle ? style.labelAngle : a);
            surface_->SetCurrentX(label.X);
            surface_->SetCurrentY(label.Y);
            surface_->SetFontName(QStringLiteral("Arial"));
            surface_->SetFontSize(8);
            QString text = QString::fromUtf8(style.word);
            if (style.label == CuspLabel::WordAndDegrees)
                text += QLatin1Char(' ') + platform::FormatFixed2(c);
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
        surface_->SetCurrentX(static_cast<float>(Rad * std::cos(a)));
        surface_->SetCurrentY(static_cast<float>(Rad * std::sin(a)));
        surface_->SetFontName(platform::kGlyphFont);
        surface_->SetFontSize(glyphSize_);
        surface_->Print(QString::fromLatin1(kBodyGlyphs[k]));
        const WheelPoint p = PolarPoint(kPointRadius, core::Norm360(asc - lon[k]) * pie / 180);
        surface_->PSet(p.X, p.Y, kRed);
        points[k] = p;
    }
}

} // namespace charts
