#include "maps/MapTableExport.h"

#include "maps/PdfPageNumber.h"
#include "platform/FlexGrid.h"
#include "platform/PdfBox.h"

#include <cmath>

namespace maps {

namespace {

const char* const kCrLf = "\r\n";
const char* const kPdfFont = "Dellith";
constexpr double kHeadingSize = 10;
constexpr double kCellSize = 6;
constexpr int kMargin = 100;
constexpr int kFirstRowY = 200;
constexpr int kRowHeight = 30;

void Heading(platform::PdfBox& pdf, const QString& caption, bool bold)
{
    pdf.SetFontName(QString::fromLatin1(kPdfFont));
    pdf.SetFontSize(kHeadingSize);
    pdf.SetFontBold(bold);
    pdf.TextOut(kMargin, kMargin, caption);
    pdf.SetFontBold(false);
    pdf.SetFontSize(kCellSize);
}

} // namespace

QString MapTableHtml(const QString& caption, const platform::FlexGrid& grid)
{
    const QString crlf = QString::fromLatin1(kCrLf);
    const QString title = caption.toHtmlEscaped();
    QString html;
    html.reserve(grid.Rows() * grid.Cols() * 48);
    auto line = [&](const QString& text) { html += text + crlf; };
    line(QStringLiteral("<HTML>"));
    line(QStringLiteral("<HEAD>"));
    line(QStringLiteral("<TITLE>"));
    line(title + QStringLiteral("</TITLE></HEAD>"));
    line(QStringLiteral("<BODY>"));
    line(QStringLiteral("<H1>") + title + QStringLiteral("</H1>"));
    line(QStringLiteral(
        "<TABLE WIDTH=800 BORDER=1 CELLSPACING=0 CELLPADDING=1 BORDERCOLOR=#000000>"));
    for (int r = 0; r < grid.Rows(); ++r) {
        line(QStringLiteral("<TR>"));
        for (int c = 0; c < grid.Cols(); ++c) {
            const QString text = grid.TextMatrix(r, c);
            line(QStringLiteral("<TD>")
                + (text.isEmpty() ? QStringLiteral("&nbsp;")
                                  : QStringLiteral("<FONT SIZE=-2><B>") + text
                            + QStringLiteral("</B></FONT>"))
                + QStringLiteral("</TD>"));
        }
        line(QStringLiteral("</TR>"));
    }
    line(QStringLiteral("</TABLE>"));
    line(QStringLiteral("</BODY>"));
    line(QStringLiteral("</HTML>"));
    html += crlf;
    return html;
}

bool WriteMapTablePdf(platform::PdfBox& pdf, const QString& path, const QString& caption,
    const platform::FlexGrid& grid)
{
    pdf.SetFileName(path);
    pdf.BeginDoc();
    pdf.ClearPage();
    Heading(pdf, caption, true);

    const double columnWidth = std::round((pdf.PageWidth() - 2.0 * kMargin) / grid.Cols());
    int y = kFirstRowY;
    int page = 0;
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Cols(); ++c) {
            const QString text = grid.TextMatrix(r, c);
            if (!text.isEmpty())
                pdf.TextOut(kMargin + c * columnWidth, y, text);
        }
        y += kRowHeight;
        if (y > pdf.PageHeight() - 200) {
            PdfPageNumber(pdf, ++page);
            pdf.NewPage();
            pdf.ClearPage();
            Heading(pdf, caption, false);
            y = kFirstRowY;
        }
    }
    PdfPageNumber(pdf, ++page);
    return pdf.EndDoc();
}

} // namespace maps
