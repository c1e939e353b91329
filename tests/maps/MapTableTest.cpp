// The table of lines and its two exports, on the worked example of the map (obliquity 23.44,
// MC 0, a place at 37.5 east) with the body in column 1.

#include "common/Fixture.h"
#include "maps/MapLines.h"
#include "maps/MapTableExport.h"
#include "maps/MapTableFill.h"
#include "platform/FlexGrid.h"
#include "platform/PdfBox.h"
#include "platform/Text.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <vector>

namespace {

maps::TableSource Example(double north = 80, double south = -80, double step = 1)
{
    maps::TableSource s;
    s.eps = 23.44;
    s.g = maps::GreenwichAngle(23.44, 0, 37.5);
    for (maps::EclipticPoint& p : s.points)
        p = { 200, 0 }; // declination about -7.8: lines up to 82.2 degrees
    s.points[0] = { 90, 0 };
    s.north = north;
    s.south = south;
    s.step = step;
    return s;
}

struct Table {
    explicit Table(const maps::TableSource& s)
        : grid(4, maps::kTableCols)
    {
        grid.SetFixedCols(1);
        maps::FillMapTable(grid, s);
    }
    // The row of a latitude text; -1 when there is none.
    int RowOf(const QString& latitude) const
    {
        for (int r = maps::kTableHeaderRows; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 0) == latitude)
                return r;
        return -1;
    }
    platform::FlexGrid grid;
};

class MapTableTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        QLocale::setDefault(QLocale::c());
    }
};

TEST_F(MapTableTest, HeaderRowsAndTheWorkedExample)
{
    const Table t(Example());
    const platform::FlexGrid& g = t.grid;
    EXPECT_EQ(g.FixedRows(), 4);
    EXPECT_EQ(g.TextMatrix(0, 0), QString());
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("СОЛ"));
    EXPECT_EQ(g.TextMatrix(0, 23), QStringLiteral("ХИР"));
    EXPECT_EQ(g.TextMatrix(0, 2), QString());
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("MC"));
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("IC"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("127.50"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("-52.50"));
    EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("ASC"));
    EXPECT_EQ(g.TextMatrix(3, 24), QStringLiteral("DSC"));

    const int row45 = t.RowOf(QStringLiteral("45.0"));
    ASSERT_GE(row45, 0);
    EXPECT_EQ(g.TextMatrix(row45, 1), QStringLiteral("11.81"));
    EXPECT_EQ(g.TextMatrix(row45, 2), QStringLiteral("-116.81"));
    const int row0 = t.RowOf(QStringLiteral("00.0"));
    ASSERT_GE(row0, 0);
    EXPECT_EQ(g.TextMatrix(row0, 1), QStringLiteral("37.50"));
    EXPECT_EQ(g.TextMatrix(row0, 2), QStringLiteral("-142.50"));
}

TEST_F(MapTableTest, RangeAndStepGiveTheLatitudeRows)
{
    struct Case {
        double north, south, step;
        int latitudes;
        const char* first;
        const char* last;
    };
    for (const Case& c : std::vector<Case> {
             { 80, -80, 1, 161, "80.0", "-80.0" },
             { 80, -80, 0.1, 1601, "80.0", "-80.0" },
             { 12, 12, 1, 1, "12.0", "12.0" },
             { -10, 10, 1, 0, "", "" },
         }) {
        const Table t(Example(c.north, c.south, c.step));
        ASSERT_EQ(t.grid.Rows(), 4 + c.latitudes) << c.north << " " << c.south << " " << c.step;
        EXPECT_EQ(t.grid.FixedRows(), 4);
        if (c.latitudes > 0) {
            EXPECT_EQ(t.grid.TextMatrix(4, 0), QString::fromLatin1(c.first));
            EXPECT_EQ(t.grid.TextMatrix(t.grid.Rows() - 1, 0), QString::fromLatin1(c.last));
        }
    }
}

TEST_F(MapTableTest, NoLineLeavesCellsEmptyNotThePreviousValues)
{
    const Table t(Example(80, -80, 1));
    // The Sun's declination is 23.44: no line north of 66.55 nor south of -66.55.
    for (const char* lat : { "80.0", "67.0", "-67.0", "-80.0" }) {
        const int r = t.RowOf(QString::fromLatin1(lat));
        ASSERT_GE(r, 0) << lat;
        EXPECT_EQ(t.grid.TextMatrix(r, 1), QString()) << lat;
        EXPECT_EQ(t.grid.TextMatrix(r, 2), QString()) << lat;
        EXPECT_NE(t.grid.TextMatrix(r, 3), QString()) << lat; // the Moon's lines reach 82
    }
    EXPECT_NE(t.grid.TextMatrix(t.RowOf(QStringLiteral("66.0")), 1), QString());
}

TEST_F(MapTableTest, LongitudesKeepTwoIntegerDigitsAndTheMapRange)
{
    maps::TableSource s = Example();
    s.points[0] = { 0, 0 }; // right ascension 0: MC at the place's own longitude
    s.g = maps::GreenwichAngle(23.44, 0, -5.3);
    EXPECT_EQ(Table(s).grid.TextMatrix(1, 1), QStringLiteral("-05.30"));

    for (const double g :
        { maps::GreenwichAngle(23.44, 350, -179), maps::GreenwichAngle(23.44, 2, 179) }) {
        s.g = g;
        const Table t(s);
        for (int r = 1; r < t.grid.Rows(); ++r) {
            for (int c = 1; c < maps::kTableCols; ++c) {
                const QString text = t.grid.TextMatrix(r, c);
                if (r == 3 || text.isEmpty())
                    continue;
                const double x = platform::TextValue(text);
                ASSERT_TRUE(x > -180 && x <= 180) << r << "," << c << " " << text.toStdString();
            }
        }
    }
}

TEST_F(MapTableTest, HtmlHasOneRowPerGridRowAndEscapesTheCaption)
{
    // 4 header rows and 161 latitudes: 165 rows.
    const Table t(Example(80, -80, 1));
    const QString html
        = maps::MapTableHtml(QStringLiteral("Таблица астрокартограммы A&B <x>"), t.grid);
    ASSERT_TRUE(html.endsWith(QStringLiteral("</HTML>\r\n\r\n")));
    const QStringList lines = html.chopped(4).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.size(), 4465);
    EXPECT_EQ(
        lines[3], QStringLiteral("Таблица астрокартограммы A&amp;B &lt;x&gt;</TITLE></HEAD>"));
    EXPECT_EQ(lines[5], QStringLiteral("<H1>Таблица астрокартограммы A&amp;B &lt;x&gt;</H1>"));
    EXPECT_EQ(lines[7], QStringLiteral("<TR>"));
    EXPECT_EQ(lines[8], QStringLiteral("<TD>&nbsp;</TD>"));
    EXPECT_EQ(lines[9], QStringLiteral("<TD><FONT SIZE=-2><B>СОЛ</B></FONT></TD>"));
    EXPECT_EQ(lines[8 + 25], QStringLiteral("</TR>"));
    EXPECT_EQ(html.count(QStringLiteral("<TR>")), 165);
    EXPECT_EQ(html.count(QStringLiteral("<TD>")), 165 * 25);
    EXPECT_EQ(lines.back(), QStringLiteral("</HTML>"));
}

struct PdfCase {
    int latitudes;
    int pages;
    int rowsOnLast; // cell rows on the last page
};

TEST_F(MapTableTest, PdfPagesHold86RowsAndTheHeadingIsBoldOnPageOneOnly)
{
    QTemporaryDir out;
    for (const PdfCase& c : std::vector<PdfCase> {
             { 161, 2, 79 }, // 165 rows: 86 + 79
             { 1601, 19, 57 }, // 1605 rows
             { 168, 3, 0 }, // 172 rows fill two pages exactly: a third with the heading only
         }) {
        platform::FlexGrid grid(4, maps::kTableCols);
        for (int r = 0; r < 4; ++r)
            grid.SetTextMatrix(r, 0, QStringLiteral("h"));
        for (int n = 0; n < c.latitudes; ++n)
            grid.AddItem(QStringLiteral("1.0\t2"));
        platform::PdfBox pdf;
        const QString path = out.filePath(QStringLiteral("t%1.pdf").arg(c.latitudes));
        ASSERT_TRUE(maps::WriteMapTablePdf(pdf, path, QStringLiteral("Таблица"), grid));
        EXPECT_EQ(PdfPageCount(path), c.pages) << c.latitudes;

        int headings = 0, lastPageRows = 0;
        for (const platform::PdfBox::Op& op : pdf.Record()) {
            if (op.kind != platform::PdfBox::Op::Kind::Text)
                continue;
            if (op.text == QStringLiteral("Таблица")) {
                ++headings;
                EXPECT_EQ(op.x1, 100);
                EXPECT_EQ(op.fontBold, op.page == 1) << "page " << op.page;
                EXPECT_EQ(op.fontSize, 10);
            } else if (op.x1 == 100 && op.page == c.pages) {
                ++lastPageRows;
            }
            if (op.text == QStringLiteral(" %1").arg(c.pages)) {
                EXPECT_EQ(op.x1, 1900);
                EXPECT_EQ(op.y1, 2820);
            }
        }
        EXPECT_EQ(headings, c.pages) << c.latitudes;
        EXPECT_EQ(lastPageRows, c.rowsOnLast) << c.latitudes;
    }
}

TEST_F(MapTableTest, PdfCellsStandOnTheirColumnsAndEmptyCellsPrintNothing)
{
    platform::FlexGrid grid(4, maps::kTableCols);
    grid.SetTextMatrix(0, 1, QStringLiteral("СОЛ"));
    grid.AddItem(QStringLiteral("45.0\t11.81\t\t") + QStringLiteral("\t").repeated(21)
        + QStringLiteral("9.99"));
    platform::PdfBox pdf;
    QTemporaryDir out;
    ASSERT_TRUE(maps::WriteMapTablePdf(
        pdf, out.filePath(QStringLiteral("c.pdf")), QStringLiteral("T"), grid));
    std::vector<std::tuple<QString, double, double>> cells;
    for (const platform::PdfBox::Op& op : pdf.Record())
        if (op.kind == platform::PdfBox::Op::Kind::Text && op.fontSize == 6 && op.y1 < 2800)
            cells.emplace_back(op.text, op.x1, op.y1);
    const std::vector<std::tuple<QString, double, double>> expected {
        { QStringLiteral("СОЛ"), 176, 200 },
        { QStringLiteral("45.0"), 100, 320 },
        { QStringLiteral("11.81"), 176, 320 },
        { QStringLiteral("9.99"), 1924, 320 },
    };
    EXPECT_EQ(cells, expected);
}

} // namespace
