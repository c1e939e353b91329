#pragma once

// The page number of the map documents (the map table's PDF, the printable report): " n",
// 200 twips in from the right edge and 150 up from the bottom, in the font as it stands.

#include "platform/PdfBox.h"

#include <QString>

namespace maps {

inline void PdfPageNumber(platform::PdfBox& pdf, int page)
{
    pdf.TextOut(
        pdf.PageWidth() - 200, pdf.PageHeight() - 150, QLatin1Char(' ') + QString::number(page));
}

} // namespace maps
