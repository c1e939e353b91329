// The second-chart grid and the aspects-to-cusps grid: numbers, the three display states, what
// the glyph commands classify, and their load failures.

#include "GridFixture.h"

#include "core/Pipeline.h"
#include "shell/CommandIds.h"
#include "shell/Commands.h"
#include "tables/aspects/CosAsp.h"
#include "tables/aspects/CusAsp.h"
#include "tables/aspects/TransAsp.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include "platform/MenuTable.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using tables::CusAsp;
using tables::GlyphStates;
using tables::TransAsp;
using namespace Qt::StringLiterals;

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
    static void Type(tables::GridWindow* grid, const QString& array, int index, const QString& text)
    {
        QLineEdit* field = grid->EditCell(array, index);
        ASSERT_NE(field, nullptr);
        ASSERT_FALSE(field->isReadOnly());
        field->setText(text);
        emit field->textEdited(text);
    }
    // Presses a letter key on the field as the user does; true when the field took it.
    static bool TakesTyping(tables::GridWindow* grid, const QString& array, int index)
    {
        QLineEdit* field = grid->EditCell(array, index);
        const QString before = field->text();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(field, &press);
        return field->text() != before;
    }
    static bool Enabled(QWidget* grid, const char* item)
    {
        return platform::MenuItem(grid, QString::fromLatin1(item))->isEnabled();
    }
};

// The orb editor's row of every grid is a command row like the windows' others: enabled while
// the editor's command is registered, and running that command.
TEST_F(GlyphGridsTest, AspectEditorRowRunsTheEditorsCommand)
{
    const std::function<QWidget*()> grids[] = {
        [] { return platform::Forms::Load<tables::CosAsp>(tables::GridWindow::Presence::Window); },
        [] { return platform::Forms::Load<CusAsp>(); },
        [] { return platform::Forms::Load<TransAsp>(); },
    };
    const QString editor = QString::fromLatin1(shell::cmd::kAspEdit);
    for (const auto& load : grids) {
        shell::SetCommand(editor, {});
        QWidget* grid = load();
        SCOPED_TRACE(grid->objectName().toStdString());
        QAction* item = platform::MenuItem(grid, u"mnuTableAspEdit"_s);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), u"&Редактор аспектов"_s);
        EXPECT_FALSE(item->isEnabled());
        int runs = 0;
        shell::SetCommand(editor, [&](const QString&) { ++runs; });
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        EXPECT_EQ(runs, 1);
        platform::Forms::Unload(grid);
    }
}

// The keyboard walks a grid's fields as the user presses the keys: entering by Tab takes the
// first field, Tab goes on field by field to the last, and Shift+Tab walks the same fields back
// to the first, the grid's top-left cell where it is one.
TEST_F(GlyphGridsTest, TabAndShiftTabWalkEveryFieldBothWays)
{
    const std::function<tables::GridWindow*()> grids[] = {
        []() -> tables::GridWindow* {
            auto* grid
                = platform::Forms::Load<tables::CosAsp>(tables::GridWindow::Presence::Window);
            platform::Forms::Show(grid);
            return grid;
        },
        [] { return Loaded<CusAsp>(); },
        [] { return Loaded<TransAsp>(); },
    };
    for (const auto& load : grids) {
        tables::GridWindow* grid = load();
        SCOPED_TRACE(grid->objectName().toStdString());
        QWidget* sheet = grid->Client()->findChild<QWidget*>(u"cells"_s);
        ASSERT_NE(sheet, nullptr);
        QFocusEvent tabIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(sheet, &tabIn);
        ASSERT_NE(grid->Editor(), nullptr);
        // The fields one key after the other reaches, until the key leaves the grid.
        auto walk = [grid](Qt::Key key) {
            std::vector<int> fields { grid->EditedCell() };
            for (;;) {
                QKeyEvent press(QEvent::KeyPress, key,
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                QApplication::sendEvent(grid->Editor(), &press);
                if (grid->EditedCell() == fields.back())
                    return fields;
                fields.push_back(grid->EditedCell());
            }
        };
        const std::vector<int> forward = walk(Qt::Key_Tab);
        ASSERT_GT(forward.size(), 17u);
        EXPECT_TRUE(std::is_sorted(forward.begin(), forward.end()));
        const std::vector<int> back = walk(Qt::Key_Backtab);
        EXPECT_TRUE(std::equal(back.begin(), back.end(), forward.rbegin(), forward.rend()))
            << "Shift+Tab stopped at cell " << back.back() << ", the first field is cell "
            << forward.front();
        platform::Forms::Unload(grid);
    }
}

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
    // The whole grid shows at load: the last column ends inside the window.
    EXPECT_LE(grid->CellOf(u"txtVaksya"_s, 0).pixels.right(), grid->width());
    EXPECT_LE(grid->CellOf(u"txtAsp"_s, 288).pixels.right(), grid->width());
    EXPECT_EQ(grid->Text(u"lblStatus"_s, 0), "Численные значения");
    EXPECT_EQ(grid->Text(u"txtSun"_s, 0), " 10");
    EXPECT_EQ(grid->Text(u"txtMoonDeg"_s, 0), " 13"); // MoonT 13°27'24'' Leo
    EXPECT_EQ(grid->Text(u"txtMoonMin"_s, 0), " 27");
    EXPECT_EQ(grid->Text(u"txtMoonZnak"_s, 0), "U");
    EXPECT_EQ(grid->Text(u"lblRetro"_s, 13), "D");
    EXPECT_EQ(grid->Text(u"lblRahuRetro"_s, 0), "R");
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
        EXPECT_EQ(grid->Text(u"txtAsp"_s, c.index), c.number) << c.index;

    grid->mnuTabTocAsp_Click();
    EXPECT_EQ(grid->State(), GlyphStates::State::ExactGlyphs);
    EXPECT_EQ(grid->Text(u"lblStatus"_s, 0), "Точные аспекты");
    for (const Cell& c : cells) {
        EXPECT_EQ(grid->Text(u"txtAsp"_s, c.index), c.exact) << c.index;
        EXPECT_EQ(grid->CellOf(u"txtAsp"_s, c.index).style.fontName, "Quorvane") << c.index;
    }
    // Both glyph commands wait for the numbers.
    EXPECT_FALSE(Enabled(grid, "mnuTabZnaki"));
    EXPECT_FALSE(Enabled(grid, "mnuTabTocAsp"));
    grid->mnuTabZnaki_Click();
    EXPECT_EQ(grid->Text(u"lblStatus"_s, 0), "Точные аспекты");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 0), "  0");

    grid->mnuTabNumbers_Click();
    EXPECT_TRUE(Enabled(grid, "mnuTabZnaki"));
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 0), " .25");
    EXPECT_EQ(grid->CellOf(u"txtAsp"_s, 0).style.fontName, "Arial Cyr");
    grid->mnuTabZnaki_Click();
    EXPECT_EQ(grid->Text(u"lblStatus"_s, 0), "Аспекты в орбисе");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 17), "  2");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 14 * 17 + 15), "");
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
    const QString tiny = grid->Text(u"txtAsp"_s, 0);
    EXPECT_TRUE(tiny.contains(QStringLiteral("E-0"))) << tiny.toStdString();
    EXPECT_NEAR(tables::FieldNumber(tiny), 1e-5, 1e-11);
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 17), " 125.00");
    Type(grid, u"txtAsp"_s, 2, QStringLiteral(" 90")); // SunT against Mercury, typed over
    grid->mnuTabZnaki_Click();
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 0), "  0");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 17), "");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 2), "  3");
}

// A transit computed for the natal moment and place gives the natal bodies again: every body
// stands on itself, and Rahu's row reads d and 180 - d against the natal Rahu and Ketu.
TEST_F(GlyphGridsTest, TransAspOfTheNatalMomentPutsEachBodyOnItself)
{
    const core::MomentFields moment { "2024", "7", "5", "14", "3", "55", "45", "37", "30", "3" };
    core::ComputeNatal(moment);
    core::ComputeSecondMoment(moment);
    TransAsp* grid = Loaded<TransAsp>();
    for (int k = 0; k < tables::kGridBodies; ++k)
        EXPECT_EQ(grid->Text(u"txtAsp"_s, k * 18), " 0") << k;
    const double d = tables::FieldNumber(grid->Text(u"txtAsp"_s, 14 * 17 + 14));
    const double opposite = tables::FieldNumber(grid->Text(u"txtAsp"_s, 14 * 17 + 15));
    EXPECT_EQ(d, 0);
    EXPECT_EQ(opposite, 180);
    grid->mnuTabTocAsp_Click();
    for (int k = 0; k < tables::kGridBodies; ++k)
        EXPECT_EQ(grid->Text(u"txtAsp"_s, k * 18), "  0") << k;
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 14 * 17 + 15), "  1");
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
    EXPECT_EQ(grid->Text(CusAsp::BodyField(0), 0), " 100");
    EXPECT_EQ(grid->Text(CusAsp::BodyField(1), 0), " 223.456789");
    EXPECT_EQ(grid->Text(CusAsp::CuspField(0), 0), " 100");
    EXPECT_EQ(grid->Text(CusAsp::CuspField(3), 0), " 10");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 0), " 0");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 6), " 123.4568");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 3), " 90");

    grid->mnuTableZnaki_Click();
    EXPECT_EQ(grid->Text(u"lblStatus"_s, 0), "В орбисе");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 0), "  0");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 6), "  2");
    EXPECT_FALSE(Enabled(grid, "mnuTableZnaki"));
    EXPECT_FALSE(Enabled(grid, "mnuTabTocAsp"));

    // Typed fields: a body is used; a cusp is rewritten before every use, so it takes no
    // typing, and a cusp that moved since load is taken.
    s.Asc = 101;
    Type(grid, CusAsp::BodyField(0), 0, QStringLiteral("190"));
    Type(grid, CusAsp::BodyField(2), 0, QStringLiteral("1e400"));
    grid->mnuTabNumbers_Click();
    EXPECT_EQ(grid->Text(u"lblStatus"_s, 0), "Численные значения");
    EXPECT_EQ(grid->Text(CusAsp::CuspField(0), 0), " 101");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 0), " 89");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 12), " 101"); // "1e400" counts as no number: 0
    EXPECT_EQ(grid->CellOf(u"txtAsp"_s, 0).style.fontName, "Arial Cyr");
    EXPECT_TRUE(platform::MsgBoxLog().empty());

    // An emptied cell reads as 0; a typed one is what is classified.
    Type(grid, u"txtAsp"_s, 1, QString());
    Type(grid, u"txtAsp"_s, 2, QStringLiteral("119.6"));
    grid->mnuTabTocAsp_Click();
    EXPECT_EQ(grid->Text(u"lblStatus"_s, 0), "Точные аспекты");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 1), "  0");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 2), "  2");
    EXPECT_EQ(grid->Text(u"txtAsp"_s, 0), "");
}

// The user types only where a command reads what was typed: the numbers the glyph commands
// classify and the cusps grid's body fields. Fields never read back, and cells showing glyphs
// (which the number command replaces whole), refuse a key.
TEST_F(GlyphGridsTest, OnlyCellsACommandReadsTakeTyping)
{
    core::Chart().SunT = 10;
    TransAsp* second = Loaded<TransAsp>();
    CusAsp* cusps = Loaded<CusAsp>();
    struct Case {
        tables::GridWindow* grid;
        QString array;
        int index;
        bool numbers; // taken while the grid shows numbers
    } cases[] = {
        { second, u"txtAsp"_s, 0, true },
        { second, u"txtAsp"_s, 288, true },
        { second, u"txtSun"_s, 0, false },
        { second, u"txtVaksya"_s, 0, false },
        { second, u"txtMoonDeg"_s, 0, false },
        { second, u"txtMoonMin"_s, 0, false },
        { second, u"txtMoonSec"_s, 0, false },
        { second, u"txtMoonZnak"_s, 0, false },
        { cusps, u"txtAsp"_s, 0, true },
        { cusps, u"txtAsp"_s, 101, true },
        { cusps, CusAsp::BodyField(16), 0, true },
        { cusps, CusAsp::CuspField(0), 0, false },
        { cusps, CusAsp::CuspField(5), 0, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TakesTyping(c.grid, c.array, c.index), c.numbers)
            << c.grid->objectName().toStdString() << " " << c.array.toStdString() << "(" << c.index
            << ") with numbers";

    second->mnuTabZnaki_Click();
    cusps->mnuTabTocAsp_Click();
    for (const Case& c : cases) {
        const bool bodyField = c.array != u"txtAsp"_s && c.numbers;
        EXPECT_EQ(TakesTyping(c.grid, c.array, c.index), bodyField)
            << c.grid->objectName().toStdString() << " " << c.array.toStdString() << "(" << c.index
            << ") with glyphs";
    }

    second->mnuTabNumbers_Click();
    cusps->mnuTabNumbers_Click();
    EXPECT_TRUE(TakesTyping(second, u"txtAsp"_s, 0));
    EXPECT_TRUE(TakesTyping(cusps, u"txtAsp"_s, 0));
}

// A number typed into a cell too narrow for it was painted as a number of another magnitude
// (" 123456789012345" as " 12345", "1E+308" as "1000", "+123456789012345" as "+12345",
// "1234567,89" as "123456") or of the other sign ("-2.2250738585072E-308" or "-1e-99999" as "0").
// It shows whole where a face holds it, and a cut keeps its sign and drops decimals only: the
// number the program reads from the text shows all its whole digits in the user's own characters,
// or, where no face holds them, marks of "#" that read as no number. The cell keeps what was typed.
TEST_F(GlyphGridsTest, ATypedNumberTooLongForItsCellKeepsItsMagnitude)
{
    TransAsp* second = Loaded<TransAsp>();
    CusAsp* cusps = Loaded<CusAsp>();
    const struct Case {
        tables::GridWindow* grid;
        QString array;
        int index;
        QString typed;
        QString digits; // the start it shows, the whole text where a face holds it; none: marks
        // What it shows the start of: the typed text, or the plain decimals of a number typed
        // with an exponent.
        QString shown = {};
    } cases[] = {
        { second, u"txtAsp"_s, 288, u" 123456789012345"_s, {} },
        { second, u"txtAsp"_s, 287, u"1.23456789012345E+20"_s, {} },
        { second, u"txtAsp"_s, 286, u"1E+308"_s, u"1E+308"_s },
        { second, u"txtAsp"_s, 0, u"-98765432.123456"_s, u"-98765432"_s },
        { second, u"txtAsp"_s, 1, u"-1234567.5"_s, u"-1234567"_s },
        { second, u"txtAsp"_s, 2, u"+123456789012345"_s, {} },
        { second, u"txtAsp"_s, 3, u"1234567,89"_s, u"1234567"_s },
        { second, u"txtAsp"_s, 4, u"  123456789012345"_s, {} },
        { second, u"txtAsp"_s, 5, u" 123456789012345 "_s, {} },
        { second, u"txtAsp"_s, 6, u"  1234567.5"_s, u"  1234567"_s },
        { second, u"txtAsp"_s, 7, u"+1.23456789012345E+20"_s, {} },
        { cusps, u"txtAsp"_s, 0, u" 123456789012345"_s, {} },
        { cusps, u"txtAsp"_s, 1, u"+123456789012345"_s, {} },
        { cusps, u"txtAsp"_s, 2, u"12345678901,123456"_s, u"12345678901"_s },
        { cusps, u"txtAsp"_s, 3, u"  1234567890.123456"_s, u"  1234567890"_s },
        { cusps, CusAsp::BodyField(3), 0, u"-1234567890.25"_s, u"-1234567890.25"_s },
        // A number too small for the plain decimals keeps its sign, as a cut one does.
        { second, u"txtAsp"_s, 8, u"-2.2250738585072E-308"_s, u"-0"_s, u"-0"_s },
        { cusps, CusAsp::BodyField(4), 0, u"-2.2250738585072E-308"_s, u"-0"_s, u"-0"_s },
        // Too small for a double: read as -0, it showed as "0".
        { second, u"txtAsp"_s, 180, u"-1e-99999"_s, u"-0"_s, u"-0"_s },
        { second, u"txtAsp"_s, 9, u"-0,000000001"_s, u"-0,0"_s },
        // Blanks between the digits are read over: the cut keeps all seven whole digits (read
        // as "1", the number was cut to "1 234 5").
        { second, u"txtAsp"_s, 11, u"1 234 567.5"_s, u"1 234 567"_s },
    };
    static const QRegularExpression marks(u"^#+$"_s);
    for (const Case& c : cases) {
        const std::string name
            = c.array.toStdString() + "(" + std::to_string(c.index) + ") " + c.typed.toStdString();
        QLineEdit* editor = c.grid->EditCell(c.array, c.index);
        ASSERT_NE(editor, nullptr) << name;
        editor->selectAll();
        QTest::keyClicks(editor, c.typed);
        QTest::keyClick(editor, Qt::Key_Tab);
        ASSERT_EQ(c.grid->CellText(c.array, c.index), c.typed) << name;
        const tables::GridWindow::Cell& cell = c.grid->CellOf(c.array, c.index);
        const QString painted = c.grid->PaintedText(cell);
        if (c.digits.isEmpty())
            EXPECT_TRUE(marks.match(painted).hasMatch())
                << name << " painted as " << painted.toStdString();
        else
            EXPECT_TRUE(painted.startsWith(c.digits)
                && (c.shown.isEmpty() ? c.typed : c.shown).startsWith(painted))
                << name << " painted as " << painted.toStdString();
        EXPECT_LE(
            QFontMetrics(c.grid->FontOf(cell)).horizontalAdvance(painted), c.grid->TextRoom(cell))
            << name;
    }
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
    EXPECT_EQ(frame->pos(), QPoint(40, 30)); // back where it stood
    EXPECT_FALSE(QFile::exists(pdf));
    {
        platform::ScopedMsgBoxResponder answer(
            [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
        EXPECT_TRUE(grid->mnuTabPrint_Click());
    }
    EXPECT_EQ(PdfPages(pdf), 1);
}

} // namespace
