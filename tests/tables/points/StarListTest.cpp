#include "PointFixture.h"

#include "platform/CommonDialog.h"
#include "platform/Mdi.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "shell/StarFile.h"
#include "tables/points/PointBodies.h"
#include "tables/points/StarList.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

using namespace tables;

namespace {

class StarListTest : public PointTest {
protected:
    void SetUp() override
    {
        PointTest::SetUp();
        ASSERT_TRUE(folders_.Valid());
    }
    // A star file in the current folder, written as the star database writes it.
    void WriteStars(const QString& name, const QList<shell::StarRecord>& records)
    {
        ASSERT_TRUE(shell::WriteStarFile(QDir::current().filePath(name), records).ok);
    }
    static void WriteRaw(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    StarList* OpenList()
    {
        StarList* list = Open<StarList>();
        return list;
    }
    // The main window as wide as a desktop's screen: the room the list may grow into.
    static void ShowMainWindowAsOnADesktop()
    {
        shell::MainWindow().resize(1600, 900);
        shell::MainWindow().show();
        QApplication::processEvents();
    }
    // The bodies ten degrees apart, Ketu at 200°: each row has a star or two of its own.
    static void SpreadBodies()
    {
        core::ChartState& s = core::Chart();
        for (int body = 1; body <= core::kBodyCount; ++body)
            s.NatalLon(body) = 10 * body;
        s.NatalLon(kKetu) = 200;
    }
    static QString Row(const StarList& list, int n)
    {
        return list.Text(QStringLiteral("lblStar"), n);
    }
    // The longitude of the list's point n: the seventeen bodies, then the twelve cusps.
    static double PointLongitude(int n)
    {
        core::ChartState& s = core::Chart();
        return n < 17 ? s.NatalLon(n + 1) : s.Cusp(n - 16);
    }
    // The entries of a row of the stars in conjunction with x, each " name distance".
    static QStringList Entries(const QList<Star>& stars, double x)
    {
        QStringList entries;
        for (const Star& star : stars) {
            if (const std::optional<double> d = StarDistance(x, star, core::Chart().T))
                entries << QLatin1Char(' ') + star.name + QLatin1Char(' ')
                        + platform::FormatUpTo3(*d);
        }
        return entries;
    }
    static QList<Star> AsStars(const QList<shell::StarRecord>& records)
    {
        QList<Star> stars;
        for (const shell::StarRecord& r : records)
            stars.append({ r.name, r.longitude.toDouble(), r.orb.toDouble() });
        return stars;
    }
    // A row shows its whole entries, or as many of them as fit with " …" after them, painted
    // whole in its own face (that of the captions) and ending at or before the right edge. True
    // when it was cut.
    static bool ExpectWholeEntries(
        const StarList& list, int n, const QStringList& entries, int right, const char* what)
    {
        const StarList::Cell& row = list.CellOf(QStringLiteral("lblStar"), n);
        const QString painted = list.PaintedText(row);
        const QFont face = list.FontOf(list.CellOf(QStringLiteral("lblMarker"), 17)); // "Mc"
        EXPECT_EQ(painted, row.text) << what << " row " << n << " cut inside a letter, ends \""
                                     << painted.right(12).toStdString() << '"';
        EXPECT_EQ(list.FontOf(row), face) << what << " row " << n << " in a narrower face";
        EXPECT_LE(row.pixels.left() + QFontMetrics(face).horizontalAdvance(painted), right)
            << what << " row " << n << ": " << painted.toStdString();
        if (row.text == entries.join(QString()))
            return false;
        bool wholeEntries = false;
        for (qsizetype k = 0; k < entries.size(); ++k) {
            if (row.text == entries.first(k).join(QString()) + QStringLiteral(" …"))
                wholeEntries = true;
        }
        EXPECT_TRUE(wholeEntries) << what << " row " << n << ": " << row.text.toStdString();
        return true;
    }
    // The left edge of the list's right column: its leftmost cell.
    static int RightColumn(const StarList& list)
    {
        int left = list.Client()->width();
        for (const StarList::Cell& cell : list.Cells()) {
            if (cell.pixels.left() > list.ClientSize().width() / 2)
                left = std::min(left, cell.pixels.left());
        }
        return left;
    }
    // An MDI child where a chart window opens, at the area's top left corner and of its size.
    static QWidget* OpenAChartWindow()
    {
        auto* chart = new QWidget;
        platform::Forms::Register(chart);
        platform::SetUpChildWindow(chart, nullptr, platform::ChildBorder::Sizable);
        platform::SetOuterSize(chart, 11000, 7500);
        platform::Forms::Show(chart);
        QApplication::processEvents();
        return chart;
    }

    WorkFolders folders_; // the current folder is a fresh one
};

TEST_F(StarListTest, DistancesAcrossTheStartOfAries)
{
    const Star star { QStringLiteral("Звезда"), 359.5, 1 };
    const struct {
        double x, t;
        std::optional<double> d;
    } cases[] = {
        { 0.3, 0, 0.8 },
        { 358.7, 0, -0.8 },
        { 0.5, 0, std::nullopt }, // exactly one orb away
        { 358.5, 0, std::nullopt },
        { 2.0, 1, std::nullopt }, // a century of precession puts the star at 0.888888888889
        { 1.3, 1, 0.411111111111 },
        { 1.3, 0.72, 0.8 },
    };
    for (const auto& c : cases) {
        const std::optional<double> d = StarDistance(c.x, star, c.t);
        ASSERT_EQ(d.has_value(), c.d.has_value()) << c.x << " at T " << c.t;
        if (d) {
            EXPECT_NEAR(*d, *c.d, 1e-9) << c.x << " at T " << c.t;
        }
    }
    EXPECT_FALSE(StarDistance(359.5, { QStringLiteral("Без орбиса"), 359.5, 0 }, 0).has_value());
}

TEST_F(StarListTest, ListsEachPointsStarsInFileOrder)
{
    core::ChartState& s = core::Chart();
    s.Sun = 0.3;
    s.Moon = 358.7;
    s.Asc = 100;
    WriteStars(QStringLiteral("stars.str"),
        { { QStringLiteral("Альфа"), QStringLiteral("359.5"), QStringLiteral("1") },
            { QStringLiteral("Бета"), QStringLiteral("100,5"), QStringLiteral("2") },
            { QStringLiteral("Гамма"), QStringLiteral("0"), QStringLiteral("1") } });
    Russian();
    platform::ScopedDialogResponder noDialog(
        [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
    StarList* list = OpenList();
    EXPECT_EQ(Row(*list, 0), QStringLiteral(" Альфа 0,8 Гамма 0,3"));
    EXPECT_EQ(Row(*list, 1), QStringLiteral(" Альфа -0,8")) << "Гамма is 1.3 away";
    EXPECT_EQ(Row(*list, 17), QStringLiteral(" Бета 0")) << "100,5 reads as 100";
    EXPECT_TRUE(platform::DialogLog().empty());
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Неподвижные звезды Анна"));
}

// A row of the right column with several stars and a long name runs past the design width: the
// row's label takes the length of its text and the window grows to hold it, so the row shows
// whole in its own face; another file with short rows takes the window back to its design width.
TEST_F(StarListTest, TheLongestRowShowsWholeAndTheWindowGrowsToIt)
{
    SpreadBodies();
    const QList<shell::StarRecord> crowded {
        { QStringLiteral("Альфа Большого Пса Северная"), QStringLiteral("199.5"),
            QStringLiteral("2") },
        { QStringLiteral("Бета Малой Медведицы Южная"), QStringLiteral("200.4"),
            QStringLiteral("2") },
        { QStringLiteral("Гамма Волосы Вероники Восточная"), QStringLiteral("200.9"),
            QStringLiteral("2") },
    };
    WriteStars(QStringLiteral("stars.str"), crowded);
    platform::ScopedDialogResponder noDialog(
        [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
    ShowMainWindowAsOnADesktop();
    StarList* list = OpenList();
    platform::Forms::Show(list);
    QApplication::processEvents();
    const QString kResult = QStringLiteral("lblStar");
    const StarList::Cell& ketu = list->CellOf(kResult, 15);
    ASSERT_TRUE(ketu.text.contains(QStringLiteral("Восточная")));
    const QSize design = list->ClientSize();
    EXPECT_EQ(list->PaintedText(ketu), ketu.text) << "cut at the label's end";
    const StarList::Cell& caption = list->CellOf(QStringLiteral("lblMarker"), 17); // "Mc"
    EXPECT_EQ(list->FontOf(ketu), list->FontOf(caption)) << "squeezed into a narrower face";
    EXPECT_GT(list->Client()->width(), design.width());
    EXPECT_LT(ketu.pixels.right(), list->Client()->width()) << "past the window's edge";
    EXPECT_GE(platform::Forms::WindowOf(list)->width(), list->Client()->width());

    WriteStars(QStringLiteral("short.str"),
        { { QStringLiteral("Альфа"), QStringLiteral("199.5"), QStringLiteral("2") } });
    platform::ScopedDialogResponder chosen([](const platform::DialogRequest&) {
        return platform::DialogAnswer { true,
            QDir::current().filePath(QStringLiteral("short.str")) };
    });
    list->btnBrowse_Click();
    QApplication::processEvents();
    EXPECT_EQ(list->Text(kResult, 15), QStringLiteral(" Альфа 0.5"));
    EXPECT_EQ(list->Client()->width(), design.width());
}

// A star name of twenty thousand letters made the window 166,947 pixels wide, and a base of twenty
// thousand stars 15,235: the window grows for its rows no wider than the main window's area, and
// a row whose one entry is longer shows the mark that it goes on.
TEST_F(StarListTest, ARowLongerThanTheAreaIsCutInsideTheWindow)
{
    SpreadBodies();
    const QString name(20000, QChar(0x436)); // "ж"
    WriteStars(QStringLiteral("stars.str"),
        { { name, QStringLiteral("199.5"), QStringLiteral("2") },
            { QStringLiteral("Альфа"), QStringLiteral("10.5"), QStringLiteral("2") } });
    platform::ScopedDialogResponder noDialog(
        [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
    ShowMainWindowAsOnADesktop();
    StarList* list = OpenList();
    platform::Forms::Show(list);
    QApplication::processEvents();

    const QMdiArea* area = platform::Forms::MdiArea();
    ASSERT_NE(area, nullptr);
    const QWidget* window = platform::Forms::WindowOf(list);
    EXPECT_LE(window->width(), area->viewport()->width());
    EXPECT_GT(list->Client()->width(), list->ClientSize().width()) << "grown for its rows";
    const StarList::Cell& ketu = list->CellOf(QStringLiteral("lblStar"), 15);
    EXPECT_EQ(ketu.text, QStringLiteral(" …"));
    EXPECT_EQ(list->PaintedText(ketu), ketu.text);
    EXPECT_LT(ketu.pixels.right(), list->Client()->width()) << "past the window's edge";
    EXPECT_EQ(Row(*list, 0), QStringLiteral(" Альфа -0.5"));
    EXPECT_EQ(list->PaintedText(list->CellOf(QStringLiteral("lblStar"), 0)), Row(*list, 0));
}

// The shipped base with an ordinary chart (Иванов 01.05.1988 05:30 Владивосток): the left
// column's row III ("Беллатрикс 1.177 Арнеб 0.744 … Альнилам -1.34") was painted across the
// right column's row IX. Each column's rows end at that column's edge, after a whole entry.
TEST_F(StarListTest, NoRowOfTheShippedBaseCrossesTheOtherColumn)
{
    core::ComputeNatal({ "1988", "5", "1", "5", "30", "43", "7", "131", "54", "10" });
    const QString shipped = QStringLiteral(VELMAR_SOURCE_DIR "/resources/stars.str");
    ASSERT_TRUE(QFile::copy(shipped, QDir::current().filePath(QStringLiteral("stars.str"))));
    const shell::StarFileRead read = shell::ReadStarFile(shipped);
    ASSERT_TRUE(read.ok());
    QList<Star> stars;
    for (qsizetype k = 0; k < read.records.size(); ++k)
        stars.append({ read.records[k].name, read.longitudes[k], read.orbs[k] });
    platform::ScopedDialogResponder noDialog(
        [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
    ShowMainWindowAsOnADesktop();
    StarList* list = OpenList();
    platform::Forms::Show(list);
    QApplication::processEvents();

    const int rightColumn = RightColumn(*list);
    const int middle = list->ClientSize().width() / 2;
    int cut = 0;
    for (int n = 0; n < StarList::kPoints; ++n) {
        const bool left = list->CellOf(QStringLiteral("lblStar"), n).pixels.left() < middle;
        if (ExpectWholeEntries(*list, n, Entries(stars, PointLongitude(n)),
                left ? rightColumn : list->Client()->width(),
                left ? "left column" : "right column"))
            ++cut;
    }
    const QStringList third = Entries(stars, PointLongitude(19));
    ASSERT_TRUE(third.join(QString()).startsWith(QStringLiteral(" Беллатрикс 1.177 Арнеб 0.744")))
        << third.join(QString()).toStdString();
    EXPECT_TRUE(Row(*list, 19).endsWith(QStringLiteral(" …"))) << Row(*list, 19).toStdString();
    EXPECT_GE(cut, 1);
}

// A row cut after its last whole entry showed its other stars nowhere: with long names every row
// of the left column was " …" and no star of it was seen, and the shipped base's row III of an
// ordinary chart shows 3 of its 6 stars. The mouse resting on a cut row shows the row's whole
// text as its tooltip; a whole row has none.
TEST_F(StarListTest, TheMouseOnACutRowShowsItsWholeText)
{
    platform::ScopedDialogResponder noDialog(
        [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
    ShowMainWindowAsOnADesktop();
    const QString file = QDir::current().filePath(QStringLiteral("stars.str"));
    const struct Case {
        const char* what;
        std::function<QList<Star>()> prepare; // the chart and the file; the stars it holds
        int cutRow; // a row that must be cut
    } cases[] = {
        { "names wider than the column",
            [this] {
                SpreadBodies();
                QList<shell::StarRecord> records;
                for (int k = 1; k <= 20; ++k)
                    records.append(
                        { QStringLiteral("Звезда %1 ").arg(k) + QString(40, QChar(0x436)),
                            QString::number(10 * k - 0.5), QStringLiteral("2") });
                WriteStars(QStringLiteral("stars.str"), records);
                return AsStars(records);
            },
            0 },
        { "the shipped base, Иванов 01.05.1988",
            [&file] {
                core::ComputeNatal({ "1988", "5", "1", "5", "30", "43", "7", "131", "54", "10" });
                const QString shipped = QStringLiteral(VELMAR_SOURCE_DIR "/resources/stars.str");
                QFile::remove(file);
                EXPECT_TRUE(QFile::copy(shipped, file));
                const shell::StarFileRead read = shell::ReadStarFile(shipped);
                QList<Star> stars;
                for (qsizetype k = 0; k < read.records.size(); ++k)
                    stars.append({ read.records[k].name, read.longitudes[k], read.orbs[k] });
                return stars;
            },
            19 },
    };
    for (const Case& c : cases) {
        const QList<Star> stars = c.prepare();
        StarList* list = OpenList();
        platform::Forms::Show(list);
        QApplication::processEvents();
        QWidget* sheet = list->Client()->findChild<QWidget*>(QStringLiteral("cells"));
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(Row(*list, c.cutRow).endsWith(QStringLiteral(" …")))
            << c.what << ": " << Row(*list, c.cutRow).toStdString();
        for (int n = 0; n < StarList::kPoints; ++n) {
            const StarList::Cell& row = list->CellOf(QStringLiteral("lblStar"), n);
            if (row.text.isEmpty())
                continue;
            const QPoint at = row.pixels.center();
            QHelpEvent rest(QEvent::ToolTip, at, sheet->mapToGlobal(at));
            QApplication::sendEvent(sheet, &rest);
            const std::string what = std::string(c.what) + ", row " + std::to_string(n);
            if (!row.text.endsWith(QStringLiteral(" …"))) {
                EXPECT_FALSE(rest.isAccepted()) << what << " is whole";
                continue;
            }
            EXPECT_TRUE(rest.isAccepted() && QToolTip::isVisible()) << what;
            EXPECT_EQ(QToolTip::text().toStdString(),
                Entries(stars, PointLongitude(n)).join(QString()).trimmed().toStdString())
                << what;
        }
        QToolTip::hideText();
        ASSERT_TRUE(platform::Forms::WindowOf(list)->close());
        FlushDeletions();
    }
}

// With a chart window open in the area, Qt first put the list's frame right of it, and the first
// opening took only the room right of that place (863 pixels in a 1,600 pixel area) and cut the
// rows; the same file chosen again widened the list to the area. Rows longer than the design
// width and shorter than the area show whole at once, and the reload keeps the width.
TEST_F(StarListTest, TheFirstOpeningBesideAChartWindowIsAsWideAsTheReload)
{
    SpreadBodies();
    QList<shell::StarRecord> records;
    for (const char* start : { "Альфа", "Бета", "Гамма" })
        records.append({ QString::fromUtf8(start) + QString(45, QChar(0x436)),
            QStringLiteral("199.6"), QStringLiteral("2") });
    WriteStars(QStringLiteral("stars.str"), records);
    const QString whole = Entries(AsStars(records), 200).join(QString());
    platform::ScopedDialogResponder sameFile([](const platform::DialogRequest&) {
        return platform::DialogAnswer { true,
            QDir::current().filePath(QStringLiteral("stars.str")) };
    });
    ShowMainWindowAsOnADesktop();
    const QWidget* chart = platform::Forms::WindowOf(OpenAChartWindow());
    StarList* list = OpenList();
    QApplication::processEvents();

    const QMdiArea* area = platform::Forms::MdiArea();
    const StarList::Cell& ketu = list->CellOf(QStringLiteral("lblStar"), 15);
    const int rowWidth = QFontMetrics(list->FontOf(ketu)).horizontalAdvance(whole);
    ASSERT_GT(ketu.pixels.left() + rowWidth, area->viewport()->width() - chart->width())
        << "a row that fits right of the chart window";
    ASSERT_LT(ketu.pixels.left() + rowWidth, area->viewport()->width() * 9 / 10);
    const QWidget* window = platform::Forms::WindowOf(list);
    EXPECT_EQ(ketu.text, whole);
    EXPECT_EQ(list->PaintedText(ketu), whole) << "first opening " << window->width() << " wide";
    EXPECT_LE(window->geometry().right(), area->viewport()->width() - 1);
    const int first = list->Client()->width();

    list->btnBrowse_Click();
    QApplication::processEvents();
    EXPECT_EQ(list->PaintedText(list->CellOf(QStringLiteral("lblStar"), 15)), whole);
    EXPECT_EQ(list->Client()->width(), first) << "the reload";
}

// A name walked across the room its column leaves the row, a few letters a step, before a
// second star whose distance was cut to " Бета -1" for -10.732: in the Sun's row of the left
// column, whose room ends at the right column, and in Ketu's row of the right column, whose room
// ends at the area's edge. The row shows whole while it fits, then ends with its last whole entry
// and the mark, never past its column's edge nor in a narrower face; a limit a few tens of
// pixels loose would show a step past the edge.
TEST_F(StarListTest, ARowIsCutOnlyBetweenWholeEntries)
{
    SpreadBodies();
    platform::ScopedDialogResponder noDialog(
        [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
    ShowMainWindowAsOnADesktop();
    const QMdiArea* area = platform::Forms::MdiArea();
    ASSERT_NE(area, nullptr);

    const struct {
        const char* column;
        int row;
        double longitude;
    } rows[] = { { "left column", 0, 10 }, { "right column", 15, 200 } };
    // The letters of a name that fill each column's room from the row's start, in the row's
    // face: the left column's up to the right column, the right column's up to the area's edge.
    int letters[2] = {};
    {
        WriteStars(QStringLiteral("stars.str"), {});
        StarList* probe = OpenList();
        const QFontMetrics face(probe->FontOf(probe->CellOf(QStringLiteral("lblMarker"), 17)));
        const int rooms[2] = { RightColumn(*probe), area->viewport()->width() };
        for (int c = 0; c < 2; ++c) {
            letters[c]
                = (rooms[c] - probe->CellOf(QStringLiteral("lblStar"), rows[c].row).pixels.left()
                      - face.horizontalAdvance(QStringLiteral(" ж 0.5 Бета -10.732")))
                / face.horizontalAdvance(QChar(0x436));
        }
        ASSERT_TRUE(platform::Forms::WindowOf(probe)->close());
        FlushDeletions();
    }
    int whole[2] = {};
    int cut[2] = {};
    for (int step = -15; step <= 15; step += 3) {
        QList<shell::StarRecord> records;
        for (int c = 0; c < 2; ++c) {
            records.append({ QString(letters[c] + step, QChar(0x436)),
                QString::number(rows[c].longitude - 0.5), QStringLiteral("2") });
            records.append({ QStringLiteral("Бета"), QString::number(rows[c].longitude + 10.732),
                QStringLiteral("10.8") });
        }
        WriteStars(QStringLiteral("stars.str"), records);
        StarList* list = OpenList();
        QApplication::processEvents();
        QWidget* window = platform::Forms::WindowOf(list);
        EXPECT_LE(window->geometry().right(), area->viewport()->width() - 1) << step;
        const int edges[2] = { RightColumn(*list), list->Client()->width() };
        for (int c = 0; c < 2; ++c) {
            const std::string what = std::string(rows[c].column) + ", name of "
                + std::to_string(letters[c] + step) + " letters";
            if (ExpectWholeEntries(*list, rows[c].row, Entries(AsStars(records), rows[c].longitude),
                    edges[c], what.c_str()))
                ++cut[c];
            else
                ++whole[c];
        }
        ASSERT_TRUE(window->close());
        FlushDeletions();
    }
    for (int c = 0; c < 2; ++c) {
        EXPECT_GT(whole[c], 0) << rows[c].column << ": the walk stays past the room";
        EXPECT_GT(cut[c], 0) << rows[c].column << ": the walk stays within the room";
    }
}

// A hundred stars in one row, far longer than the area: the row was cut after its last whole
// letter, inside a name or inside a distance (" Зв084 -1" for -10.732). The first name grows a
// letter at a time so that the edge falls on every place of an entry; the row ends with a whole
// entry and the mark. So it does when the file is chosen by "Выбрать базу данных..." in a list
// that showed another file, whose first name is a letter longer: the row is cut between the new
// file's entries, not where the other file's ended.
TEST_F(StarListTest, ALongerRowEndsWithAWholeEntryAndTheMark)
{
    SpreadBodies();
    ShowMainWindowAsOnADesktop();
    const auto records = [](int letters) {
        QList<shell::StarRecord> stars;
        for (int k = 1; k <= 100; ++k)
            stars.append({ QStringLiteral("Зв%1").arg(k, 3, 10, QLatin1Char('0')),
                QStringLiteral("210.732"), QStringLiteral("11") });
        stars[0].name += QString(letters, QLatin1Char('a'));
        return stars;
    };
    const QString chosen = QDir::current().filePath(QStringLiteral("chosen.str"));
    platform::ScopedDialogResponder choosing([&chosen](const platform::DialogRequest&) {
        return platform::DialogAnswer { true, chosen };
    });
    for (const bool readAgain : { false, true })
        for (int letters = 0; letters < 14; ++letters) {
            WriteStars(QStringLiteral("stars.str"), records(readAgain ? letters + 1 : letters));
            WriteStars(QStringLiteral("chosen.str"), records(letters));
            StarList* list = OpenList();
            if (readAgain)
                list->btnBrowse_Click();
            QApplication::processEvents();
            const std::string what = std::to_string(letters) + " letters more"
                + (readAgain ? ", chosen after another file" : "");
            EXPECT_TRUE(ExpectWholeEntries(*list, 15, Entries(AsStars(records(letters)), 200),
                list->Client()->width(), what.c_str()))
                << what;
            EXPECT_TRUE(Row(*list, 15).contains(QStringLiteral(" Зв002 -10.732 Зв003 -10.732")));
            ASSERT_TRUE(platform::Forms::WindowOf(list)->close());
            FlushDeletions();
        }
}

// A file that ends inside a record: the Sun's row keeps the complete records' stars, nothing
// else is filled, the fault is reported and then the dialog offers another file.
TEST_F(StarListTest, DamagedFileIsReportedBeforeTheDialog)
{
    core::Chart().Sun = 10;
    core::Chart().Moon = 10;
    WriteRaw(QDir::current().filePath(QStringLiteral("stars.str")),
        QByteArray("A\r\n10.2\r\n1\r\nB\r\n10.4\r\n"));
    std::vector<QString> order;
    platform::ScopedMsgBoxResponder msg([&](const platform::MsgBoxRequest& r) {
        order.push_back(r.prompt);
        return platform::MsgResult::OK;
    });
    platform::ScopedDialogResponder dialog([&](const platform::DialogRequest& r) {
        order.push_back(QStringLiteral("dialog ") + r.filter);
        return platform::DialogAnswer {};
    });
    StarList* list = OpenList();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0],
        QStringLiteral("Файл ") + QDir::current().filePath(QStringLiteral("stars.str"))
            + QStringLiteral(" поврежден или имеет неправильный формат."));
    EXPECT_EQ(platform::MsgBoxLog()[0].title, QStringLiteral("Ошибка чтения файла"));
    EXPECT_EQ(order[1], QStringLiteral("dialog Базы данных по звездам|*.str"));
    EXPECT_EQ(Row(*list, 0), QStringLiteral(" A -0.2"));
    EXPECT_EQ(Row(*list, 1), QString());
}

// The browse button with a file whose number does not read (beyond a double, or letters): the
// fault is reported by its line, the list stays as it was and the dialog offers another file.
TEST_F(StarListTest, BrowsingToANumberThatDoesNotReadKeepsTheList)
{
    core::Chart().Sun = 10;
    WriteStars(QStringLiteral("stars.str"),
        { { QStringLiteral("Old"), QStringLiteral("10.2"), QStringLiteral("1") } });
    StarList* list = OpenList();
    ASSERT_EQ(Row(*list, 0), QStringLiteral(" Old -0.2"));
    const struct {
        const char* what;
        QByteArray bytes;
        int line;
    } cases[] = {
        { "longitude beyond a double", "X\r\n1e400\r\n1\r\n", 2 },
        { "orb of 400 nines", "X\r\n10\r\n" + QByteArray(400, '9') + "\r\n", 3 },
        { "orb of letters", "X\r\n10\r\nxyz\r\n", 3 },
    };
    for (const auto& c : cases) {
        const QString bad = folders_.out.filePath(QStringLiteral("bad.str"));
        WriteRaw(bad, c.bytes);
        platform::ClearMsgBoxLog();
        platform::ClearDialogLog();
        platform::ScopedMsgBoxResponder msg(
            [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
        int offered = 0;
        platform::ScopedDialogResponder dialog([&](const platform::DialogRequest&) {
            return ++offered == 1 ? platform::DialogAnswer { true, bad }
                                  : platform::DialogAnswer {};
        });
        list->btnBrowse->click();
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u) << c.what;
        EXPECT_EQ(platform::MsgBoxLog()[0].prompt,
            QStringLiteral("Файл ") + bad
                + QStringLiteral(" поврежден или имеет неправильный формат. Ошибка в строке %1.")
                      .arg(c.line))
            << c.what;
        EXPECT_EQ(offered, 2) << c.what;
        EXPECT_EQ(Row(*list, 0), QStringLiteral(" Old -0.2")) << c.what;
    }
}

// No "stars.str" in the current folder: the application folder's is read; where neither has one,
// the dialog offers another file without a word (a missing file was called damaged) and the file
// chosen there fills every row once.
TEST_F(StarListTest, FileFromTheApplicationFolderOrTheDialog)
{
    core::Chart().Sun = 50;
    core::Chart().Mc = 50;
    WriteRaw(AppFile(QStringLiteral("stars.str")), QByteArray("App\r\n50.1\r\n1\r\n"));
    {
        platform::ScopedDialogResponder dialog(
            [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
        StarList* list = OpenList();
        EXPECT_EQ(Row(*list, 0), QStringLiteral(" App -0.1"));
        EXPECT_TRUE(platform::DialogLog().empty());
    }
    QFile::remove(AppFile(QStringLiteral("stars.str")));
    const QString chosen = folders_.out.filePath(QStringLiteral("my.str"));
    WriteRaw(chosen, QByteArray("Mine\r\n49.5\r\n1\r\n"));
    platform::ScopedMsgBoxResponder msg(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    platform::ScopedDialogResponder dialog([&](const platform::DialogRequest&) {
        return platform::DialogAnswer { true, chosen };
    });
    StarList* list = OpenList();
    EXPECT_TRUE(platform::MsgBoxLog().empty())
        << platform::MsgBoxLog().front().prompt.toStdString();
    EXPECT_EQ(platform::DialogLog().size(), 1u);
    EXPECT_EQ(Row(*list, 0), QStringLiteral(" Mine 0.5"));
    EXPECT_EQ(Row(*list, 26), QStringLiteral(" Mine 0.5")) << "MC";
}

// The shipped file reads whole and holds stars only: every record is a named star with an orb
// (a note about the file's origin stored as a star would show in the star base as a row and be
// read by the star list as a star), and its source and licence stand in the text beside it.
TEST_F(StarListTest, ShippedCatalogue)
{
    const shell::StarFileRead read
        = shell::ReadStarFile(QStringLiteral(VELMAR_SOURCE_DIR "/resources/stars.str"));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.records.size(), 108);
    const QRegularExpression starName(QStringLiteral("^[А-ЯЁ][а-яё]+( [А-ЯЁ][а-яё]+)?$"));
    for (qsizetype k = 0; k < read.records.size(); ++k) {
        const shell::StarRecord& r = read.records[k];
        EXPECT_GT(read.orbs[k], 0) << r.name.toStdString();
        EXPECT_GT(read.longitudes[k], 0) << r.name.toStdString();
        EXPECT_TRUE(starName.match(r.name).hasMatch()) << r.name.toStdString();
    }
    // Regulus: 29°49.8′ Leo at the equinox of J2000 (149.8294°), carried back a century of
    // general precession (1°23′48″) and its proper motion, stands at 148.439° for 1900.
    const auto regulus = std::find_if(read.records.begin(), read.records.end(),
        [](const shell::StarRecord& r) { return r.name == QStringLiteral("Регул"); });
    ASSERT_NE(regulus, read.records.end());
    EXPECT_NEAR(read.longitudes[regulus - read.records.begin()], 148.439, 0.01);

    QFile source(QStringLiteral(VELMAR_SOURCE_DIR "/resources/stars-source.txt"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString note = QString::fromUtf8(source.readAll());
    for (const char* said : { "python3-ephem", "Hipparcos", "LGPL", "scripts/make-stars.sh" })
        EXPECT_TRUE(note.contains(QLatin1String(said))) << said;
}

} // namespace

// Opening and closing the list again and again keeps nothing behind: after the first round the
// program holds as many objects and loaded windows as before it.
TEST_F(StarListTest, OpeningAndClosingAgainKeepsNothingBehind)
{
    WriteStars(QStringLiteral("stars.str"),
        { { QStringLiteral("Альфа"), QStringLiteral("359.5"), QStringLiteral("1") } });
    platform::ScopedDialogResponder noDialog(
        [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
    std::vector<int> objects;
    std::vector<qsizetype> forms;
    for (int round = 0; round < 4; ++round) {
        tables::ShowStarList();
        const QList<QWidget*> loaded = platform::Forms::Loaded();
        ASSERT_FALSE(loaded.isEmpty());
        auto* list = qobject_cast<StarList*>(loaded.back());
        ASSERT_NE(list, nullptr) << round;
        ASSERT_TRUE(platform::Forms::WindowOf(list)->close()) << round;
        FlushDeletions();
        objects.push_back(LiveObjectCount());
        forms.push_back(platform::Forms::Loaded().size());
    }
    for (std::size_t round = 1; round < objects.size(); ++round) {
        EXPECT_EQ(objects[round], objects[0]) << round;
        EXPECT_EQ(forms[round], forms[0]) << round;
    }
}
