// The table window: its fill from the settings' range and its two exports as the user runs them.

#include "common/Fixture.h"

#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Pipeline.h"
#include "maps/MapBodies.h"
#include "maps/MapLines.h"
#include "maps/MapTable.h"
#include "maps/MapTableFill.h"
#include "maps/MapWindow.h"
#include "platform/CommonDialog.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "shell/ShellStores.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class MapTableWindowTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        QLocale::setDefault(QLocale::c());
        core::InstallStoresPort(shell::SettingsStores());
        shell::MainWindow();
        shell::NewHoro::Instance().txtName->setText(QStringLiteral("A&B"));
        core::ChartState& s = core::Chart();
        s.Eps = 23.44;
        s.GeoLon = 37.5;
        s.SunTrop = 90;
    }
};

TEST_F(MapTableWindowTest, FillsFromTheSettingsRangeAndStep)
{
    shell::Options& options = shell::Options::Instance();
    struct Case {
        const char* from;
        const char* to;
        int slider;
        int rows;
    };
    for (const Case& c : std::vector<Case> {
             { "80", "-80", 10, 165 }, { "80", "-80", 1, 1605 }, { "-10", "10", 10, 4 } }) {
        options.txtFrom->setText(QString::fromLatin1(c.from));
        options.txtTo->setText(QString::fromLatin1(c.to));
        options.sldStep->setValue(c.slider);
        maps::MapTable& table = *maps::ShowMapTable();
        EXPECT_EQ(table.grdPlan->Rows(), c.rows) << c.from << " " << c.to << " " << c.slider;
        EXPECT_EQ(table.grdPlan->FixedRows(), 4);
    }
    maps::MapTable& table = *maps::ShowMapTable();
    EXPECT_EQ(table.windowTitle(), QStringLiteral("Таблица астрокартограммы A&B"));
    EXPECT_EQ(table.grdPlan->TextMatrix(1, 1), QStringLiteral("127.50"));
}

// A sidereal chart's table stands where the sky puts the bodies: the MC raised by the cusps'
// ayanamsa, the bodies by the natal one, the Moon 5 degrees off the ecliptic.
TEST_F(MapTableWindowTest, ASiderealChartIsTabledFromTheSkyPlaces)
{
    core::ChartState& s = core::Chart();
    s.Mc = 6;
    s.CuspAyanamsa = 24;
    s.NatalAyanamsaDeg = 23;
    s.Moon = 67;
    s.MoonLat = 5;
    shell::Options& options = shell::Options::Instance();
    options.txtFrom->setText(QStringLiteral("80"));
    options.txtTo->setText(QStringLiteral("-80"));
    options.sldStep->setValue(10); // one degree
    const maps::MapTable& table = *maps::ShowMapTable();
    const double g = maps::GreenwichAngle(23.44, 30, 37.5);
    const maps::BodyMeridians sun = maps::Meridians(23.44, g, 90, 0);
    const maps::BodyMeridians moon = maps::Meridians(23.44, g, 90, 5);
    const auto text = [](double x) { return platform::FormatFixed(x, 2, 2); };
    const platform::FlexGrid& grid = *table.grdPlan;
    EXPECT_EQ(grid.TextMatrix(1, 1), text(sun.mc));
    EXPECT_EQ(grid.TextMatrix(1, 3), text(moon.mc));
    EXPECT_EQ(grid.TextMatrix(2, 3), text(moon.ic));
    for (const int row : { 4, 84 }) { // latitudes 80 and 0
        const double phi = 80 - (row - 4);
        ASSERT_EQ(grid.TextMatrix(row, 0), platform::FormatFixed(phi, 2, 1));
        const std::optional<maps::RiseSet> lines = maps::LinesAt(moon, g, phi);
        EXPECT_EQ(grid.TextMatrix(row, 3), lines ? text(lines->asc) : QString()) << phi;
        EXPECT_EQ(grid.TextMatrix(row, 4), lines ? text(lines->dsc) : QString()) << phi;
    }
}

// Every body of a computed sidereal chart stands in the table and on the natal map where the
// tropical run of the same moment puts it in the sky, latitude included: the MC and IC meridians
// and, at latitude 50, the rising and setting longitudes. The Moon and Pluto stand well off the
// ecliptic and away from the solstice points, where right ascension would not show it.
TEST_F(MapTableWindowTest, BodiesOffTheEclipticStandWhereTheirSkyPlacesPutThem)
{
    const core::MomentFields moment { "1985", "3", "20", "14", "3", "55", "45", "37", "30", "3" };
    shell::Options& options = shell::Options::Instance();
    options.SetOptAyanam(1);
    core::ComputeNatal(moment);
    core::ChartState& s = core::Chart();
    std::vector<maps::BodyMeridians> sky;
    for (int body = 1; body <= maps::kMapBodyCount; ++body) {
        const double lat = core::ChartState::HasNatalLat(body) ? s.NatalLat(body) : 0;
        sky.push_back(maps::Meridians(s.Eps, 0, s.NatalLon(body), lat));
    }
    const double g = maps::GreenwichAngle(s.Eps, s.Mc, s.GeoLon);
    for (const int body : { 2, 10 }) {
        ASSERT_GT(std::abs(s.NatalLat(body)), 1) << body;
        ASSERT_GT(std::abs(core::CosD(s.NatalLon(body))), 0.3) << body;
    }
    options.SetOptAyanam(2);
    core::ComputeNatal(moment);
    ASSERT_GT(s.NatalAyanamsaDeg, 20);
    auto meridian = [&g](const maps::BodyMeridians& b, double shift) {
        return maps::Fold(b.alpha - g + shift);
    };

    options.txtFrom->setText(QStringLiteral("80"));
    options.txtTo->setText(QStringLiteral("-80"));
    options.sldStep->setValue(10); // one degree
    const platform::FlexGrid& grid = *maps::ShowMapTable()->grdPlan;
    const int row50 = maps::kTableHeaderRows + 30;
    ASSERT_EQ(grid.TextMatrix(row50, 0), QStringLiteral("50.0"));
    platform::PictureBox::RecordNewSurfaces(true);
    maps::MapWindow& map = *maps::ShowFrmMap();
    platform::PictureBox::RecordNewSurfaces(false);
    for (int row = 0; row < maps::kMapBodyCount; ++row)
        map.SetBodyMarked(row, true);
    map.Surface()->ClearRecording();
    map.DrawMap();
    std::vector<double> labels; // MC and IC label of each body, in order
    for (const platform::DrawOp& op : map.Surface()->Recording())
        if (op.kind == platform::DrawOp::Kind::Print)
            labels.push_back(op.x1 + 5);
    ASSERT_EQ(labels.size(), 2u * maps::kMapBodyCount);

    for (int k = 0; k < maps::kMapBodyCount; ++k) {
        const maps::BodyMeridians& b = sky[static_cast<std::size_t>(k)];
        const double h = core::ArcSinD(core::TanD(50) * core::TanD(b.delta));
        const int col = 2 * k + 1;
        const struct {
            const char* where;
            double shown, expected;
        } cells[] = {
            { "table MC", platform::TextValue(grid.TextMatrix(1, col)), meridian(b, 0) },
            { "table IC", platform::TextValue(grid.TextMatrix(2, col)), meridian(b, 180) },
            { "table ASC 50", platform::TextValue(grid.TextMatrix(row50, col)),
                meridian(b, -90 - h) },
            { "table DSC 50", platform::TextValue(grid.TextMatrix(row50, col + 1)),
                meridian(b, 90 + h) },
            { "map MC", labels[2 * static_cast<std::size_t>(k)], meridian(b, 0) },
            { "map IC", labels[2 * static_cast<std::size_t>(k) + 1], meridian(b, 180) },
        };
        for (const auto& c : cells)
            EXPECT_NEAR(c.shown, c.expected, 0.006) << maps::kMapBodies[k].code << " " << c.where;
    }
}

TEST_F(MapTableWindowTest, ExportsProposeTheCaptionAndReportAFailedWrite)
{
    maps::MapTable& table = *maps::ShowMapTable();
    table.setWindowTitle(QStringLiteral("Таблица астрокартограммы a/b"));
    QTemporaryDir out;
    QString answer;
    std::vector<platform::DialogRequest> requests;
    platform::ScopedDialogResponder dialogs([&](const platform::DialogRequest& r) {
        requests.push_back(r);
        return platform::DialogAnswer { !answer.isEmpty(), answer };
    });
    platform::ScopedMsgBoxResponder boxes(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });

    EXPECT_FALSE(table.mnuSaveHtml_Click());
    EXPECT_FALSE(table.mnuSavePdf_Click());
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].fileName, QStringLiteral("Таблица астрокартограммы a_b.htm"));
    EXPECT_EQ(requests[0].filter, QStringLiteral("HTML|*.htm"));
    EXPECT_EQ(requests[1].fileName, QStringLiteral("Таблица астрокартограммы a_b.pdf"));
    EXPECT_EQ(requests[1].initDir, QString::fromStdString(core::Chart().AppPath));
    EXPECT_TRUE(QDir(out.path()).isEmpty());

    answer = out.filePath(QStringLiteral("t.htm"));
    EXPECT_TRUE(table.mnuSaveHtml_Click());
    QFile html(answer);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QByteArray bytes = html.readAll();
    EXPECT_TRUE(bytes.startsWith("<HTML>\r\n"));
    EXPECT_TRUE(bytes.contains("\xD2\xE0\xE1\xEB\xE8\xF6\xE0")) << "the caption in code page 1251";
    answer = out.filePath(QStringLiteral("t.pdf"));
    EXPECT_TRUE(table.mnuSavePdf_Click());
    EXPECT_EQ(PdfPageCount(answer), 2);
    EXPECT_TRUE(platform::MsgBoxLog().empty());
    // Each page carries its own number at its foot.
    std::vector<std::pair<int, QString>> numbers;
    for (const auto& op : table.pdfBox1.Record())
        if (op.kind == platform::PageOp::Kind::Text && op.x1 == platform::PdfBox::kPageWidth - 200
            && op.y1 == platform::PdfBox::kPageHeight - 150)
            numbers.emplace_back(op.page, op.text);
    EXPECT_EQ(numbers, (std::vector<std::pair<int, QString>> { { 1, " 1" }, { 2, " 2" } }));

    // A caption the code page cannot hold is written with "?" and the user is told.
    table.setWindowTitle(QStringLiteral("Таблица ★"));
    answer = out.filePath(QStringLiteral("lossy.htm"));
    EXPECT_TRUE(table.mnuSaveHtml_Click());
    EXPECT_TRUE(QFile::exists(answer));
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.startsWith(QStringLiteral("В файле ")));
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Exclamation);
    table.setWindowTitle(QStringLiteral("Таблица астрокартограммы a/b"));

    for (const char* name : { "missing/t.htm", "missing/t.pdf" }) {
        answer = out.filePath(QString::fromLatin1(name));
        platform::ClearMsgBoxLog();
        EXPECT_FALSE(answer.endsWith(QStringLiteral(".htm")) ? table.mnuSaveHtml_Click()
                                                             : table.mnuSavePdf_Click());
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u) << name;
        EXPECT_EQ(platform::MsgBoxLog()[0].prompt.count(QDir::toNativeSeparators(answer)), 1)
            << "the file named once: " << platform::MsgBoxLog()[0].prompt.toStdString();
    }
}

// At the size the table opens with, the grid and its scroll bars lie inside what the window shows,
// and the horizontal one scrolls to the last column.
TEST_F(MapTableWindowTest, TheGridScrollsToItsLastColumnAtTheOpeningSize)
{
    shell::Main& frame = shell::MainWindow();
    frame.resize(1280, 960);
    frame.show();
    maps::MapTable& table = *maps::ShowMapTable();
    QCoreApplication::processEvents();
    platform::FlexGrid& grid = *table.grdPlan;
    const QRect gridShown(grid.mapTo(&table, QPoint(0, 0)), grid.size());
    EXPECT_TRUE(table.rect().contains(gridShown))
        << "the grid reaches " << gridShown.bottom() << " of " << table.height();
    QScrollBar* across = grid.horizontalScrollBar();
    ASSERT_TRUE(across->isVisible());
    EXPECT_GT(across->maximum(), 0);
    across->setValue(across->maximum());
    QCoreApplication::processEvents();
    const int last = grid.Cols() - 1;
    EXPECT_GE(grid.columnViewportPosition(last), 0);
    EXPECT_LE(grid.columnViewportPosition(last) + grid.columnWidth(last), grid.viewport()->width());

    // Scrolled across and down, the grid still shows the latitude column at its left, each
    // latitude on the row of its values.
    QScrollBar* down = grid.verticalScrollBar();
    down->setValue(down->maximum() / 2);
    QCoreApplication::processEvents();
    auto seen = [&grid](int x, int y) {
        const QPoint at(x, y);
        QWidget* under = grid.childAt(at);
        auto* view = under ? qobject_cast<QTableView*>(under->parentWidget()) : nullptr;
        return view ? view->indexAt(under->mapFrom(&grid, at)) : QModelIndex();
    };
    const int y = grid.viewport()->y() + grid.viewport()->height() / 2;
    const QModelIndex latitude = seen(grid.frameWidth() + 2, y);
    const QModelIndex value = seen(
        grid.viewport()->x() + grid.columnViewportPosition(last) + grid.columnWidth(last) / 2, y);
    EXPECT_EQ(latitude.column(), 0) << "the latitude column scrolled away";
    EXPECT_EQ(value.column(), last);
    EXPECT_EQ(latitude.row(), value.row());
    EXPECT_GT(latitude.row(), 4);
}

// The view that keeps the latitude column in view over the left of the grid.
QTableView* KeptView(const platform::FlexGrid& grid)
{
    const QList<QTableView*> views = grid.findChildren<QTableView*>(Qt::FindDirectChildrenOnly);
    return views.size() == 1 ? views.front() : nullptr;
}

// Where a part of a scroll bar stands on it, as its style lays it out.
QPoint ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
}

// The handle of a scroll bar dragged by the mouse as far as it goes, to the end or to the start.
void DragScrollBar(QScrollBar& bar, bool toEnd)
{
    const QPoint from = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const QPoint to(toEnd ? bar.width() + 40 : -40, from.y());
    QTest::mousePress(&bar, Qt::LeftButton, {}, from);
    for (const QPoint& at : { (from + to) / 2, to }) {
        QMouseEvent move(QEvent::MouseMove, at, bar.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &move);
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, to);
}

// The grid's cells as a plain view paints each of them whole: as wide as all its columns, as high
// as the grid's view and scrolled down as far.
class WholeCells {
public:
    explicit WholeCells(const platform::FlexGrid& grid)
    {
        view_.setModel(grid.model());
        view_.setSelectionModel(grid.selectionModel());
        view_.horizontalHeader()->hide();
        view_.verticalHeader()->hide();
        view_.verticalHeader()->setDefaultSectionSize(grid.rowHeight(0));
        view_.setVerticalScrollMode(grid.verticalScrollMode());
        view_.setFrameShape(QFrame::NoFrame);
        view_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_.setFont(grid.font());
        view_.setPalette(grid.palette());
        view_.setAttribute(Qt::WA_DontShowOnScreen);
        view_.show();
    }

    // Painted again only where the grid shows other rows, or another cell selected.
    const QImage& Paint(const platform::FlexGrid& grid)
    {
        const std::tuple key(grid.verticalScrollBar()->value(), grid.viewport()->height(),
            grid.currentIndex(), grid.columnWidth(0));
        if (key == painted_)
            return image_;
        painted_ = key;
        int width = 0;
        for (int c = 0; c < grid.Cols(); ++c) {
            view_.setColumnWidth(c, grid.columnWidth(c));
            width += grid.columnWidth(c);
        }
        view_.resize(width, grid.viewport()->height());
        QCoreApplication::processEvents();
        view_.verticalScrollBar()->setValue(grid.verticalScrollBar()->value());
        // One format for both, as a widget's image and a window's may differ in it.
        image_ = view_.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return image_;
    }

    QRect CellRect(int row, int col) const
    {
        return view_.visualRect(view_.model()->index(row, col));
    }

private:
    QTableView view_;
    std::optional<std::tuple<int, int, QPersistentModelIndex, int>> painted_;
    QImage image_;
};

// One colour only: no letter and no line.
bool Uniform(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

// The grid as it is painted: the kept column exactly as wide as the latitude column; every
// scrolled column that shows starts at or right of the kept column's right edge; and each cell of
// every whole row in view (heading rows included) is painted as the same cell whole, or, cut by
// an edge of the view, shows nothing of itself or every letter of its text.
void ExpectWholeCellsShown(
    platform::FlexGrid& grid, WholeCells& wholeCells, const std::string& where)
{
    QCoreApplication::processEvents();
    const QTableView* kept = KeptView(grid);
    ASSERT_NE(kept, nullptr);
    const QRect view = grid.viewport()->geometry();
    EXPECT_EQ(kept->width(), grid.columnWidth(0)) << where;
    EXPECT_EQ(kept->columnWidth(0), grid.columnWidth(0)) << where;
    EXPECT_EQ(kept->pos(), view.topLeft()) << where;
    const int shownLeft = kept->geometry().right() + 1;
    const int shownRight = view.right() + 1;
    const QImage painted = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& whole = wholeCells.Paint(grid);
    const int firstRow = grid.rowAt(0);
    const int lastRow = grid.rowAt(view.height() - 1);
    ASSERT_GE(firstRow, 0) << where;
    int shown = 0;
    for (int col = 1; col < grid.Cols(); ++col) {
        const int left = view.x() + grid.columnViewportPosition(col);
        const int right = left + grid.columnWidth(col);
        if (right <= shownLeft || left >= shownRight)
            continue;
        ++shown;
        EXPECT_GE(left, shownLeft) << where << ": column " << col << " starts under the kept one";
        for (int row = firstRow; row <= (lastRow < 0 ? grid.Rows() - 1 : lastRow); ++row) {
            const QRect cell
                = grid.visualRect(grid.model()->index(row, col)).translated(view.topLeft());
            if (cell.top() < view.top() || cell.bottom() > view.bottom())
                continue; // a row cut at the top or the bottom shows that it is cut
            const QRect model = wholeCells.CellRect(row, col);
            ASSERT_EQ(model.size(), cell.size()) << where;
            const std::string at = where + ": cell " + std::to_string(row) + ","
                + std::to_string(col) + " \"" + grid.TextMatrix(row, col).toStdString() + "\"";
            const QRect seen(QPoint(std::max(cell.left(), shownLeft), cell.top()),
                QPoint(std::min(cell.right(), shownRight - 1), cell.bottom()));
            if (seen == cell) {
                // The current cell carries the focus frame of the grid, which the plain view
                // has not; it stands whole.
                if (grid.currentIndex() != grid.model()->index(row, col)) {
                    EXPECT_EQ(painted.copy(cell), whole.copy(model))
                        << at << " is not painted whole";
                }
                continue;
            }
            EXPECT_NE(grid.currentIndex(), grid.model()->index(row, col))
                << at << " is the current cell, and cut";
            if (Uniform(painted.copy(seen)))
                continue; // nothing of it shows
            const QRect seenOfModel = seen.translated(model.topLeft() - cell.topLeft());
            EXPECT_EQ(painted.copy(seen), whole.copy(seenOfModel)) << at;
            // What the edge cuts off is blank: no letter of the text is missing.
            const QRect head(model.topLeft(), QPoint(seenOfModel.left() - 1, model.bottom()));
            const QRect tail(QPoint(seenOfModel.right() + 1, model.top()), model.bottomRight());
            if (head.width() > 0) {
                EXPECT_TRUE(Uniform(whole.copy(head))) << at << " shows only its tail";
            }
            if (tail.width() > 0) {
                EXPECT_TRUE(Uniform(whole.copy(tail))) << at << " shows only its head";
            }
        }
    }
    EXPECT_GT(shown, 2) << where;
}

// Scrolled sideways by the scroll bar's arrows, its trough, a drag of its handle to either end,
// after the window was resized, and by the arrow keys from a clicked cell, the grid shows whole
// columns right of the kept latitude column at every value the scroll bar takes, the four heading
// rows in line with their columns: no number shows only its tail (a west longitude "-132.23" read
// as "132.23") or only its head.
TEST_F(MapTableWindowTest, EveryScrolledColumnShowsWholeRightOfTheKeptColumn)
{
    shell::Main& frame = shell::MainWindow();
    frame.resize(1280, 960);
    frame.show();
    maps::MapTable& table = *maps::ShowMapTable();
    const QSize opening = table.size();
    platform::FlexGrid& grid = *table.grdPlan;
    QScrollBar& across = *grid.horizontalScrollBar();
    QScrollBar& down = *grid.verticalScrollBar();
    WholeCells wholeCells(grid);
    const auto click = [&across](QStyle::SubControl part) {
        return [&across, part] {
            QTest::mouseClick(&across, Qt::LeftButton, {}, ScrollBarPart(across, part));
        };
    };
    const auto drag
        = [&across](bool toEnd) { return [&across, toEnd] { DragScrollBar(across, toEnd); }; };
    // The key pressed until the grid scrolls.
    const auto key = [&grid, &across](Qt::Key k) {
        return [&grid, &across, k] {
            const int before = across.value();
            for (int n = 0; n < 30 && across.value() == before; ++n)
                QTest::keyClick(&grid, k);
        };
    };
    struct Path {
        const char* name;
        QSize size; // the window's, empty for the opening size
        bool middleRows; // scrolled down to the middle rows, else the heading rows in view
        std::function<void()> forward;
        std::function<void()> back;
        bool clickCell = false; // a cell of the first scrolled column clicked at the start
    };
    const std::vector<Path> paths {
        { "arrows", {}, false, click(QStyle::SC_ScrollBarAddLine),
            click(QStyle::SC_ScrollBarSubLine) },
        { "page steps", {}, true, click(QStyle::SC_ScrollBarAddPage),
            click(QStyle::SC_ScrollBarSubPage) },
        { "a drag", {}, true, drag(true), drag(false) },
        { "arrows after a resize", QSize(560, 420), false, click(QStyle::SC_ScrollBarAddLine),
            click(QStyle::SC_ScrollBarSubLine) },
        { "page steps after a resize", QSize(opening.width() - 37, opening.height()), true,
            click(QStyle::SC_ScrollBarAddPage), click(QStyle::SC_ScrollBarSubPage) },
        { "the arrow keys", {}, true, key(Qt::Key_Right), key(Qt::Key_Left), true },
    };
    for (const Path& path : paths) {
        table.resize(path.size.isEmpty() ? opening : path.size);
        QCoreApplication::processEvents();
        across.setValue(0);
        down.setValue(path.middleRows ? down.maximum() / 2 : 0);
        ASSERT_GT(across.maximum(), 0) << path.name;
        if (path.clickCell) {
            const QModelIndex cell = grid.model()->index(grid.rowAt(0) + 2, 1);
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
            ASSERT_EQ(grid.currentIndex(), cell);
        }
        ExpectWholeCellsShown(grid, wholeCells, std::string(path.name) + " at the start");
        for (const bool onward : { true, false }) {
            int steps = 0;
            while (onward ? across.value() < across.maximum() : across.value() > 0) {
                const int before = across.value();
                (onward ? path.forward : path.back)();
                ASSERT_NE(across.value(), before) << path.name << " moves no more";
                ASSERT_LT(++steps, 1000) << path.name;
                ExpectWholeCellsShown(grid, wholeCells,
                    std::string(path.name) + (onward ? " onward" : " back") + " at "
                        + std::to_string(across.value()) + " of "
                        + std::to_string(across.maximum()));
                if (HasFailure())
                    return;
            }
        }
    }
}

// The mouse wheel over the latitude column scrolls the values with it: at every height of the
// view the latitude and the values beside it are one row's, down to the last row and back.
TEST_F(MapTableWindowTest, TheWheelOverTheLatitudeColumnKeepsEachLatitudeOnItsRow)
{
    shell::Main& frame = shell::MainWindow();
    frame.resize(1280, 960);
    frame.show();
    platform::FlexGrid& grid = *maps::ShowMapTable()->grdPlan;
    QCoreApplication::processEvents();
    QTableView* kept = KeptView(grid);
    ASSERT_NE(kept, nullptr);
    grid.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QWidget* latitudes = kept->viewport();
    const QPoint at(latitudes->width() / 2, latitudes->height() / 2);
    struct Turn {
        int notches; // down when negative
        int firstRow; // the top row in view after it, -1 where any
        bool lastRowShown;
    };
    const int perNotch = QApplication::wheelScrollLines();
    // A notch at a time, as a wheel turns: one event scrolls a page at most.
    for (const Turn& turn : std::vector<Turn> { { -2, 2 * perNotch, false }, { -100, -1, true },
             { 3, -1, false }, { 100, 0, false } }) {
        for (int notch = 0; notch < std::abs(turn.notches); ++notch) {
            QWheelEvent wheel(at, latitudes->mapToGlobal(at), QPoint(),
                QPoint(0, turn.notches < 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(latitudes, &wheel);
        }
        QCoreApplication::processEvents();
        const std::string where = std::to_string(turn.notches) + " notches";
        if (turn.firstRow >= 0) {
            EXPECT_EQ(grid.rowAt(0), turn.firstRow) << where;
        }
        const int bottom = grid.viewport()->height() - 1;
        EXPECT_EQ(
            grid.rowAt(bottom) == grid.Rows() - 1 || grid.rowAt(bottom) < 0, turn.lastRowShown)
            << where;
        const int valueCol = grid.columnAt(grid.viewport()->width() / 2);
        ASSERT_GT(valueCol, 1) << where;
        const int valueX = grid.columnViewportPosition(valueCol) + grid.columnWidth(valueCol) / 2;
        for (int y = 0; y <= bottom; y += 3) {
            const QModelIndex latitude = kept->indexAt(QPoint(kept->columnWidth(0) / 2, y));
            const QModelIndex value = grid.indexAt(QPoint(valueX, y));
            ASSERT_EQ(latitude.column(), 0) << where << " at " << y;
            EXPECT_EQ(latitude.row(), value.row()) << where << " at " << y;
        }
    }
}

} // namespace

// The keys and the wheel over the latitude column scroll the grid as over its values. Home went to
// the latitude cell and left the grid at its last columns; from the first body column, scrolled
// out of view sideways, it scrolled nothing. The sideways wheel over the latitude column did
// nothing, over the grid it scrolls three columns a notch.
TEST_F(MapTableWindowTest, HomeAndTheSidewaysWheelScrollTheGridFromTheLatitudeColumnToo)
{
    shell::Main& frame = shell::MainWindow();
    frame.resize(1280, 960);
    frame.show();
    platform::FlexGrid& grid = *maps::ShowMapTable()->grdPlan;
    QCoreApplication::processEvents();
    QScrollBar& across = *grid.horizontalScrollBar();
    ASSERT_GT(across.maximum(), 3);
    const struct {
        const char* what;
        int column; // the cell clicked first
        bool byEnd; // scrolled to the last bodies by End, else by the scroll bar
    } starts[] = {
        { "from the second body column, End", 2, true },
        { "from the first body column, the scroll bar", 1, false },
    };
    for (const auto& start : starts) {
        across.setValue(0);
        const QModelIndex cell = grid.model()->index(grid.rowAt(0) + 2, start.column);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
        ASSERT_EQ(grid.currentIndex(), cell) << start.what;
        if (start.byEnd)
            QTest::keyClick(&grid, Qt::Key_End);
        else
            across.setValue(across.maximum());
        EXPECT_EQ(across.value(), across.maximum()) << start.what << ": the last bodies shown";
        QTest::keyClick(&grid, Qt::Key_Home);
        EXPECT_EQ(across.value(), 0) << start.what << ": Home shows the first bodies";
        EXPECT_EQ(grid.currentIndex().row(), cell.row()) << start.what;
        const QRect current = grid.visualRect(grid.currentIndex());
        EXPECT_TRUE(grid.viewport()->rect().contains(current))
            << start.what << ": the current cell is out of view";
    }

    QTableView* kept = KeptView(grid);
    ASSERT_NE(kept, nullptr);
    const int perNotch = QApplication::wheelScrollLines();
    for (QWidget* over : { grid.viewport(), kept->viewport() }) {
        const char* where = over == grid.viewport() ? "over the grid" : "over the latitudes";
        across.setValue(0);
        const QPoint at(over->width() / 2, over->height() / 2);
        for (const int notch : { -120, -120, 120 }) {
            QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(notch, 0), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(over, &wheel);
        }
        EXPECT_EQ(across.value(), perNotch) << where;
    }
}
