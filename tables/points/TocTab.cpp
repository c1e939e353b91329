#include "tables/points/TocTab.h"

#include "core/DegreeMath.h"
#include "core/theory/Planets.h"
#include "platform/Glyphs.h"
#include "platform/Text.h"
#include "platform/WindowGeometry.h"
#include "shell/CommandIds.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "tables/points/PointBodies.h"

#include <QLayout>

#include <optional>

namespace tables {

namespace {

const TableDesign kDesign = {
    .caption = "Эклиптические координаты",
    .clientWidthTwips = 5535,
    .clientHeightTwips = 5370,
    .outerWidthTwips = 5655,
    .outerHeightTwips = 5790,
    .icon = IconSource::MainWindow,
};

// One hour in Julian centuries.
constexpr double kHour = 1.0 / (36525.0 * 24.0);
// Two hours to a day.
constexpr double kPerDay = 12;

enum class Position { Longitude, LongitudeMotion, LongitudeLatitudeMotion };

struct Row {
    int body;
    bool right; // the right column
    int top;
    Position position;
    const char* fixedMark; // null: computed
};

constexpr std::array<Row, core::kBodyCount> kRows = { {
    { kSun, false, 1320, Position::LongitudeMotion, "D" },
    { kMoon, false, 1560, Position::LongitudeLatitudeMotion, "D" },
    { kMercury, false, 1800, Position::LongitudeLatitudeMotion, nullptr },
    { kVenus, false, 2040, Position::LongitudeLatitudeMotion, nullptr },
    { kMars, false, 2280, Position::LongitudeLatitudeMotion, nullptr },
    { kJupiter, false, 2520, Position::LongitudeLatitudeMotion, nullptr },
    { kSaturn, false, 2760, Position::LongitudeLatitudeMotion, nullptr },
    { kUranus, false, 3000, Position::LongitudeLatitudeMotion, nullptr },
    { kNeptune, true, 1380, Position::LongitudeLatitudeMotion, nullptr },
    { kPluto, true, 1620, Position::LongitudeLatitudeMotion, nullptr },
    { kProserpina, true, 1860, Position::LongitudeMotion, nullptr },
    { kChiron, true, 2100, Position::LongitudeLatitudeMotion, nullptr },
    { kLilith, true, 2340, Position::Longitude, "D" },
    { kSelena, true, 2580, Position::Longitude, "D" },
    { kRahu, true, 2820, Position::Longitude, nullptr },
    { kKetu, true, 3020, Position::Longitude, "R" },
    { kVaksya, true, 3300, Position::LongitudeLatitudeMotion, nullptr },
} };

const PositionsVariant kNatal { shell::cmd::kTocTab, &kDesign, BodySet::Natal, false, 0 };

// Bodies whose longitude an hour either side is compared: all but Lilith, Selena and Ketu.
bool Moves(int body)
{
    return body != kLilith && body != kSelena && body != kKetu;
}

// Left edges of the mark, glyph and position of the two columns.
constexpr int kMarkLeft[2] = { 240, 3015 };
constexpr int kGlyphLeft[2] = { 480, 3255 };
constexpr int kPositionLeft[2] = { 720, 3495 };
constexpr int kRightColumn = 2775; // the right column's headers stand this far right of the left's
constexpr int kGlyphAbove = 105;

struct Cusp {
    const char* caption;
    int cusp; // 1 Asc .. 12
};
constexpr std::array<Cusp, 12> kCusps = { {
    { "Mc", 10 },
    { "XI", 11 },
    { "XII", 12 },
    { "Asc", 1 },
    { "II", 2 },
    { "III", 3 },
    { "Ic", 4 },
    { "V", 5 },
    { "VI", 6 },
    { "Dsc", 7 },
    { "VIII", 8 },
    { "IX", 9 },
} };
constexpr int kCuspTop = 3720;
constexpr int kCuspStep = 240;

const char* const kSystemPrefix = "Дома: ";
const char* const kMotionHeader = "V, °/сут";
const char* const kDegree = "°";
const int kSunGap = 12; // blanks where a row shows no latitude (the Sun, Proserpina)
const char* const kNameLabel = "lblName";
const char* const kDateLabel = "lblDateMesto";
const char* const kAyanamsaLabel = "lblAyan";
const char* const kLambdaLabel = "lblLambda";
const char* const kBetaLabel = "lblBeta";
const char* const kMotionLabel = "lblV";
const char* const kMarkLabel = "lblMark";
const char* const kGlyphs = "lblGlyph";
const char* const kPositionLabel = "lblPos";
const char* const kSystemLabel = "lblSys";
const char* const kCuspLabel = "lblCusp";
const char* const kCuspLonLabel = "lblCuspLon";

double& Longitude(BodySet set, int body)
{
    core::ChartState& s = core::Chart();
    return set == BodySet::Natal ? s.NatalLon(body) : s.SecondLon(body);
}

// The latitude a row shows, when its set has one: the second set keeps none for Vaksya.
std::optional<double> Latitude(BodySet set, int body)
{
    core::ChartState& s = core::Chart();
    if (set == BodySet::Natal)
        return s.NatalLat(body);
    if (core::ChartState::HasSecondLat(body))
        return s.SecondLat(body);
    return std::nullopt;
}

} // namespace

DailyMotion DailyMotionOf(BodySet set)
{
    DailyMotion motion;
    const core::KeepChartState keep;
    const double t0 = core::Chart().T;
    const auto calc = set == BodySet::Natal ? core::CalcPlanets : core::CalcTranPlanets;
    std::array<double, core::kBodyCount> before {};
    calc(t0 - kHour);
    for (int body = 1; body <= core::kBodyCount; ++body)
        before[body - 1] = Longitude(set, body);
    calc(t0 + kHour);
    for (int body = 1; body <= core::kBodyCount; ++body) {
        if (!Moves(body))
            continue;
        double d = Longitude(set, body) - before[body - 1];
        // A body that passes 0 degrees within the two hours keeps its small true change.
        if (d > 180)
            d -= 360;
        else if (d < -180)
            d += 360;
        motion.change[body - 1] = d;
        if (body != kRahu)
            motion.perDay[body - 1] = kPerDay * d;
    }
    return motion;
}

QString MotionMark(double change)
{
    if (change > 0)
        return QStringLiteral("D");
    if (change < 0)
        return QStringLiteral("R");
    return QStringLiteral("S");
}

QString PositionsTable::PositionText(int body, const DailyMotion& motion, BodySet set)
{
    const Row& row = kRows[static_cast<std::size_t>(body - 1)];
    const QString lon = L8(Longitude(set, body));
    const double v = motion.perDay[body - 1];
    // The natal table rounds the motion to the regional "Standard" format; the second set's
    // shows its number text in full.
    const QString perDay
        = set == BodySet::Natal ? platform::FormatStandard(v) : platform::NumberText(v);
    const QString gap(kSunGap, QLatin1Char(' '));
    switch (row.position) {
    case Position::Longitude:
        return lon;
    case Position::LongitudeMotion:
        return lon + gap + perDay;
    case Position::LongitudeLatitudeMotion:
        break;
    }
    const std::optional<double> lat = Latitude(set, body);
    if (!lat)
        return lon + gap + perDay;
    return lon + QLatin1Char(' ') + B6(*lat) + QLatin1Char(' ') + perDay;
}

TocTab::TocTab()
    : PositionsTable(kNatal)
{
}

PositionsTable::PositionsTable(const PositionsVariant& variant)
    : TableWindow(*variant.design)
{
    setObjectName(QString::fromLatin1(variant.formName));
    const CellStyle plain { .transparent = true };
    // Longitude, latitude and motion share one label: each stands a figure apart from the next.
    const CellStyle figures { .transparent = true, .figureGaps = true };
    const CellStyle glyph { .fontName = platform::kGlyphFont, .fontSize = 12, .transparent = true };
    const CellStyle greek {
        .fontName = platform::kSymbolFont, .fontSize = 9.75, .transparent = true
    };
    const BodySet set = variant.set;
    const int shift = variant.rightColumnShift;
    const int wide = 2700 + shift;
    constexpr int kHigh = 240;
    AddLabel(kNameLabel, 0, { 240, 120, 5000, kHigh }, plain);
    AddLabel(kDateLabel, 0, { 240, 430, 5000, kHigh }, plain);
    AddLabel(kAyanamsaLabel, 0, { 240, 720, 5000, kHigh }, plain);
    for (int column = 0; column < 2; ++column) {
        const int right = column == 0 ? 0 : kRightColumn + shift;
        AddLabel(kLambdaLabel, column, { 840 + right, 990, 300, 285 }, greek);
        SetText(kLambdaLabel, column, QStringLiteral("l"));
        AddLabel(kBetaLabel, column, { 1560 + right, 990, 300, 285 }, greek);
        SetText(kBetaLabel, column, QStringLiteral("b"));
        AddLabel(kMotionLabel, column, { 1950 + right, 1020, 900, kHigh }, plain);
        SetText(kMotionLabel, column, QString::fromUtf8(kMotionHeader));
    }
    for (const Row& row : kRows) {
        const int k = row.body - 1;
        const int c = row.right ? 1 : 0;
        const int right = row.right ? shift : 0;
        AddLabel(kMarkLabel, k, { kMarkLeft[c] + right, row.top, 240, kHigh }, plain);
        if (row.fixedMark)
            SetText(kMarkLabel, k, QString::fromLatin1(row.fixedMark));
        AddLabel(kGlyphs, k, { kGlyphLeft[c] + right, row.top - kGlyphAbove, 240, 330 }, glyph);
        SetText(kGlyphs, k, BodyGlyph(row.body));
        AddLabel(kPositionLabel, k, { kPositionLeft[c] + right, row.top, wide, kHigh }, figures);
    }
    AddLabel(kSystemLabel, 0, { 240, 3480, 5000, kHigh }, plain);
    for (int k = 0; k < static_cast<int>(kCusps.size()); ++k) {
        const int column = k / 6;
        const int top = kCuspTop + kCuspStep * (k % 6);
        AddLabel(kCuspLabel, k, { column == 0 ? 240 : 1800, top, 360, kHigh }, plain);
        SetText(kCuspLabel, k, QString::fromLatin1(kCusps[k].caption));
        AddLabel(kCuspLonLabel, k, { column == 0 ? 600 : 2160, top, 1200, kHigh }, plain);
    }

    // The fill: head and house blocks, then the motions and the positions.
    core::ChartState& s = core::Chart();
    const shell::ChartFields f = shell::NewHoro::Instance().Fields();
    if (variant.ownWindow)
        ApplyIcon();
    else
        ApplyCaptionAndIcon(f.name);
    SetText(
        kSystemLabel, 0, QString::fromUtf8(kSystemPrefix) + QString::fromStdString(s.HouseSysName));
    SetText(kAyanamsaLabel, 0,
        QString::fromStdString(s.AyanamsaName) + QLatin1Char(' ') + L8(s.AyanamsaDeg)
            + QString::fromUtf8(kDegree));
    for (int k = 0; k < static_cast<int>(kCusps.size()); ++k)
        SetText(kCuspLonLabel, k, L8(s.Cusp(kCusps[k].cusp)));
    SetText(kNameLabel, 0, f.name);
    const QChar blank(QLatin1Char(' '));
    const QChar dot(QLatin1Char('.'));
    SetText(kDateLabel, 0,
        f.town + blank + f.latDeg + blank + f.latMin + blank + f.lonDeg + blank + f.lonMin
            + QStringLiteral("   ") + f.day + dot + f.month + dot + f.year + blank + f.hour + dot
            + f.minute);

    const DailyMotion motion = DailyMotionOf(set);
    for (const Row& row : kRows) {
        const int k = row.body - 1;
        if (!row.fixedMark)
            SetText(kMarkLabel, k, MotionMark(motion.change[k]));
        SetText(kPositionLabel, k, PositionText(row.body, motion, set));
    }
    if (!variant.ownWindow) {
        SetUpFrame(platform::ChildBorder::Fixed);
        ApplyOuterSize();
        return;
    }
    // A window of its own beside the main window, not inside it, with a fixed border and a
    // close box alone; closing it unloads it.
    setParent(&shell::MainWindow(),
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    platform::CentreOnFirstShow(this);
}

void ShowTocTab()
{
    TocTab::ShowDialog();
}

} // namespace tables
