// The map windows: marks, colours, the read-out, the export, the two-set map's sources and the
// report's hidden map, on the worked example of the lines (obliquity 23.44, MC 0, a place at
// 37.5 east, the Sun at 90) unless a test computes a chart.

#include "common/Fixture.h"

#include "core/Ayanamsa.h"
#include "core/ChartState.h"
#include "core/Pipeline.h"
#include "core/Stores.h"
#include "maps/FrmAzimut.h"
#include "maps/MapLines.h"
#include "maps/MapWindow.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "shell/FormRegistry.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "shell/ShellStores.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

using maps::MapWindow;
using platform::DrawOp;

class MapWindowTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        QLocale::setDefault(QLocale::c());
        core::InstallStoresPort(shell::SettingsStores());
        shell::MainWindow();
        shell::NewHoro::Instance().txtName->setText(QStringLiteral("Иванов"));
        platform::PictureBox::RecordNewSurfaces(true);
        core::ChartState& s = core::Chart();
        s.Eps = 23.44;
        s.Mc = 0;
        s.GeoLon = 37.5;
        s.SunTrop = 90;
    }
    void TearDown() override
    {
        platform::PictureBox::RecordNewSurfaces(false);
        VelmarTest::TearDown();
    }

    // The labels of the last drawing: text and colour, in drawing order.
    static std::vector<DrawOp> Labels(MapWindow& map)
    {
        std::vector<DrawOp> labels;
        const auto& ops = map.Surface()->Recording();
        auto from = ops.begin();
        for (auto it = ops.begin(); it != ops.end(); ++it)
            if (it->kind == DrawOp::Kind::Cls)
                from = it;
        for (auto it = from; it != ops.end(); ++it)
            if (it->kind == DrawOp::Kind::Print)
                labels.push_back(*it);
        return labels;
    }
    // A line colour chosen in the settings' colour dialog.
    static void ChooseLineColor(int body, platform::Color color)
    {
        platform::ScopedDialogResponder answer([color](const platform::DialogRequest&) {
            return platform::DialogAnswer { true, {}, color };
        });
        shell::Options::Instance().LineColorClick(body, false);
    }
    static QStringList LabelTexts(MapWindow& map)
    {
        QStringList texts;
        for (const DrawOp& op : Labels(map))
            texts << op.text;
        return texts;
    }
};

TEST_F(MapWindowTest, NewMapDrawsSunToSaturnAndTogglesRedraw)
{
    MapWindow& map = *maps::ShowFrmMap();
    EXPECT_EQ(map.windowTitle(), QStringLiteral("АстроКартоГрамма Иванов"));
    EXPECT_EQ(LabelTexts(map),
        QStringList({ "SU-MC", "SU-IC", "MO-MC", "MO-IC", "ME-MC", "ME-IC", "VE-MC", "VE-IC",
            "MA-MC", "MA-IC", "JU-MC", "JU-IC", "SA-MC", "SA-IC" }));
    const DrawOp sunMc = Labels(map)[0];
    EXPECT_NEAR(sunMc.x1, 122.5, 1e-9);
    EXPECT_EQ(sunMc.y1, 88);
    EXPECT_EQ(sunMc.color, platform::Rgb(255, 128, 0));

    map.bodyItems[0]->trigger(); // Sun off
    EXPECT_FALSE(map.BodyMarked(0));
    EXPECT_FALSE(LabelTexts(map).contains(QStringLiteral("SU-MC")));

    // A colour changed in the settings shows at the next toggle, here of Uranus.
    ChooseLineColor(2, platform::Rgb(1, 2, 3));
    EXPECT_EQ(Labels(map)[0].color, platform::Rgb(128, 255, 128)); // not redrawn yet
    map.ToggleBody(7);
    EXPECT_EQ(Labels(map)[0].text, QStringLiteral("MO-MC"));
    EXPECT_EQ(Labels(map)[0].color, platform::Rgb(1, 2, 3));
    EXPECT_TRUE(LabelTexts(map).contains(QStringLiteral("UR-MC")));

    // Unmarking everything leaves the four parallels.
    for (int row = 0; row < map.BodyRows(); ++row)
        map.SetBodyMarked(row, false);
    map.DrawMap();
    EXPECT_TRUE(Labels(map).empty());

    // A second window keeps its own marks.
    MapWindow& other = *maps::ShowFrmMap();
    EXPECT_TRUE(other.BodyMarked(0));
    EXPECT_FALSE(map.BodyMarked(0));
}

TEST_F(MapWindowTest, MenusOfTheThreeMaps)
{
    struct Case {
        MapWindow* map;
        bool options, table, natalSubmenu;
        const char* bodyMenu;
        const char* help;
    };
    core::ChartState state = core::Chart();
    const std::vector<Case> cases {
        { maps::ShowFrmMap(), true, true, false, "&Настройки и отображение", "&Астрокартография" },
        { maps::ShowFrmTranMap(maps::MapOpener::SecondMoment, state), true, false, true,
            "&Настройки и отображение", "&Астрокартография" },
        { maps::ShowFrmLP(), false, false, false, "&Планеты", "&О программе..." },
    };
    for (const Case& c : cases) {
        const QString name = c.map->objectName();
        EXPECT_EQ(
            platform::MenuItem(c.map->menuBar, QStringLiteral("mnuPlanOpt")) != nullptr, c.options)
            << name.toStdString();
        QAction* table = platform::MenuItem(c.map->menuBar, QStringLiteral("mnuTablePlan"));
        EXPECT_EQ(table != nullptr, c.table) << name.toStdString();
        EXPECT_EQ(platform::SubMenu(c.map->menuBar, QStringLiteral("mnuPlanNatal")) != nullptr,
            c.natalSubmenu)
            << name.toStdString();
        EXPECT_EQ(platform::SubMenu(c.map->menuBar, QStringLiteral("mnuPlanetes"))->title(),
            QString::fromUtf8(c.bodyMenu));
        EXPECT_EQ(platform::MenuItem(c.map->menuBar, QStringLiteral("mnuHelpAbout"))->text(),
            QString::fromUtf8(c.help));
        if (table) {
            EXPECT_FALSE(table->isEnabled()) << "the table window is not registered";
        }
    }
}

TEST_F(MapWindowTest, FixedColourMapIgnoresTheSettings)
{
    ChooseLineColor(7, platform::Rgb(9, 9, 9));
    MapWindow& lp = *maps::ShowFrmLP();
    EXPECT_EQ(lp.windowTitle(), QStringLiteral("АстроКартоГрамма Иванов"));
    const auto labels = Labels(lp);
    ASSERT_EQ(labels.size(), 14u);
    EXPECT_EQ(labels[12].text, QStringLiteral("SA-MC"));
    EXPECT_EQ(labels[12].color, platform::Rgb(0, 0, 0));
    EXPECT_EQ(labels[0].color, platform::Rgb(250, 160, 6));
}

TEST_F(MapWindowTest, TwoSetMapDrawsNatalSunToSaturnAndSecondSunAndMoon)
{
    core::ChartState& s = core::Chart();
    s.SunT = 90;
    MapWindow& map = *maps::ShowFrmTranMap(maps::MapOpener::ArcMoved, s);
    const auto labels = Labels(map);
    ASSERT_EQ(labels.size(), 18u);
    EXPECT_EQ(labels[14].text, QStringLiteral("SU-MC"));
    EXPECT_EQ(labels[16].text, QStringLiteral("MO-MC"));
    EXPECT_EQ(labels[14].y1, 88);
    EXPECT_EQ(labels[14].x1, labels[0].x1); // the same point, each set in its own colour
    EXPECT_EQ(labels[0].color, platform::Rgb(255, 128, 0));
    EXPECT_EQ(labels[14].color, platform::Rgb(255, 224, 192));

    for (int row = 0; row < map.BodyRows(); ++row)
        map.SetBodyMarked(row, false);
    map.DrawMap();
    EXPECT_TRUE(Labels(map).empty());
}

TEST_F(MapWindowTest, ReadOutShowsLongitudeAndLatitude)
{
    MapWindow& map = *maps::ShowFrmMap();
    EXPECT_TRUE(map.lblLonLat->text().isEmpty());
    platform::PictureBox& pic = *map.Surface();
    map.MouseMove(pic.FromPixelX(0), pic.FromPixelY(0));
    EXPECT_EQ(map.lblLonLat->text(), QStringLiteral("-180.00 90.00"));
    map.MouseMove(0, 0);
    EXPECT_EQ(map.lblLonLat->text(), QStringLiteral("0.00 0.00"));
    EXPECT_EQ(map.lblLonLat->pos(), QPoint(608, 360));
}

TEST_F(MapWindowTest, ExportProposesTheCaptionAndWritesTheMapPicture)
{
    QTemporaryDir out;
    MapWindow& map = *maps::ShowFrmMap();
    map.setWindowTitle(QStringLiteral("АстроКартоГрамма a/b"));
    QString answer = out.filePath(QStringLiteral("map.jpg"));
    bool accept = false;
    std::vector<platform::DialogRequest> requests;
    platform::ScopedDialogResponder dialogs([&](const platform::DialogRequest& r) {
        requests.push_back(r);
        return platform::DialogAnswer { accept, accept ? answer : QString() };
    });
    platform::ScopedMsgBoxResponder boxes(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });

    map.mnuMapSave_Click(); // Cancel
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fileName, QStringLiteral("АстроКартоГрамма a_b.jpg"));
    EXPECT_EQ(requests[0].initDir, QString::fromStdString(core::Chart().AppPath));
    EXPECT_EQ(requests[0].filter, QStringLiteral("JPEG|*.jpg"));
    EXPECT_TRUE(QDir(out.path()).isEmpty());

    accept = true;
    map.mnuMapSave_Click();
    const QImage jpeg = QImageReader(answer).read();
    EXPECT_EQ(jpeg.size(), QSize(799, 397));
    EXPECT_TRUE(platform::MsgBoxLog().empty());
    EXPECT_TRUE(QDir(appDir_.path()).entryList({ QStringLiteral("*.bmp") }, QDir::Files).isEmpty());

    answer = out.filePath(QStringLiteral("missing/map.jpg"));
    map.mnuMapSave_Click();
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(QStringLiteral("map.jpg")));
}

// Where the natal Sun's and Moon's and the second Sun's and Moon's MC labels stand on a two-set
// map opened, as the bi-wheels open it, by its registration with each opener's name: the natal
// MC and longitude of the opener, its second set, and in a sidereal chart each set raised by its
// own ayanamsa and the MC by its cusps' one. The natal Moon stands 5 degrees off the ecliptic.
// The opener's kind is what its own registration says it needs, whatever its name.
TEST_F(MapWindowTest, TwoSetMapRestsOnTheNatalMcAndLongitudeOfItsOpener)
{
    maps::RegisterMapWindows();
    using shell::ChartNeeds;
    const std::pair<const char*, ChartNeeds> openers[]
        = { { "CirChar2", ChartNeeds::SecondMoment }, { "CirChar3", ChartNeeds::Arc },
              { "CirChar4", ChartNeeds::Direction }, { "ArcStandIn", ChartNeeds::Arc } };
    for (const auto& [form, needs] : openers)
        shell::RegisterForm(
            { .form = form, .open = [](const QString&) {}, .needs = needs, .command = false });
    core::ChartState& s = core::Chart();
    s.Mc = 6; // the second moment's MC in a transit window; natal in the other two
    s.CuspAyanamsa = 24;
    s.McNat = 0;
    s.CuspNatAyanamsa = 20;
    s.GeoLon = 100; // the second moment's place, or the natal one
    s.NatalAyanamsaDeg = 24;
    s.SecondAyanamsaDeg = 21;
    shell::NewHoro& record = shell::NewHoro::Instance();
    record.lstLonDeg->setText(QStringLiteral("37"));
    record.lstLonMin->setText(QStringLiteral("30"));
    s.Moon = 66;
    s.MoonLat = 5;
    s.SunT = 40;
    s.MoonT = 90;
    s.MoonTLat = -3;
    const core::ChartState opened = s;

    struct Case {
        const char* opener; // the name the bi-wheel passes
        double mc, geoLon, secondAyanamsa, secondMoonLat;
    };
    for (const Case& c : std::vector<Case> {
             { "CirChar2", 20, 37.5, 21, -3 },
             { "CirChar3", 30, 100, 24, 5 }, // arc-moved: the natal ayanamsa and latitudes
             { "CirChar4", 30, 100, 21, -3 },
             { "ArcStandIn", 30, 100, 24, 5 },
         }) {
        core::Chart() = opened;
        const QList<QWidget*> before = platform::Forms::Loaded();
        shell::FindForm(QStringLiteral("frmTranMap"))->open(QString::fromLatin1(c.opener));
        MapWindow* map = nullptr;
        for (QWidget* w : platform::Forms::Loaded())
            if (auto* newMap = qobject_cast<MapWindow*>(w); newMap && !before.contains(w))
                map = newMap;
        ASSERT_NE(map, nullptr) << c.opener;
        core::Chart().GeoLon = -50; // the live state does not matter
        map->DrawMap();
        const double g = maps::GreenwichAngle(23.44, c.mc, c.geoLon);
        const auto labels = Labels(*map);
        ASSERT_EQ(labels.size(), 18u) << c.opener;
        auto mcLabel
            = [&](double lon, double lat) { return maps::Meridians(23.44, g, lon, lat).mc - 5; };
        EXPECT_NEAR(labels[0].x1, mcLabel(90, 0), 1e-6) << c.opener;
        EXPECT_NEAR(labels[2].x1, mcLabel(90, 5), 1e-6) << c.opener;
        EXPECT_NEAR(labels[14].x1, mcLabel(40 + c.secondAyanamsa, 0), 1e-6) << c.opener;
        EXPECT_NEAR(labels[16].x1, mcLabel(90 + c.secondAyanamsa, c.secondMoonLat), 1e-6)
            << c.opener;
    }
    core::Chart() = opened;
}

// A sidereal chart draws the same map as the tropical one.
TEST_F(MapWindowTest, TropicalAndSiderealChartsDrawTheSameLines)
{
    const core::MomentFields moscow { "2024", "07", "05", "14", "03", "55", "45", "37", "30", "3" };
    std::map<int, std::vector<DrawOp>> drawings;
    for (const int ayanamsa : { 1, 2 }) {
        shell::Options::Instance().SetOptAyanam(ayanamsa);
        core::ComputeNatal(moscow);
        MapWindow& map = *maps::ShowFrmMap();
        for (int row = 7; row < 12; ++row)
            map.SetBodyMarked(row, true);
        map.Surface()->ClearRecording();
        map.DrawMap();
        drawings[ayanamsa] = map.Surface()->Recording();
    }
    ASSERT_GT(core::Chart().NatalAyanamsaDeg, 20);
    const auto& tropical = drawings[1];
    const auto& sidereal = drawings[2];
    ASSERT_EQ(tropical.size(), sidereal.size());
    for (std::size_t k = 0; k < tropical.size(); ++k) {
        ASSERT_NEAR(tropical[k].x1, sidereal[k].x1, 1e-9) << k;
        ASSERT_NEAR(tropical[k].y1, sidereal[k].y1, 1e-9) << k;
    }
}

TEST_F(MapWindowTest, ReportMapIsDrawnUnseenWithAllTwelveBodies)
{
    MapWindow& map = maps::DefaultFrmMap();
    EXPECT_FALSE(map.isVisible());
    EXPECT_EQ(&maps::DefaultFrmMap(), &map);
    EXPECT_EQ(LabelTexts(map).size(), 14);
    for (int row = 7; row < 12; ++row)
        map.SetBodyMarked(row, true);
    map.DrawMap();
    EXPECT_EQ(LabelTexts(map).size(), 24);
    const QImage image = map.Surface()->Image();
    EXPECT_EQ(image.size(), QSize(799, 397));
    maps::UnloadDefaultFrmMap();
    EXPECT_FALSE(platform::Forms::IsLoaded(&map));
}

// The blank window: a white child window of its own picture size, the chart name printed in
// "Dellith" with its top-left corner at (5, 5) of a scale running -100..100 with y up, and nothing
// else.
TEST_F(MapWindowTest, BlankWindowPrintsTheChartNameAtFiveFive)
{
    maps::FrmAzimut* window = maps::ShowFrmAzimut();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(window->objectName(), QStringLiteral("frmAzimut"));
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(window)), nullptr)
        << "a child window of the main window";
    platform::PictureBox& pic = *window->Surface();
    EXPECT_EQ(pic.size(),
        QSize(platform::TwipsToPixels(maps::FrmAzimut::kClientWidth),
            platform::TwipsToPixels(maps::FrmAzimut::kClientHeight)));
    ASSERT_EQ(pic.Recording().size(), 1u);
    const DrawOp& name = pic.Recording().front();
    EXPECT_EQ(name.kind, DrawOp::Kind::Print);
    EXPECT_EQ(name.text, QStringLiteral("Иванов"));
    EXPECT_EQ(name.fontName, QStringLiteral("Dellith"));
    EXPECT_EQ(name.x1, 5);
    EXPECT_EQ(name.y1, 5);
    // Right of and above the middle: the scale runs left to right and bottom to top.
    EXPECT_NEAR(pic.ToPixelX(0), pic.width() / 2.0, 0.5);
    EXPECT_GT(pic.ToPixelX(5), pic.ToPixelX(0));
    EXPECT_LT(pic.ToPixelY(5), pic.ToPixelY(0));
    EXPECT_NEAR(pic.ToPixelY(100), 0, 0.5);
    EXPECT_EQ(pic.Image().pixelColor(2, 2), QColor(Qt::white));
}

} // namespace
