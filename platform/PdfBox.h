#pragma once

#include "platform/Colors.h"
#include "platform/PageRecord.h"
#include "platform/TextPen.h"

#include <QString>

#include <memory>
#include <vector>

class QBuffer;
class QPainter;
class QPdfWriter;
class QSaveFile;

namespace platform {

// The PDF writer of the map table and the printable report: A4 portrait, lengths in tenths of a
// millimetre from the top-left corner of the page (PageWidth 2100, PageHeight 2970), font sizes
// in points. The document goes to a temporary file beside FileName and replaces it only when
// EndDoc succeeds, so a failed export leaves an existing file as it was.
//
// A failure (no file name, a folder that cannot be written) is kept in LastError, a message that
// names the file and the reason, whole for a box; the drawing
// calls after it do nothing and EndDoc returns false. Every call is also recorded, so that tests
// can check the placement of texts and pictures without reading the PDF; a text's record holds
// the box it takes on the page (x2, y2: the end of its advance and the foot of its line).
class PdfBox : public TextPen {
public:
    using Op = PageOp;

    PdfBox();
    // A document begun and not ended is dropped: nothing is written.
    ~PdfBox();
    PdfBox(const PdfBox&) = delete;
    PdfBox& operator=(const PdfBox&) = delete;

    void SetFileName(const QString& path) { fileName_ = path; }
    const QString& FileName() const { return fileName_; }
    // The document's title in its properties.
    void SetTitle(const QString& title) { title_ = title; }
    const QString& Title() const { return title_; }

    // Starts the document on its first page; false when the file cannot be created.
    bool BeginDoc();
    void NewPage();
    // Finishes the document and writes the file; false when it could not be written.
    bool EndDoc();

    void SetBrushColor(Color color) { brushColor_ = color; }
    Color BrushColor() const { return brushColor_; }
    // Fills the box between the corners (x1, y1) and (x2, y2) with the brush colour.
    void FillRect(double x1, double y1, double x2, double y2);
    // Paints the whole page white and leaves the brush colour 0, as every page of the map table
    // and of the report begins.
    void ClearPage();

    int PageWidth() const { return kPageWidth; }
    int PageHeight() const { return kPageHeight; }

    // The text with its top-left corner at (x, y), in the current font and font colour.
    void TextOut(double x, double y, const QString& text);
    // The same within room (tenths of a millimetre from x up to the next text): a text too wide
    // for it shows narrower or smaller (FitFace), and the record holds the face it shows in.
    void TextOut(double x, double y, const QString& text, double room);
    // Places a picture file with its top-left corner at (x, y), at its screen size (96 pixels an
    // inch), made smaller with its proportions kept where it would run over the page's right or
    // bottom edge. A missing or unreadable file leaves the place empty and returns false.
    bool DrawFromFile(double x, double y, const QString& path);

    int PageCount() const { return page_; }
    const QString& LastError() const { return error_; }
    const std::vector<Op>& Record() const { return record_.Ops(); }

    static constexpr int kPageWidth = 2100;
    static constexpr int kPageHeight = 2970;

private:
    bool Active() const;
    void Fail(const QString& message);
    void Record(Op op);
    void Drop();

    QString fileName_;
    QString title_;
    Color brushColor_ = 0;
    int page_ = 0;
    QString error_;
    PageRecord record_;

    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
};

} // namespace platform
