#pragma once

#include "platform/Colors.h"
#include "platform/PageRecord.h"
#include "platform/TextPen.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;

namespace platform {

// One print job on the default printer, in the shape of the system's printer object: the drawing
// position CurrentX/CurrentY, a font, texts, lines and boxes, pictures, NewPage and EndDoc.
// Positions are in the scale mode's unit from the top-left corner of the printable area.
//
// The job starts with the first drawing and ends with EndDoc; an object serves one job. Without a
// printer (or when the job cannot start) a Russian message box says so once, the drawing calls do
// nothing and EndDoc returns false; the caller's window and data are untouched. A printer whose
// queue turns jobs away is reported the same way, before anything is sent; a stopped queue takes
// the job, and EndDoc tells the user that it waits there. Every call is also
// recorded, so that tests can check what a window printed without reading a printer's output;
// a text's record holds the box it takes on the page (x2, y2: the end of its advance and the
// foot of its line).
class Printer : public TextPen {
public:
    enum class ScaleMode { Twips, Centimetres };
    enum class LineKind { Line, Box, FilledBox };

    using Op = PageOp;

    explicit Printer(const QString& jobName = {});
    // A job that was started and not ended is ended here, so nothing drawn is lost.
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    void SetCurrentX(double x) { currentX_ = x; }
    double CurrentX() const { return currentX_; }
    void SetCurrentY(double y) { currentY_ = y; }
    double CurrentY() const { return currentY_; }

    // Prints the text with its top-left corner at the drawing position, in the font colour; then
    // the position goes to the start of the next line (x 0, y one text height lower).
    void Print(const QString& text);
    // The same within room (the scale mode's unit from the drawing position up to the next rule
    // or text): a text too wide for it shows narrower or smaller (FitFace), and the record holds
    // the face it shows in.
    void Print(const QString& text, double room);
    void Line(
        double x1, double y1, double x2, double y2, Color color, LineKind kind = LineKind::Line);
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);
    void NewPage();
    // Ends the job and sends it to the printer. False when it could not be printed.
    bool EndDoc();

    // Size of the printable area in the scale mode's unit; 0 when the job cannot start.
    double ScaleWidth();
    double ScaleHeight();

    const QString& LastError() const { return error_; }
    const std::vector<Op>& Record() const { return record_.Ops(); }

    // Prints a window image on one page: at its screen size (96 pixels an inch), made smaller
    // with its proportions kept when it does not fit the printable area. False with a message
    // box when it could not be printed.
    static bool PrintImage(const QImage& image, const QString& jobName = {});
    // The windows' print prompt: asks the user to make the printer ready (OK and Cancel, the
    // information icon, the given title) and on OK prints the image as PrintImage does. False
    // when cancelled or not printed.
    static bool AskAndPrintImage(
        const QImage& image, const QString& title, const QString& jobName = {});
    // The prompt of that question, for a window that asks it its own way.
    static QString PreparePrinterPrompt();

    // What the print queue of a printer does with a new job.
    enum class Queue {
        Accepting, // prints it
        Refusing, // turns it away: nothing would be printed
        Stopped, // keeps it waiting until the queue is started again
    };
    // The queue of the named printer as the print system reports it; Accepting when it cannot
    // tell.
    static Queue QueueOf(const QString& printerName);

    // Test hooks: send every job to this PDF file instead of a printer (empty: the printer),
    // behave as on a machine without any printer, and (while set) take the queue of the job's
    // printer, the PDF file's included, to be this one.
    static void SetOutputPdfForTests(const QString& path);
    static void SetNoPrinterForTests(bool none);
    static void SetQueueForTests(std::optional<Queue> queue);

private:
    bool Begin();
    void Fail(const QString& message);
    QString PrinterShownName() const;
    double UnitsPerInch() const;
    double ToDevice(double v) const;
    QPointF ToDevice(double x, double y) const;
    void Record(Op op);

    QString jobName_;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    double currentX_ = 0;
    double currentY_ = 0;
    int page_ = 1;

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    bool started_ = false;
    bool failed_ = false;
    Queue queue_ = Queue::Accepting; // of the job's printer, read when the job starts
    QString error_;
    PageRecord record_;
};

// Title of the printer's message boxes.
inline constexpr const char* kPrinterTitle = "Печать";
// A queue that turns jobs away (%1: the printer): nothing is printed.
inline constexpr const char* kQueueRefusing
    = "Принтер «%1» не принимает задания: печать невозможна. Разрешите принтеру приём заданий "
      "и повторите печать.";
// A stopped queue (%1: the printer): the job waits in it.
inline constexpr const char* kQueueStopped
    = "Принтер «%1» остановлен: задание ждёт в очереди и будет напечатано, когда принтер снова "
      "запустят.";
// What the windows ask before they print.
inline constexpr const char* kPreparePrinterPrompt = "Пожалуйста, подготовьте принтер!";

} // namespace platform
