// The second-chart grid and the aspects-to-cusps grid: numbers, the three display states, what
// the glyph commands classify, and their load failures.

#include "GridFixture.h"

#include "tables/aspects/CusAsp.h"
#include "tables/aspects/TransAsp.h"

#include <QAction>

#include <cmath>
#include <limits>

namespace {

using tables::CusAsp;
using tables::GlyphStates;
using tables::TransAsp;

class GlyphGridsTest : public GridTest {
protected:
    template <class Grid> static Grid* Loaded()
    {
        auto* grid = platform::Forms::Load<Grid>();
        EXPECT_TRUE(grid->Load());
        platform::Forms::Show(grid);
        return grid;
    }
    // What the user typing into a cell leaves.
    static void Type(tables::GridCell* cell, const QString& text)
    {
        cell->setText(text);
        emit cell->textEdited(text);
    }
};

TEST_F(GlyphGridsTest, TransAspNumbersAndGlyphs)
{
    core::ChartState& s = core::Chart();
    s.Sun = 10;
    s.SunT = 10.25; // .25 from the natal Sun
    s.MoonT = 133.456789; // 123.456789 from the natal Sun
    s.Rahu = 10;
    s.Ketu = 190;
    s.RahuT = 50;
    TransAsp* grid = Loaded<TransAsp>();
    EXPECT_EQ(grid->windowTitle(), "Таблица аспектов (разворот) Анна");
    EXPECT_EQ(grid->lblStatus->Caption(), "Численные значения");
    EXPECT_EQ(grid->txtNatal[0]->Text(), " 10");
    EXPECT_EQ(grid->txtDeg[1]->Text(), " 13"); // MoonT 13°27'24'' Leo
    EXPECT_EQ(grid->txtMin[1]->Text(), " 27");
    EXPECT_EQ(grid->txtZnak[1]->Text(), "U");
    EXPECT_EQ(grid->lblRetro[13]->Caption(), "D");
    EXPECT_EQ(grid->lblRetro[14]->Caption(), "R");
    struct Cell {
        int index;
        const char* number;
        const char* exact;
    } cells[] = {
        { 0, " .25", "  0" },
        { 17, " 123.45", "" },
        { 14 * 17 + 14, " 40", "  9" },
        { 14 * 17 + 15, " 140", "" },
    };
    for (const Cell& c : cells)
        EXPECT_EQ(grid->txtAsp[c.index]->Text(), c.number) << c.index;

    grid->mnuTabTocAsp_Click();
    EXPECT_EQ(grid->State(), GlyphStates::State::ExactGlyphs);
    EXPECT_EQ(grid->lblStatus->Caption(), "Точные аспекты");
    for (const Cell& c : cells) {
        EXPECT_EQ(grid->txtAsp[c.index]->Text(), c.exact) << c.index;
        EXPECT_EQ(grid->txtAsp[c.index]->FontName(), "Quorvane") << c.index;
    }
    // Both glyph commands wait for the numbers.
    EXPECT_FALSE(grid->mnuTabZnaki->isEnabled());
    EXPECT_FALSE(grid->mnuTabTocAsp->isEnabled());
    grid->mnuTabZnaki_Click();
    EXPECT_EQ(grid->lblStatus->Caption(), "Точные аспекты");
    EXPECT_EQ(grid->txtAsp[0]->Text(), "  0");

    grid->mnuTabNumbers_Click();
    EXPECT_TRUE(grid->mnuTabZnaki->isEnabled());
    EXPECT_EQ(grid->txtAsp[0]->Text(), " .25");
    EXPECT_EQ(grid->txtAsp[0]->FontName(), "Arial Cyr");
    grid->mnuTabZnaki_Click();
    EXPECT_EQ(grid->lblStatus->Caption(), "Аспекты в орбисе");
    EXPECT_EQ(grid->txtAsp[17]->Text(), "  2");
    EXPECT_EQ(grid->txtAsp[14 * 17 + 15]->Text(), "");
}

// A cut exponent would read back as another number: the tiny separation keeps its text whole,
// and the glyph commands classify the number itself or what the user typed.
TEST_F(GlyphGridsTest, TransAspClassifiesNumbersOrTypedTexts)
{
    core::ChartState& s = core::Chart();
    s.Sun = 100.00001;
    s.SunT = 100;
    s.MoonT = 225.00401; // 125.004 from the natal Sun: " 125.00" shown, no trine in orb
    TransAsp* grid = Loaded<TransAsp>();
    const QString tiny = grid->txtAsp[0]->Text();
    EXPECT_TRUE(tiny.contains(QStringLiteral("E-0"))) << tiny.toStdString();
    EXPECT_NEAR(tables::FieldNumber(tiny), 1e-5, 1e-11);
    EXPECT_EQ(grid->txtAsp[17]->Text(), " 125.00");
    Type(grid->txtAsp[2], QStringLiteral(" 90")); // SunT against Mercury, typed over
    grid->mnuTabZnaki_Click();
    EXPECT_EQ(grid->txtAsp[0]->Text(), "  0");
    EXPECT_EQ(grid->txtAsp[17]->Text(), "");
    EXPECT_EQ(grid->txtAsp[2]->Text(), "  3");
}

TEST_F(GlyphGridsTest, TransAspLoadFailureIsNamedAndClosesTheWindow)
{
    core::Chart().Sun = std::numeric_limits<double>::quiet_NaN();
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    tables::ShowTransAsp();
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_NE(platform::MsgBoxLog()[0].prompt, "Черезвычайно мало памяти!");
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : platform::Forms::Loaded())
        EXPECT_EQ(qobject_cast<TransAsp*>(w), nullptr);
}

TEST_F(GlyphGridsTest, CusAspCellsFromItsFields)
{
    core::ChartState& s = core::Chart();
    s.Sun = 100;
    s.Moon = 223.456789;
    s.SunT = 50; // an earlier transit: the natal set is shown all the same
    s.MoonT = 51;
    s.Asc = 100;
    s.Mc = 10;
    CusAsp* grid = Loaded<CusAsp>();
    EXPECT_EQ(grid->windowTitle(), "Аспекты к куспидам Анна");
    EXPECT_EQ(grid->txtBody[0]->Text(), " 100");
    EXPECT_EQ(grid->txtBody[1]->Text(), " 223.456789");
    EXPECT_EQ(grid->txtCusp[0]->Text(), " 100");
    EXPECT_EQ(grid->txtCusp[3]->Text(), " 10");
    EXPECT_EQ(grid->txtAsp[0]->Text(), " 0");
    EXPECT_EQ(grid->txtAsp[6]->Text(), " 123.4568");
    EXPECT_EQ(grid->txtAsp[3]->Text(), " 90");

    grid->mnuTableZnaki_Click();
    EXPECT_EQ(grid->lblStatus->Caption(), "В орбисе");
    EXPECT_EQ(grid->txtAsp[0]->Text(), "  0");
    EXPECT_EQ(grid->txtAsp[6]->Text(), "  2");
    EXPECT_FALSE(grid->mnuTableZnaki->isEnabled());
    EXPECT_FALSE(grid->mnuTabTocAsp->isEnabled());

    // Typed fields: a body is used, a cusp is overwritten with the chart's cusp, and a cusp
    // that moved since load is taken.
    s.Asc = 101;
    Type(grid->txtBody[0], QStringLiteral("190"));
    Type(grid->txtCusp[0], QStringLiteral("5"));
    Type(grid->txtBody[2], QStringLiteral("1e400"));
    grid->mnuTabNumbers_Click();
    EXPECT_EQ(grid->lblStatus->Caption(), "Численные значения");
    EXPECT_EQ(grid->txtCusp[0]->Text(), " 101");
    EXPECT_EQ(grid->txtAsp[0]->Text(), " 89");
    EXPECT_EQ(grid->txtAsp[12]->Text(), " 101"); // "1e400" counts as no number: 0
    EXPECT_EQ(grid->txtAsp[0]->FontName(), "Arial Cyr");
    EXPECT_TRUE(platform::MsgBoxLog().empty());

    // An emptied cell reads as 0; a typed one is what is classified.
    Type(grid->txtAsp[1], QString());
    Type(grid->txtAsp[2], QStringLiteral("119.6"));
    grid->mnuTabTocAsp_Click();
    EXPECT_EQ(grid->lblStatus->Caption(), "Точные аспекты");
    EXPECT_EQ(grid->txtAsp[1]->Text(), "  0");
    EXPECT_EQ(grid->txtAsp[2]->Text(), "  2");
    EXPECT_EQ(grid->txtAsp[0]->Text(), "");
}

TEST_F(GlyphGridsTest, CusAspPrintKeepsTheLeftEdge)
{
    core::Chart().Asc = 100;
    CusAsp* grid = Loaded<CusAsp>();
    QWidget* frame = platform::Forms::WindowOf(grid);
    frame->move(40, 30);
    const QString pdf = AppFile(QStringLiteral("cusps.pdf"));
    platform::Printer::SetOutputPdfForTests(pdf);
    {
        platform::ScopedMsgBoxResponder answer(
            [](const platform::MsgBoxRequest&) { return platform::MsgResult::Cancel; });
        EXPECT_FALSE(grid->mnuTabPrint_Click());
    }
    EXPECT_EQ(frame->pos(), QPoint(40, 0));
    EXPECT_FALSE(QFile::exists(pdf));
    {
        platform::ScopedMsgBoxResponder answer(
            [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
        EXPECT_TRUE(grid->mnuTabPrint_Click());
    }
    EXPECT_EQ(PdfPages(pdf), 1);
}

} // namespace
