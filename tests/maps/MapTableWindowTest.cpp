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

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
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
    const QModelIndex value = seen(grid.width() - grid.verticalScrollBar()->width() - 20, y);
    EXPECT_EQ(latitude.column(), 0) << "the latitude column scrolled away";
    EXPECT_EQ(value.column(), last);
    EXPECT_EQ(latitude.row(), value.row());
    EXPECT_GT(latitude.row(), 4);
}

} // namespace
