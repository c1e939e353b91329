#include "tables/common/TableWindow.h"
#include "common/Fixture.h"
#include "common/VectorStateProbe.h"

#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/Mdi.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/Text.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/ShellStores.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <new>
#include <optional>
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
    using TableWindow::Fill;
    using TableWindow::FillFailure;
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
        core::InstallStoresPort(shell::SettingsStores());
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
        EXPECT_EQ(cell.pixels, c.pixels) << c.array << "(" << c.index << ")";
    }
    EXPECT_EQ(table.CountOf(QStringLiteral("txtAsp")), 4);

    // A glyph-face cell reads back its letters and shows the symbols.
    table.SetText(QStringLiteral("txtAsp"), 2, QStringLiteral("  0"));
    EXPECT_EQ(table.Text(QStringLiteral("txtAsp"), 2), QStringLiteral("  0"));
    QLineEdit* glyph = table.EditCell(QStringLiteral("txtAsp"), 2);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->text(), platform::GlyphText(QStringLiteral("  0")));
    EXPECT_TRUE(glyph->isReadOnly());
    EXPECT_EQ(glyph->geometry(), table.CellOf(QStringLiteral("txtAsp"), 2).pixels);

    // Changing the face of a cell changes what it shows, not what it holds.
    table.SetText(QStringLiteral("txtAsp"), 1, QStringLiteral("A"));
    table.SetFace(QStringLiteral("txtAsp"), 1, platform::kGlyphFont);
    EXPECT_EQ(table.Text(QStringLiteral("txtAsp"), 1), QStringLiteral("A"));
    EXPECT_EQ(table.EditCell(QStringLiteral("txtAsp"), 1)->text(),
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

// A fill starts with the wide registers' state clean, whatever the frame's calls left; what it
// raises is reported on the window (the low-memory text of a load or of a command), and the cells
// keep what they hold.
TEST_F(TableWindowTest, AFillStartsCleanAndReportsItsFailure)
{
    SmallTable table;
    const QString cell = QStringLiteral("txtAsp");
    table.SetText(cell, 1, QStringLiteral("7.5"));
    std::optional<bool> dirty;
    vector_state::MakeDirty();
    EXPECT_TRUE(table.Fill([&] { dirty = vector_state::Dirty(); }));
    if (dirty.has_value()) {
        EXPECT_FALSE(*dirty);
    }

    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    const auto raise = [] { throw std::bad_alloc(); };
    EXPECT_FALSE(table.Fill(raise));
    EXPECT_FALSE(table.Fill(raise, SmallTable::FillFailure::Command));
    ASSERT_EQ(platform::MsgBoxLog().size(), 2u);
    EXPECT_EQ(platform::MsgBoxLog()[0].prompt, QStringLiteral("Черезвычайно мало памяти!"));
    EXPECT_EQ(platform::MsgBoxLog()[1].prompt, QStringLiteral("Черезвычайно мало памяти..."));
    EXPECT_EQ(table.Text(cell, 1), QStringLiteral("7.5"));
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
        return table.CellOf(QString::fromLatin1(array), index).pixels;
    };
    EXPECT_GT(InkIn(image, rect("txtAsp", 1), white), 10) << "the separation's digits";
    EXPECT_EQ(InkIn(image, rect("txtAsp", 2), white), 0) << "an empty cell";
    EXPECT_EQ(image.pixelColor(rect("txtAsp", 0).center()), QColor(0, 128, 128)) << "teal diagonal";
    const int narrow = InkIn(image, rect("Label1", 0), white, 0);
    const int wide = InkIn(image, rect("Label1", 1), white, 0);
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, 2 * narrow) << "each label paints its own text";
}

// A hidden cell paints nothing, neither its text nor its frame nor its back colour: the white
// client area shows where it stands, on screen and on paper alike.
TEST_F(TableWindowTest, AHiddenCellLeavesTheClientAreaWhite)
{
    const struct {
        const char* what;
        const char* array;
        int index;
        const char* text;
    } cases[] = {
        { "a label with text", "Label1", 1, "WWW" },
        { "a field with text", "txtAsp", 1, "180.0" },
        { "a teal field", "txtAsp", 0, "" },
    };
    const QColor white(255, 255, 255);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SmallTable table;
        const QString array = QString::fromLatin1(c.array);
        table.SetText(array, c.index, QString::fromLatin1(c.text));
        const QRect cell = table.CellOf(array, c.index).pixels;
        auto painted = [&] {
            int marked = 0;
            const QImage image = table.WindowImage();
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    marked += image.pixelColor(x, y) != white;
            return marked;
        };
        ASSERT_GT(painted(), 10) << "shown, the cell paints";
        table.SetVisible(array, c.index, false);
        EXPECT_EQ(painted(), 0);
    }
}

// One cell on a white client area, for comparing its painting with a real control's.
class OneCell : public tables::TableWindow {
public:
    OneCell(tables::CellKind kind, const CellStyle& style, const QString& text, bool fit)
        : TableWindow({ .caption = "Ячейка",
            .clientWidthTwips = 1500,
            .clientHeightTwips = 900,
            .outerWidthTwips = 1500,
            .outerHeightTwips = 900 })
    {
        if (kind == tables::CellKind::Field)
            AddField(QStringLiteral("txt"), 0, kPlace, style);
        else
            AddLabel(QStringLiteral("lbl"), 0, kPlace, style);
        SetText(CellOf(kind).array, 0, text);
        if (fit)
            FitWidthToText(QStringLiteral("lbl"), 0);
    }
    const Cell& CellOf(tables::CellKind kind) const
    {
        return TableWindow::CellOf(
            kind == tables::CellKind::Field ? QStringLiteral("txt") : QStringLiteral("lbl"), 0);
    }
    static constexpr TwipsRect kPlace { 150, 150, 600, 300 };
};

// The control a cell of this style was shown as: a read-only line edit or a label, styled as the
// cell, on a white client area of the same size.
// The text is what the cell paints, in the face it paints it in: a text too wide for its cell
// shows narrower or smaller, a number that no face holds up to the last whole character it has
// room for.
QImage ControlImage(tables::CellKind kind, const CellStyle& style, const QString& painted,
    const QFont& face, bool fit)
{
    QWidget client;
    client.setFixedSize(100, 60);
    client.setAutoFillBackground(true);
    QPalette white = client.palette();
    white.setColor(QPalette::Window, Qt::white);
    client.setPalette(white);
    QWidget* control = nullptr;
    const QString& shown = painted;
    QPalette palette = client.palette();
    if (kind == tables::CellKind::Field) {
        auto* field = new QLineEdit(&client);
        field->setReadOnly(true);
        field->setTextMargins(-2, 0, -2, 0); // the text takes Qt's inner room, as in the tables
        palette.setColor(QPalette::Base, platform::ToQColor(style.backColor));
        palette.setColor(QPalette::Text, platform::ToQColor(style.foreColor));
        field->setPalette(palette);
        field->setText(shown);
        field->setCursorPosition(0);
        control = field;
    } else {
        auto* label = new QLabel(&client);
        palette.setColor(QPalette::WindowText, platform::ToQColor(style.foreColor));
        palette.setColor(QPalette::Window, platform::ToQColor(style.backColor));
        label->setPalette(palette);
        label->setAutoFillBackground(!style.transparent);
        if (style.border)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        if (style.centred)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(style.wordWrap);
        label->setText(shown);
        control = label;
    }
    client.setFont(platform::ControlFont(CellStyle {}.fontName, CellStyle {}.fontSize));
    control->setFont(face);
    control->setGeometry(platform::TwipsToPixels(OneCell::kPlace));
    if (fit)
        control->resize(control->sizeHint().width(), control->height());
    client.ensurePolished();
    QImage image(client.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    client.render(&image);
    return image;
}

TEST_F(TableWindowTest, APaintedCellLooksAsTheControlItStandsFor)
{
    using tables::CellKind;
    const CellStyle plain {};
    const CellStyle glyph { .fontName = platform::kGlyphFont };
    const CellStyle teal { .backColor = kTeal };
    const CellStyle arial { .fontName = QStringLiteral("Arial"), .fontSize = 10, .bold = true };
    const CellStyle arialRegular { .fontName = QStringLiteral("Arial"), .fontSize = 10 };
    const CellStyle label { .transparent = true };
    const CellStyle see { .foreColor = Rgb(200, 0, 0), .backColor = Rgb(255, 255, 160) };
    const CellStyle framed { .transparent = true, .border = true, .centred = true };
    const CellStyle wrapped { .transparent = true, .centred = true, .wordWrap = true };
    const CellStyle header { .fontName = platform::kGlyphFont, .transparent = true };
    const struct Case {
        const char* name;
        CellKind kind;
        CellStyle style;
        const char* text;
        bool fit = false;
    } cases[] = {
        { "field that fits", CellKind::Field, plain, " 12.5" },
        { "field too narrow for its text", CellKind::Field, plain, " 103.919256" },
        { "field too narrow for all its decimals", CellKind::Field, plain, " 103.9192567890123" },
        { "glyph field", CellKind::Field, glyph, "A Q" },
        { "teal field", CellKind::Field, teal, "" },
        { "bold Arial field", CellKind::Field, arial, "Ян" },
        // One face and size in both weights: each fitted in its own weight.
        { "regular Arial field too narrow", CellKind::Field, arialRegular, " 103.919256" },
        { "bold Arial field too narrow", CellKind::Field, arial, " 103.919256" },
        // Two decimals that only a smaller face holds.
        { "field too narrow for two decimals in its own face", CellKind::Field, plain,
            " 1234567.8912345" },
        // Wide letters first: the room holds fewer of them than the text's mean letter says.
        { "label cut in its own face", CellKind::Label, label, "ЖЖЖЖЖЖЖЖiiiiiiiiiiiiiiiiiiii" },
        { "field cut in its own face", CellKind::Field, plain, "ШШШШШШШШiiiiiiiiiiiiiiiiiiii" },
        { "label on its own colours", CellKind::Label, see, "Инь" },
        { "framed centred label", CellKind::Label, framed, "18.6360" },
        { "wrapped label", CellKind::Label, wrapped, "Численные значения" },
        { "glyph header fitted to its letter", CellKind::Label, header, "}", true },
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        OneCell table(c.kind, c.style, text, c.fit);
        // What shows is whole: the text, or a number up to two decimals at least, cut after the
        // last whole character its room takes, in the cell's own weight.
        const QString shown = table.PaintedText(table.CellOf(c.kind));
        const QString display = platform::DisplayText(c.style.fontName, text);
        const QFontMetrics face(table.FontOf(table.CellOf(c.kind)));
        const int room = table.TextRoom(table.CellOf(c.kind));
        EXPECT_TRUE(display.startsWith(shown)) << c.name;
        EXPECT_EQ(table.FontOf(table.CellOf(c.kind)).bold(), c.style.bold) << c.name;
        if (!c.style.wordWrap) {
            EXPECT_LE(face.horizontalAdvance(shown), room) << c.name;
            if (shown.size() < display.size()) {
                EXPECT_GT(face.horizontalAdvance(display.left(shown.size() + 1)), room) << c.name;
            }
        }
        EXPECT_GE(
            shown.size(), std::min<qsizetype>(text.size(), text.indexOf(QLatin1Char('.')) + 3))
            << c.name;
        const QImage painted = table.WindowImage();
        const QImage control = ControlImage(c.kind, c.style,
            table.PaintedText(table.CellOf(c.kind)), table.FontOf(table.CellOf(c.kind)), c.fit);
        ASSERT_EQ(painted.size(), control.size()) << c.name;
        int differ = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                differ += painted.pixel(x, y) != control.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differ, 0) << c.name;
    }
}

// Three fields and a label as the aspect grids have them: two the user may type into.
// One cell of a given width, as the number cells of the grids and point tables stand.
class NumberCell : public tables::TableWindow {
public:
    NumberCell(tables::CellKind kind, int widthTwips, const QString& text)
        : TableWindow({ .caption = "Число",
            .clientWidthTwips = 3000,
            .clientHeightTwips = 600,
            .outerWidthTwips = 3000,
            .outerHeightTwips = 600 })
    {
        const TwipsRect place { 120, 120, widthTwips, 300 };
        if (kind == tables::CellKind::Field)
            AddField(QStringLiteral("txt"), 0, place);
        else
            AddLabel(QStringLiteral("txt"), 0, place);
        SetText(QStringLiteral("txt"), 0, text);
    }
    const Cell& TheCell() const { return CellOf(QStringLiteral("txt"), 0); }
};

// A number written with an exponent that its cell cannot show whole is painted as its value: its
// plain decimals, cut after the last whole character they have room for, never the exponent form
// cut ("6.7002" of 6.700235E-05 reads as 6.7); the editor entering the field holds the plain
// decimals too. The cell keeps the text it was given.
TEST_F(TableWindowTest, ANumberWithAnExponentIsPaintedAsItsValue)
{
    using tables::CellKind;
    const struct Case {
        const char* name;
        CellKind kind;
        int widthTwips;
        const char* text;
        const char* plain; // what a cut is made from; null where the text shows whole
    } cases[] = {
        { "second-chart grid separation", CellKind::Field, 480, " 6.700235E-05", " .00006700235" },
        { "second-chart grid, narrow column", CellKind::Field, 450, " 1.230717E-04",
            " .0001230717" },
        { "midpoint", CellKind::Field, 615, " 5.00001519352145E-05", " .00005000015194" },
        { "part on the diagonal", CellKind::Field, 615, " 1.00552966247613E-05",
            " .00001005529662" },
        { "cusp-grid body field", CellKind::Field, 735, " 3.65012345678912E-05",
            " .00003650123457" },
        { "negative", CellKind::Field, 450, "-2.51234567E-05", "-.0000251234567" },
        { "label", CellKind::Label, 480, " 6.700235E-05", " .00006700235" },
        { "row of figures ending in one", CellKind::Label, 1500,
            " 123.813  5.012  5.00001519352145E-05", " 123.813  5.012  .00005000015194" },
        { "room for the whole text", CellKind::Field, 1500, " 6.700235E-05", nullptr },
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        NumberCell table(c.kind, c.widthTwips, text);
        const QString painted = table.PaintedText(table.TheCell());
        const QFontMetrics face(table.FontOf(table.TheCell()));
        const int room = table.TextRoom(table.TheCell());
        EXPECT_EQ(table.Text(QStringLiteral("txt"), 0), text) << c.name;
        EXPECT_LE(face.horizontalAdvance(painted), room) << c.name;
        if (!c.plain) {
            EXPECT_EQ(painted, text) << c.name;
            continue;
        }
        const QString plain = QString::fromLatin1(c.plain);
        EXPECT_TRUE(plain.startsWith(painted)) << c.name << ": " << painted.toStdString();
        // Two decimals at least, and as many more as the room takes.
        EXPECT_GE(painted.size(), plain.indexOf(QLatin1Char('.')) + 3) << c.name;
        if (painted.size() < plain.size()) {
            EXPECT_GT(face.horizontalAdvance(plain.left(painted.size() + 1)), room) << c.name;
        }
        // The editor over the field shows a text from its start: the plain decimals there too,
        // and the cell still holds its text.
        if (c.kind == CellKind::Field) {
            EXPECT_EQ(table.EditCell(QStringLiteral("txt"), 0)->text().toStdString(), c.plain)
                << c.name;
            EXPECT_EQ(table.CellText(QStringLiteral("txt"), 0), text) << c.name;
        }
    }
}

// A cell is fitted once and the fit kept for its paints: whatever changes its text, its face or
// its room (the program writing it, its width fitted to its text, the sheet's font) is painted
// with a fit made afresh, as in a cell never painted before. (Typing is in
// TypedTextIsPaintedOnceTheEditorHasLeft.)
TEST_F(TableWindowTest, AKeptFitFollowsTheCellsTextFaceAndRoom)
{
    using tables::CellKind;
    const QString longNumber = QStringLiteral(" 300.398463271459");
    const auto fit = [](const NumberCell& t) {
        return std::make_pair(t.PaintedText(t.TheCell()), t.FontOf(t.TheCell()));
    };
    NumberCell field(CellKind::Field, 615, QStringLiteral(" 12.5"));
    (void)field.WindowImage(); // painted, so fitted
    field.SetText(QStringLiteral("txt"), 0, longNumber);
    EXPECT_EQ(fit(field), fit(NumberCell(CellKind::Field, 615, longNumber))) << "written";
    (void)field.WindowImage();
    field.SetFace(QStringLiteral("txt"), 0, QStringLiteral("Courier New"));
    EXPECT_EQ(field.FontOf(field.TheCell()).family(),
        platform::ControlFont(QStringLiteral("Courier New"), 8.25).family())
        << "face";

    NumberCell label(CellKind::Label, 300, longNumber);
    (void)label.WindowImage();
    ASSERT_NE(label.PaintedText(label.TheCell()), longNumber);
    label.FitWidthToText(QStringLiteral("txt"), 0);
    EXPECT_EQ(label.PaintedText(label.TheCell()), longNumber) << "room";

    (void)field.WindowImage();
    const QFont before = field.FontOf(field.TheCell());
    QFont italic = field.Client()->font();
    italic.setItalic(true);
    field.Client()->setFont(italic);
    EXPECT_NE(field.FontOf(field.TheCell()), before) << "the sheet's font";
}

class TypedTable : public tables::TableWindow {
public:
    TypedTable()
        : TableWindow({ .caption = "Ввод",
            .clientWidthTwips = 3000,
            .clientHeightTwips = 900,
            .outerWidthTwips = 3000,
            .outerHeightTwips = 900 })
    {
        AddLabel(QStringLiteral("lbl"), 0, { 0, 0, 450, 300 });
        AddEditableField(QStringLiteral("txtAsc"), 0, { 450, 0, 600, 300 }, {});
        AddField(QStringLiteral("txtRes"), 0, { 1050, 0, 600, 300 });
        AddEditableField(QStringLiteral("txtMc"), 0, { 1650, 0, 600, 300 }, {});
        AddLabel(QStringLiteral("lblOver"), 0, { 1650, 0, 300, 300 }); // over txtMc's left half
    }
    using TableWindow::Write;
};

void Key(QWidget* to, Qt::Key key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &press);
}

void Press(QWidget* sheet, const QPoint& at)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), sheet->mapToGlobal(QPointF(at)),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(sheet, &press);
}

TEST_F(TableWindowTest, TheOneEditorMovesFromFieldToFieldAndWhatWasTypedStays)
{
    TypedTable table;
    table.show();
    QWidget* sheet = table.Client()->findChild<QWidget*>(QStringLiteral("cells"));
    ASSERT_NE(sheet, nullptr);
    const QString asc = QStringLiteral("txtAsc");
    table.SetText(asc, 0, QStringLiteral("1"));

    // A press on a label opens nothing, also where the label lies over a field; on a field it
    // puts the editor there.
    for (const char* label : { "lbl", "lblOver" }) {
        Press(sheet, table.CellOf(QString::fromLatin1(label), 0).pixels.center());
        EXPECT_EQ(table.Editor(), nullptr) << label;
    }
    Press(sheet, table.CellOf(asc, 0).pixels.center());
    QLineEdit* editor = table.Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->geometry(), table.CellOf(asc, 0).pixels);
    EXPECT_FALSE(editor->isReadOnly());

    editor->setCursorPosition(1);
    Key(editor, Qt::Key_2, QStringLiteral("2"));
    EXPECT_TRUE(table.Typed(asc, 0));
    EXPECT_EQ(table.CellText(asc, 0), QStringLiteral("12"));
    EXPECT_EQ(table.Text(asc, 0), QStringLiteral("1")) << "what the program wrote";

    // Tab goes on to the next field, here a result field (read-only), and selects its text.
    Key(editor, Qt::Key_Tab);
    EXPECT_EQ(table.EditedCell(), 2);
    EXPECT_TRUE(editor->isReadOnly());
    table.SetText(QStringLiteral("txtRes"), 0, QStringLiteral("4.5"));
    Key(editor, Qt::Key_Tab);
    Key(editor, Qt::Key_Backtab);
    EXPECT_EQ(editor->selectedText(), QStringLiteral("4.5")) << "tabbed into: all selected";
    Key(editor, Qt::Key_X, QStringLiteral("x"));
    EXPECT_FALSE(table.Typed(QStringLiteral("txtRes"), 0)) << "a result field takes no typing";
    Key(editor, Qt::Key_Tab);
    EXPECT_EQ(editor->geometry(), table.CellOf(QStringLiteral("txtMc"), 0).pixels);
    Key(editor, Qt::Key_Backtab);
    Key(editor, Qt::Key_Backtab);
    EXPECT_EQ(editor->text(), QStringLiteral("12")) << "back on the typed field";

    // The program writing the field being edited shows in the editor and forgets the typing.
    table.Write(asc, 0, QStringLiteral("3"));
    EXPECT_FALSE(table.Typed(asc, 0));
    EXPECT_EQ(editor->text(), QStringLiteral("3"));

    // A hidden field gives up the editor and is passed over.
    table.SetVisible(asc, 0, false);
    EXPECT_EQ(table.Editor()->isVisible(), false);
    EXPECT_EQ(table.EditedCell(), -1);
    EXPECT_EQ(table.EditCell(asc, 0), nullptr);
    EXPECT_EQ(table.EditCell(QStringLiteral("lbl"), 0), nullptr);
    EXPECT_THROW(table.EditCell(QStringLiteral("txtNone"), 0), std::out_of_range);
}

TEST_F(TableWindowTest, TypedTextIsPaintedOnceTheEditorHasLeft)
{
    TypedTable table;
    const QString asc = QStringLiteral("txtAsc");
    const QRect cell = table.CellOf(asc, 0).pixels;
    const QColor white(255, 255, 255);
    ASSERT_EQ(InkIn(table.WindowImage(), cell, white), 0);
    QLineEdit* editor = table.EditCell(asc, 0);
    ASSERT_NE(editor, nullptr);
    for (const QChar digit : QStringLiteral("888"))
        Key(editor, Qt::Key(digit.unicode()), QString(digit));
    table.EditCell(QStringLiteral("txtMc"), 0);
    EXPECT_GT(InkIn(table.WindowImage(), cell, white), 10);
    table.Write(asc, 0, QString());
    EXPECT_EQ(InkIn(table.WindowImage(), cell, white), 0);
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

    // The user entering a cell: the window's editor put over it, focused for the reason given.
    auto field = [&](const char* array, int index, Qt::FocusReason reason) {
        QLineEdit* editor = table->EditCell(QString::fromLatin1(array), index);
        editor->setFocus(reason);
        if (reason == Qt::TabFocusReason)
            editor->selectAll();
        return editor;
    };
    const struct {
        const char* what;
        const char* array;
        int index;
        Qt::FocusReason reason; // Tab selects the whole text
    } cases[] = {
        { "a result cell reached by Tab", "txtAsp", 1, Qt::TabFocusReason },
        { "a typed cell clicked into", "txtEdit", 0, Qt::MouseFocusReason },
        { "a typed cell reached by Tab", "txtEdit", 0, Qt::TabFocusReason },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* edited = field(c.array, c.index, c.reason);
        ASSERT_TRUE(edited->hasFocus());
        const QString selected = edited->selectedText();
        const int cursor = edited->cursorPosition();
        EXPECT_EQ(table->WindowImage(), plain);
        EXPECT_TRUE(edited->hasFocus());
        EXPECT_EQ(edited->selectedText(), selected);
        EXPECT_EQ(edited->cursorPosition(), cursor);
        edited->clearFocus();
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
    for (const bool cellFocused : { false, true }) {
        SCOPED_TRACE(cellFocused ? "a cell had the focus" : "no cell had the focus");
        QLineEdit* before = cellFocused ? field("txtEdit", 0, Qt::TabFocusReason) : nullptr;
        if (!before && inTable())
            inTable()->clearFocus();
        const QString selected = before ? before->selectedText() : QString();
        EXPECT_TRUE(table->PrintTable());
        EXPECT_EQ(inTable(), before);
        if (before) {
            EXPECT_EQ(before->selectedText(), selected);
        }
        EXPECT_TRUE(platform::Forms::WindowOf(table)->isMaximized());
    }
}

} // namespace
