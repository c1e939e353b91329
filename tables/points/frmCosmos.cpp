/*
 * Draws the natal bodies as coloured glyphs on a whole-sky map in the equatorial, lunar or
 * galactic system. The constructor sizes the picture and builds the "&Карта" menu. Form_Load and
 * each menu item go through DrawMap, which clears the picture, scales it to 0..360 across and
 * 90..-90 down, and prints the caption and grid numbers. It then dots the grid, draws the equator
 * and the ecliptic curve, and prints each body's glyph at GlyphPoint. PrintAt places every text,
 * and the rectangles of the caption and numbers it returns are passed back in so that the glyphs
 * keep off them.
 */
#include "tables/points/frmCosmos.h"

#include "core/DegreeMath.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/MenuTable.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"
#include "platform/TextSpacing.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Main.h"
#include "tables/points/PointBodies.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>
#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace tables {

namespace {

constexpr int kClientWidthTwips = 10560;
constexpr int kClientHeightTwips = 7320;

struct Map {
    CoordSystem system;
    const char* caption;
};
// DrawMap indexes this array by the CoordSystem value, so the rows must stay in the order of that
// enum's values.
constexpr std::array<Map, 3> kMaps = { {
    { CoordSystem::Equatorial, "Космическая карта (экваториальная система координат) [" },
    { CoordSystem::Lunar, "Космическая карта (лунная система координат) [" },
    { CoordSystem::Galactic, "Космическая карта (галактическая система координат) [" },
} };

// GlyphPoint looks a body up here: with latitude false the glyph sits at latitude 0 whatever the
// chart holds, as the Sun and Proserpina do.
struct MapBody {
    int body;
    bool latitude; // false: drawn with latitude 0
    platform::Color color;
};
// Lilith, Selena, Rahu and Ketu are not drawn.
constexpr std::array<MapBody, 13> kBodies = { {
    { kSun, false, platform::Rgb(255, 255, 0) },
    { kMoon, true, platform::Rgb(0, 255, 255) },
    { kMercury, true, platform::Rgb(255, 255, 0) },
    { kVenus, true, platform::Rgb(255, 100, 0) },
    { kMars, true, platform::Rgb(255, 0, 0) },
    { kJupiter, true, platform::Rgb(100, 50, 150) },
    { kSaturn, true, platform::Rgb(100, 50, 150) },
    { kUranus, true, platform::Rgb(100, 0, 200) },
    { kNeptune, true, platform::Rgb(0, 255, 255) },
    { kPluto, true, platform::Rgb(200, 0, 200) },
    { kProserpina, false, platform::Rgb(50, 50, 50) },
    { kChiron, true, platform::Rgb(100, 255, 0) },
    { kVaksya, true, platform::Rgb(0, 255, 255) },
} };

const char* const kTextFont = "Arial Cyr";
constexpr double kTextSize = 8;
constexpr double kGlyphSize = 12;
constexpr int kParallels[] = { -60, -30, 0, 30, 60 };
constexpr int kMeridians[] = { 0, 90, 180, 270, 360 };

// Prints a text at its place, moved inside the map where the place would let the map's edge cut
// it (a glyph at 359°, the label of the last meridian), and up or down, as little as it takes,
// where its letters would run into those of the given texts (a glyph near 0 Aries on the
// equator's number); returns where its letters stand, in pixels.
QRect PrintAt(platform::PictureBox& pic, double x, double y, const QString& text,
    std::span<const QRect> apart = {})
{
    // With the scale DrawMap sets, right is 360 and bottom is -90. A text about 8 units wide asked
    // for at x 359 is moved to 352, and a text wider than the map starts at its left edge.
    const double right = pic.ScaleLeft() + pic.ScaleWidth();
    const double bottom = pic.ScaleTop() + pic.ScaleHeight(); // y runs up
    pic.SetCurrentX(
        std::clamp(x, pic.ScaleLeft(), std::max(pic.ScaleLeft(), right - pic.TextWidth(text))));
    pic.SetCurrentY(
        std::clamp(y, std::min(pic.ScaleTop(), bottom + pic.TextHeight(text)), pic.ScaleTop()));
    const QSize surface = pic.ImageSize();
    // Converts one blank's width from map units into pixels. A blank 2 units wide on a 360-unit
    // map drawn 720 pixels wide comes to 4 pixels. ShiftApart receives it as the sideways spacing,
    // with one pixel as the vertical one.
    const int blank = static_cast<int>(std::lround(
        pic.TextWidth(QStringLiteral(" ")) * surface.width() / std::fabs(pic.ScaleWidth())));
    const int dy = platform::ShiftApart(
        pic.TextInk(text), apart, QSize(blank, 1), QRect(QPoint(0, 0), surface));
    if (dy != 0) {
        // The middle of the pixel row, so that the row is the one the text is printed from.
        pic.SetCurrentY(pic.FromPixelY(std::floor(pic.ToPixelY(pic.CurrentY())) + dy + 0.5));
    }
    // The ink is measured after any shift, so the rectangle handed back is where the letters are
    // actually printed.
    const QRect ink = pic.TextInk(text);
    pic.Print(text);
    return ink;
}

// A number as the map prints it: its number text and a blank.
QString MapNumber(double value)
{
    // The trailing blank counts in TextWidth, so a number clamped against the right edge, such as
    // the 360 meridian's, keeps a blank's gap from it.
    return platform::NumberText(value) + QLatin1Char(' ');
}

} // namespace

frmCosmos::frmCosmos()
{
    setObjectName(QStringLiteral("frmCosmos"));
    platform::PictureBox& pic = *Surface();
    // The picture is fixed to the map's client size in pixels before anything is drawn on it.
    FixPictureSize(
        platform::TwipsToPixels(kClientWidthTwips), platform::TwipsToPixels(kClientHeightTwips));
    pic.SetBackColor(platform::kBlack);

    // Only the equatorial item starts checked, matching the map Form_Load draws. The
    // coordinate-table row runs the equator command rather than a handler of this window.
    std::vector<shell::MenuRow> rows = {
        shell::Row({ 0, "mnuChart", "&Карта" }),
        shell::Row({ 1, "mnuChartEquator", "&Экваториальная", [this] { mnuChartEquator_Click(); },
            nullptr, true, true }),
        shell::Row(
            { 1, "mnuChartMoon", "&Лунная", [this] { mnuChartMoon_Click(); }, nullptr, true }),
        shell::Row({ 1, "mnuChartGalaxis", "&Галактическая", [this] { mnuChartGalaxis_Click(); },
            nullptr, true }),
        shell::Row({ 1, "", platform::kSeparator }),
        { { 1, "mnuChartTable", "&Таблица координат" }, shell::cmd::kEquator, true },
        shell::Row({ 1, "", platform::kSeparator }),
        shell::Row({ 1, "mnuSaveImage", "Сохранить &образ карты", [this] { SaveImage(); } }),
        shell::Row({ 1, "", platform::kSeparator }),
        shell::OnNoChart(shell::Row({ 1, "mnuChartExit", "&Закрыть", [this] { CloseWindow(); } })),
    };
    shell::Append(rows, shell::WindowsMenuRows(shell::kGridWindowsMenuTileFirst));
    mnuBar = shell::BuildCommandMenus(this, rows).bar;
    // These look items up by object name, so the names must match the rows above; Check relies on
    // the three pointers being found.
    mnuChartEquator = platform::MenuItem(mnuBar, QStringLiteral("mnuChartEquator"));
    mnuChartMoon = platform::MenuItem(mnuBar, QStringLiteral("mnuChartMoon"));
    mnuChartGalaxis = platform::MenuItem(mnuBar, QStringLiteral("mnuChartGalaxis"));

    SetUpFrame(mnuBar, platform::ChildBorder::Fixed);
}

void frmCosmos::Form_Load()
{
    setWindowIcon(shell::MainWindow().windowIcon());
    DrawEquat();
}

// Exactly one of the three items ends up checked: the one for the map being drawn.
void frmCosmos::Check(CoordSystem system)
{
    mnuChartEquator->setChecked(system == CoordSystem::Equatorial);
    mnuChartMoon->setChecked(system == CoordSystem::Lunar);
    mnuChartGalaxis->setChecked(system == CoordSystem::Galactic);
}

void frmCosmos::mnuChartEquator_Click()
{
    Check(CoordSystem::Equatorial);
    DrawEquat();
}

void frmCosmos::mnuChartMoon_Click()
{
    Check(CoordSystem::Lunar);
    DrawMoonChart();
}

void frmCosmos::mnuChartGalaxis_Click()
{
    Check(CoordSystem::Galactic);
    DrawGalaxy();
}

QPointF frmCosmos::GlyphPoint(CoordSystem system, int body)
{
    const auto it = std::find_if(
        kBodies.begin(), kBodies.end(), [body](const MapBody& b) { return b.body == body; });
    // The latitude comes from the chart computed last, so each redraw reflects whatever chart is
    // current at that moment.
    const double latitude = it->latitude ? core::Chart().NatalLat(body) : 0;
    const SkyPoint point = NatalBodyIn(system, body, latitude);
    // Moves the corner 2 units left and 3 up, y running up, so the glyph covers the body's point.
    // A body at (100, 10) gets its corner at (98, 13).
    return { point.first - 2, point.second + 3 };
}

void frmCosmos::DrawMap(CoordSystem system)
{
    const Map& map = kMaps[static_cast<std::size_t>(system)];
    platform::PictureBox& pic = StartDrawing();
    pic.Cls();
    // The chart name is read at each drawing, so switching maps also refreshes the caption.
    const QString caption = QString::fromUtf8(map.caption) + ChartName() + QLatin1Char(']');
    setWindowTitle(caption);
    // Left 0, top 90, right 360, bottom -90, so that y grows upward like a latitude.
    pic.Scale(0, 90, 360, -90);

    pic.SetFontName(QString::fromLatin1(kTextFont));
    pic.SetFontSize(kTextSize);
    pic.SetForeColor(platform::kWhite);
    // The letters of the caption and of the grid's numbers, which the glyphs keep off.
    std::vector<QRect> texts;
    // The caption goes into texts first, so that no glyph is printed over it.
    texts.push_back(PrintAt(pic, 5, 85, caption));
    for (int y : kParallels) {
        // Each parallel's number sits two units below its line at the left edge, and the parallel
        // is dotted at every degree of x.
        texts.push_back(PrintAt(pic, 0, y - 2, MapNumber(y)));
        for (int x = 0; x <= 360; ++x)
            pic.PSet(x, y, platform::kWhite);
    }
    for (int x : kMeridians) {
        // Meridians are dotted every 5 units, with their numbers just under the top edge.
        for (int y = -90; y <= 90; y += 5)
            pic.PSet(x, y, platform::kWhite);
        texts.push_back(PrintAt(pic, x + 2, 89, MapNumber(x)));
    }
    pic.Line(0, 0, 360, 0, platform::kWhite);
    // The ecliptic as the system's tilt makes it; the node does not shift it.
    const double tilt = SystemTilt(system);
    // A sine of the system's tilt: at x 90 the curve stands at +tilt, at 270 at -tilt, and it
    // crosses the equator at 0 and 180.
    for (int x = 0; x <= 360; ++x)
        pic.PSet(x, tilt * core::SinD(x), platform::kWhite);

    pic.SetFontName(platform::kGlyphFont);
    pic.SetFontSize(kGlyphSize);
    // Glyph rectangles are not added to texts, so glyphs keep off the caption and numbers but may
    // overlap each other.
    for (const MapBody& body : kBodies) {
        const QPointF at = GlyphPoint(system, body.body);
        pic.SetForeColor(body.color);
        PrintAt(pic, at.x(), at.y(), BodyGlyph(body.body), texts);
    }
}

void frmCosmos::DrawEquat()
{
    DrawMap(CoordSystem::Equatorial);
}

void frmCosmos::DrawMoonChart()
{
    DrawMap(CoordSystem::Lunar);
}

void frmCosmos::DrawGalaxy()
{
    DrawMap(CoordSystem::Galactic);
}

void ShowFrmCosmos()
{
    // Form_Load runs as the load step of the newly created window.
    platform::Forms::Open(new frmCosmos, &frmCosmos::Form_Load);
}

} // namespace tables
