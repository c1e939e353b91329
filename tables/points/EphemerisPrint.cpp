#include "tables/points/EphemerisPrint.h"

namespace tables {

namespace {

// The boxes sit this far to the left of their cells, centimetres.
constexpr double kBoxShift = 0.05;

void PrintAt(platform::Printer& printer, const EphemerisCell& cell)
{
    printer.SetCurrentX(cell.place.left);
    printer.SetCurrentY(cell.place.top);
    printer.Print(cell.text);
}

void SetFont(platform::Printer& printer, const EphemerisCell& cell)
{
    printer.SetFontName(cell.fontName);
    printer.SetFontSize(cell.fontSize);
}

} // namespace

bool PrintEphemer(platform::Printer& printer, const EphemerisTable& table)
{
    printer.SetScaleMode(platform::Printer::ScaleMode::Centimetres);
    printer.SetFontName(kEphemerisTextFont);
    printer.SetFontSize(kEphemerisFontSize);
    printer.SetCurrentX(table.titlePlace.left);
    printer.SetCurrentY(table.titlePlace.top);
    printer.Print(table.title);
    // The date and sidereal time in the date cell's font, the bodies in the Sun cell's: the
    // header's body letters in the glyph font, every day row in the text font.
    for (const EphemerisRow& row : table.rows) {
        SetFont(printer, row[0]);
        PrintAt(printer, row[0]);
        PrintAt(printer, row[1]);
        SetFont(printer, row[2]);
        for (int c = 2; c < kEphemerisColumns; ++c)
            PrintAt(printer, row[c]);
    }
    Razgrafka(printer, table, table.Days() + 1);
    return printer.EndDoc();
}

void Razgrafka(platform::Printer& printer, const EphemerisTable& table, int rowCount)
{
    for (int r = 0; r < rowCount && r < static_cast<int>(table.rows.size()); ++r) {
        for (const EphemerisCell& cell : table.rows[r]) {
            const CmRect& p = cell.place;
            printer.Line(p.left - kBoxShift, p.top, p.left + p.width - kBoxShift, p.top + p.height,
                platform::kBlack, platform::Printer::LineKind::Box);
        }
    }
}

} // namespace tables
