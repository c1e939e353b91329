#include "charts/wheel/CirHelio.h"

#include "core/ChartState.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/MenuTable.h"
#include "platform/PictureBox.h"
#include "shell/CommandMenus.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <cmath>
#include <numbers>

namespace charts {

namespace {

using platform::Color;
using platform::Rgb;

const char* const kCaption = "Гелиоцентрическая схема";
const char* const kTitleSuffix = " Гелиоцентрическая карта";

// Client area of the window.
constexpr double kClientWidthTwips = 8010;
constexpr double kClientHeightTwips = 7425;
// Top-left corner of the title line, in twips.
constexpr double kTitleTwips = 50;

// The user scale: the Sun at the origin, left of and below the middle; y points up.
constexpr double kScaleLeft = -4;
constexpr double kScaleTop = 5;
constexpr double kScaleRight = 5;
constexpr double kScaleBottom = -4;

// The two axes are white dotted lines of their own point spacing, labelled at their far end.
constexpr double kAxisStep = 0.03;
constexpr double kAxisFontSize = 10; // points
struct Axis {
    double direction; // degrees
    double length; // scale units
    const char* label;
};
constexpr Axis kAxes[] = { { 0, 4.5, "0" }, { 90, 4, "90" } };

constexpr double kRayStep = 0.07;
constexpr double kGlyphFontSize = 12; // points

// One body of the scheme. The ray runs from the Sun towards the body's heliocentric longitude;
// the glyph's top-left corner stands at the glyph radius on the same direction.
struct Body {
    int body; // body order of the chart state; its heliocentric longitude (the Earth's for 1)
    double rayLength; // scale units
    Color rayColor;
    char16_t glyph; // letter of the glyph font
    double glyphRadius; // scale units
    Color glyphColor;
};

// Radii and colours are the scheme's own; they are not to scale. Mars' glyph is red while its
// ray is orange, and Vaksya's ray is shorter than Pluto's.
constexpr Body kBodies[] = {
    { 3, 0.07, Rgb(255, 255, 0), u'C', 0.25, Rgb(255, 255, 0) },
    { 4, 0.5, Rgb(255, 100, 0), u'D', 0.5, Rgb(255, 100, 0) },
    { 1, 0.9, Rgb(0, 255, 0), u'.', 1, Rgb(0, 255, 0) },
    { 5, 1.4, Rgb(255, 100, 0), u'E', 1.4, Rgb(255, 0, 0) },
    { 6, 1.9, Rgb(255, 255, 170), u'F', 1.9, Rgb(255, 255, 170) },
    { 7, 2.2, Rgb(255, 255, 170), u'G', 2.2, Rgb(255, 255, 170) },
    { 12, 2.5, Rgb(170, 255, 0), u'L', 2.5, Rgb(170, 255, 0) },
    { 8, 2.7, Rgb(170, 0, 255), u'H', 2.7, Rgb(170, 0, 255) },
    { 9, 2.9, Rgb(0, 170, 255), u'I', 2.9, Rgb(0, 170, 255) },
    { 10, 3.2, Rgb(170, 0, 255), u'J', 3.2, Rgb(170, 0, 255) },
    { 11, 3.4, Rgb(170, 200, 100), u'K', 3.4, Rgb(170, 200, 100) },
    { 17, 2.8, Rgb(50, 0, 255), u'}', 2.8, Rgb(50, 0, 255) },
};

// Direction of a longitude in the scheme: counter-clockwise from the positive x axis, 0° to the
// right, 90° upwards; no rotation by the Ascendant.
double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Points at 0, step, 2·step, ... up to and including length. The points are counted rather
// than added up, so that a length that is a whole number of steps (1.4 = 20 × 0.07) keeps its
// last point, which repeated addition would lose to rounding. Returns the last point.
QPointF DottedRay(
    platform::PictureBox& pic, double direction, double length, double step, Color color)
{
    const double a = Radians(direction);
    const double c = std::cos(a);
    const double s = std::sin(a);
    const int last = static_cast<int>(std::floor(length / step + 1e-9));
    QPointF end;
    for (int i = 0; i <= last; ++i) {
        const double r = i * step;
        end = QPointF(r * c, r * s);
        pic.PSet(end.x(), end.y(), color);
    }
    return end;
}

} // namespace

CirHelio::CirHelio()
{
    setObjectName(QStringLiteral("CirHelio"));
    setWindowTitle(QString::fromUtf8(kCaption));

    platform::PictureBox& pic = *Surface();
    FixPictureSize(
        platform::TwipsToPixels(kClientWidthTwips), platform::TwipsToPixels(kClientHeightTwips));
    pic.SetBackColor(platform::kBlack);
    defaultFontName_ = pic.FontName();
    defaultFontSize_ = pic.FontSize();

    const shell::MenuRow rows[] = {
        shell::Row({ 0, "mnuFile", "&Файл" }),
        shell::Row({ 1, "mnuSaveToImage", "&Сохранить образ карты", [this] { SaveImage(); } }),
        shell::Row({ 1, "", platform::kSeparator }),
        shell::OnNoChart(shell::Row({ 1, "mnuFileExit", "&Закрыть", [this] { CloseWindow(); } })),
    };
    mnuBar = shell::BuildCommandMenus(this, rows).bar;
    mnuFile = platform::SubMenu(mnuBar, QStringLiteral("mnuFile"));
    mnuSaveToImage = platform::MenuItem(mnuBar, QStringLiteral("mnuSaveToImage"));
    mnuFileExit = platform::MenuItem(mnuBar, QStringLiteral("mnuFileExit"));

    SetUpFrame(mnuBar, platform::ChildBorder::Fixed);
}

void CirHelio::Load()
{
    platform::PictureBox& pic = StartDrawing();
    setWindowIcon(shell::MainWindow().windowIcon());
    pic.SetScaleMode(platform::Scaling::Twips);
    pic.Cls();
    pic.SetForeColor(platform::kWhite);

    const QString name = shell::NewHoro::Instance().txtName->text();
    pic.SetFontName(defaultFontName_);
    pic.SetFontSize(defaultFontSize_);
    pic.SetCurrentX(kTitleTwips);
    pic.SetCurrentY(kTitleTwips);
    pic.Print(name + QString::fromUtf8(kTitleSuffix));
    setWindowTitle(QString::fromUtf8(kCaption) + QStringLiteral(" [") + name + QLatin1Char(']'));

    pic.Scale(kScaleLeft, kScaleTop, kScaleRight, kScaleBottom);

    pic.SetFontSize(kAxisFontSize);
    for (const Axis& axis : kAxes) {
        const QPointF end
            = DottedRay(pic, axis.direction, axis.length, kAxisStep, platform::kWhite);
        pic.SetForeColor(platform::kWhite);
        pic.SetCurrentX(end.x());
        pic.SetCurrentY(end.y());
        pic.Print(QString::fromLatin1(axis.label));
    }

    core::ChartState& chart = core::Chart();
    for (const Body& body : kBodies)
        DottedRay(pic, chart.HelLon(body.body), body.rayLength, kRayStep, body.rayColor);

    pic.SetFontName(platform::kGlyphFont);
    pic.SetFontSize(kGlyphFontSize);
    for (const Body& body : kBodies) {
        const double a = Radians(chart.HelLon(body.body));
        pic.SetCurrentX(body.glyphRadius * std::cos(a));
        pic.SetCurrentY(body.glyphRadius * std::sin(a));
        pic.SetForeColor(body.glyphColor);
        pic.Print(QString(QChar(body.glyph)));
    }
}

void ShowCirHelio()
{
    platform::Forms::Open(new CirHelio, &CirHelio::Load);
}

} // namespace charts
