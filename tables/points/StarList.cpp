#include "tables/points/StarList.h"

#include "core/DegreeMath.h"
#include "core/Lookups.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/Text.h"
#include "shell/Door.h"
#include "shell/Messages.h"
#include "tables/points/PointBodies.h"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace tables {

namespace {

const TableDesign kDesign = {
    .caption = "Неподвижные звезды",
    .clientWidthTwips = 8140,
    .clientHeightTwips = 5145,
    .outerWidthTwips = 8260,
    .outerHeightTwips = 5565,
    .icon = IconSource::MainWindow,
};

const char* const kBrowseCaption = "Выбрать базу данных...";
const char* const kStarFilter = "Базы данных по звездам|*.str";
const char* const kResult = "lblStar";
const char* const kMarkerLabel = "lblMarker";

// The result label of each point (index 0..28) and its place; bodies first, then the cusps.
struct Point {
    int body; // 1..17, or 0 for a cusp
    int cusp; // 1..12 for a cusp
    int left, top;
};
constexpr std::array<Point, StarList::kPoints> kPointPlaces = { {
    { kSun, 0, 795, 500 },
    { kMoon, 0, 795, 720 },
    { kMercury, 0, 795, 960 },
    { kVenus, 0, 795, 1200 },
    { kMars, 0, 810, 1420 },
    { kJupiter, 0, 810, 1700 },
    { kSaturn, 0, 810, 1940 },
    { kUranus, 0, 810, 2180 },
    { kNeptune, 0, 4980, 440 },
    { kPluto, 0, 4965, 700 },
    { kProserpina, 0, 4965, 940 },
    { kChiron, 0, 4965, 1160 },
    { kLilith, 0, 4965, 1380 },
    { kSelena, 0, 4980, 1600 },
    { kRahu, 0, 4980, 1880 },
    { kKetu, 0, 4980, 2100 },
    { kVaksya, 0, 4980, 2360 },
    { 0, 1, 840, 3620 },
    { 0, 2, 840, 3880 },
    { 0, 3, 840, 4120 },
    { 0, 4, 4980, 2760 },
    { 0, 5, 4995, 3020 },
    { 0, 6, 4995, 3280 },
    { 0, 7, 4995, 3540 },
    { 0, 8, 5010, 3780 },
    { 0, 9, 5010, 4020 },
    { 0, 10, 825, 2920 },
    { 0, 11, 825, 3160 },
    { 0, 12, 840, 3380 },
} };

// The markers beside the results: glyphs of the bodies, captions of the cusps.
struct Marker {
    const char* text;
    bool glyph;
    int left, top;
};
constexpr std::array<Marker, StarList::kPoints> kMarkers = { {
    { "A", true, 480, 405 },
    { "B", true, 480, 645 },
    { "C", true, 480, 885 },
    { "D", true, 480, 1125 },
    { "E", true, 480, 1365 },
    { "F", true, 480, 1605 },
    { "G", true, 480, 1845 },
    { "H", true, 480, 2085 },
    { "I", true, 4680, 360 },
    { "J", true, 4680, 600 },
    { "K", true, 4680, 840 },
    { "L", true, 4680, 1085 },
    { "M", true, 4680, 1325 },
    { "N", true, 4680, 1565 },
    { "O", true, 4680, 1805 },
    { "P", true, 4680, 2045 },
    { "}", true, 4680, 2325 },
    { "Mc", false, 480, 2880 },
    { "XI", false, 480, 3120 },
    { "XII", false, 480, 3360 },
    { "Asc", false, 480, 3600 },
    { "II", false, 480, 3840 },
    { "III", false, 480, 4080 },
    { "Ic", false, 4650, 2800 },
    { "V", false, 4650, 3040 },
    { "VI", false, 4650, 3280 },
    { "Dsc", false, 4650, 3520 },
    { "VIII", false, 4650, 3760 },
    { "IX", false, 4650, 4000 },
} };

constexpr int kResultWidth = 3300;
constexpr int kResultHeight = 240;
// Room kept right of the longest row when the window grows to it, twips; the left column's rows
// keep as much room before the right column.
constexpr int kRightMargin = 240;
// Where the right column starts, twips: its leftmost marker ("Ic", "V" …). A row placed left of
// it belongs to the left column.
constexpr int kRightColumn = 4650;
// What ends a row that goes on past its column's edge.
const char* const kRowGoesOn = " …";

bool InLeftColumn(int n)
{
    return kPointPlaces[static_cast<std::size_t>(n)].left < kRightColumn;
}

double PointLongitude(const Point& point)
{
    core::ChartState& s = core::Chart();
    return point.body != 0 ? s.NatalLon(point.body) : s.Cusp(point.cusp);
}

} // namespace

std::optional<double> StarDistance(double x, const Star& star, double t)
{
    const double p = core::PrecessStar(star.longitude, t);
    double d = x - p;
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    if (std::fabs(d) < star.orb)
        return d;
    return std::nullopt;
}

StarList::StarList()
    : TableWindow(kDesign)
{
    setObjectName(QStringLiteral("StarList"));
    btnBrowse = new QPushButton(QString::fromUtf8(kBrowseCaption), Client());
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnBrowse->setGeometry(platform::TwipsToPixels(TwipsRect { 480, 40, 2190, 320 }));
    connect(btnBrowse, &QPushButton::clicked, this,
        shell::Guarded(this, [this] { btnBrowse_Click(); }));
    dlgStars.SetFileName(shell::DefaultStarFileName());
    dlgStars.SetFilter(QString::fromUtf8(kStarFilter));

    const CellStyle plain { .transparent = true };
    const CellStyle glyph { .fontName = platform::kGlyphFont, .fontSize = 12, .transparent = true };
    for (int k = 0; k < kPoints; ++k) {
        const Marker& m = kMarkers[static_cast<std::size_t>(k)];
        AddLabel(kMarkerLabel, k, { m.left, m.top, 480, 330 }, m.glyph ? glyph : plain);
        SetText(kMarkerLabel, k, QString::fromLatin1(m.text));
    }
    for (int n = 0; n < kPoints; ++n) {
        const Point& p = kPointPlaces[static_cast<std::size_t>(n)];
        AddLabel(
            QString::fromLatin1(kResult), n, { p.left, p.top, kResultWidth, kResultHeight }, plain);
    }
    SetUpFrame(platform::ChildBorder::Fixed);
}

bool StarList::Load()
{
    return TableWindow::Fill([this] {
        ApplyCaptionAndIcon(ChartName());
        ApplyOuterSize();
        GetStarList();
    });
}

bool StarList::Fill()
{
    const QString named = dlgStars.FileName();
    const QString path = shell::LocateStarFile(named);
    const QString file = path.isEmpty() ? named : path;
    const shell::StarFileRead read = shell::ReadStarFile(file);
    // A file that cannot be read, or names a star by a number that does not read, leaves the
    // list as it stands. A file that is not there is no damaged file: the dialog that follows
    // says all there is to say.
    if (!read.readable || read.badLine > 0) {
        if (!read.missing)
            shell::ReportRefusedFile(file, read.error, this, read.badLine);
        return false;
    }
    for (int n = 0; n < kPoints; ++n) {
        SetText(QString::fromLatin1(kResult), n, QString());
        entryEnds_[static_cast<std::size_t>(n)].clear();
    }
    stars_.clear();
    // The numbers as the file's check read them, not read a second time.
    for (qsizetype k = 0; k < read.records.size(); ++k)
        stars_.append({ read.records[k].name, read.longitudes[k], read.orbs[k] });
    // Each row named takes the width of its stars; a row left empty shrinks to nothing.
    if (read.ok()) {
        for (int n = 0; n < kPoints; ++n)
            GetStarName(PointLongitude(kPointPlaces[static_cast<std::size_t>(n)]), n);
        FitWidthToRows();
        return true;
    }
    // A file that ends inside a record fails while the first point is tested, after the
    // complete records.
    for (int n = 1; n < kPoints; ++n)
        FitWidthToText(QString::fromLatin1(kResult), n);
    GetStarName(PointLongitude(kPointPlaces[0]), 0);
    FitWidthToRows();
    shell::ReportDamagedFile(file, this);
    return false;
}

void StarList::FitWidthToRows()
{
    const QString result = QString::fromLatin1(kResult);
    const int margin = platform::TwipsToPixels(kRightMargin);
    // The left column's rows would run under the right column's markers and rows.
    const int leftEdge = platform::TwipsToPixels(kRightColumn) - margin;
    int right = 0;
    for (int n = 0; n < kPoints; ++n) {
        if (InLeftColumn(n))
            CutRowAt(n, leftEdge);
        right = std::max(right, CellOf(result, n).pixels.right() + 1);
    }
    // A window not shown yet has no place: Qt put its frame where it found room in the area, and
    // the program places it when it shows it, where it stands whole (at the area's left edge
    // when no other place holds it). Its room is the area's whole width, so that the first
    // opening is as wide as a reload at the place it is given; the room right of Qt's first
    // place left it narrower.
    QWidget* outer = platform::Forms::WindowOf(this);
    if (outer != this && outer->isHidden())
        outer->move(0, 0);
    const int width = WidenClient(right + margin);
    for (int n = 0; n < kPoints; ++n) {
        if (!InLeftColumn(n))
            CutRowAt(n, width - margin);
    }
}

void StarList::CutRowAt(int n, int right)
{
    const QString result = QString::fromLatin1(kResult);
    if (CellOf(result, n).pixels.right() < right) {
        SetToolTip(result, n, QString());
        return;
    }
    const QString text = Text(result, n);
    // The stars the cut leaves out are read where the mouse rests on the row.
    SetToolTip(result, n, text.trimmed());
    const QList<qsizetype>& ends = entryEnds_[static_cast<std::size_t>(n)];
    const auto fits = [&](qsizetype entries) {
        const qsizetype end = ends.isEmpty() ? 0 : std::min(ends[entries], text.size());
        SetText(result, n, text.left(end) + QString::fromUtf8(kRowGoesOn));
        FitWidthToText(result, n);
        return CellOf(result, n).pixels.right() < right;
    };
    // A row's start is never narrower than a shorter start, so the most entries that fit are
    // found by halving; a distance is never cut, so no number reads as another.
    qsizetype low = 0;
    qsizetype high = std::max<qsizetype>(0, ends.size() - 2);
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    fits(low);
    // Not even the mark fits: the cell ends at the edge all the same.
    LimitRight(result, n, right);
}

void StarList::GetStarList()
{
    if (!Fill())
        btnBrowse_Click();
}

void StarList::GetStarName(double x, int n)
{
    const double t = core::Chart().T;
    QString text = Text(QString::fromLatin1(kResult), n);
    QList<qsizetype>& ends = entryEnds_[static_cast<std::size_t>(n)];
    if (ends.isEmpty() || ends.back() != text.size())
        ends.append(text.size());
    for (const Star& star : stars_) {
        if (const std::optional<double> d = StarDistance(x, star, t)) {
            text += QLatin1Char(' ') + star.name + QLatin1Char(' ') + platform::FormatUpTo3(*d);
            ends.append(text.size());
        }
    }
    SetText(QString::fromLatin1(kResult), n, text);
    // The row is as long as its stars: the label sizes itself to its text.
    FitWidthToText(QString::fromLatin1(kResult), n);
}

void StarList::btnBrowse_Click()
{
    // Each failed file offers the dialog again, until a file reads or the user cancels.
    while (dlgStars.ShowOpen()) {
        if (Fill())
            return;
    }
}

void ShowStarList()
{
    platform::Forms::Open(new StarList, &StarList::Load);
}

} // namespace tables
