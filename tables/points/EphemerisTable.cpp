#include "tables/points/EphemerisTable.h"

#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"

#include <QFontMetricsF>

#include <cmath>
#include <limits>

namespace tables {

namespace {

using Member = double core::ChartState::*;

// Lefts step by 1.296 cm from the date to Proserpina, so neighbours overlap by 0.026 cm under
// widths of 1.323 cm; Proserpina to Vaksya abut (step 1.323 cm).
constexpr std::array<EphemerisColumn, kEphemerisColumns> kColumns { {
    { "lblDate", "Дата", 0.185, 0.953 },
    { "lblST", "ST", 1.111, 1.323 },
    { "lblSun", "A", 2.408, 1.323 },
    { "lblMoon", "B", 3.704, 1.323 },
    { "lblMerc", "C", 5.001, 1.323 },
    { "lblVenus", "D", 6.297, 1.323 },
    { "lblMars", "E", 7.594, 1.323 },
    { "lblJupiter", "F", 8.890, 1.323 },
    { "lblSaturn", "G", 10.186, 1.323 },
    { "lblUran", "H", 11.483, 1.323 },
    { "lblNeptun", "I", 12.779, 1.323 },
    { "lblPluto", "J", 14.076, 1.323 },
    { "lblPros", "K", 15.372, 1.323 },
    { "lblChiron", "L", 16.695, 1.323 },
    { "lblRahu", "O", 18.018, 1.323 },
    { "lblVaksya", "}", 19.341, 1.323 },
} };

// The date and sidereal-time columns; the body columns follow.
constexpr int kFirstBodyColumn = 2;

// The value of every column after the date; a null member is a column that always reads 0 (the
// Sun and the node have no latitude).
constexpr std::array<Member, kEphemerisColumns - 1> kLongitudes { &core::ChartState::SidTime,
    &core::ChartState::Sun, &core::ChartState::Moon, &core::ChartState::Mercury,
    &core::ChartState::Venus, &core::ChartState::Mars, &core::ChartState::Jupiter,
    &core::ChartState::Saturn, &core::ChartState::Uran, &core::ChartState::Neptun,
    &core::ChartState::Pluton, &core::ChartState::Proserpina, &core::ChartState::Chiron,
    &core::ChartState::Rahu, &core::ChartState::Vaksya };
constexpr std::array<Member, kEphemerisColumns - 1> kLatitudes { &core::ChartState::SidTime,
    nullptr, &core::ChartState::MoonLat, &core::ChartState::MercuryLat, &core::ChartState::VenusLat,
    &core::ChartState::MarsLat, &core::ChartState::JupiterLat, &core::ChartState::SaturnLat,
    &core::ChartState::UranLat, &core::ChartState::NeptunLat, &core::ChartState::PlutonLat,
    &core::ChartState::ProserpinaLat, &core::ChartState::ChironLat, nullptr,
    &core::ChartState::VaksyaLat };

const char* const kTitleStart = "Эфемериды ";
const char* const kLongitudeSuffix = "  [Долготы]";
const char* const kLatitudeSuffix = "  [Деклинации]";

// Screen pixels in centimetres: 15 twips a pixel, 1440 twips an inch.
double PixelsToCm(double pixels)
{
    return pixels * platform::kTwipsPerPixel / platform::kTwipsPerCentimetre;
}

CmRect TitlePlace(const QString& title)
{
    const QFontMetricsF metrics(platform::DisplayFont(kEphemerisTextFont, kEphemerisFontSize));
    const double width = PixelsToCm(std::ceil(metrics.horizontalAdvance(title)));
    const double height = PixelsToCm(std::ceil(metrics.height()));
    return { kEphemerisPageWidth / 2 - width / 2, 0, width, height };
}

EphemerisRow HeaderRow()
{
    EphemerisRow row;
    for (int c = 0; c < kEphemerisColumns; ++c) {
        const EphemerisColumn& column = kColumns[c];
        row[c] = { QString::fromUtf8(column.header),
            c < kFirstBodyColumn ? kEphemerisTextFont : platform::kGlyphFont, kEphemerisFontSize,
            { column.left, kEphemerisHeaderTop, column.width, kEphemerisRowHeight } };
    }
    return row;
}

// Row d under row d - 1: the same lefts, widths and heights, the top one row height lower; every
// cell of a day row is in the text font.
EphemerisRow DayRow(const EphemerisRow& above, int day, std::span<const Member> values)
{
    const core::ChartState& s = core::Chart();
    const double top = above[0].place.top + above[0].place.height;
    EphemerisRow row;
    for (int c = 0; c < kEphemerisColumns; ++c) {
        const CmRect& place = above[c].place;
        const Member value = c == 0 ? nullptr : values[c - 1];
        row[c] = { c == 0 ? platform::NumberText(day)
                          : platform::FormatFixed(value ? s.*value : 0.0, 1, 4),
            kEphemerisTextFont, kEphemerisFontSize,
            { place.left, top, place.width, place.height } };
    }
    return row;
}

} // namespace

std::span<const EphemerisColumn, kEphemerisColumns> EphemerisColumns()
{
    return kColumns;
}

int DaysInMonth(double month, double year)
{
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return 30;
    if (month == 2) {
        const bool leap
            = (std::fmod(year, 4) == 0 && std::fmod(year, 100) != 0) || std::fmod(year, 400) == 0;
        return leap ? 29 : 28;
    }
    for (const double m : { 1, 3, 5, 7, 8, 10, 12 })
        if (month == m)
            return 31;
    return 0;
}

QString EphemerisTitle(EphemerisKind kind, const QString& monthText, const QString& yearText)
{
    return QString::fromUtf8(kTitleStart) + monthText + QLatin1Char('-') + yearText
        + QString::fromUtf8(kind == EphemerisKind::Longitudes ? kLongitudeSuffix : kLatitudeSuffix);
}

EphemerisTable BuildEphemerisTable(
    EphemerisKind kind, const QString& monthText, const QString& yearText)
{
    const double month = platform::TextValue(monthText);
    const double year = platform::TextValue(yearText);
    const int days = DaysInMonth(month, year);

    EphemerisTable table;
    table.kind = kind;
    table.title = EphemerisTitle(kind, monthText, yearText);
    table.titlePlace = TitlePlace(table.title);
    table.rows.reserve(days + 1);
    table.rows.push_back(HeaderRow());
    if (days > 0) {
        // A month with days has a whole month number; the year must be a whole number too.
        if (!(std::fabs(year) <= std::numeric_limits<int>::max()) || year != std::floor(year))
            throw core::CalcError(kEphemerisYearOutOfRange);
        const std::span<const Member> values
            = kind == EphemerisKind::Longitudes ? kLongitudes : kLatitudes;
        const core::KeepChartState keep; // however the build ends
        core::ChartState& s = core::Chart();
        for (int d = 1; d <= days; ++d) {
            core::JulDay(static_cast<int>(year), static_cast<int>(month), d, 0, true);
            s.T = core::JulCent(s.JD);
            core::SidTime0();
            core::CalcPlanets(s.T);
            table.rows.push_back(DayRow(table.rows.back(), d, values));
        }
    }
    table.rowCount = platform::NumberText(days);
    return table;
}

} // namespace tables
