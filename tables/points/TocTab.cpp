#include "tables/points/TocTab.h"

#include "core/DegreeMath.h"
#include "core/theory/Planets.h"
#include "platform/Glyphs.h"
#include "platform/Text.h"
#include "shell/NewHoro.h"
#include "tables/points/PointBodies.h"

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

enum class Position { Longitude, LongitudeLatitude, LongitudeMotion, LongitudeLatitudeMotion };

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

// Bodies whose longitude an hour either side is compared: all but Lilith, Selena and Ketu.
bool Moves(int body)
{
    return body != kLilith && body != kSelena && body != kKetu;
}

// Left edges of the mark, glyph and position of the two columns.
constexpr int kMarkLeft[2] = { 240, 3015 };
constexpr int kGlyphLeft[2] = { 480, 3255 };
constexpr int kPositionLeft[2] = { 720, 3495 };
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
const int kSunGap = 12; // blanks where the Sun and Proserpina rows have no latitude

} // namespace

DailyMotion NatalDailyMotion()
{
    DailyMotion motion;
    const core::KeepChartState keep;
    const double t0 = core::Chart().T;
    std::array<double, core::kBodyCount> before {};
    core::CalcPlanets(t0 - kHour);
    for (int body = 1; body <= core::kBodyCount; ++body)
        before[body - 1] = core::Chart().NatalLon(body);
    core::CalcPlanets(t0 + kHour);
    for (int body = 1; body <= core::kBodyCount; ++body) {
        if (!Moves(body))
            continue;
        double d = core::Chart().NatalLon(body) - before[body - 1];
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

QString TocTab::PositionText(int body, const DailyMotion& motion)
{
    core::ChartState& s = core::Chart();
    const Row& row = kRows[static_cast<std::size_t>(body - 1)];
    const QString lon = L8(s.NatalLon(body));
    const QString perDay = platform::FormatStandard(motion.perDay[body - 1]);
    switch (row.position) {
    case Position::Longitude:
        return lon;
    case Position::LongitudeMotion:
        return lon + QString(kSunGap, QLatin1Char(' ')) + perDay;
    case Position::LongitudeLatitude:
        return lon + QLatin1Char(' ') + B6(s.NatalLat(body));
    case Position::LongitudeLatitudeMotion:
        break;
    }
    return lon + QLatin1Char(' ') + B6(s.NatalLat(body)) + QLatin1Char(' ') + perDay;
}

TocTab::TocTab()
    : TableWindow(kDesign)
{
    setObjectName(QStringLiteral("TocTab"));
    const CellStyle plain { .transparent = true };
    const CellStyle glyph { .fontName = platform::kGlyphFont, .fontSize = 12, .transparent = true };
    const CellStyle greek {
        .fontName = platform::kSymbolFont, .fontSize = 9.75, .transparent = true
    };
    constexpr int kWide = 2700;
    constexpr int kHigh = 240;
    AddLabel(QStringLiteral("lblName"), 0, { 240, 120, 5000, kHigh }, plain);
    AddLabel(QStringLiteral("lblDateMesto"), 0, { 240, 430, 5000, kHigh }, plain);
    AddLabel(QStringLiteral("lblAyan"), 0, { 240, 720, 5000, kHigh }, plain);
    for (int column = 0; column < 2; ++column) {
        const int shift = column == 0 ? 0 : 2775;
        AddLabel(QStringLiteral("lblLambda"), column, { 840 + shift, 990, 300, 285 }, greek);
        SetText(QStringLiteral("lblLambda"), column, QStringLiteral("l"));
        AddLabel(QStringLiteral("lblBeta"), column, { 1560 + shift, 990, 300, 285 }, greek);
        SetText(QStringLiteral("lblBeta"), column, QStringLiteral("b"));
        AddLabel(QStringLiteral("lblV"), column, { 1950 + shift, 1020, 900, kHigh }, plain);
        SetText(QStringLiteral("lblV"), column, QString::fromUtf8(kMotionHeader));
    }
    for (const Row& row : kRows) {
        const int k = row.body - 1;
        const int c = row.right ? 1 : 0;
        AddLabel(QStringLiteral("lblMark"), k, { kMarkLeft[c], row.top, 240, kHigh }, plain);
        if (row.fixedMark)
            SetText(QStringLiteral("lblMark"), k, QString::fromLatin1(row.fixedMark));
        AddLabel(QStringLiteral("lblGlyph"), k, { kGlyphLeft[c], row.top - kGlyphAbove, 240, 330 },
            glyph);
        SetText(QStringLiteral("lblGlyph"), k, BodyGlyph(row.body));
        AddLabel(QStringLiteral("lblPos"), k, { kPositionLeft[c], row.top, kWide, kHigh }, plain);
    }
    AddLabel(QStringLiteral("lblSys"), 0, { 240, 3480, 5000, kHigh }, plain);
    for (int k = 0; k < static_cast<int>(kCusps.size()); ++k) {
        const int column = k / 6;
        const int top = kCuspTop + kCuspStep * (k % 6);
        AddLabel(
            QStringLiteral("lblCusp"), k, { column == 0 ? 240 : 1800, top, 360, kHigh }, plain);
        SetText(QStringLiteral("lblCusp"), k, QString::fromLatin1(kCusps[k].caption));
        AddLabel(
            QStringLiteral("lblCuspLon"), k, { column == 0 ? 600 : 2160, top, 1200, kHigh }, plain);
    }

    // The fill: head and house blocks, then the motions and the positions.
    core::ChartState& s = core::Chart();
    const shell::ChartFields f = shell::NewHoro::Instance().Fields();
    ApplyCaptionAndIcon(f.name);
    SetText(QStringLiteral("lblSys"), 0,
        QString::fromUtf8(kSystemPrefix) + QString::fromStdString(s.HouseSysName));
    SetText(QStringLiteral("lblAyan"), 0,
        QString::fromStdString(s.AyanamsaName) + QLatin1Char(' ') + L8(s.AyanamsaDeg)
            + QString::fromUtf8(kDegree));
    for (int k = 0; k < static_cast<int>(kCusps.size()); ++k)
        SetText(QStringLiteral("lblCuspLon"), k, L8(s.Cusp(kCusps[k].cusp)));
    SetText(QStringLiteral("lblName"), 0, f.name);
    const QChar blank(QLatin1Char(' '));
    const QChar dot(QLatin1Char('.'));
    SetText(QStringLiteral("lblDateMesto"), 0,
        f.town + blank + f.latDeg + blank + f.latMin + blank + f.lonDeg + blank + f.lonMin
            + QStringLiteral("   ") + f.day + dot + f.month + dot + f.year + blank + f.hour + dot
            + f.minute);

    const DailyMotion motion = NatalDailyMotion();
    for (const Row& row : kRows) {
        const int k = row.body - 1;
        if (!row.fixedMark)
            SetText(QStringLiteral("lblMark"), k, MotionMark(motion.change[k]));
        SetText(QStringLiteral("lblPos"), k, PositionText(row.body, motion));
    }
    SetUpFrame(platform::ChildBorder::Fixed);
    ApplyOuterSize();
}

void ShowTocTab()
{
    TocTab::ShowDialog();
}

} // namespace tables
