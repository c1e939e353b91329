/*
 * Writes an A4 PDF into an in-memory buffer through QPdfWriter and hands the bytes to a QSaveFile
 * only in EndDoc. Calls go BeginDoc, then drawing and NewPage, then EndDoc. Each drawing call is
 * recorded first and painted only while the painter is active, so the record holds placements even
 * after a failure. Drop tears down the painter, writer, buffer and save file in that order,
 * cancelling a save file that is still open.
 */
#include "platform/PdfBox.h"

#include "platform/Bmp2Jpg.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <limits>
#include <utility>

namespace platform {

namespace {

// 254 dots an inch make one device dot a tenth of a millimetre: positions need no scaling.
constexpr int kResolution = 254;
// A picture file's pixels are screen pixels, 96 an inch.
constexpr double kUnitsPerPixel = 254.0 / 96.0;

} // namespace

PdfBox::PdfBox() = default;

PdfBox::~PdfBox()
{
    Drop();
}

// The painter paints on the writer and the writer writes to the buffer, so each is ended or freed
// before the object it uses.
void PdfBox::Drop()
{
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
    writer_.reset();
    buffer_.reset();
    if (file_)
        file_->cancelWriting();
    file_.reset();
}

bool PdfBox::Active() const
{
    return painter_ && painter_->isActive();
}

// The first error is kept, so later failures that follow from it do not overwrite the reason.
void PdfBox::Fail(const QString& message)
{
    if (error_.isEmpty())
        error_ = message;
    Drop();
}

// page_ is 0 before BeginDoc, so calls made then are stamped page 1.
void PdfBox::Record(Op op)
{
    record_.Add(std::move(op), std::max(page_, 1));
}

// Resets the error, the record and the page count, so one PdfBox can write several documents in
// turn.
bool PdfBox::BeginDoc()
{
    Drop();
    error_.clear();
    record_.Clear();
    page_ = 1;
    if (fileName_.isEmpty()) {
        Fail(QString::fromUtf8("Не задано имя файла PDF."));
        return false;
    }
    file_ = std::make_unique<QSaveFile>(fileName_);
    if (!file_->open(QIODevice::WriteOnly)) {
        Fail(CreateFailedText(fileName_, file_->errorString()));
        return false;
    }
    // The document is made in memory and written out by EndDoc in one piece.
    buffer_ = std::make_unique<QBuffer>();
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    // At 254 dots an inch a dot is 0.1 mm, so A4's 210 × 297 mm is 2100 × 2970 dots, matching
    // kPageWidth and kPageHeight.
    writer_->setResolution(kResolution);
    // Zero margins put the origin at the page's own corner.
    writer_->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer_->setTitle(title_);
    writer_->setCreator(QStringLiteral("Velmar"));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get())) {
        Fail(QString::fromUtf8("Не удалось начать документ «%1».")
                 .arg(QDir::toNativeSeparators(fileName_)));
        return false;
    }
    return true;
}

void PdfBox::NewPage()
{
    Op op;
    op.kind = Op::Kind::NewPage;
    // Counted and recorded even when no document is active, so PageCount and the record follow the
    // calls.
    ++page_;
    Record(op);
    if (Active() && !writer_->newPage())
        Fail(QString::fromUtf8("Не удалось начать новую страницу документа «%1».")
                 .arg(QDir::toNativeSeparators(fileName_)));
}

bool PdfBox::EndDoc()
{
    if (!Active()) {
        if (error_.isEmpty())
            error_ = QString::fromUtf8("Документ PDF не начат.");
        Drop();
        return false;
    }
    // Ending the painter completes the PDF in the buffer; the writer is freed before the bytes are
    // read.
    const bool painted = painter_->end();
    painter_.reset();
    writer_.reset();
    if (!painted) {
        Fail(QString::fromUtf8("Не удалось записать документ «%1».")
                 .arg(QDir::toNativeSeparators(fileName_)));
        return false;
    }
    const QByteArray& bytes = buffer_->data();
    QString reason;
    if (!WriteSaveFile(*file_, bytes, &reason)) {
        file_.reset();
        Fail(WriteFailedText(fileName_, reason));
        return false;
    }
    file_.reset();
    buffer_.reset();
    return true;
}

void PdfBox::FillRect(double x1, double y1, double x2, double y2)
{
    Op op;
    op.kind = Op::Kind::FillRect;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = brushColor_;
    Record(op);
    // normalized() lets the corners come in any order.
    if (Active())
        painter_->fillRect(
            QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), ToQColor(brushColor_));
}

void PdfBox::ClearPage()
{
    SetBrushColor(Rgb(255, 255, 255));
    FillRect(0, 0, PageWidth(), PageHeight());
    SetBrushColor(0);
}

void PdfBox::TextOut(double x, double y, const QString& text)
{
    TextOut(x, y, text, std::numeric_limits<double>::infinity());
}

void PdfBox::TextOut(double x, double y, const QString& text, double room)
{
    // Nothing is measured here: the record keeps only the position and the text.
    if (!Active() || text.isEmpty()) {
        Record(TextOp(x, y, text));
        return;
    }
    // A device dot is the page's unit.
    PaintedText painted = Paint(*painter_, { .x = x, .y = y, .dots = QPointF(x, y) }, text, room);
    // The right end is measured only when the record is read.
    record_.AddText(std::move(painted.op), std::max(page_, 1), std::move(painted.right));
}

// Trace: a 960 × 480 pixel file at (1500, 0) is 2540 × 1270 units. The room is 600 × 2970, so
// shrink is min(1, 0.236, 2.34) = 0.236, giving 600 × 300, which ends exactly at the right edge.
bool PdfBox::DrawFromFile(double x, double y, const QString& path)
{
    Op op;
    op.kind = Op::Kind::Picture;
    op.x1 = x;
    op.y1 = y;
    op.text = path;
    const QImage picture = path.isEmpty() ? QImage() : ReadPictureFile(path);
    if (picture.isNull()) {
        Record(op);
        return false;
    }
    double width = picture.width() * kUnitsPerPixel;
    double height = picture.height() * kUnitsPerPixel;
    const double roomX = kPageWidth - x;
    const double roomY = kPageHeight - y;
    // At or beyond the right or bottom edge nothing is shrunk, and the picture keeps its full
    // size.
    if (roomX > 0 && roomY > 0) {
        const double shrink = std::min({ 1.0, roomX / width, roomY / height });
        width *= shrink;
        height *= shrink;
    }
    op.x2 = x + width;
    op.y2 = y + height;
    Record(op);
    // Without an active document the record still holds the box the picture would have taken.
    if (!Active())
        return false;
    painter_->drawImage(QRectF(x, y, width, height), picture);
    return true;
}

} // namespace platform
