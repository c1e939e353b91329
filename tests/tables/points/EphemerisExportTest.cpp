// The ephemeris page on the printer and as HTML: what is printed where, the boxes, the page
// written by "Save", the block inserted by "Add to file", and the failures of both.

#include "common/Fixture.h"
#include "common/TextBoxes.h"
#include "tables/points/EphemerisHtml.h"
#include "tables/points/EphemerisPrint.h"

#include "platform/Glyphs.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using platform::Printer;
using tables::EphemerisKind;
using tables::EphemerisTable;

EphemerisTable Month(EphemerisKind kind, int month, int year)
{
    return tables::BuildEphemerisTable(
        kind, platform::NumberText(month), platform::NumberText(year));
}

// A table of two days with texts chosen by hand, so the HTML can be checked byte for byte.
EphemerisTable TwoDays()
{
    EphemerisTable table = Month(EphemerisKind::Longitudes, 13, 1950);
    table.title = QStringLiteral("Эфемериды  1- 1950  [Долготы]");
    for (int d = 1; d <= 2; ++d) {
        tables::EphemerisRow row = table.rows[0];
        row[0].text = platform::NumberText(d);
        for (int c = 1; c < tables::kEphemerisColumns; ++c)
            row[c].text = QStringLiteral("%1.%2").arg(c).arg(d, 4, 10, QLatin1Char('0'));
        table.rows.push_back(row);
    }
    table.rowCount = QStringLiteral(" 2");
    return table;
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class EphemerisExportTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        saved_ = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        QLocale::setDefault(saved_);
        VelmarTest::TearDown();
    }
    QLocale saved_;
    WorkFolders folders_;
};

using Ops = std::vector<Printer::Op>;

Ops OfKind(const Ops& ops, Printer::Op::Kind kind)
{
    Ops found;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(found),
        [kind](const Printer::Op& op) { return op.kind == kind; });
    return found;
}

TEST_F(EphemerisExportTest, PrintsEveryTextThenABoxRoundEveryCell)
{
    struct Case {
        int month, year;
        std::size_t rows;
    };
    for (const Case& c : { Case { 2, 1950, 29 }, Case { 1, 1950, 32 }, Case { 0, 1950, 1 } }) {
        Printer printer;
        Printer::SetOutputPdfForTests(folders_.out.filePath(QStringLiteral("page.pdf")));
        const EphemerisTable table = Month(EphemerisKind::Longitudes, c.month, c.year);
        ASSERT_TRUE(tables::PrintEphemer(printer, table)) << c.month;
        const Ops& ops = printer.Record();
        const Ops texts = OfKind(ops, Printer::Op::Kind::Text);
        const Ops boxes = OfKind(ops, Printer::Op::Kind::Box);
        ASSERT_EQ(texts.size(), 1 + 16 * c.rows) << c.month;
        ASSERT_EQ(boxes.size(), 16 * c.rows) << c.month;
        ASSERT_EQ(ops.size(), texts.size() + boxes.size()) << c.month;
        // Every text before the first box.
        EXPECT_EQ(ops[texts.size()].kind, Printer::Op::Kind::Box) << c.month;

        EXPECT_EQ(texts[0].text, table.title);
        EXPECT_DOUBLE_EQ(texts[0].x1, table.titlePlace.left);
        EXPECT_EQ(texts[0].y1, 0);
        for (std::size_t r = 0; r < c.rows; ++r) {
            for (int col = 0; col < 16; ++col) {
                const tables::EphemerisCell& cell = table.rows[r][col];
                const Printer::Op& text = texts[1 + 16 * r + col];
                const Printer::Op& box = boxes[16 * r + col];
                EXPECT_EQ(text.text, cell.text) << r << "/" << col;
                // At the cell's left corner, or 0.05 cm right of the previous column's box
                // where that reaches into the cell.
                const double previousBox = col == 0
                    ? 0
                    : table.rows[r][col - 1].place.left + table.rows[r][col - 1].place.width - 0.05;
                EXPECT_NEAR(text.x1, std::max(cell.place.left, previousBox + 0.05), 1e-9)
                    << r << "/" << col;
                EXPECT_DOUBLE_EQ(text.y1, cell.place.top) << r << "/" << col;
                // A number too wide for its cell shows in the narrow face.
                const QString font
                    = r == 0 && col >= 2 ? platform::kGlyphFont : QStringLiteral("MS Sans Serif");
                EXPECT_TRUE(text.fontName == font
                    || (font != platform::kGlyphFont && text.fontName == platform::kNarrowFamily))
                    << r << "/" << col << " " << text.fontName.toStdString();
                EXPECT_DOUBLE_EQ(box.x1, cell.place.left - 0.05) << r << "/" << col;
                EXPECT_DOUBLE_EQ(box.x2, cell.place.left + cell.place.width - 0.05);
                EXPECT_DOUBLE_EQ(box.y1, cell.place.top) << r << "/" << col;
                EXPECT_DOUBLE_EQ(box.y2, cell.place.top + cell.place.height);
                EXPECT_EQ(box.color, platform::kBlack);
            }
        }
        EXPECT_EQ(PdfPageCount(folders_.out.filePath(QStringLiteral("page.pdf"))), 1);
    }
}

TEST_F(EphemerisExportTest, AThirtyOneDayTableSpansThePage)
{
    Printer printer;
    Printer::SetOutputPdfForTests(folders_.out.filePath(QStringLiteral("january.pdf")));
    ASSERT_TRUE(tables::PrintEphemer(printer, Month(EphemerisKind::Latitudes, 1, 1950)));
    const Ops boxes = OfKind(printer.Record(), Printer::Op::Kind::Box);
    ASSERT_EQ(boxes.size(), 512u);
    double left = 100, right = 0, bottom = 0;
    for (const Printer::Op& box : boxes) {
        left = std::min(left, box.x1);
        right = std::max(right, box.x2);
        bottom = std::max(bottom, box.y2);
    }
    EXPECT_NEAR(left, 0.135, 0.01);
    EXPECT_NEAR(right, 20.614, 0.01);
    EXPECT_NEAR(bottom, 26.155, 0.01);
    EXPECT_NEAR(boxes.back().y2, 26.155, 0.01);
}

// Every text of the page stays clear of the rules of its cell and of every other text, the
// widest numbers of a month included: a text too wide for its cell shows narrower or smaller,
// and does not fill its cell up to the rule.
TEST_F(EphemerisExportTest, NoTextCrossesARuleOrAnotherText)
{
    // Centimetres a text keeps from the next rule on its right (it begins 0.05 cm from its left
    // one).
    constexpr double kClear = 0.04;
    for (const EphemerisKind kind : { EphemerisKind::Longitudes, EphemerisKind::Latitudes }) {
        EphemerisTable table = Month(kind, 1, 1950);
        for (int c = 1; c < tables::kEphemerisColumns; ++c) {
            table.rows[1][c].text = QStringLiteral("359.9999");
            table.rows[2][c].text = QStringLiteral("-17.1234");
        }
        table.rows[31][0].text = QStringLiteral(" 31");
        Printer printer;
        Printer::SetOutputPdfForTests(folders_.out.filePath(QStringLiteral("rules.pdf")));
        ASSERT_TRUE(tables::PrintEphemer(printer, table));
        const Ops& ops = printer.Record();
        const std::vector<TextBox> texts = TextBoxes(ops);
        ASSERT_EQ(texts.size(), 1 + 16 * 32u);
        EXPECT_EQ(RunningInto(texts, kClear), std::vector<std::string> {});
        int crossings = 0;
        for (const TextBox& text : texts) {
            EXPECT_GT(text.right, text.left) << text.text.toStdString();
            const double middle = (text.top + text.bottom) / 2;
            for (const Printer::Op& box : OfKind(ops, Printer::Op::Kind::Box)) {
                if (box.y1 >= middle || box.y2 <= middle)
                    continue;
                for (const double rule : { box.x1, box.x2 }) {
                    if (text.left < rule && rule < text.right + kClear && ++crossings <= 5) {
                        ADD_FAILURE()
                            << "\"" << text.text.toStdString() << "\" [" << text.left << ".."
                            << text.right << "] touches the rule at " << rule << " cm";
                    }
                }
            }
        }
        EXPECT_EQ(crossings, 0);
    }
}

// A word of a PDF page as pdftotext places it: points from the top-left corner of the page,
// from the start of its first letter's advance to the end of its last one's, from its face's
// ascent to its descent.
struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The words of the first page; empty when pdftotext is missing or fails.
std::vector<PdfWord> PdfWords(const QString& pdf)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
            QStringLiteral("1"), pdf, QStringLiteral("-") });
    if (!run.waitForFinished(30000) || run.exitCode() != 0)
        return {};
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& m :
        word.globalMatch(QString::fromUtf8(run.readAllStandardOutput()))) {
        words.push_back({ m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
            m.captured(3).toDouble(), m.captured(4).toDouble() });
    }
    return words;
}

// The part of the first page within dots (dpi dots an inch from its top-left corner), in grey as
// pdftoppm renders it; null when it cannot.
QImage PdfPage(const QString& pdf, int dpi, const QRect& dots, const QString& folder)
{
    const QString stem = QDir(folder).filePath(QStringLiteral("page"));
    QProcess run;
    run.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
            QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
            QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-x"),
            QString::number(dots.x()), QStringLiteral("-y"), QString::number(dots.y()),
            QStringLiteral("-W"), QString::number(dots.width()), QStringLiteral("-H"),
            QString::number(dots.height()), pdf, stem });
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return {};
    return QImage(stem + QStringLiteral(".pgm"));
}

// The printed page measured as the reader sees it, in the PDF a print to file writes: every text
// of the table begins 0.05 cm right of the nearest rule on its left (where the columns overlap,
// that is the previous column's box, not its own) and ends as far before the nearest rule on its
// right; and every number of a day row stands on that row's one baseline, whichever face it
// shows in (its digits end on one line of dots).
TEST_F(EphemerisExportTest, ThePrintedTableKeepsItsClearanceAndOneBaselinePerRow)
{
    constexpr double kPointsPerCm = 72 / 2.54;
    constexpr double kClearance = 0.05 * kPointsPerCm;
    constexpr double kSlack = 0.002 * kPointsPerCm; // the PDF's rounding of positions
    constexpr int kDpi = 1200;
    // Dots a row's digits may end apart: the overshoot of a round digit below the line (a face
    // whose ascent differs put its numbers 26 dots off).
    constexpr int kBaselineSlack = 4;
    for (const EphemerisKind kind : { EphemerisKind::Longitudes, EphemerisKind::Latitudes }) {
        SCOPED_TRACE(kind == EphemerisKind::Longitudes ? "longitudes" : "latitudes");
        EphemerisTable table = Month(kind, 1, 1950);
        // The widest numbers the table can hold, in every column.
        for (int c = 1; c < tables::kEphemerisColumns; ++c) {
            table.rows[1][c].text = QStringLiteral("359.9999");
            table.rows[2][c].text = QStringLiteral("-17.1234");
        }
        const QString pdf = folders_.out.filePath(QStringLiteral("measured.pdf"));
        Printer printer;
        Printer::SetOutputPdfForTests(pdf);
        ASSERT_TRUE(tables::PrintEphemer(printer, table));
        const std::vector<PdfWord> words = PdfWords(pdf);
        if (words.empty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is needed to measure the page";

        // Where the record's centimetres stand on the PDF page: the header's "Дата" is both.
        const Ops texts = OfKind(printer.Record(), Printer::Op::Kind::Text);
        const auto date = std::find_if(words.begin(), words.end(),
            [](const PdfWord& w) { return w.text == QStringLiteral("Дата"); });
        ASSERT_NE(date, words.end());
        const double offsetX = date->xMin - texts[1].x1 * kPointsPerCm;
        const double offsetY = date->yMin - texts[1].y1 * kPointsPerCm;
        auto pageX = [&](double cm) { return offsetX + cm * kPointsPerCm; };
        auto pageY = [&](double cm) { return offsetY + cm * kPointsPerCm; };
        std::vector<double> rules;
        for (const tables::EphemerisCell& cell : table.rows[0]) {
            rules.push_back(pageX(cell.place.left - 0.05));
            rules.push_back(pageX(cell.place.left + cell.place.width - 0.05));
        }
        const double tableTop = pageY(tables::kEphemerisHeaderTop);

        int faults = 0;
        std::size_t measured = 0;
        for (const PdfWord& w : words) {
            if ((w.yMin + w.yMax) / 2 < tableTop)
                continue; // the title
            ++measured;
            double left = -1e9, right = 1e9;
            for (const double rule : rules) {
                if (rule <= (w.xMin + w.xMax) / 2)
                    left = std::max(left, rule);
                else
                    right = std::min(right, rule);
            }
            const double before = (w.xMin - left) / kPointsPerCm * 10;
            const double after = (right - w.xMax) / kPointsPerCm * 10;
            if ((w.xMin - left < kClearance - kSlack || right - w.xMax < kClearance - kSlack)
                && ++faults <= 8) {
                ADD_FAILURE() << "\"" << w.text.toStdString() << "\" stands " << before
                              << " mm from the rule on its left and " << after
                              << " mm from the one on its right";
            }
        }
        EXPECT_EQ(faults, 0);
        EXPECT_EQ(measured, 16u * 32u);

        // Rows 1 to 4 of the table, the mixed faces of day rows and the widest numbers.
        constexpr int kRows = 4;
        const double dotsPerPoint = kDpi / 72.0;
        const QRect rows(0, static_cast<int>(pageY(table.rows[1][0].place.top) * dotsPerPoint),
            static_cast<int>(pageX(tables::kEphemerisPageWidth) * dotsPerPoint),
            static_cast<int>(kRows * tables::kEphemerisRowHeight * kPointsPerCm * dotsPerPoint));
        const QImage page = PdfPage(pdf, kDpi, rows, folders_.out.path());
        ASSERT_FALSE(page.isNull());
        for (int r = 1; r <= kRows; ++r) {
            const double top = pageY(table.rows[r][0].place.top);
            const double bottom = top + table.rows[r][0].place.height * kPointsPerCm;
            std::vector<std::pair<int, QString>> feet;
            for (const PdfWord& w : words) {
                const double middle = (w.yMin + w.yMax) / 2;
                if (middle < top || middle > bottom)
                    continue;
                int foot = -1;
                const int x1 = static_cast<int>(std::ceil(w.xMin * dotsPerPoint)) + 1;
                const int x2 = static_cast<int>(std::floor(w.xMax * dotsPerPoint)) - 1;
                // Clear of the rules above and below the row (one screen pixel wide).
                const int y2 = static_cast<int>(std::floor(bottom * dotsPerPoint)) - 20;
                for (int y = static_cast<int>(top * dotsPerPoint) + 8; y < y2; ++y)
                    for (int x = x1; x < x2; ++x)
                        if (qGray(page.pixel(x, y - rows.y())) < 128)
                            foot = y;
                feet.emplace_back(foot, w.text);
            }
            ASSERT_EQ(feet.size(), 16u) << "row " << r;
            const auto [low, high] = std::minmax_element(feet.begin(), feet.end());
            EXPECT_LE(high->first - low->first, kBaselineSlack)
                << "row " << r << ": \"" << low->second.toStdString() << "\" ends "
                << high->first - low->first << " dots above \"" << high->second.toStdString()
                << "\"";
        }
    }
}

TEST_F(EphemerisExportTest, AMissingPrinterIsReportedAndNothingPrints)
{
    Printer::SetNoPrinterForTests(true);
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    Printer printer;
    EXPECT_FALSE(tables::PrintEphemer(printer, Month(EphemerisKind::Longitudes, 2, 1950)));
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(QStringLiteral("Принтер")));
}

TEST_F(EphemerisExportTest, SavedPageHoldsItsRecordsByteForByte)
{
    const QString expected = QStringLiteral(
        "<HTML><HEAD><TITLE>Эфемериды  1- 1950  [Долготы]</TITLE></HEAD><BODY>\r\n\r\n"
        "<H2>Эфемериды  1- 1950  [Долготы]</H2>\r\n\r\n"
        "<TABLE BORDER = 1 CELLSPACING = 0 CELLPADDING = 2>\r\n\r\n"
        "<TR><TD>Дата</TD><TD>ST</TD><TD><FONT FACE=Quorvane>A</FONT></TD>"
        "<TD><FONT FACE=Quorvane>B</FONT></TD><TD><FONT FACE=Quorvane>C</FONT></TD>"
        "<TD><FONT FACE=Quorvane>D</FONT></TD><TD><FONT FACE=Quorvane>E</FONT></TD>"
        "<TD><FONT FACE=Quorvane>F</FONT></TD><TD><FONT FACE=Quorvane>G</FONT></TD>"
        "<TD><FONT FACE=Quorvane>H</FONT></TD><TD><FONT FACE=Quorvane>I</FONT></TD>"
        "<TD><FONT FACE=Quorvane>J</FONT></TD><TD><FONT FACE=Quorvane>K</FONT></TD>"
        "<TD><FONT FACE=Quorvane>L</FONT></TD><TD><FONT FACE=Quorvane>O</FONT></TD>"
        "<TD><FONT FACE=Quorvane>}</FONT></TD>\r\n\r\n"
        "<TR><TD> 1</TD><TD>1.0001</TD><TD>2.0001</TD><TD>3.0001</TD><TD>4.0001</TD>"
        "<TD>5.0001</TD><TD>6.0001</TD><TD>7.0001</TD><TD>8.0001</TD><TD>9.0001</TD>"
        "<TD>10.0001</TD><TD>11.0001</TD><TD>12.0001</TD><TD>13.0001</TD><TD>14.0001</TD>"
        "<TD>15.0001</TD>\r\n\r\n"
        "<TR><TD> 2</TD><TD>1.0002</TD><TD>2.0002</TD><TD>3.0002</TD><TD>4.0002</TD>"
        "<TD>5.0002</TD><TD>6.0002</TD><TD>7.0002</TD><TD>8.0002</TD><TD>9.0002</TD>"
        "<TD>10.0002</TD><TD>11.0002</TD><TD>12.0002</TD><TD>13.0002</TD><TD>14.0002</TD>"
        "<TD>15.0002</TD>\r\n\r\n"
        "</TABLE>\r\n\r\n"
        "</BODY></HTML>\r\n");
    const QString path = folders_.out.filePath(QStringLiteral("two.htm"));
    ASSERT_TRUE(tables::SaveEphemerisHtml(path, TwoDays()).ok);
    EXPECT_EQ(ReadBytes(path), platform::EncodeText(expected, platform::CodePage::Cp1251));
}

TEST_F(EphemerisExportTest, AThirtyOneDayPageHasThirtySevenRecords)
{
    const QString page = tables::EphemerisHtml(Month(EphemerisKind::Latitudes, 1, 1950));
    ASSERT_TRUE(page.endsWith(QStringLiteral("</BODY></HTML>\r\n")));
    EXPECT_FALSE(page.endsWith(QStringLiteral("\r\n\r\n")));
    const QStringList records = page.chopped(2).split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(records.size(), 37);
    EXPECT_EQ(records[1], QStringLiteral("<H2>Эфемериды  1- 1950  [Деклинации]</H2>"));
    EXPECT_TRUE(records[4].startsWith(QStringLiteral("<TR><TD> 1</TD><TD>")));
    EXPECT_TRUE(records[34].startsWith(QStringLiteral("<TR><TD> 31</TD><TD>")));
    EXPECT_EQ(records[35], QStringLiteral("</TABLE>"));
    for (const QString& record : records)
        EXPECT_FALSE(record.contains(u'\r') || record.contains(u'\n')) << record.toStdString();
}

TEST_F(EphemerisExportTest, TheTitleIsEscaped)
{
    EphemerisTable table = TwoDays();
    table.title = QStringLiteral("a & <b> \"c\"");
    const QString escaped = QStringLiteral("a &amp; &lt;b&gt; &quot;c&quot;");
    EXPECT_TRUE(tables::EphemerisHtml(table).startsWith(
        QStringLiteral("<HTML><HEAD><TITLE>") + escaped + QStringLiteral("</TITLE>")));
    EXPECT_TRUE(tables::EphemerisHtmlBlock(table).startsWith(
        QStringLiteral("\r\n<H2>") + escaped + QStringLiteral("</H2>\r\n")));
}

TEST_F(EphemerisExportTest, AddedMonthsGoInsideTheBodyInOrder)
{
    const QString path = folders_.out.filePath(QStringLiteral("year.htm"));
    const EphemerisTable january = Month(EphemerisKind::Longitudes, 1, 1950);
    const EphemerisTable february = Month(EphemerisKind::Longitudes, 2, 1950);
    const EphemerisTable march = Month(EphemerisKind::Latitudes, 3, 1950);
    ASSERT_TRUE(tables::SaveEphemerisHtml(path, january).ok);
    const QByteArray saved = ReadBytes(path);
    ASSERT_TRUE(tables::AddEphemerisToHtmlFile(path, february).ok);
    const QByteArray once = ReadBytes(path);
    ASSERT_TRUE(tables::AddEphemerisToHtmlFile(path, march).ok);
    const QString text = platform::DecodeText(ReadBytes(path), platform::CodePage::Cp1251);

    EXPECT_EQ(text.count(QStringLiteral("<HTML>")), 1);
    EXPECT_EQ(text.count(QStringLiteral("</BODY></HTML>")), 1);
    EXPECT_TRUE(text.endsWith(QStringLiteral("</TABLE>\r\n</BODY></HTML>\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("<TABLE ")), 3);
    const qsizetype h1 = text.indexOf(QStringLiteral("<H2>Эфемериды  1- 1950  [Долготы]"));
    const qsizetype h2 = text.indexOf(QStringLiteral("<H2>Эфемериды  2- 1950  [Долготы]"));
    const qsizetype h3 = text.indexOf(QStringLiteral("<H2>Эфемериды  3- 1950  [Деклинации]"));
    EXPECT_TRUE(h1 >= 0 && h1 < h2 && h2 < h3) << h1 << " " << h2 << " " << h3;
    // The first insertion is exactly the block, in front of the CR LF before the body's end.
    const QByteArray block
        = platform::EncodeText(tables::EphemerisHtmlBlock(february), platform::CodePage::Cp1251);
    const qsizetype at = saved.indexOf("\r\n</BODY>");
    EXPECT_EQ(once, saved.left(at) + block + saved.mid(at));
}

TEST_F(EphemerisExportTest, TheBlockGoesBeforeTheFirstBodyEndOrAtTheStart)
{
    const QByteArray block = "\r\n<H2>x</H2>";
    struct Case {
        const char* name;
        QByteArray page;
        qsizetype at;
    };
    // A page in another encoding, here UTF-8, keeps every byte it had.
    const QByteArray utf8 = QStringLiteral("<P>Привет</P>").toUtf8();
    const QByteArray filler(40000, 'x');
    const Case cases[] = {
        { "small letters", "<html><body>a\r\n</body></html>", 13 },
        { "first of two", "a\r\n</BODY>b\r\n</BODY>", 1 },
        { "one line", "<HTML><BODY>a</BODY></HTML>", 0 },
        { "line end without CR", "<HTML><BODY>a\n</BODY></HTML>", 0 },
        { "empty", "", 0 },
        { "other encoding", utf8 + "\r\n</Body>", utf8.size() },
        { "past 32767 bytes", filler + "\r\n</BODY>", filler.size() },
    };
    for (const Case& c : cases) {
        const QByteArray result = tables::InsertEphemerisBlock(c.page, block);
        EXPECT_EQ(result, c.page.left(c.at) + block + c.page.mid(c.at)) << c.name;
    }
}

TEST_F(EphemerisExportTest, MissingAndUnwritableFilesAreLeftAlone)
{
    const EphemerisTable table = TwoDays();
    const QString missing = folders_.out.filePath(QStringLiteral("missing.htm"));
    const platform::TextWriteResult added = tables::AddEphemerisToHtmlFile(missing, table);
    EXPECT_FALSE(added.ok);
    EXPECT_FALSE(added.error.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));

    // A folder that cannot exist: its parent is a file.
    const QString file = folders_.out.filePath(QStringLiteral("plain.txt"));
    ASSERT_TRUE(WriteAll(file, "keep"));
    const QString unwritable = file + QStringLiteral("/page.htm");
    const platform::TextWriteResult saved = tables::SaveEphemerisHtml(unwritable, table);
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.error.isEmpty());
    EXPECT_FALSE(tables::AddEphemerisToHtmlFile(unwritable, table).ok);
    EXPECT_EQ(ReadBytes(file), QByteArray("keep"));
}

} // namespace
