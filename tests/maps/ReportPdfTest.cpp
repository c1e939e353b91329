// The layout of the printable report, from the record of the PDF writer.

#include "maps/ReportPdf.h"
#include "common/TextBoxes.h"
#include "platform/PdfBox.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Op = platform::PdfBox::Op;

// Fixture: SetUp writes three small grey BMP files into a temporary folder and points the report
// content at them; Write renders the report into a new recording PdfBox and returns its op record,
// which Find and Picture then search.
class ReportPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The pictures only need to exist and be readable, so 40 by 30 grey pixels is enough.
        QImage small(40, 30, QImage::Format_RGB32);
        small.fill(Qt::gray);
        for (const char* name : { "chart.bmp", "grid.bmp", "map.bmp" })
            ASSERT_TRUE(small.save(dir.filePath(QString::fromLatin1(name)), "BMP"));
        // The chart name appears at the end of the titles the tests search for, such as "Бланк для
        // печати Тест".
        content.chartName = QStringLiteral("Тест");
        content.chartPicture = dir.filePath(QStringLiteral("chart.bmp"));
        content.gridPicture = dir.filePath(QStringLiteral("grid.bmp"));
        content.mapPicture = dir.filePath(QStringLiteral("map.bmp"));
        content.planetPictureFolder = dir.path(); // no planet pictures there
        // Gives every goodness entry a non-empty value.
        for (auto& v : content.goodness)
            v = QStringLiteral("1");
    }
    std::vector<Op> Write()
    {
        // A new box on each call keeps the record to this write only, so the case loop never sees
        // ops from an earlier case.
        pdf = std::make_unique<platform::PdfBox>();
        // This uses EXPECT because gtest's ASSERT macros can only be used in functions that return
        // void.
        EXPECT_TRUE(maps::WriteReportPdf(*pdf, dir.filePath(QStringLiteral("r.pdf")), content));
        return pdf->Record();
    }
    // Returns the first op on the page whose text matches exactly, or nullopt. The page defaults
    // to 2, where the sections lie.
    static std::optional<Op> Find(const std::vector<Op>& ops, const QString& text, int page = 2)
    {
        for (const Op& op : ops)
            if (op.page == page && op.text == text)
                return op;
        return std::nullopt;
    }
    // Matches picture ops by their file path on any page and returns the first one.
    static std::optional<Op> Picture(const std::vector<Op>& ops, const QString& path)
    {
        for (const Op& op : ops)
            if (op.kind == Op::Kind::Picture && op.text == path)
                return op;
        return std::nullopt;
    }

    QTemporaryDir dir;
    maps::ReportContent content;
    std::unique_ptr<platform::PdfBox> pdf;
};

TEST_F(ReportPdfTest, SectionsStackFromTheTopOfPageTwo)
{
    struct Case {
        bool core, karmic, map;
        int karmicTitleY; // -1: no karmic section
        int goodnessY;
        int mapY; // -1: no map
    };
    // The flags read as core, karmic, map. With all three, the karmic title is at 450, goodness at
    // 700 and the map at 900. Without the core, the karmic title moves up 300 to 150 and goodness
    // from 700 to 400, and a map alone starts at 100. Each section therefore starts below the
    // enabled sections before it.
    for (const Case& c : std::vector<Case> {
             { true, true, true, 450, 700, 900 },
             { false, false, true, -1, -1, 100 },
             { false, true, false, 150, 400, -1 },
             { true, false, true, -1, -1, 450 },
         }) {
        content.core = c.core;
        content.karmic = c.karmic;
        content.map = c.map;
        const std::vector<Op> ops = Write();
        // The name is the three flags as digits, such as "101", so each failure names its case.
        const std::string name
            = std::to_string(c.core) + std::to_string(c.karmic) + std::to_string(c.map);
        const auto title = Find(ops, QStringLiteral("Кармический статус и Афетика Тест"));
        // ASSERT ends the test at the first case where the title's presence is wrong, because the
        // later lookups depend on it.
        ASSERT_EQ(title.has_value(), c.karmicTitleY >= 0) << name;
        if (title) {
            EXPECT_EQ(title->y1, c.karmicTitleY) << name;
            EXPECT_EQ(title->x1, 550) << name;
            EXPECT_EQ(Find(ops, QStringLiteral("Доброта"))->y1, c.goodnessY) << name;
            // The "Статус(К)" label sits 100 below the karmic title in every case.
            EXPECT_EQ(Find(ops, QStringLiteral("Статус(К)"))->y1, c.karmicTitleY + 100) << name;
        }
        const auto map = Picture(ops, content.mapPicture);
        ASSERT_EQ(map.has_value(), c.mapY >= 0) << name;
        if (map) {
            EXPECT_EQ(map->x1, 50) << name;
            EXPECT_EQ(map->y1, c.mapY) << name;
            EXPECT_EQ(map->page, 2) << name;
        }
        // Unlike the karmic title, this one has no space before the chart name, and the match must
        // be exact.
        const auto core = Find(ops, QStringLiteral("Ядро космограммы и гороскопаТест"));
        EXPECT_EQ(core.has_value(), c.core) << name;
        if (core) {
            EXPECT_EQ(core->y1, 150);
        }
    }
}

TEST_F(ReportPdfTest, PageOneAlwaysAndAnEmptyPageTwoHoldsItsNumberOnly)
{
    content.core = content.karmic = content.map = false;
    const std::vector<Op> ops = Write();
    EXPECT_EQ(pdf->PageCount(), 2);
    const auto title = Find(ops, QStringLiteral("Бланк для печати Тест"), 1);
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->fontBold);
    EXPECT_EQ(title->fontSize, 14);
    EXPECT_EQ(Picture(ops, content.chartPicture)->y1, 150);
    EXPECT_EQ(Picture(ops, content.gridPicture)->y1, 1400);
    std::vector<QString> pageTwo;
    // FillRect and NewPage ops are left out, so only texts and pictures are compared.
    for (const Op& op : ops)
        if (op.page == 2 && op.kind != Op::Kind::FillRect && op.kind != Op::Kind::NewPage)
            pageTwo.push_back(op.text);
    EXPECT_EQ(pageTwo, std::vector<QString> { QStringLiteral(" 2") });
    const auto number = Find(ops, QStringLiteral(" 2"));
    // The page number goes at x 1900, y 2820, in 8-point type.
    EXPECT_EQ(number->x1, 1900);
    EXPECT_EQ(number->y1, 2820);
    EXPECT_EQ(number->fontSize, 8);
}

TEST_F(ReportPdfTest, ValuesAreColouredBySignAndStrengthIsBlack)
{
    const platform::Color red = platform::Rgb(255, 0, 0), blue = platform::Rgb(0, 0, 255),
                          green = platform::Rgb(0, 255, 0), black = 0;
    struct Case {
        const char* text;
        platform::Color color;
    };
    // Zero, "-0", an empty string and a non-number are all green. A negative value is blue and a
    // positive one is red, even with a leading space, as " 1.5" shows.
    const std::vector<Case> cases { { "0", green }, { "", green }, { "abc", green }, { "-2", blue },
        { "3", red }, { " 1.5", red }, { "-0", green } };
    for (const Case& c : cases)
        EXPECT_EQ(maps::ValueColor(QString::fromLatin1(c.text)), c.color) << c.text;

    // The seven cases fill the first seven planets' karmic values. Every strength is negative, so
    // finding it black shows the strength row ignores the sign colouring.
    for (std::size_t p = 0; p < cases.size(); ++p) {
        content.karmicBySign[p] = QString::fromLatin1(cases[p].text);
        content.strength[p] = QStringLiteral("-7");
    }
    const std::vector<Op> ops = Write();
    for (const Op& op : ops) {
        if (op.page != 2 || op.kind != Op::Kind::Text)
            continue;
        // Planet columns are 50 wide and start at x 500, so x 650 gives planet 3. Truncating
        // division would map x 490 to planet 0, which is why the x1 >= 500 check is needed.
        const int planet = (static_cast<int>(op.x1) - 500) / 50;
        if (op.y1 == 550 && op.x1 >= 500 && planet < static_cast<int>(cases.size())) {
            EXPECT_EQ(op.color, cases[static_cast<std::size_t>(planet)].color) << planet;
        }
        if (op.y1 == 650 || op.x1 == 390) { // the "Сила" row and the row labels
            EXPECT_EQ(op.color, black) << op.text.toStdString();
        }
    }
    // The planet pictures are missing here: their places stay empty, the values are printed.
    int pictures = 0;
    for (const Op& op : ops)
        pictures += op.kind == Op::Kind::Picture && op.y1 == 500 && op.x2 == 0;
    EXPECT_EQ(pictures, 12);
}

// No two texts of a page run into each other, with a long chart name and the widest figures
// the calculators give: every text keeps its place and shows narrower or smaller where its
// room up to the next text is short, as "Статус(К)" before the first planet's value, the
// column headings in their columns and the values in the planet columns.
TEST_F(ReportPdfTest, NoTwoTextsOfAPageRunIntoEachOther)
{
    content.chartName = QStringLiteral("Иванова Анна Сергеевна");
    for (maps::StatusColumns* status : { &content.bySign, &content.byHouse }) {
        status->totals.fill(QStringLiteral("-12"));
        status->verdicts.fill(QStringLiteral("Дэн"));
    }
    content.karmicBySign.fill(QStringLiteral("-12.5"));
    content.karmicByHouse.fill(QStringLiteral("10.25"));
    content.strength.fill(QStringLiteral("-10.5"));
    content.goodness.fill(QStringLiteral("12.25"));
    const std::vector<Op> ops = Write();
    // RunningInto returns its findings as strings, and an empty vector means it reported none at a
    // gap of 5.
    const std::vector<TextBox> boxes = TextBoxes(ops);
    for (const TextBox& box : boxes) {
        EXPECT_GT(box.right, box.left) << box.text.toStdString();
        EXPECT_LE(box.right, 2000) << box.text.toStdString() << ": within the right margin";
    }
    EXPECT_EQ(RunningInto(boxes, 5), std::vector<std::string> {}) << "half a millimetre apart";
    const auto label = Find(ops, QStringLiteral("Статус(К)"));
    ASSERT_TRUE(label);
    // The label keeps x 390, the row-label place the colour test uses, so fitting the text did not
    // move it.
    EXPECT_EQ(label->x1, 390);
}

} // namespace
