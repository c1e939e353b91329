/*
 * Prints text, lines, boxes and pictures to the default printer (or the first one available), or
 * to a PDF file when a test path is set, and records each operation with its page number. The
 * device is opened lazily: the first drawing call runs Begin, which picks the device, checks the
 * print queue and opens a painter. After a failure, one message box is shown and later calls only
 * record. Coordinates are in twips or centimetres and are turned into device dots through the
 * printer's resolution. EndDoc closes the painter and warns about a stopped queue, and the
 * destructor ends a document left open.
 */
#include "platform/Printer.h"

#include "platform/MsgBox.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <limits>
#include <utility>

#include <cups/cups.h>

namespace platform {

namespace {

// Function-local static holding the test PDF path; while it is empty, output goes to a real
// printer.
QString& PdfForTests()
{
    static QString path;
    return path;
}

bool noPrinterForTests = false;
std::optional<Printer::Queue> queueForTests;

// Screen pixels an inch: a window image prints at the size it has on the screen.
constexpr double kScreenDpi = 96.0;

} // namespace

Printer::Printer(const QString& jobName)
    : jobName_(jobName)
{
}

Printer::~Printer()
{
    // Ends only a document whose painter is still open, so a job already ended by EndDoc is not
    // ended twice.
    if (started_ && painter_ && painter_->isActive())
        EndDoc();
}

void Printer::SetOutputPdfForTests(const QString& path)
{
    PdfForTests() = path;
}

void Printer::SetNoPrinterForTests(bool none)
{
    noPrinterForTests = none;
}

void Printer::SetQueueForTests(std::optional<Queue> queue)
{
    queueForTests = queue;
}

Printer::Queue Printer::QueueOf(const QString& printerName)
{
    // The print system's record of the destination: its options carry the queue's IPP
    // attributes as texts.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT,
        printerName.isEmpty() ? nullptr : printerName.toUtf8().constData(), nullptr);
    // A destination the print system cannot name is treated as accepting, so printing is still
    // tried.
    if (!dest)
        return Queue::Accepting;
    const char* accepting
        = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    Queue queue = Queue::Accepting;
    // Refusal takes precedence over a stopped state; only refusal blocks the job in Begin, while a
    // stopped queue only brings a warning at EndDoc.
    if (accepting && qstrcmp(accepting, "false") == 0)
        queue = Queue::Refusing;
    else if (state && QByteArray(state).toInt() == IPP_PSTATE_STOPPED)
        queue = Queue::Stopped;
    cupsFreeDests(1, dest);
    return queue;
}

QString Printer::PrinterShownName() const
{
    const QString pdf = PdfForTests();
    return pdf.isEmpty() ? printer_->printerName() : QDir::toNativeSeparators(pdf);
}

void Printer::Fail(const QString& message)
{
    // Only the first failure is shown and kept in error_, so one failed job produces a single
    // message box.
    if (failed_)
        return;
    failed_ = true;
    error_ = message;
    MsgBox(message, MsgButtons::OK, MsgIcon::Exclamation, QString::fromUtf8(kPrinterTitle));
}

bool Printer::Begin()
{
    // Begin runs once per job; later calls report whether the painter is still open, which is
    // false once EndDoc has closed it.
    if (started_)
        return painter_ && painter_->isActive();
    if (failed_)
        return false;
    started_ = true;
    const QString pdf = PdfForTests();
    if (noPrinterForTests && pdf.isEmpty()) {
        Fail(QString::fromUtf8("Принтер не найден: печать невозможна. Установите принтер и "
                               "повторите печать."));
        return false;
    }
    if (!pdf.isEmpty()) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdf);
        printer_->setPageSize(QPageSize(QPageSize::A4));
    } else {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
            if (all.isEmpty()) {
                Fail(QString::fromUtf8("Принтер не найден: печать невозможна. Установите "
                                       "принтер и повторите печать."));
                return false;
            }
            info = all.front();
        }
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    if (!jobName_.isEmpty())
        printer_->setDocName(jobName_);
    // The test override comes first; PDF output is always taken as accepting.
    queue_ = queueForTests ? *queueForTests
        : pdf.isEmpty()    ? QueueOf(printer_->printerName())
                           : Queue::Accepting;
    if (queue_ == Queue::Refusing) {
        Fail(QString::fromUtf8(kQueueRefusing).arg(PrinterShownName()));
        return false;
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        Fail(QString::fromUtf8("Не удалось начать печать на «%1».").arg(PrinterShownName()));
        return false;
    }
    return true;
}

double Printer::UnitsPerInch() const
{
    return scaleMode_ == ScaleMode::Twips ? 1440.0 : 2.54;
}

double Printer::ToDevice(double v) const
{
    // Example: 720 twips on a 600 dpi printer are 720 * 600 / 1440 = 300 dots.
    return v * printer_->resolution() / UnitsPerInch();
}

QPointF Printer::ToDevice(double x, double y) const
{
    return { ToDevice(x), ToDevice(y) };
}

void Printer::Record(Op op)
{
    record_.Add(std::move(op), page_);
}

void Printer::Print(const QString& text)
{
    Print(text, std::numeric_limits<double>::infinity());
}

void Printer::Print(const QString& text, double room)
{
    // Without a device, the text is recorded at the current point, and the current point stays
    // where it was.
    if (!Begin()) {
        Record(TextOp(currentX_, currentY_, text));
        return;
    }
    PaintedText painted = Paint(*painter_,
        { .x = currentX_,
            .y = currentY_,
            .dots = ToDevice(currentX_, currentY_),
            .unitsPerDot = UnitsPerInch() / printer_->resolution() },
        text, room);
    // The painted text's bottom edge becomes the next line: the current point goes to the left
    // edge at that height.
    const double foot = painted.op.y2;
    record_.AddText(std::move(painted.op), page_, std::move(painted.right));
    currentX_ = 0;
    currentY_ = foot;
}

void Printer::Line(double x1, double y1, double x2, double y2, Color color, LineKind kind)
{
    Op op;
    op.kind = kind == LineKind::Line ? Op::Kind::Line
        : kind == LineKind::Box      ? Op::Kind::Box
                                     : Op::Kind::FilledBox;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = color;
    // The operation is recorded and the current point moved before the device is opened, so both
    // happen even when printing fails.
    Record(op);
    currentX_ = x2;
    currentY_ = y2;
    if (!Begin())
        return;
    // Normalized so that the two corners may be given in any order.
    const QRectF box = QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized();
    if (kind == LineKind::FilledBox) {
        painter_->fillRect(box, ToQColor(color));
        return;
    }
    // One screen pixel wide, as a line drawn in a window.
    QPen pen(ToQColor(color));
    // At 600 dpi, the pen is 600 / 96 = 6.25 dots wide, the width of one screen pixel.
    pen.setWidthF(printer_->resolution() / kScreenDpi);
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
    if (kind == LineKind::Box)
        painter_->drawRect(box);
    else
        painter_->drawLine(ToDevice(x1, y1), ToDevice(x2, y2));
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    Op op;
    op.kind = Op::Kind::Picture;
    op.x1 = x;
    op.y1 = y;
    op.x2 = x + width;
    op.y2 = y + height;
    Record(op);
    if (!Begin())
        return;
    painter_->drawImage(QRectF(ToDevice(x, y), ToDevice(x + width, y + height)), picture);
}

void Printer::NewPage()
{
    Op op;
    op.kind = Op::Kind::NewPage;
    Record(op);
    // The page count and the current point change even when no device could be opened, so the
    // recording still splits pages.
    ++page_;
    currentX_ = 0;
    currentY_ = 0;
    if (Begin())
        printer_->newPage();
}

bool Printer::EndDoc()
{
    // A job that never started, never failed and recorded nothing ends successfully without
    // opening a printer.
    if (!started_ && !failed_ && record_.Ops().empty())
        return true;
    if (!Begin())
        return false;
    if (!painter_->end()) {
        Fail(QString::fromUtf8("Печать не завершена: принтер не принял документ."));
        return false;
    }
    if (!failed_ && queue_ == Queue::Stopped)
        MsgBox(QString::fromUtf8(kQueueStopped).arg(PrinterShownName()), MsgButtons::OK,
            MsgIcon::Exclamation, QString::fromUtf8(kPrinterTitle));
    return !failed_;
}

double Printer::ScaleWidth()
{
    if (!Begin())
        return 0;
    // Printable width in current units. Example: 4800 dots at 600 dpi in twips are 4800 * 1440 /
    // 600 = 11520.
    return printer_->width() * UnitsPerInch() / printer_->resolution();
}

double Printer::ScaleHeight()
{
    if (!Begin())
        return 0;
    return printer_->height() * UnitsPerInch() / printer_->resolution();
}

bool Printer::PrintImage(const QImage& image, const QString& jobName)
{
    Printer printer(jobName);
    printer.SetScaleMode(ScaleMode::Twips);
    const double areaWidth = printer.ScaleWidth();
    const double areaHeight = printer.ScaleHeight();
    // Zero means the device could not be opened, and Begin has already shown the message.
    if (areaWidth <= 0 || areaHeight <= 0)
        return false;
    constexpr double kTwipsPerPixel = 1440.0 / kScreenDpi;
    double width = image.width() * kTwipsPerPixel;
    double height = image.height() * kTwipsPerPixel;
    // The image is only ever shrunk to fit the page, never enlarged. Example: an 800-pixel image
    // is 12000 twips, and a 10800-twip area gives a shrink of 0.9. The max with 1 keeps an empty
    // image from dividing by zero.
    const double shrink
        = std::min({ 1.0, areaWidth / std::max(width, 1.0), areaHeight / std::max(height, 1.0) });
    width *= shrink;
    height *= shrink;
    printer.PaintPicture(image, 0, 0, width, height);
    return printer.EndDoc();
}

QString Printer::PreparePrinterPrompt()
{
    return QString::fromUtf8(kPreparePrinterPrompt);
}

bool Printer::AskAndPrintImage(const QImage& image, const QString& title, const QString& jobName)
{
    // Cancel returns false without opening a printer.
    if (MsgBox(QString::fromUtf8(kPreparePrinterPrompt), MsgButtons::OKCancel, MsgIcon::Information,
            title)
        != MsgResult::OK)
        return false;
    return PrintImage(image, jobName);
}

} // namespace platform
