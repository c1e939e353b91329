// The second-chart square windows: the second set in red in the grid and listed at the right,
// the moved set of the arc-moved kind, the cusps each kind places by, and printing.

#include "SquareFixture.h"

#include "charts/square/SquareDrawing.h"
#include "core/DegreeMath.h"
#include "core/Lookups.h"
#include "core/Pipeline.h"
#include "platform/Colors.h"
#include "platform/Glyphs.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "shell/Commands.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>

#include <functional>
#include <vector>

namespace {

using charts::SquareChart;
using platform::DrawOp;

constexpr platform::Color kRed = platform::Rgb(255, 0, 0);

class SecondSquareTest : public SquareTest {
protected:
    void SetUp() override
    {
        SquareTest::SetUp();
        natal_ = Open(Person("Москва", "1980", "14"), shell::kNorthIndian);
        ASSERT_NE(natal_, nullptr);
    }

    // Opens a window as the dispatch does, recording its drawing at load.
    SquareChart* OpenRecorded(const std::function<void()>& show)
    {
        platform::PictureBox::RecordNewSurfaces(true);
        show();
        platform::PictureBox::RecordNewSurfaces(false);
        return OpenSquares().back();
    }

    // The printed texts at one x, top to bottom.
    static std::vector<DrawOp> Column(const std::vector<DrawOp>& rec, double x)
    {
        std::vector<DrawOp> found;
        for (const DrawOp& op : rec)
            if (op.kind == DrawOp::Kind::Print && op.x1 == x)
                found.push_back(op);
        return found;
    }

    // The glyphs placed in the grid (right of the block, left of the list).
    static std::vector<DrawOp> GridGlyphs(const std::vector<DrawOp>& rec)
    {
        std::vector<DrawOp> found;
        for (const DrawOp& op : rec)
            if (op.kind == DrawOp::Kind::Print && op.fontName == platform::kGlyphFont
                && op.x1 > 1000 && op.x1 < 8000)
                found.push_back(op);
        return found;
    }

    SquareChart* natal_ = nullptr;
};

} // namespace

TEST_F(SecondSquareTest, ArcMovedWindowsWriteAndListTheNatalSetMovedByTheArc)
{
    struct Case {
        std::function<void()> show;
        const char* form;
        double x1, x2, x3; // the list's columns
        QSize client;
    };
    const Case windows[] = {
        { charts::ShowfrmRasi3, "frmRasi3", 8050, 8250, 8750, QSize(622, 517) },
        { charts::ShowfrmRasiS3, "frmRasiS3", 8050, 8250, 8750, QSize(622, 395) },
        { charts::ShowfrmEuro3, "frmEuro3", 8050, 8250, 8750, QSize(622, 517) },
    };
    core::ChartState& s = core::Chart();
    for (const Case& w : windows) {
        SCOPED_TRACE(w.form);
        // Arc 0: the list repeats the natal rows of the block.
        s.ProgArc = 0;
        SquareChart* chart = OpenRecorded(w.show);
        EXPECT_EQ(chart->objectName(), w.form);
        EXPECT_EQ(chart->Surface()->Image().size(), w.client);
        const auto& rec = chart->Surface()->Recording();
        const auto blockPositions = Column(rec, 250);
        const auto listPositions = Column(rec, w.x2);
        const auto listGlyphs = Column(rec, w.x1);
        ASSERT_EQ(listPositions.size(), 11u);
        ASSERT_EQ(listGlyphs.size(), 11u);
        for (std::size_t k = 0; k < 11; ++k) {
            EXPECT_EQ(listPositions[k].text, blockPositions[k].text) << k;
            EXPECT_EQ(listPositions[k].y1, blockPositions[k].y1) << k;
            EXPECT_EQ(listPositions[k].color, kRed);
            EXPECT_EQ(listPositions[k].fontName, "Arial");
            EXPECT_EQ(listGlyphs[k].y1, 1000 + 200.0 * static_cast<double>(k));
        }
        const auto blockSigns = Column(rec, 750);
        const auto listSigns = Column(rec, w.x3);
        ASSERT_EQ(listSigns.size(), 11u);
        for (std::size_t k = 0; k < 11; ++k)
            EXPECT_EQ(listSigns[k].text, blockSigns[k].text) << k;
        // Eight natal glyphs, then the eight moved ones in red on them; black at the end.
        const auto grid = GridGlyphs(rec);
        ASSERT_EQ(grid.size(), 16u);
        for (std::size_t k = 0; k < 8; ++k) {
            EXPECT_NE(grid[k].color, kRed);
            EXPECT_EQ(grid[8 + k].color, kRed);
            EXPECT_EQ(grid[8 + k].x1, grid[k].x1);
            EXPECT_EQ(grid[8 + k].y1, grid[k].y1);
        }
        EXPECT_EQ(chart->Surface()->ForeColor(), platform::kBlack);

        // Sun at 350, arc 15: the first row shows 05°00' of Aries.
        s.Sun = 350;
        s.ProgArc = 15;
        chart = OpenRecorded(w.show);
        const auto sunRow = Column(chart->Surface()->Recording(), w.x2);
        ASSERT_FALSE(sunRow.empty());
        EXPECT_EQ(sunRow[0].text, "05°00'");
        EXPECT_EQ(Column(chart->Surface()->Recording(), w.x3)[0].text, "Q");
        EXPECT_DOUBLE_EQ(s.SunT, 5);

        // Forty years of profection: every one of the seventeen 120 degrees on.
        s.ProgArc = 1200;
        OpenRecorded(w.show);
        for (int body = 1; body <= core::kBodyCount; ++body)
            EXPECT_NEAR(s.SecondLon(body), core::Norm360(s.NatalLon(body) + 120), 1e-9) << body;
        natal_->Form_Activate();
    }
}

TEST_F(SecondSquareTest, SecondMomentWindowsPlaceAndListByTheSecondMomentsCusps)
{
    // A transit for another moment and place, as the transit dialog computes it before each
    // window (showing a window activates it, which recomputes the natal chart).
    const core::MomentFields transit
        = { "2024", "3", "20", "9", "30", "40", "43", "-74", "0", "-5" };
    core::ComputeSecondMoment(transit);
    core::ChartState& s = core::Chart();
    const double transitAsc = s.Asc;
    ASSERT_GT(std::abs(transitAsc - s.AscNat), 1);
    // Where each moved glyph goes among the second moment's houses.
    std::vector<int> houses;
    for (int k = 0; k < charts::kSquareBodies; ++k) {
        core::HouseOfPoint(s.SecondLon(charts::kSquareBodyIndex[static_cast<std::size_t>(k)]));
        houses.push_back(s.HouseNo);
    }

    const struct {
        std::function<void()> show;
        const char* form;
        const charts::SquareLayout& layout;
        double x2;
    } windows[] = {
        { charts::ShowfrmRasi2, "frmRasi2", charts::NorthIndianLayout(), 8250 },
        { charts::ShowfrmRasiS2, "frmRasiS2", charts::SouthIndianLayout(), 8250 },
        { charts::ShowfrmEuro2, "frmEuro2", charts::EuropeanLayout(), 8250 },
        { charts::ShowfrmEuro4, "frmEuro4", charts::EuropeanLayout(), 8200 },
        { charts::ShowfrmRasiS4, "frmRasiS4", charts::SouthIndianLayout(), 8200 },
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.form);
        core::ComputeSecondMoment(transit);
        SquareChart* chart = OpenRecorded(w.show);
        EXPECT_EQ(chart->objectName(), w.form);
        const auto& rec = chart->Surface()->Recording();
        // The block's Ascendant row is the second moment's.
        const auto cuspPositions = Column(rec, 300);
        ASSERT_EQ(cuspPositions.size(), 6u);
        EXPECT_EQ(cuspPositions[3].text, charts::PositionInSign(transitAsc).text);
        const auto grid = GridGlyphs(rec);
        ASSERT_EQ(grid.size(), 16u);
        for (std::size_t k = 0; k < 8; ++k) {
            EXPECT_EQ(grid[8 + k].color, kRed) << k;
            const charts::TwipPoint at = w.layout.point.at(houses[k] - 1)[k];
            EXPECT_EQ(grid[8 + k].x1, at.x) << k;
            EXPECT_EQ(grid[8 + k].y1, at.y) << k;
        }
        ASSERT_EQ(Column(rec, w.x2).size(), 11u);
        EXPECT_EQ(Column(rec, w.x2)[0].text, charts::PositionInSign(s.SunT).text);
    }

    // Activation brings back the natal cusps; the picture stays.
    SquareChart* last = OpenSquares().back();
    const QImage before = last->Surface()->Image();
    last->Form_Activate();
    EXPECT_NEAR(s.Asc, s.AscNat, 1e-9);
    EXPECT_EQ(last->Surface()->Image(), before);
}

TEST_F(SecondSquareTest, PrintAsksFirstAndSendsOnePageWithoutAFile)
{
    WorkFolders folders;
    ASSERT_TRUE(folders.Valid());
    core::Chart().ProgArc = 3;
    charts::ShowfrmEuro3();
    SquareChart* chart = OpenSquares().back();
    const QString pdf = folders.out.filePath(QStringLiteral("second.pdf"));
    platform::Printer::SetOutputPdfForTests(pdf);

    platform::MsgResult answer = platform::MsgResult::Cancel;
    platform::ScopedMsgBoxResponder responder(
        [&](const platform::MsgBoxRequest&) { return answer; });
    chart->mnuPrint_Click();
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].prompt, "Пожалуйста, подготовьте принтер!");
    EXPECT_EQ(platform::MsgBoxLog()[0].title, "Печать карты");
    EXPECT_EQ(PdfPageCount(pdf), 0);

    answer = platform::MsgResult::OK;
    chart->mnuPrint_Click();
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(QDir(folders.work.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(appDir_.path()).entryList({ QStringLiteral("*.bmp") }, QDir::Files).isEmpty());
    platform::Printer::SetOutputPdfForTests({});
}

TEST_F(SecondSquareTest, NarrowMenusWithTheSaveItemWhereTheDesignHasIt)
{
    const struct {
        std::function<void()> show;
        bool save;
    } windows[] = { { charts::ShowfrmRasi2, false }, { charts::ShowfrmRasi3, false },
        { charts::ShowfrmRasi4, true }, { charts::ShowfrmRasiS2, false },
        { charts::ShowfrmRasiS3, true }, { charts::ShowfrmRasiS4, true },
        { charts::ShowfrmEuro2, false }, { charts::ShowfrmEuro3, true },
        { charts::ShowfrmEuro4, true } };
    QStringList ran;
    shell::SetCommand(QStringLiteral("TransAsp"), [&](const QString&) { ran << "TransAsp"; });
    shell::SetCommand(
        QStringLiteral("WriteChartFile"), [&](const QString&) { ran << "WriteChartFile"; });
    for (const auto& w : windows) {
        w.show();
        SquareChart* chart = OpenSquares().back();
        SCOPED_TRACE(chart->objectName().toStdString());
        QStringList menus;
        for (QAction* a : chart->menuBar->actions())
            menus << a->text();
        EXPECT_EQ(menus, QStringList({ "&Гороскоп", "&Таблицы", "&Настройки", "&Окна", "&?" }));
        QAction* save = platform::MenuItem(chart->menuBar, QStringLiteral("mnuChartSaveAs"));
        EXPECT_EQ(save != nullptr, w.save);
        if (save)
            save->trigger();
        platform::MenuItem(chart->menuBar, QStringLiteral("mnuTabTransAsp"))->trigger();
    }
    EXPECT_EQ(ran.count("TransAsp"), 9);
    EXPECT_EQ(ran.count("WriteChartFile"), 5);

    // Help is the title itself.
    SquareChart* chart = OpenSquares().back();
    QAction* help = platform::MenuItem(chart->menuBar, QStringLiteral("mnuHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->menu(), nullptr);
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    help->trigger();
    EXPECT_EQ(shell::MainWindow().dlgHelp.HelpContext(), 10);
}
