#include "GridFixture.h"

#include "platform/PictureBox.h"
#include "tables/aspects/CosAsp.h"

#include <QImage>
#include <QMdiSubWindow>

namespace {

using tables::CosAsp;
using tables::GridWindow;
using namespace Qt::StringLiterals;

class CosAspTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        core::ChartState& s = core::Chart();
        s.Sun = 10;
        s.Moon = 17.04;
        s.Mercury = 129.6;
        s.Rahu = 100;
        s.Ketu = 280;
        s.Vaksya = 0;
    }
    static CosAsp* Shown()
    {
        auto* grid = platform::Forms::Load<CosAsp>(GridWindow::Presence::Window);
        platform::Forms::Show(grid);
        return grid;
    }
};

TEST_F(CosAspTest, LoadsCaptionCellsAndPositions)
{
    CosAsp* grid = Shown();
    EXPECT_EQ(grid->windowTitle(), "Таблица аспектов (космограмма) Анна");
    struct Cell {
        int index;
        const char* text;
        const char* font;
    } cells[] = {
        { 1, "7.0", "Dellith" }, // Sun - Moon
        { 17, "  0", "Quorvane" },
        { 2, "119.6", "Dellith" }, // Sun - Mercury
        { 34, "  2", "Quorvane" },
        { 14 * 17 + 15, "180.0", "Dellith" },
        { 15 * 17 + 14, "  1", "Quorvane" },
        { 0, "", "Dellith" },
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(grid->Text(u"txtAsp"_s, c.index), c.text) << c.index;
        EXPECT_EQ(grid->CellOf(u"txtAsp"_s, c.index).style.fontName, c.font) << c.index;
    }
    EXPECT_EQ(grid->Text(u"txtZnak"_s, 16), "Q");
    EXPECT_EQ(grid->Text(u"txtDeg"_s, 16), "00°00'00''");
    EXPECT_EQ(grid->Text(u"txtDeg"_s, 0), "10°00'00''");
}

TEST_F(CosAspTest, ModesRewriteTheGlyphsOnly)
{
    CosAsp* grid = Shown();
    core::Chart().Moon = 17.05; // a later chart is read by the commands
    grid->mnuTabTocAsp_Click();
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 1), "7.1");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 17), "");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 34), "  2"); // 119.6 lies in the exact window 119.5..120.5
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 15 * 17 + 14), "  1");
    core::Chart().Moon = 17.04;
    grid->mnuTabOrb_Click();
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 17), "  0");
    for (int k = 0; k < 17; ++k) {
        EXPECT_EQ(grid->Text(u"txtAsp"_s, k * 18), "") << k;
        EXPECT_EQ(grid->CellOf(u"txtAsp"_s, k * 18).style.backColor, platform::Rgb(0, 128, 128))
            << k;
    }
    EXPECT_EQ(
        grid->Text(u"txtDeg"_s, 1), "17°02'23''"); // positions keep the load's values (floored)
}

TEST_F(CosAspTest, AnOrbBeyondANumberIsReportedAndTheWindowStays)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    const QString huge = u"1e400"_s;
    tables::AspEdit::Instance().SetOrbText(0, huge);
    CosAsp* grid = Shown(); // opening
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(grid->Text(u"txtDeg"_s, 0), "10°00'00''");
    // Refilling in orb mode, and the report's hidden calculator (exact mode reads no orb).
    grid->mnuTabOrb_Click();
    grid->mnuTabTocAsp_Click();
    platform::Forms::DefaultInstance<CosAsp>();
    EXPECT_EQ(platform::MsgBoxLog().size(), 3u);
    tables::AspEdit::Instance().SetOrbText(0, QString(400, u'9'));
    grid->mnuTabOrb_Click();
    EXPECT_EQ(platform::MsgBoxLog().size(), 4u);
    EXPECT_TRUE(platform::Forms::IsLoaded(grid));
}

// The report's calculator: hidden, filled as a shown grid is, cells at their design places, and
// a surface in twips whose painting is saved.
TEST_F(CosAspTest, DefaultInstanceLoadsHiddenAndFilled)
{
    CosAsp* shown = Shown();
    CosAsp& report = platform::Forms::DefaultInstance<CosAsp>();
    EXPECT_FALSE(report.isVisible());
    EXPECT_EQ(report.GetPresence(), GridWindow::Presence::Headless);
    EXPECT_EQ(report.CellTexts(), shown->CellTexts());
    EXPECT_EQ(report.Text(u"txtAsp"_s, 1), "7.0");
    const tables::TwipsRect& cell = report.CellOf(u"txtAsp"_s, 14 * 17 + 15).place;
    EXPECT_EQ(cell.left, 8250);
    EXPECT_EQ(cell.top, 4560);
    EXPECT_EQ(cell.width, 450);
    EXPECT_EQ(cell.height, 300);
    EXPECT_EQ(report.CellOf(u"txtAsp"_s, 16 * 17 + 3).place.height, 320);
    EXPECT_EQ(report.Text(u"Label1"_s, 33), "K"); // Proserpina's row header
    EXPECT_EQ(report.CellOf(u"Label1"_s, 33).place.top, 420 + 300 * 10);
    EXPECT_EQ(report.Text(u"Label1"_s, 27), "L");
    EXPECT_EQ(report.CellOf(u"Label1"_s, 5).place.left, 3960);
    EXPECT_EQ(report.CellOf(u"txtDeg"_s, 16).place.height, 320);
    EXPECT_EQ(report.CellOf(u"txtZnak"_s, 3).style.fontName, "Quorvane");

    ASSERT_NE(report.Surface(), nullptr);
    platform::PictureBox& surface = *report.Surface();
    EXPECT_EQ(surface.ScaleMode(), platform::Scaling::Twips);
    surface.SetFontName(QStringLiteral("Dellith"));
    surface.SetFontSize(8);
    surface.SetCurrentX(480);
    surface.SetCurrentY(460);
    surface.Print(QStringLiteral("10°00'00''"));
    surface.Line(1561, 361, 2009, 659, platform::Rgb(0, 128, 128), platform::LineShape::BoxFilled);
    const QString saved = AppFile(QStringLiteral("asptemp.bmp"));
    ASSERT_TRUE(surface.SavePicture(saved));
    const QImage image(saved);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(618, 384));
    EXPECT_EQ(image.pixelColor(120, 30), QColor(0, 128, 128));
    bool text = false;
    for (int x = 32; x < 80 && !text; ++x)
        for (int y = 30; y < 44 && !text; ++y)
            text = qGray(image.pixel(x, y)) < 100;
    EXPECT_TRUE(text);

    ASSERT_TRUE(platform::Forms::Unload(&report));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::Forms::DefaultIfLoaded<CosAsp>(), nullptr);
}

TEST_F(CosAspTest, PrintAsksThenPrintsOnePage)
{
    CosAsp* grid = Shown();
    QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(grid));
    ASSERT_NE(frame, nullptr);
    frame->showMaximized();
    const QString pdf = AppFile(QStringLiteral("grid.pdf"));
    platform::Printer::SetOutputPdfForTests(pdf);
    platform::MsgBoxRequest asked;
    {
        platform::ScopedMsgBoxResponder answer([&](const platform::MsgBoxRequest& r) {
            asked = r;
            // Asked while the window stands normal at the top edge.
            EXPECT_FALSE(frame->isMaximized());
            EXPECT_EQ(frame->y(), 0);
            EXPECT_EQ(frame->x(), -3);
            return platform::MsgResult::OK;
        });
        EXPECT_TRUE(grid->mnuTabPrint_Click());
    }
    EXPECT_EQ(asked.prompt, "Пожалуйста, подготовьте принтер!");
    EXPECT_EQ(asked.title, "Печать таблицы");
    EXPECT_EQ(asked.buttons, platform::MsgButtons::OKCancel);
    EXPECT_EQ(asked.icon, platform::MsgIcon::Information);
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_TRUE(frame->isMaximized());
}

TEST_F(CosAspTest, MissingPrinterIsReported)
{
    CosAsp* grid = Shown();
    platform::Printer::SetNoPrinterForTests(true);
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    EXPECT_FALSE(grid->mnuTabPrint_Click());
    ASSERT_EQ(platform::MsgBoxLog().size(), 2u);
    EXPECT_EQ(platform::MsgBoxLog()[1].title, platform::kPrinterTitle);
    EXPECT_TRUE(platform::Forms::IsLoaded(grid));
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 1), "7.0");
}

} // namespace
