#include "platform/Bmp2Jpg.h"

#include "common/Bitmaps.h"
#include "platform/MsgBox.h"
#include "platform/PdfBox.h"
#include "platform/Printer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

using namespace platform;

namespace {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Page objects of a PDF file ("/Type /Page", not the "/Type /Pages" tree).
qsizetype PageCount(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return QString::fromLatin1(pdf).count(page);
}

QString SavePicture(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
}

class PdfBoxTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(PdfBoxTest, TwoPageDocumentWithTextAndPicture)
{
    const QString picture = SavePicture(dir.filePath(QStringLiteral("temp.bmp")), { 96, 48 });
    PdfBox pdfBox1;
    pdfBox1.SetFileName(dir.filePath(QStringLiteral("Иванов Бланк для печати.pdf")));
    pdfBox1.SetTitle(QStringLiteral("Бланк для печати Иванов"));
    ASSERT_TRUE(pdfBox1.BeginDoc()) << pdfBox1.LastError().toStdString();
    EXPECT_EQ(pdfBox1.PageWidth(), 2100);
    EXPECT_EQ(pdfBox1.PageHeight(), 2970);
    pdfBox1.SetBrushColor(kWhite);
    pdfBox1.FillRect(0, 0, pdfBox1.PageWidth(), pdfBox1.PageHeight());
    pdfBox1.SetFontName(QStringLiteral("Dellith"));
    pdfBox1.SetFontSize(14);
    pdfBox1.SetFontBold(true);
    pdfBox1.TextOut(100, 100, pdfBox1.Title());
    EXPECT_TRUE(pdfBox1.DrawFromFile(100, 150, picture));
    pdfBox1.NewPage();
    pdfBox1.SetFontSize(8);
    pdfBox1.SetFontBold(false);
    pdfBox1.SetFontColor(Rgb(255, 0, 0));
    pdfBox1.TextOut(pdfBox1.PageWidth() - 200, pdfBox1.PageHeight() - 150, QStringLiteral(" 2"));
    ASSERT_TRUE(pdfBox1.EndDoc()) << pdfBox1.LastError().toStdString();

    const QByteArray pdf = ReadBytes(pdfBox1.FileName());
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(PageCount(pdf), 2);
    EXPECT_EQ(pdfBox1.PageCount(), 2);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).size() == 2) << "no temporary file left";

    const auto& record = pdfBox1.Record();
    ASSERT_EQ(record.size(), 5u);
    const PdfBox::Op& title = record[1];
    EXPECT_EQ(title.kind, PdfBox::Op::Kind::Text);
    EXPECT_EQ(title.page, 1);
    EXPECT_EQ(title.text, QStringLiteral("Бланк для печати Иванов"));
    EXPECT_EQ(title.fontSize, 14);
    EXPECT_TRUE(title.fontBold);
    const PdfBox::Op& image = record[2];
    EXPECT_EQ(image.kind, PdfBox::Op::Kind::Picture);
    // 96 screen pixels are one inch, 254 tenths of a millimetre.
    EXPECT_DOUBLE_EQ(image.x2 - image.x1, 254.0);
    EXPECT_DOUBLE_EQ(image.y2 - image.y1, 127.0);
    const PdfBox::Op& number = record[4];
    EXPECT_EQ(number.page, 2);
    EXPECT_EQ(number.x1, 1900);
    EXPECT_EQ(number.y1, 2820);
    EXPECT_EQ(number.color, Rgb(255, 0, 0));
}

TEST_F(PdfBoxTest, PictureIsShrunkToThePageEdgeAndAMissingOneLeavesItsPlaceEmpty)
{
    // 1200 × 600 pixels would be 3175 × 1587.5 units: too wide from x = 50.
    const QString map = SavePicture(dir.filePath(QStringLiteral("asmap.bmp")), { 1200, 600 });
    PdfBox pdf;
    pdf.SetFileName(dir.filePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(pdf.BeginDoc());
    EXPECT_TRUE(pdf.DrawFromFile(50, 900, map));
    EXPECT_FALSE(pdf.DrawFromFile(500, 200, dir.filePath(QStringLiteral("graph/znaki/sun_s.bmp"))));
    pdf.TextOut(390, 300, QStringLiteral("Статус(К)"));
    EXPECT_TRUE(pdf.EndDoc()) << "a missing picture does not spoil the document";

    const PdfBox::Op& placed = pdf.Record()[0];
    EXPECT_DOUBLE_EQ(placed.x2, 2100.0);
    EXPECT_NEAR((placed.x2 - placed.x1) / (placed.y2 - placed.y1), 2.0, 1e-9);
    EXPECT_EQ(PageCount(ReadBytes(pdf.FileName())), 1);
}

TEST_F(PdfBoxTest, UnwritableFileIsReportedAndAnExistingFileIsKept)
{
    PdfBox missingFolder;
    missingFolder.SetFileName(dir.filePath(QStringLiteral("no/such/folder/table.pdf")));
    EXPECT_FALSE(missingFolder.BeginDoc());
    EXPECT_FALSE(missingFolder.LastError().isEmpty());
    missingFolder.TextOut(100, 100, QStringLiteral("x"));
    EXPECT_FALSE(missingFolder.EndDoc());

    const QString kept = dir.filePath(QStringLiteral("table.pdf"));
    {
        QFile old(kept);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old table");
    }
    {
        PdfBox abandoned; // begun, never ended: nothing is written
        abandoned.SetFileName(kept);
        ASSERT_TRUE(abandoned.BeginDoc());
        abandoned.TextOut(100, 100, QStringLiteral("new"));
    }
    EXPECT_EQ(ReadBytes(kept), QByteArray("old table"));
}

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override
    {
        Printer::SetOutputPdfForTests({});
        Printer::SetNoPrinterForTests(false);
    }
    QTemporaryDir dir;
};

TEST_F(PrinterTest, WindowImageAndTextPagesGoToTheRedirectedPdf)
{
    const QString out = dir.filePath(QStringLiteral("printed.pdf"));
    Printer::SetOutputPdfForTests(out);
    QImage window(900, 700, QImage::Format_RGB32);
    window.fill(Qt::white);
    ASSERT_TRUE(Printer::PrintImage(window, QStringLiteral("Карта")));
    EXPECT_EQ(PageCount(ReadBytes(out)), 1);

    Printer printer;
    printer.SetScaleMode(Printer::ScaleMode::Centimetres);
    printer.SetFontName(QStringLiteral("MS Sans Serif"));
    printer.SetFontSize(8.25);
    printer.SetCurrentX(9.0);
    printer.SetCurrentY(0);
    printer.Print(QStringLiteral("Эфемериды"));
    EXPECT_EQ(printer.CurrentX(), 0);
    EXPECT_GT(printer.CurrentY(), 0) << "printing moves to the next line";
    printer.Line(0.085, 0.529, 1.0, 1.330, kBlack, Printer::LineKind::Box);
    printer.NewPage();
    printer.Print(QStringLiteral("2"));
    ASSERT_TRUE(printer.EndDoc());
    EXPECT_EQ(PageCount(ReadBytes(out)), 2);
    ASSERT_EQ(printer.Record().size(), 4u);
    EXPECT_EQ(printer.Record()[0].x1, 9.0);
    EXPECT_EQ(printer.Record()[1].kind, Printer::Op::Kind::Box);
    EXPECT_EQ(printer.Record()[3].page, 2);
}

// The page boxes of a PDF file, in points ("/MediaBox [0 0 w h]").
std::vector<QSizeF> MediaBoxes(const QByteArray& pdf)
{
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    std::vector<QSizeF> sizes;
    for (const QRegularExpressionMatch& m : box.globalMatch(QString::fromLatin1(pdf)))
        sizes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    return sizes;
}

// The page content streams of a PDF file, inflated.
QByteArray PageContent(const QByteArray& pdf)
{
    QByteArray all;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream", at)) >= 0) {
        if (at >= 3 && pdf.mid(at - 3, 3) == "end") {
            at += 6;
            continue;
        }
        qsizetype begin = at + 6;
        while (begin < pdf.size() && (pdf[begin] == '\r' || pdf[begin] == '\n'))
            ++begin;
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0)
            break;
        // qUncompress wants the inflated size in front; an upper bound serves.
        QByteArray packed("\x01\x00\x00\x00", 4);
        packed += pdf.mid(begin, end - begin);
        all += qUncompress(packed);
        at = end + 9;
    }
    return all;
}

TEST_F(PrinterTest, PagesAreA4AndAPictureKeepsItsProportionsInsideThePage)
{
    const QSizeF a4(595.3, 841.9); // 210 x 297 mm in points
    struct Case {
        const char* name;
        QSize image;
    } cases[] = { { "wide", { 3000, 1000 } }, { "tall", { 500, 2500 } }, { "small", { 90, 60 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = dir.filePath(QString::fromLatin1(c.name) + ".pdf");
        Printer::SetOutputPdfForTests(out);
        QImage picture(c.image, QImage::Format_RGB32);
        picture.fill(Qt::white);
        ASSERT_TRUE(Printer::PrintImage(picture, QStringLiteral("Карта")));
        const QByteArray pdf = ReadBytes(out);

        const std::vector<QSizeF> boxes = MediaBoxes(pdf);
        ASSERT_FALSE(boxes.empty());
        for (const QSizeF& b : boxes) {
            EXPECT_NEAR(b.width(), a4.width(), 1);
            EXPECT_NEAR(b.height(), a4.height(), 1);
        }
        // The picture's placed size: the diagonal of every "a 0 0 d e f cm" up to the image's
        // "Do", applied to the image's own unit square.
        const QString content = QString::fromLatin1(PageContent(pdf));
        const qsizetype drawn
            = content.indexOf(QRegularExpression(QStringLiteral("/Im[0-9]+\\s+Do")));
        ASSERT_GE(drawn, 0) << content.left(1500).toStdString();
        static const QRegularExpression cm(
            QStringLiteral("(-?[0-9.]+) 0 0 (-?[0-9.]+) -?[0-9.]+ -?[0-9.]+ cm"));
        double w = 1, h = 1;
        for (const QRegularExpressionMatch& m : cm.globalMatch(content.left(drawn))) {
            w *= m.captured(1).toDouble();
            h *= m.captured(2).toDouble();
        }
        w = std::fabs(w);
        h = std::fabs(h);
        EXPECT_NEAR(w / h, double(c.image.width()) / c.image.height(), 0.01);
        EXPECT_LE(w, a4.width());
        EXPECT_LE(h, a4.height());
        EXPECT_GT(std::max(w / a4.width(), h / a4.height()), c.image.width() > 1000 ? 0.8 : 0.0)
            << "a large picture fills the page's width or height";
    }
}

// The fonts embedded in a PDF file, by their base names without the subset tag
// ("/BaseFont /ABCDEF+LiberationSans-Bold" gives "LiberationSans-Bold").
QStringList BaseFonts(const QByteArray& pdf)
{
    static const QRegularExpression font(
        QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([A-Za-z0-9-]+)"));
    QStringList names;
    for (const QRegularExpressionMatch& m : font.globalMatch(QString::fromLatin1(pdf)))
        if (!names.contains(m.captured(1)))
            names << m.captured(1);
    names.sort();
    return names;
}

// The sizes of the "Tf" font selections of the page content, in points.
QList<double> FontSizes(const QByteArray& content)
{
    static const QRegularExpression tf(QStringLiteral("/F[0-9]+\\s+([0-9.]+)\\s+Tf"));
    QList<double> sizes;
    for (const QRegularExpressionMatch& m : tf.globalMatch(QString::fromLatin1(content)))
        sizes << m.captured(1).toDouble();
    return sizes;
}

TEST_F(PrinterTest, TextsKeepTheirOwnFaceSizeAndWeightOnThePage)
{
    const QString out = dir.filePath(QStringLiteral("fonts.pdf"));
    Printer::SetOutputPdfForTests(out);
    Printer printer;
    struct Text {
        const char* name;
        double size;
        bool bold;
    } texts[] = { { "Arial", 10, false }, { "Arial", 14, true }, { "Courier New", 8, false } };
    for (const Text& t : texts) {
        printer.SetFontName(QString::fromLatin1(t.name));
        printer.SetFontSize(t.size);
        printer.SetFontBold(t.bold);
        const double top = printer.CurrentY();
        printer.Print(QStringLiteral("Эфемериды 1950"));
        // The next line lies one text height lower: about 1.15 times the size, in twips.
        const double advance = printer.CurrentY() - top;
        EXPECT_GT(advance, t.size * 20 * 1.0) << t.name << " " << t.size;
        EXPECT_LT(advance, t.size * 20 * 1.4) << t.name << " " << t.size;
    }
    ASSERT_TRUE(printer.EndDoc());
    const QByteArray pdf = ReadBytes(out);
    // Only the bold text bold; "Arial" and "Courier New" print in their metric twins.
    EXPECT_EQ(BaseFonts(pdf).join(QStringLiteral(", ")).toStdString(),
        "LiberationMono, LiberationSans, LiberationSans-Bold");
    // The page draws in device units under one scale ("s 0 0 -s x y cm"): the selected sizes
    // times that scale are the sizes in points, in the order printed.
    const QByteArray content = PageContent(pdf);
    static const QRegularExpression cm(
        QStringLiteral("([0-9.]+) 0 0 -?[0-9.]+ -?[0-9.]+ -?[0-9.]+ cm"));
    const QRegularExpressionMatch scale = cm.match(QString::fromLatin1(content));
    ASSERT_TRUE(scale.hasMatch());
    const QList<double> sizes = FontSizes(content);
    ASSERT_EQ(sizes.size(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(sizes[k] * scale.captured(1).toDouble(), texts[k].size, 0.1) << texts[k].name;
}

// Ten digits of Arial 10 pt are 55.6 points wide (a digit is 1139/2048 of the size). Each pen
// measures a text in the unit of its page: the box it records is that wide, and the text keeps
// its face in a room a little wider than that and shows narrower in one a little narrower.
TEST_F(PrinterTest, TextsAreMeasuredInTheUnitOfTheirPage)
{
    const QString digits = QStringLiteral("0000000000");
    const double points = 10 * 10 * 1139.0 / 2048;
    enum class Pen { PrinterTwips, PrinterCentimetres, PdfBox };
    const struct {
        const char* name;
        Pen pen;
        double unitsPerPoint;
    } cases[] = {
        { "printer in twips", Pen::PrinterTwips, 20 },
        { "printer in centimetres", Pen::PrinterCentimetres, 2.54 / 72 },
        { "PDF in tenths of a millimetre", Pen::PdfBox, 254.0 / 72 },
    };
    int jobs = 0;
    // The record of the digits printed on a page of their own within room.
    auto printed = [&](Pen pen, double room) {
        const QString file = dir.filePath(QStringLiteral("units%1.pdf").arg(++jobs));
        PageOp op;
        if (pen == Pen::PdfBox) {
            PdfBox pdf;
            pdf.SetFileName(file);
            EXPECT_TRUE(pdf.BeginDoc());
            pdf.SetFontName(QStringLiteral("Arial"));
            pdf.SetFontSize(10);
            pdf.TextOut(100, 100, digits, room);
            op = pdf.Record().back();
            EXPECT_TRUE(pdf.EndDoc());
        } else {
            Printer::SetOutputPdfForTests(file);
            Printer printer;
            if (pen == Pen::PrinterCentimetres)
                printer.SetScaleMode(Printer::ScaleMode::Centimetres);
            printer.SetFontName(QStringLiteral("Arial"));
            printer.SetFontSize(10);
            printer.Print(digits, room);
            op = printer.Record().back();
            EXPECT_TRUE(printer.EndDoc());
        }
        return op;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double width = points * c.unitsPerPoint;
        const PageOp free = printed(c.pen, std::numeric_limits<double>::infinity());
        EXPECT_NEAR(free.x2 - free.x1, width, 0.03 * width);
        const PageOp roomy = printed(c.pen, 1.05 * width);
        EXPECT_EQ(roomy.fontName, QStringLiteral("Arial"));
        EXPECT_EQ(roomy.fontSize, 10);
        const PageOp tight = printed(c.pen, 0.9 * width);
        EXPECT_TRUE(tight.fontName != QStringLiteral("Arial") || tight.fontSize < 10)
            << tight.fontName.toStdString() << " " << tight.fontSize;
        EXPECT_LE(tight.x2 - tight.x1, 0.9 * width);
    }
}

TEST_F(PrinterTest, AJobThatCannotStartIsReportedOnce)
{
    // The printer (here its PDF file) refuses the job: nothing can be written there.
    ClearMsgBoxLog();
    const QString out = dir.filePath(QStringLiteral("missing/folder/page.pdf"));
    Printer::SetOutputPdfForTests(out);
    ScopedMsgBoxResponder responder([](const MsgBoxRequest&) { return MsgResult::OK; });
    Printer printer(QStringLiteral("Эфемериды"));
    printer.Print(QStringLiteral("a"));
    printer.Line(0, 0, 100, 100, kBlack);
    EXPECT_FALSE(printer.EndDoc());
    ASSERT_EQ(MsgBoxLog().size(), 1u);
    EXPECT_TRUE(MsgBoxLog()[0].prompt.contains(QStringLiteral("Не удалось начать печать")))
        << MsgBoxLog()[0].prompt.toStdString();
    EXPECT_TRUE(MsgBoxLog()[0].prompt.contains(QDir::toNativeSeparators(out)));
    EXPECT_EQ(printer.LastError(), MsgBoxLog()[0].prompt);
    EXPECT_FALSE(QFile::exists(out));

    ClearMsgBoxLog();
    EXPECT_FALSE(Printer::PrintImage(QImage(10, 10, QImage::Format_RGB32)));
    EXPECT_EQ(MsgBoxLog().size(), 1u);
}

TEST_F(PrinterTest, WithoutPrinterTheUserIsToldOnceAndNothingIsPrinted)
{
    Printer::SetNoPrinterForTests(true);
    ScopedMsgBoxResponder responder([](const MsgBoxRequest&) { return MsgResult::OK; });
    EXPECT_FALSE(Printer::PrintImage(QImage(10, 10, QImage::Format_RGB32)));
    ASSERT_EQ(MsgBoxLog().size(), 1u);
    EXPECT_TRUE(MsgBoxLog()[0].prompt.contains(QStringLiteral("Принтер не найден")));
    EXPECT_EQ(MsgBoxLog()[0].title, QStringLiteral("Печать"));

    ClearMsgBoxLog();
    Printer printer;
    printer.Print(QStringLiteral("a"));
    printer.Print(QStringLiteral("b"));
    printer.Line(0, 0, 100, 100, kBlack);
    EXPECT_FALSE(printer.EndDoc());
    EXPECT_EQ(MsgBoxLog().size(), 1u) << "one message for the whole job";
    EXPECT_EQ(printer.Record().size(), 3u);
}

// A queue that turned jobs away lost the job without a word, and a stopped one kept it waiting
// without a word: the first is reported before anything is sent, the second after sending.
TEST_F(PrinterTest, ARefusingOrStoppedQueueIsReported)
{
    const QString pdf = dir.filePath(QStringLiteral("queued.pdf"));
    Printer::SetOutputPdfForTests(pdf);
    const auto accept = qScopeGuard([] { Printer::SetQueueForTests(std::nullopt); });
    ScopedMsgBoxResponder responder([](const MsgBoxRequest&) { return MsgResult::OK; });
    const QString shown = QDir::toNativeSeparators(pdf);
    const struct {
        Printer::Queue queue;
        bool printed;
        QString message; // empty: none
    } cases[] = {
        { Printer::Queue::Accepting, true, {} },
        { Printer::Queue::Refusing, false, QString::fromUtf8(kQueueRefusing).arg(shown) },
        { Printer::Queue::Stopped, true, QString::fromUtf8(kQueueStopped).arg(shown) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.queue));
        QFile::remove(pdf);
        ClearMsgBoxLog();
        Printer::SetQueueForTests(c.queue);
        EXPECT_EQ(Printer::PrintImage(QImage(10, 10, QImage::Format_RGB32)), c.printed);
        EXPECT_EQ(QFile::exists(pdf), c.printed) << "sent to the queue";
        if (c.message.isEmpty()) {
            EXPECT_TRUE(MsgBoxLog().empty());
            continue;
        }
        ASSERT_EQ(MsgBoxLog().size(), 1u);
        EXPECT_EQ(MsgBoxLog()[0].prompt, c.message);
        EXPECT_EQ(MsgBoxLog()[0].title, QStringLiteral("Печать"));
    }
}

TEST(Bmp2JpgTest, JpegFromASavedBitmapKeepsItsSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bmp = SavePicture(dir.filePath(QStringLiteral("temp.bmp")), { 123, 45 });
    const QString jpg = dir.filePath(QStringLiteral("Карта.jpg"));
    QString error;
    ASSERT_TRUE(Bmp2Jpg(bmp, jpg, &error)) << error.toStdString();
    QImageReader reader(jpg);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(123, 45));

    QImage transparent(20, 10, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    ASSERT_TRUE(EncodeJpeg(transparent, jpg, &error)) << error.toStdString();
    EXPECT_GT(QImage(jpg).pixelColor(5, 5).lightness(), 240) << "transparency becomes white";
}

TEST(Bmp2JpgTest, FailuresAreReportedAndLeaveTheTargetUntouched)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString jpg = dir.filePath(QStringLiteral("kept.jpg"));
    {
        QFile old(jpg);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old picture");
    }
    QString error;
    EXPECT_FALSE(Bmp2Jpg(dir.filePath(QStringLiteral("missing.bmp")), jpg, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing.bmp"))) << error.toStdString();
    EXPECT_EQ(ReadBytes(jpg), QByteArray("old picture"));

    error.clear();
    EXPECT_FALSE(EncodeJpeg(QImage(4, 4, QImage::Format_RGB32),
        dir.filePath(QStringLiteral("no/folder/x.jpg")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("x.jpg"))) << error.toStdString();
    EXPECT_FALSE(EncodeJpeg(QImage(), jpg, &error));
    EXPECT_EQ(ReadBytes(jpg), QByteArray("old picture"));
}

// A BMP cut short, stored bottom-up or top-down: Qt's decoder took it and left the rows it lacked
// as whatever the memory held, which went into the report without a word. Refused with the reason
// by every reader of pictures, while the whole file reads the right way up.
TEST(Bmp2JpgTest, ABitmapCutShortIsRefusedWhicheverWayItsRowsRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QSize size(40, 30);
    const auto colour = [](int x, int y) { return QColor(8 * y, 5 * x, 200); };
    const QString shortfall
        = QString::fromUtf8("в файле BMP меньше данных, чем указано в его заголовке");
    PdfBox pdf;
    pdf.SetFileName(dir.filePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(pdf.BeginDoc());
    for (const bool topDown : { false, true }) {
        const char* what = topDown ? "top-down" : "bottom-up";
        const QByteArray whole = bitmaps::Bitmap24(size, topDown, colour);
        const QString path = dir.filePath(QStringLiteral("wheel.bmp"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(whole);
        file.close();
        QString why;
        const QImage read = ReadPictureFile(path, &why);
        ASSERT_EQ(read.size(), size) << what << ": " << why.toStdString();
        EXPECT_EQ(read.pixelColor(3, 0), colour(3, 0)) << what;
        EXPECT_EQ(read.pixelColor(7, 29), colour(7, 29)) << what;
        EXPECT_TRUE(pdf.DrawFromFile(100, 150, path)) << what;

        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bitmaps::CutToHalf(whole));
        file.close();
        EXPECT_TRUE(ReadPictureFile(path, &why).isNull()) << what;
        EXPECT_EQ(why, shortfall) << what;
        QString error;
        EXPECT_FALSE(Bmp2Jpg(path, dir.filePath(QStringLiteral("wheel.jpg")), &error)) << what;
        EXPECT_EQ(error, ReadPictureFailedText(path, shortfall)) << what;
        EXPECT_FALSE(pdf.DrawFromFile(100, 150, path)) << what;
    }
    EXPECT_TRUE(pdf.EndDoc());
}

// A BMP stored in runs may end before its last row: the pixels it never reaches are the first
// colour, not what the memory held before (the heap is filled with another index first).
TEST(Bmp2JpgTest, PixelsARunLengthBitmapNeverReachesAreItsFirstColour)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int side = 64;
    const auto runs = [side](quint32 dataSize, const QByteArray& data) {
        return bitmaps::Runs8({ side, side }, dataSize, data);
    };
    const QString path = dir.filePath(QStringLiteral("runs.bmp"));
    const auto write = [&path](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    // Two red pixels, then the end of the picture.
    write(runs(6, QByteArrayLiteral("\x02\x01\x00\x01\x00\x00")));
    {
        QImage dirty(side, side, QImage::Format_Indexed8);
        dirty.fill(0xAB);
    }
    QString why;
    const QImage read = ReadPictureFile(path, &why);
    ASSERT_EQ(read.size(), QSize(side, side)) << why.toStdString();
    EXPECT_EQ(read.pixelIndex(0, side - 1), 1);
    EXPECT_EQ(read.pixelIndex(1, side - 1), 1);
    int others = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            others += read.pixelIndex(x, y) != 0 && !(y == side - 1 && x < 2);
    EXPECT_EQ(others, 0);

    // Runs shorter than the header's image size: cut short.
    write(runs(600, QByteArrayLiteral("\x02\x01\x00\x01\x00\x00")));
    EXPECT_TRUE(ReadPictureFile(path, &why).isNull());
    EXPECT_FALSE(why.isEmpty());
}

// Six bytes of runs may claim any size: a picture of 16000 × 16000 was made (256 MB) and decoded
// for some seconds, one of 60000 × 60000 asked for 3.6 GB. The header's size is refused at once,
// before anything is made for it, with the size as the reason; one at the bound still reads.
TEST(Bmp2JpgTest, ARunLengthBitmapClaimingAHugeSizeIsRefusedByItsHeader)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("runs.bmp"));
    const QByteArray twoRed = QByteArrayLiteral("\x02\x01\x00\x01\x00\x00");
    struct Case {
        QSize claimed;
        bool read;
    };
    const Case cases[] = {
        { { 16000, 16000 }, false },
        { { 8001, 8000 }, false },
        { { 8000, 8000 }, true },
    };
    for (const Case& c : cases) {
        const std::string what
            = std::to_string(c.claimed.width()) + " × " + std::to_string(c.claimed.height());
        const QByteArray bytes = bitmaps::Runs8(c.claimed, 6, twoRed);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        // From its file, and as the help reads its pictures, from the bytes read already.
        for (const bool fromFile : { true, false }) {
            QString why;
            const QImage read = fromFile ? ReadPictureFile(path, &why) : DecodePicture(bytes, &why);
            EXPECT_EQ(read.isNull(), !c.read) << what << fromFile;
            if (c.read) {
                EXPECT_EQ(read.size(), c.claimed) << what << fromFile;
            } else {
                EXPECT_EQ(why,
                    QString::fromUtf8("размер рисунка %1 × %2 точек больше допустимого")
                        .arg(c.claimed.width())
                        .arg(c.claimed.height()))
                    << what << fromFile;
            }
        }
    }
}

} // namespace
