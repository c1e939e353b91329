#pragma once

// The two exports of the table of lines: an HTML page with one table and an A4 PDF document
// printed cell by cell. Both copy the grid's texts as they stand, header rows included.

#include <QString>

namespace platform {
class FlexGrid;
class PdfBox;
} // namespace platform

namespace maps {

// The HTML document (MapTableHtml), CR LF line ends, ending "</HTML>" CR LF CR LF. The caption in
// the title and the heading is escaped; an empty cell is "&nbsp;".
QString MapTableHtml(const QString& caption, const platform::FlexGrid& grid);

// Prints the grid into the document at path (MapTablePdf): the caption at (100, 100) on every
// page (bold on the first only), 25 columns 76 units apart from x 100, rows 30 units apart
// from y 200, 86 rows a page, and " n" at (1900, 2820) as the page number. Empty cells print
// nothing. False when the file could not be written (the reason is in pdf.LastError()).
bool WriteMapTablePdf(platform::PdfBox& pdf, const QString& path, const QString& caption,
    const platform::FlexGrid& grid);

} // namespace maps
