#include "tables/common/TableWindow.h"
#include "common/Fixture.h"

#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/Mdi.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/ShellStores.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using platform::Rgb;
using tables::CellStyle;
using tables::TwipsRect;

constexpr platform::Color kTeal = Rgb(0, 128, 128);

// A small grid as the aspect tables build theirs: a row of headers, a 2 x 2 block of cells with a
// teal diagonal and a glyph-face cell, a picture underneath, and one menu.
class SmallTable : public tables::TableWindow {
public:
    explicit SmallTable(bool inMdi = false)
        : TableWindow({ .caption = "Малая таблица",
            .clientWidthTwips = 3000,
            .clientHeightTwips = 1500,
            .outerWidthTwips = 3600,
            .outerHeightTwips = 2400,
            .picture = true })
    {
        const CellStyle glyphs { .fontName = platform::kGlyphFont, .fontSize = 8.25 };
        AddLabel(QStringLiteral("Label1"), 0, { 600, 0, 300, 240 });
        AddLabel(QStringLiteral("Label1"), 1, { 1050, 0, 300, 240 });
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 2; ++c) {
                CellStyle style;
                if (r == c)
                    style.backColor = kTeal;
                AddField(QStringLiteral("txtAsp"), r * 2 + c,
                    { 450 + 450 * c, 360 + 300 * r, 450, 300 }, r > c ? glyphs : style);
            }
        }
        if (inMdi) {
            const platform::MenuEntry rows[] = {
                { 0, "mnuTable", "&Таблица" },
                { 1, "mnuTabOrb", "&Аспекты в орбисе", [this] { ++recomputed; } },
                { 1, "", platform::kSeparator },
                { 1, "mnuTabPrint", "&Печать", [this] { PrintTable(); }, "Ctrl+P" },
            };
            BuildMenus(rows);
        }
    }
    int recomputed = 0;
};

// The small grid with one cell the user may type into, as the second-chart grids have.
class EditableTable : public SmallTable {
public:
    EditableTable()
        : SmallTable(true)
    {
        AddEditableField(QStringLiteral("txtEdit"), 0, { 450, 960, 900, 300 }, {});
        SetText(QStringLiteral("txtEdit"), 0, QStringLiteral("114.2190"));
    }
};

class TableWindowTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        ASSERT_TRUE(outDir_.isValid());
        shell::InstallShellStores();
        shell::MainWindow();
    }
    void TearDown() override
    {
        platform::Printer::SetOutputPdfForTests({});
        VelmarTest::TearDown();
    }

    QTemporaryDir outDir_;
};

TEST_F(TableWindowTest, CellsStandAtTheirTwipsPlaceAndKeepTheTextAsWritten)
{
    SmallTable table;
    struct Case {
        const char* array;
        int index;
        QRect pixels; // twips / 15, rounded
    };
    const Case cases[] = {
        { "Label1", 0, { 40, 0, 20, 16 } },
        { "Label1", 1, { 70, 0, 20, 16 } },
        { "txtAsp", 0, { 30, 24, 30, 20 } },
        { "txtAsp", 1, { 60, 24, 30, 20 } },
        { "txtAsp", 3, { 60, 44, 30, 20 } },
    };
    for (const Case& c : cases) {
        const auto& cell = table.CellOf(QString::fromLatin1(c.array), c.index);
        EXPECT_EQ(cell.control->geometry(), c.pixels) << c.array << "(" << c.index << ")";
        EXPECT_EQ(cell.control->objectName(), QString::fromLatin1(c.array));
    }
    EXPECT_EQ(table.CountOf(QStringLiteral("txtAsp")), 4);

    // A glyph-face cell reads back its letters and shows the symbols.
    table.SetText(QStringLiteral("txtAsp"), 2, QStringLiteral("  0"));
    EXPECT_EQ(table.Text(QStringLiteral("txtAsp"), 2), QStringLiteral("  0"));
    auto* glyph = qobject_cast<QLineEdit*>(table.CellOf(QStringLiteral("txtAsp"), 2).control);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->text(), platform::GlyphText(QStringLiteral("  0")));
    EXPECT_TRUE(glyph->isReadOnly());

    // Changing the face of a cell changes what it shows, not what it holds.
    table.SetText(QStringLiteral("txtAsp"), 1, QStringLiteral("A"));
    table.SetFace(QStringLiteral("txtAsp"), 1, platform::kGlyphFont);
    EXPECT_EQ(table.Text(QStringLiteral("txtAsp"), 1), QStringLiteral("A"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(table.CellOf(QStringLiteral("txtAsp"), 1).control)->text(),
        platform::GlyphText(QStringLiteral("A")));

    EXPECT_THROW(
        table.SetText(QStringLiteral("txtAsp"), 4, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(
        table.AddField(QStringLiteral("txtAsp"), 0, { 0, 0, 10, 10 }), std::invalid_argument);

    const QStringList texts = table.CellTexts();
    ASSERT_EQ(texts.size(), 6);
    EXPECT_EQ(texts[0], QStringLiteral("Label1(0)="));
    EXPECT_EQ(texts[3], QStringLiteral("txtAsp(1)=A"));
    EXPECT_EQ(texts[4], QStringLiteral("txtAsp(2)=  0"));
}

// Ink: pixels clearly darker than the cell's own background inside a rectangle.
// A field's frame is left out (inset 3); a label has none.
int InkIn(const QImage& image, const QRect& r, QColor background, int inset = 3)
{
    int ink = 0;
    for (int y = r.top() + inset; y <= r.bottom() - inset; ++y) {
        for (int x = r.left() + inset; x <= r.right() - inset; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() + 60 < background.lightness())
                ++ink;
        }
    }
    return ink;
}

TEST_F(TableWindowTest, AWindowNeverShownPaintsItsCellsAndPictureIntoAnImage)
{
    SmallTable table;
    ASSERT_FALSE(table.isVisible());
    table.Surface()->SetScaleMode(platform::Scaling::Pixels);
    table.Surface()->Line(0, 95, 199, 95, Rgb(255, 0, 0)); // below every cell
    table.SetText(QStringLiteral("Label1"), 0, QStringLiteral("I"));
    table.SetText(QStringLiteral("Label1"), 1, QStringLiteral("WWW"));
    table.SetText(QStringLiteral("txtAsp"), 1, QStringLiteral("180.0"));

    const QImage image = table.WindowImage();
    ASSERT_EQ(image.size(), QSize(200, 100));
    EXPECT_EQ(image.pixelColor(50, 95), QColor(255, 0, 0)) << "the picture under the cells";
    const QColor white(255, 255, 255);
    auto rect = [&](const char* array, int index) {
        return table.CellOf(QString::fromLatin1(array), index).control->geometry();
    };
    EXPECT_GT(InkIn(image, rect("txtAsp", 1), white), 10) << "the separation's digits";
    EXPECT_EQ(InkIn(image, rect("txtAsp", 2), white), 0) << "an empty cell";
    EXPECT_EQ(image.pixelColor(rect("txtAsp", 0).center()), QColor(0, 128, 128)) << "teal diagonal";
    const int narrow = InkIn(image, rect("Label1", 0), white, 0);
    const int wide = InkIn(image, rect("Label1", 1), white, 0);
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, 2 * narrow) << "each label paints its own text";
}

TEST_F(TableWindowTest, PrintAsksThenPrintsOnePageAndRestoresTheWindowState)
{
    auto* table = new SmallTable(true);
    platform::Forms::Register(table);
    QWidget* frame = platform::Forms::WindowOf(table);
    ASSERT_NE(frame, table) << "a child of the main window";
    platform::Forms::Show(table);
    table->ApplyCaptionAndIcon(QStringLiteral("Иванов"));
    table->ApplyOuterSize();
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Малая таблица Иванов"));
    EXPECT_EQ(table->windowIcon().cacheKey(), shell::NewHoro::Instance().windowIcon().cacheKey());
    EXPECT_EQ(frame->size(), QSize(240, 160));
    frame->setWindowState(Qt::WindowMaximized);

    const struct {
        platform::MsgResult answer;
        qsizetype pages;
    } cases[] = { { platform::MsgResult::Cancel, 0 }, { platform::MsgResult::OK, 1 } };
    for (const auto& c : cases) {
        const QString pdf = outDir_.filePath(QStringLiteral("table%1.pdf").arg(int(c.answer)));
        platform::Printer::SetOutputPdfForTests(pdf);
        bool normalWhileAsking = false;
        platform::ScopedMsgBoxResponder answer([&](const platform::MsgBoxRequest&) {
            normalWhileAsking = !frame->isMaximized() && frame->x() == -3 && frame->y() == 0;
            return c.answer;
        });
        platform::MenuItem(table->menuBar, QStringLiteral("mnuTabPrint"))->trigger();
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
        const platform::MsgBoxRequest& asked = platform::MsgBoxLog()[0];
        EXPECT_EQ(asked.prompt, QStringLiteral("Пожалуйста, подготовьте принтер!"));
        EXPECT_EQ(asked.title, QStringLiteral("Печать таблицы"));
        EXPECT_EQ(asked.buttons, platform::MsgButtons::OKCancel);
        EXPECT_EQ(asked.icon, platform::MsgIcon::Information);
        EXPECT_TRUE(normalWhileAsking);
        EXPECT_EQ(PdfPageCount(pdf), c.pages);
        EXPECT_EQ(QFileInfo::exists(pdf), c.pages > 0);
        EXPECT_TRUE(frame->isMaximized()) << "the state is restored";
    }
    EXPECT_EQ(platform::MenuItem(table->menuBar, QStringLiteral("mnuTabPrint"))->shortcut(),
        QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(platform::ChildMenuBar(table), table->menuBar);
}

// Printed grids showed the focused cell selected in blue, or its focus frame and text cursor
// ("|114.2190"): paper shows the cells as they stand unfocused, and the window keeps its focus,
// selection and cursor.
TEST_F(TableWindowTest, PaperShowsNoFocusSelectionOrCursor)
{
    shell::Main& main = shell::MainWindow();
    main.show();
    QApplication::setActiveWindow(&main);
    const auto hide = qScopeGuard([&main] { main.hide(); });
    auto* table = new EditableTable;
    platform::Forms::Register(table);
    platform::Forms::Show(table);
    const QImage plain = table->WindowImage();

    auto field = [&](const char* array, int index) {
        return qobject_cast<QLineEdit*>(table->CellOf(QString::fromLatin1(array), index).control);
    };
    const struct {
        const char* what;
        QLineEdit* field;
        Qt::FocusReason reason; // Tab selects the whole text
    } cases[] = {
        { "a result cell reached by Tab", field("txtAsp", 1), Qt::TabFocusReason },
        { "a typed cell clicked into", field("txtEdit", 0), Qt::MouseFocusReason },
        { "a typed cell reached by Tab", field("txtEdit", 0), Qt::TabFocusReason },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.field->setFocus(c.reason);
        ASSERT_TRUE(c.field->hasFocus());
        const QString selected = c.field->selectedText();
        const int cursor = c.field->cursorPosition();
        EXPECT_EQ(table->WindowImage(), plain);
        EXPECT_TRUE(c.field->hasFocus());
        EXPECT_EQ(c.field->selectedText(), selected);
        EXPECT_EQ(c.field->cursorPosition(), cursor);
        c.field->clearFocus();
    }

    // Printing makes a maximised window normal and back, which handed the focus to the first
    // cell: what had the focus (a cell, or none) has it again, with its selection.
    platform::Forms::WindowOf(table)->setWindowState(Qt::WindowMaximized);
    platform::Printer::SetOutputPdfForTests(outDir_.filePath(QStringLiteral("focus.pdf")));
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    auto inTable = [&] {
        QWidget* focused = QApplication::focusWidget();
        return focused && table->Client()->isAncestorOf(focused) ? focused : nullptr;
    };
    for (QLineEdit* before : { static_cast<QLineEdit*>(nullptr), field("txtEdit", 0) }) {
        SCOPED_TRACE(before ? "a cell had the focus" : "no cell had the focus");
        if (before)
            before->setFocus(Qt::TabFocusReason);
        else if (inTable())
            inTable()->clearFocus();
        const QString selected = before ? before->selectedText() : QString();
        EXPECT_TRUE(table->PrintTable());
        EXPECT_EQ(inTable(), before);
        if (before)
            EXPECT_EQ(before->selectedText(), selected);
        EXPECT_TRUE(platform::Forms::WindowOf(table)->isMaximized());
    }
}

} // namespace
