#pragma once

// The table of one monthly ephemeris window: for every day of the month at 0h UT the sidereal
// time and fourteen bodies, as longitudes or as latitudes. The table is what the window shows,
// prints and exports: every cell keeps its text, font and place exactly as the window made them,
// so the page and the HTML file repeat the screen without computing anything again.

#include <QString>

#include <array>
#include <span>
#include <vector>

namespace tables {

enum class EphemerisKind {
    Longitudes, // Ephemer: ecliptic longitudes, reduced by the ayanamsa of the settings
    Latitudes, // EphBeta: ecliptic latitudes (the window calls them declinations)
};

// A place on the page area in centimetres from its top-left corner.
struct CmRect {
    double left = 0, top = 0, width = 0, height = 0;
};

struct EphemerisCell {
    QString text;
    QString fontName;
    double fontSize = 0; // points
    CmRect place;
};

inline constexpr int kEphemerisColumns = 16;
using EphemerisRow = std::array<EphemerisCell, kEphemerisColumns>;

// One column of the design: the name of its cell list, the header text (a body letter of the
// glyph font from the Sun on), and its left edge and width in centimetres.
struct EphemerisColumn {
    const char* cellList;
    const char* header;
    double left;
    double width;
};
std::span<const EphemerisColumn, kEphemerisColumns> EphemerisColumns();

// The header row's top and the height of every row, centimetres.
inline constexpr double kEphemerisHeaderTop = 0.529;
inline constexpr double kEphemerisRowHeight = 0.801;
// The page area the table stands on, centimetres.
inline constexpr double kEphemerisPageWidth = 21.0;
inline constexpr double kEphemerisPageHeight = 28.0;
// Font of the title, of the date and sidereal-time cells and of every day row.
inline const QString kEphemerisTextFont = QStringLiteral("MS Sans Serif");
inline constexpr double kEphemerisFontSize = 8.25;

struct EphemerisTable {
    EphemerisKind kind = EphemerisKind::Longitudes;
    QString title; // also the window caption
    CmRect titlePlace; // sized to its text, centred over the page area, top 0
    QString rowCount; // the number of days as number text (" 31"), kept as the hidden count
    std::vector<EphemerisRow> rows; // row 0 the header, row d the day d

    int Days() const { return static_cast<int>(rows.size()) - 1; }
};

// Days of month 1..12 of the year in the Gregorian calendar (29 in February of a year divisible
// by 4 and not by 100, or by 400); 0 for any other month number, fractions included.
int DaysInMonth(double month, double year);

// The title: "Эфемериды " + month text + "-" + year text + "  [Долготы]" or "  [Деклинации]",
// the texts taken as they stand (with their leading blanks).
QString EphemerisTitle(EphemerisKind kind, const QString& monthText, const QString& yearText);

// Builds the table of the month and year that the period dialog's two labels hold, read as
// numbers (0 when a text holds none). Each day recomputes the chart state at 0h UT (Julian day,
// T, sidereal time, the natal body set); the state found on entry is put back on return, also
// when the theory raises CalcError for a date beyond its range, so the chart that was open stays
// the one that tables and maps see. Values show four decimals with the regional separator.
EphemerisTable BuildEphemerisTable(
    EphemerisKind kind, const QString& monthText, const QString& yearText);

} // namespace tables
