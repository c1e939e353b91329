#include "tables/points/EphemerisPrint.h"

#include <algorithm>

namespace tables {

namespace {

// The boxes sit this far to the left of their cells, centimetres.
constexpr double kBoxShift = 0.05;

// A text begins this far right of the nearest rule on its left and ends as far before the
// nearest one on its right.
constexpr double kTextGap = kBoxShift;

// The rule left of a cell's text: its own box's left side, or the right side of the previous
// column's box where that comes later (the columns overlap a little).
double LeftRule(const EphemerisRow& row, int column)
{
    const CmRect& p = row[column].place;
    double rule = p.left - kBoxShift;
    if (column > 0) {
        const CmRect& before = row[column - 1].place;
        rule = std::max(rule, before.left + before.width - kBoxShift);
    }
    return rule;
}

// The rule right of a cell's text: its own box's right side, or the left side of the next
// column's box where that comes first (the columns overlap a little).
double RightRule(const EphemerisRow& row, int column)
{
    const CmRect& p = row[column].place;
    double rule = p.left + p.width - kBoxShift;
    if (column + 1 < kEphemerisColumns)
        rule = std::min(rule, row[column + 1].place.left - kBoxShift);
    return rule;
}

// The cell's text at the top of its cell, at its left corner or, where the previous column's
// box reaches into the cell, as far right of that box; a text too wide to stay clear of the rule
// on its right shows narrower or smaller.
void PrintAt(platform::Printer& printer, const EphemerisRow& row, int column)
{
    const EphemerisCell& cell = row[column];
    const double left = LeftRule(row, column) + kTextGap;
    printer.SetCurrentX(left);
    printer.SetCurrentY(cell.place.top);
    printer.Print(cell.text, RightRule(row, column) - kTextGap - left);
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
        PrintAt(printer, row, 0);
        PrintAt(printer, row, 1);
        SetFont(printer, row[2]);
        for (int c = 2; c < kEphemerisColumns; ++c)
            PrintAt(printer, row, c);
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
