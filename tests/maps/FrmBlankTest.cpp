// The printable report window end to end: the program composed, a chart computed, the window
// shown for a wheel's picture, "Создать " answered through the save dialog, and the document
// checked from the PDF writer's record and the file written.

#include "common/Bitmaps.h"
#include "common/Fixture.h"
#include "common/HangGuard.h"
#include "common/TextBoxes.h"

#include "app/Composition.h"
#include "core/ChartState.h"
#include "maps/FrmBlank.h"
#include "maps/MapWindow.h"
#include "maps/ReportPdf.h"
#include "platform/Bmp2Jpg.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/TextFile.h"
#include "shell/ChartFiles.h"
#include "shell/DignityPort.h"
#include "shell/Door.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "tables/aspects/CosAsp.h"
#include "tables/common/ReportGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace {

using maps::FrmBlank;
using Op = platform::PdfBox::Op;

shell::ChartFields Moscow()
{
    return { QStringLiteral("Москва"), QStringLiteral("2024"), QStringLiteral("7"),
        QStringLiteral("5"), QStringLiteral("14"), QStringLiteral("3"), QStringLiteral("55"),
        QStringLiteral("45"), QStringLiteral("37"), QStringLiteral("30"), QStringLiteral("3"),
        QStringLiteral("Москва") };
}

shell::ChartFields Other()
{
    return { QStringLiteral("Другая"), QStringLiteral("1961"), QStringLiteral("4"),
        QStringLiteral("12"), QStringLiteral("9"), QStringLiteral("7"), QStringLiteral("47"),
        QStringLiteral("50"), QStringLiteral("63"), QStringLiteral("18"), QStringLiteral("6"),
        QStringLiteral("Байконур") };
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

class FrmBlankTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        ASSERT_TRUE(folders_.Valid());
        ASSERT_TRUE(handOff_.isValid());
        ComposeProgram();
        shell::MainWindow().Startup(appDir_.path());
        SetChart(Moscow());
        appBefore_ = Entries(appDir_.path());
    }

    static void SetChart(const shell::ChartFields& fields)
    {
        shell::NewHoro& record = shell::NewHoro::Instance();
        record.SetFields(fields);
        record.RecalcNatal();
    }

    // The wheel's picture as its report command leaves it, and the window shown for it.
    FrmBlank& OpenForPicture()
    {
        QImage wheel(300, 200, QImage::Format_RGB32);
        wheel.fill(Qt::yellow);
        EXPECT_TRUE(wheel.save(Picture(), "BMP"));
        return FrmBlank::Open(Picture());
    }
    QString Picture() const { return handOff_.filePath(QStringLiteral("temp.bmp")); }
    QString Out(const QString& name) const { return folders_.out.filePath(name); }

    // "Создать " with the save dialog answered by path (empty: Cancel).
    bool Generate(FrmBlank& blank, const QString& path)
    {
        const platform::ScopedDialogResponder answer([path](const platform::DialogRequest&) {
            return platform::DialogAnswer { .accepted = !path.isEmpty(), .fileName = path };
        });
        // As the button runs it: through the guard of every handler, with the report's chart
        // current.
        bool made = false;
        shell::RunGuarded(&blank, [&] { made = blank.btnGenerate_Click(); });
        requests_ = platform::DialogLog();
        return made;
    }

    // Neither the application folder nor the current folder gains a file, and the temporary
    // pictures are gone from beside the hand-off picture.
    void ExpectNothingLeftBehind(const std::string& name) const
    {
        EXPECT_EQ(Entries(appDir_.path()), appBefore_) << name;
        EXPECT_TRUE(Entries(folders_.work.path()).isEmpty()) << name;
        EXPECT_FALSE(QFile::exists(handOff_.filePath(QStringLiteral("asptemp.bmp")))) << name;
        EXPECT_FALSE(QFile::exists(handOff_.filePath(QStringLiteral("asmap.bmp")))) << name;
    }

    static std::optional<Op> Find(const std::vector<Op>& ops, const QString& text, int page = 2)
    {
        for (const Op& op : ops)
            if (op.page == page && op.kind == Op::Kind::Text && op.text == text)
                return op;
        return std::nullopt;
    }
    static std::optional<Op> PictureAt(const std::vector<Op>& ops, int page, double x, double y)
    {
        for (const Op& op : ops)
            if (op.kind == Op::Kind::Picture && op.page == page && op.x1 == x && op.y1 == y)
                return op;
        return std::nullopt;
    }
    // The texts of page 2 in the row at y, left to right as written.
    static std::vector<Op> Row(const std::vector<Op>& ops, double y)
    {
        std::vector<Op> row;
        for (const Op& op : ops)
            if (op.page == 2 && op.kind == Op::Kind::Text && op.y1 == y)
                row.push_back(op);
        return row;
    }

    WorkFolders folders_;
    QTemporaryDir handOff_;
    QStringList appBefore_;
    std::vector<platform::DialogRequest> requests_;
};

TEST_F(FrmBlankTest, TheTogglesChooseTheSectionsOfPageTwoAndEveryPictureFileGoes)
{
    struct Case {
        const char* name;
        bool core, karmic, map;
        int karmicTitleY; // -1: no karmic section
        int goodnessY;
        int mapY; // -1: no map
    };
    for (const Case& c : std::vector<Case> {
             { "all", true, true, true, 450, 700, 900 },
             { "map only", false, false, true, -1, -1, 100 },
             { "karmic without core", false, true, false, 150, 400, -1 },
             { "none", false, false, false, -1, -1, -1 },
         }) {
        FrmBlank& blank = OpenForPicture();
        ASSERT_TRUE(blank.isVisible()) << c.name;
        blank.chkYadro->setChecked(c.core);
        blank.chkStatus->setChecked(c.karmic);
        blank.chkMap->setChecked(c.map);
        const QString pdf = Out(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        ASSERT_TRUE(Generate(blank, pdf)) << c.name;
        EXPECT_FALSE(blank.isVisible()) << c.name;
        EXPECT_EQ(PdfPageCount(pdf), 2) << c.name;
        EXPECT_TRUE(platform::MsgBoxLog().empty()) << c.name;

        const std::vector<Op>& ops = blank.pdfBox1.Record();
        for (int page : { 1, 2 }) { // each page starts painted white
            const auto first = std::find_if(ops.begin(), ops.end(),
                [page](const Op& op) { return op.page == page && op.kind != Op::Kind::NewPage; });
            ASSERT_NE(first, ops.end()) << c.name;
            EXPECT_EQ(first->kind, Op::Kind::FillRect) << c.name << " page " << page;
            EXPECT_EQ(first->color, platform::kWhite) << c.name << " page " << page;
            EXPECT_EQ(first->x2 - first->x1, 2100) << c.name;
            EXPECT_EQ(first->y2 - first->y1, 2970) << c.name;
        }
        EXPECT_TRUE(Find(ops, QStringLiteral("Бланк для печати Москва"), 1)) << c.name;
        // Page 1: the wheel's picture and the painted grid, both read (so given a size).
        const auto chart = PictureAt(ops, 1, 100, 150);
        ASSERT_TRUE(chart && chart->x2 > chart->x1) << c.name;
        EXPECT_EQ(chart->text, Picture());
        const auto grid = PictureAt(ops, 1, 100, 1400);
        ASSERT_TRUE(grid && grid->x2 > grid->x1) << c.name;
        EXPECT_NEAR((grid->x2 - grid->x1) / (grid->y2 - grid->y1), 618.0 / 384.0, 0.01) << c.name;

        const auto title = Find(ops, QStringLiteral("Кармический статус и Афетика Москва"));
        ASSERT_EQ(title.has_value(), c.karmicTitleY >= 0) << c.name;
        if (title) {
            EXPECT_EQ(title->y1, c.karmicTitleY) << c.name;
            EXPECT_EQ(Find(ops, QStringLiteral("Доброта"))->y1, c.goodnessY) << c.name;
        }
        EXPECT_EQ(
            Find(ops, QStringLiteral("Ядро космограммы и гороскопаМосква")).has_value(), c.core)
            << c.name;
        const auto map = PictureAt(ops, 2, 50, c.mapY);
        ASSERT_EQ(map.has_value(), c.mapY >= 0) << c.name;
        if (map) { // the world map with its lines, 800 x 400
            EXPECT_GT(map->x2, map->x1) << c.name;
            EXPECT_NEAR((map->x2 - map->x1) / (map->y2 - map->y1), 2.0, 0.02) << c.name;
        }
        if (!c.core && !c.karmic && !c.map) {
            std::vector<QString> pageTwo;
            for (const Op& op : ops)
                if (op.page == 2 && (op.kind == Op::Kind::Text || op.kind == Op::Kind::Picture))
                    pageTwo.push_back(op.text);
            EXPECT_EQ(pageTwo, std::vector<QString> { QStringLiteral(" 2") });
        }
        EXPECT_FALSE(QFile::exists(Picture())) << c.name << ": the hand-off picture is deleted";
        ExpectNothingLeftBehind(c.name);
    }
}

// The report's map carries the lines of all twelve bodies, Chiron's last.
TEST_F(FrmBlankTest, TheReportsMapDrawsAllTwelveBodies)
{
    platform::PictureBox::RecordNewSurfaces(true);
    const QPointer<maps::MapWindow> map = &maps::DefaultFrmMap();
    platform::PictureBox::RecordNewSurfaces(false);
    FrmBlank& blank = OpenForPicture();
    blank.chkYadro->setChecked(false);
    blank.chkStatus->setChecked(false);
    blank.chkMap->setChecked(true);
    ASSERT_TRUE(Generate(blank, Out(QStringLiteral("map.pdf"))));
    const maps::MapWindow* drawn = map;
    ASSERT_TRUE(drawn) << "the report drew another map";
    QStringList labels;
    for (const platform::DrawOp& op : drawn->Surface()->Recording()) {
        if (op.kind == platform::DrawOp::Kind::Cls)
            labels.clear();
        else if (op.kind == platform::DrawOp::Kind::Print
            && op.text.endsWith(QStringLiteral("-MC")))
            labels << op.text.chopped(3);
    }
    EXPECT_EQ(labels,
        QStringList({ "SU", "MO", "ME", "VE", "MA", "JU", "SA", "UR", "NE", "PL", "PR", "CH" }));
}

// The grid picture is the default grid's own surface with its cells painted in twips: headers at
// their places, positions 100 and signs 80 lower, each aspect cell a box of its back colour one
// twip inside the cell with its text 40 in; the grid is unloaded afterwards.
TEST_F(FrmBlankTest, TheAspectGridIsPaintedFromTheCellsOfTheDefaultGrid)
{
    QPointer<tables::TableWindow> grid;
    std::vector<platform::DrawOp> painted;
    QStringList cells;
    tables::InstallReportGridPort({
        .load = [&]() -> tables::TableWindow& {
            tables::TableWindow& g = platform::Forms::DefaultInstance<tables::CosAsp>();
            g.Surface()->StartRecording();
            grid = &g;
            cells = g.CellTexts();
            return g;
        },
        .unload =
            [&] {
                tables::TableWindow* loaded = grid;
                ASSERT_TRUE(loaded) << "the grid was unloaded before it was loaded";
                painted = loaded->Surface()->Recording();
                platform::Forms::Unload(loaded);
            },
    });
    FrmBlank& blank = OpenForPicture();
    blank.chkYadro->setChecked(false);
    blank.chkStatus->setChecked(false);
    blank.chkMap->setChecked(false);
    ASSERT_TRUE(Generate(blank, Out(QStringLiteral("grid.pdf"))));
    EXPECT_EQ(platform::Forms::DefaultIfLoaded<tables::CosAsp>(), nullptr);
    ASSERT_FALSE(painted.empty());

    const auto text = [&cells](const QString& cell) {
        for (const QString& line : cells)
            if (line.startsWith(cell + QLatin1Char('=')))
                return line.mid(cell.size() + 1);
        return QString();
    };
    const auto printed = [&painted](double x, double y) -> std::optional<platform::DrawOp> {
        for (const platform::DrawOp& op : painted)
            if (op.kind == platform::DrawOp::Kind::Print && op.x1 == x && op.y1 == y)
                return op;
        return std::nullopt;
    };
    struct Case {
        const char* cell;
        double x, y;
        const char* font;
    };
    for (const Case& c : std::vector<Case> {
             { "Label1(0)", 1800, 0, "Quorvane" }, // Sun's column header
             { "Label1(33)", 240, 420 + 3000, "Quorvane" }, // Proserpina's row header
             { "txtDeg(0)", 480, 460, "Dellith" },
             { "txtZnak(16)", 1200, 360 + 4800 + 80, "Quorvane" },
             { "txtAsp(1)", 2050, 400, "Dellith" }, // Sun-Moon separation
             { "txtAsp(17)", 1600, 700, "Quorvane" }, // its aspect glyph
         }) {
        const auto op = printed(c.x, c.y);
        ASSERT_TRUE(op) << c.cell;
        EXPECT_EQ(op->text, text(QString::fromLatin1(c.cell))) << c.cell;
        // Each of these texts fits its room, so it keeps the cell's face at size 8: a room
        // measured in another unit than the text narrows or shrinks them all.
        EXPECT_EQ(op->fontName, QString::fromLatin1(c.font)) << c.cell;
        EXPECT_EQ(op->fontSize, 8) << c.cell;
    }
    // No two texts of the picture run into each other, each measured in the face and size it
    // was painted in: the Proserpina column's separations stop short of Chiron's, the positions
    // short of their signs.
    platform::PictureBox measure;
    std::vector<TextBox> boxes;
    for (const platform::DrawOp& op : painted) {
        if (op.kind != platform::DrawOp::Kind::Print || op.text.trimmed().isEmpty())
            continue;
        measure.SetFontName(op.fontName);
        measure.SetFontSize(op.fontSize);
        boxes.push_back({ op.text, 1, op.x1, op.y1, op.x1 + measure.TextWidth(op.text),
            op.y1 + measure.TextHeight() });
    }
    EXPECT_EQ(RunningInto(boxes, platform::kTwipsPerPixel), std::vector<std::string> {})
        << "a pixel apart";
    EXPECT_FALSE(text(QStringLiteral("txtAsp(1)")).isEmpty());
    int teal = 0, white = 0;
    for (const platform::DrawOp& op : painted) {
        if (op.kind != platform::DrawOp::Kind::BoxFilled)
            continue;
        teal += op.color == platform::Rgb(0, 128, 128);
        white += op.color == platform::kWhite;
        if (op.x1 == 1561 && op.y1 == 361) { // the first cell, on the diagonal
            EXPECT_EQ(op.x2, 1560 + 450 - 1);
            EXPECT_EQ(op.y2, 360 + 300 - 1);
        }
    }
    EXPECT_EQ(teal, 17);
    EXPECT_EQ(white, 289 - 17);
}

// Each report computes the grid, the status and the afetics afresh for the chart of its moment:
// a second report for another chart equals a fresh computation for that chart, not the first.
// The karmic section shows its figures whether or not the core section is chosen.
TEST_F(FrmBlankTest, EachReportTakesFreshFiguresOfItsOwnChart)
{
    struct Sections {
        const char* name;
        bool core;
        int karmicTop; // the karmic section's title
    };
    std::vector<std::vector<Op>> reports;
    for (const shell::ChartFields& chart : { Moscow(), Other() }) {
        for (const Sections& sections :
            { Sections { "all", true, 450 }, Sections { "karmic only", false, 150 } }) {
            SetChart(chart);
            FrmBlank& blank = OpenForPicture();
            blank.chkYadro->setChecked(sections.core);
            blank.chkMap->setChecked(false);
            ASSERT_TRUE(Generate(blank,
                Out(chart.name + QString::fromLatin1(sections.name) + QStringLiteral(".pdf"))));
            const std::vector<Op> ops = blank.pdfBox1.Record();
            if (sections.core)
                reports.push_back(ops);

            const shell::StatusFigures sign = shell::CalculateStatus(shell::StatusBasis::Sign);
            const shell::StatusFigures house = shell::CalculateStatus(shell::StatusBasis::House);
            const shell::AfeticsFigures afetics = shell::CalculateStandardAfetics();
            const std::string name = chart.name.toStdString() + ", " + sections.name;
            const std::vector<Op> totals = Row(ops, 150 + 110);
            ASSERT_EQ(totals.size(), sections.core ? 18u : 0u) << name;
            for (std::size_t i = 0; i < totals.size(); ++i)
                EXPECT_EQ(totals[i].text, sign.totals[i]) << name << " total " << i;
            if (sections.core) {
                ASSERT_EQ(Row(ops, 150 + 200).size(), 5u) << name;
                EXPECT_EQ(Row(ops, 150 + 200)[0].text, house.verdicts[0]) << name;
            }

            // Karmic rows 100 (by sign), 150 (by house), 200 (strength), 250 (goodness) below the
            // section's title: the label, then the twelve planets; strength black, the others
            // coloured by their values.
            const std::array<const std::array<QString, 12>*, 4> values { &sign.karmic,
                &house.karmic, &afetics.strength, &afetics.goodness };
            for (std::size_t r = 0; r < values.size(); ++r) {
                const std::vector<Op> row
                    = Row(ops, sections.karmicTop + 100 + 50 * static_cast<double>(r));
                ASSERT_EQ(row.size(), 13u) << name << " row " << r;
                EXPECT_EQ(row[0].color, platform::kBlack) << name << " row " << r;
                for (std::size_t p = 0; p < 12; ++p) {
                    EXPECT_EQ(row[p + 1].text, (*values[r])[p]) << name << " row " << r;
                    EXPECT_EQ(row[p + 1].color,
                        r == 2 ? platform::kBlack : maps::ValueColor((*values[r])[p]))
                        << name << " row " << r << " planet " << p;
                }
            }
        }
    }
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(Row(reports[0], 700).at(1).text + Row(reports[0], 260).at(3).text,
        Row(reports[1], 700).at(1).text + Row(reports[1], 260).at(3).text)
        << "the two charts give different figures";
}

// From the wheel's menu item: the wheel's own picture, handed over in the private folder, is the
// chart picture of page 1, and the wheel's chart is the report's.
TEST_F(FrmBlankTest, TheWheelsItemShowsTheReportWithTheWheelsPicture)
{
    ASSERT_TRUE(shell::NewHoro::Instance().btnOK_Click());
    QWidget* wheel = nullptr;
    for (QWidget* form : platform::Forms::Loaded())
        if (form->objectName() == QStringLiteral("CirChart"))
            wheel = form;
    ASSERT_NE(wheel, nullptr);
    auto* item = wheel->findChild<QAction*>(QStringLiteral("mnuBlankCreate"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    FrmBlank* blank = platform::Forms::DefaultIfLoaded<FrmBlank>();
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->isVisible());
    const QString picture = blank->PicturePath();
    const QImage handed(picture);
    ASSERT_FALSE(handed.isNull());
    EXPECT_EQ(blank->KeptChart(), Moscow());

    ASSERT_TRUE(Generate(*blank, Out(QStringLiteral("wheel.pdf"))));
    const auto page1 = PictureAt(blank->pdfBox1.Record(), 1, 100, 150);
    ASSERT_TRUE(page1);
    EXPECT_EQ(page1->text, picture);
    EXPECT_NEAR(page1->x2 - page1->x1, handed.width() * 254.0 / 96.0, 1);
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_TRUE(Entries(folders_.work.path()).isEmpty());
}

// The report keeps the chart of the window that showed it: another chart made current since is
// replaced by it before anything is read.
TEST_F(FrmBlankTest, CreateMakesTheChartOfTheShowingWindowCurrentAgain)
{
    FrmBlank& blank = OpenForPicture();
    const double moscowSun = core::Chart().Sun;
    SetChart(Other()); // another chart window activated
    ASSERT_NE(core::Chart().Sun, moscowSun);
    blank.chkStatus->setChecked(false);
    ASSERT_TRUE(Generate(blank, Out(QStringLiteral("d8.pdf"))));
    EXPECT_EQ(shell::NewHoro::Instance().Fields(), Moscow());
    EXPECT_EQ(core::Chart().Sun, moscowSun);
    const std::vector<Op>& ops = blank.pdfBox1.Record();
    EXPECT_TRUE(Find(ops, QStringLiteral("Бланк для печати Москва"), 1));
    EXPECT_TRUE(Find(ops, QStringLiteral("Ядро космограммы и гороскопаМосква")));
    SetChart(Moscow());
    const shell::StatusFigures sign = shell::CalculateStatus(shell::StatusBasis::Sign);
    EXPECT_EQ(Row(ops, 260).at(0).text, sign.totals[0]);
}

// "Создать " leaves the wheel that asked for the report the active window: the report's hidden
// calculator windows, loaded and unloaded on the way, hand the activation to no other child.
TEST_F(FrmBlankTest, CreateLeavesTheAskingWheelActive)
{
    QMdiArea* area = platform::Forms::MdiArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(shell::NewHoro::Instance().btnOK_Click());
    QMdiSubWindow* first = area->activeSubWindow();
    SetChart(Other());
    ASSERT_TRUE(shell::NewHoro::Instance().btnOK_Click());
    QMdiSubWindow* asking = area->activeSubWindow();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(asking, nullptr);
    ASSERT_NE(asking, first);
    auto* item = asking->widget()->findChild<QAction*>(QStringLiteral("mnuBlankCreate"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    FrmBlank* blank = platform::Forms::DefaultIfLoaded<FrmBlank>();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(area->activeSubWindow(), asking) << "shown";
    ASSERT_TRUE(Generate(*blank, Out(QStringLiteral("active.pdf"))));
    EXPECT_EQ(area->activeSubWindow(), asking) << "written";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(area->activeSubWindow(), asking);
}

TEST_F(FrmBlankTest, CancelInTheSaveDialogWritesAndDeletesNothing)
{
    shell::ChartFields named = Moscow();
    named.name = QStringLiteral("Иван/Пётр");
    SetChart(named);
    FrmBlank& blank = OpenForPicture();
    EXPECT_FALSE(Generate(blank, QString()));
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].kind, platform::DialogRequest::Kind::Save);
    EXPECT_EQ(requests_[0].filter, QStringLiteral("PDF-файлы|*.pdf"));
    EXPECT_EQ(requests_[0].initDir, appDir_.path());
    EXPECT_EQ(requests_[0].fileName,
        shell::SaveNameFor(QStringLiteral("Иван/Пётр Бланк для печати"), QStringLiteral(".pdf")));
    EXPECT_FALSE(requests_[0].fileName.contains(QLatin1Char('/')));
    EXPECT_TRUE(blank.isVisible());
    EXPECT_TRUE(QFile::exists(Picture())) << "kept for the next attempt";
    EXPECT_TRUE(Entries(folders_.out.path()).isEmpty());
    EXPECT_EQ(Entries(handOff_.path()), QStringList { QStringLiteral("temp.bmp") });
    ExpectNothingLeftBehind("cancel");
}

// A file that cannot be written, or the wheel's picture gone or unreadable when "Создать " is
// clicked, is named in a message, once, with the reason; no document is written (the old one stays
// as it was: the report was written without its wheel over it), the window stays open with the
// hand-off picture for another attempt, and no temporary picture is left.
TEST_F(FrmBlankTest, AFileThatCannotBeWrittenIsNamedAndTheWindowStaysOpen)
{
    struct Case {
        const char* name;
        QString pdf;
        const char* blocked; // a folder standing where this temporary picture goes
        QString named;
        // What becomes of the wheel's picture after the window opened (none: nothing).
        std::function<void(const QString& picture)> spoil = {};
        bool gone = false; // the wheel's picture is not there for another attempt
        bool fifo = false; // the wheel's picture made a FIFO without a writer
    };
    // The wheel's picture cut to half, as it was saved (its rows bottom-up) or stored top-down:
    // the decoder took it and left the missing rows as the memory held them.
    const auto cutToHalf = [](bool topDown) {
        return [topDown](const QString& picture) {
            const QByteArray whole = topDown
                ? bitmaps::Bitmap24({ 300, 200 }, true, [](int, int) { return QColor(Qt::yellow); })
                : ReadBytes(picture);
            ASSERT_TRUE(whole.startsWith("BM"));
            QFile file(picture);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bitmaps::CutToHalf(whole));
        };
    };
    const QString missing = Out(QStringLiteral("no such folder/r.pdf"));
    const QString wheel = QDir::toNativeSeparators(Picture());
    const QByteArray old = "an old report";
    for (const Case& c : std::vector<Case> {
             { "pdf", missing, nullptr, QDir::toNativeSeparators(missing) },
             { "grid", Out(QStringLiteral("g.pdf")), "asptemp.bmp",
                 QDir::toNativeSeparators(handOff_.filePath(QStringLiteral("asptemp.bmp"))) },
             { "map", Out(QStringLiteral("m.pdf")), "asmap.bmp",
                 QDir::toNativeSeparators(handOff_.filePath(QStringLiteral("asmap.bmp"))) },
             { "wheel picture gone", Out(QStringLiteral("w.pdf")), nullptr, wheel,
                 [](const QString& picture) { ASSERT_TRUE(QFile::remove(picture)); }, true },
             { "wheel picture unreadable", Out(QStringLiteral("u.pdf")), nullptr, wheel,
                 [](const QString& picture) {
                     QFile file(picture);
                     ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                     file.write("not a picture");
                 } },
             { "wheel picture cut to half", Out(QStringLiteral("h.pdf")), nullptr, wheel,
                 cutToHalf(false) },
             { "wheel picture stored top-down cut to half", Out(QStringLiteral("t.pdf")), nullptr,
                 wheel, cutToHalf(true) },
             // Six bytes of runs claiming 16000 × 16000: after some 25 s the old report was
             // replaced by one with a black wheel of that size.
             { "wheel picture in runs claiming 16000 × 16000", Out(QStringLiteral("r.pdf")),
                 nullptr, wheel,
                 [](const QString& picture) {
                     QFile file(picture);
                     ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                     file.write(bitmaps::Runs8(
                         { 16000, 16000 }, 6, QByteArrayLiteral("\x02\x01\x00\x01\x00\x00")));
                 } },
             { "wheel picture a FIFO", Out(QStringLiteral("f.pdf")), nullptr, wheel,
                 [](const QString& picture) {
                     ASSERT_TRUE(QFile::remove(picture));
                     ASSERT_TRUE(MakeFifo(picture));
                 },
                 false, true },
         }) {
        if (c.blocked) {
            ASSERT_TRUE(QDir(handOff_.path()).mkdir(QString::fromLatin1(c.blocked)));
        }
        if (c.pdf != missing) {
            QFile before(c.pdf);
            ASSERT_TRUE(before.open(QIODevice::WriteOnly));
            before.write(old);
        }
        FrmBlank& blank = OpenForPicture();
        if (c.spoil)
            c.spoil(Picture());
        platform::ClearMsgBoxLog();
        bool made = true;
        const GuardedRun run = RunWithHangGuard(
            c.name, [&] { made = Generate(blank, c.pdf); }, c.fifo ? Picture() : QString());
        EXPECT_FALSE(made) << c.name;
        EXPECT_FALSE(run.rescued) << c.name << ": waited in the FIFO for a writer";
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u) << c.name;
        const QString said = platform::MsgBoxLog()[0].prompt;
        EXPECT_EQ(said.count(c.named), 1)
            << c.name << ", the file named once: " << said.toStdString();
        if (c.spoil) {
            const QString unread = platform::ReadPictureFailedText(Picture(), QString());
            EXPECT_TRUE(said.startsWith(unread) && said.size() > unread.size())
                << c.name << ", the reason said: " << said.toStdString();
        }
        if (c.pdf == missing) {
            EXPECT_FALSE(QFile::exists(c.pdf)) << c.name;
        } else {
            EXPECT_EQ(ReadBytes(c.pdf), old) << c.name << ": a document without its picture";
            ASSERT_TRUE(QFile::remove(c.pdf));
        }
        EXPECT_TRUE(blank.isVisible()) << c.name;
        EXPECT_EQ(QFile::exists(Picture()), !c.gone) << c.name;
        if (c.blocked) {
            ASSERT_TRUE(QDir(handOff_.path()).rmdir(QString::fromLatin1(c.blocked)));
        }
        if (c.fifo) {
            ASSERT_TRUE(QFile::remove(Picture()));
        }
        ExpectNothingLeftBehind(c.name);
    }
}

// The temporary folder full (a file-size limit with room for the whole document, some 300 kB, but
// not for the grid's bitmap, some 700 kB) and "Создать " clicked: the report, which cannot be
// made whole, is not written; the old one stays byte for byte, and the box names the picture with
// the system's reason.
TEST_F(FrmBlankTest, AReportThatCannotBeMadeWholeLeavesTheOldFileAndSaysWhy)
{
    const QString pdf = Out(QStringLiteral("report.pdf"));
    ASSERT_TRUE(Generate(OpenForPicture(), pdf));
    const QByteArray before = ReadBytes(pdf);
    ASSERT_FALSE(before.isEmpty());
    FrmBlank& blank = OpenForPicture();
    platform::ClearMsgBoxLog();
    {
        const platform::ScopedDialogResponder answer([&pdf](const platform::DialogRequest&) {
            return platform::DialogAnswer { .accepted = true, .fileName = pdf };
        });
        const ScopedFullDisk full(static_cast<unsigned long long>(before.size()));
        QTest::mouseClick(blank.btnGenerate, Qt::LeftButton);
    }
    const QByteArray after = ReadBytes(pdf);
    EXPECT_TRUE(after == before) << "the old report of " << before.size()
                                 << " bytes stays as it was, not " << after.size() << " bytes";
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    const platform::MsgBoxRequest& said = platform::MsgBoxLog()[0];
    EXPECT_EQ(said.title, QStringLiteral("Ошибка записи файла"));
    EXPECT_EQ(said.prompt.toStdString(),
        platform::WriteFailedText(handOff_.filePath(QStringLiteral("asptemp.bmp")),
            QString::fromLocal8Bit(std::strerror(EFBIG)))
            .toStdString());
    EXPECT_TRUE(blank.isVisible());
    EXPECT_TRUE(QFile::exists(Picture())) << "kept for the next attempt";
    ExpectNothingLeftBehind("full");
}

// A computation that fails after the grid picture was made: reported, no document, the grid
// picture gone, the window open.
TEST_F(FrmBlankTest, AFailedComputationIsReportedAndWritesNoDocument)
{
    shell::InstallDignityPort({});
    FrmBlank& blank = OpenForPicture();
    const QString pdf = Out(QStringLiteral("failed.pdf"));
    EXPECT_FALSE(Generate(blank, pdf));
    EXPECT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(blank.isVisible());
    EXPECT_TRUE(QFile::exists(Picture()));
    ExpectNothingLeftBehind("failed");
}

TEST_F(FrmBlankTest, CloseDeletesTheHandOffPictureAndEachOpeningTurnsEveryToggleOn)
{
    FrmBlank& blank = OpenForPicture();
    EXPECT_EQ(&blank, &FrmBlank::Open(Picture())) << "one window";
    blank.chkMap->setChecked(false);
    blank.close(); // the frame's close box deletes nothing
    EXPECT_TRUE(QFile::exists(Picture()));
    FrmBlank::Open(Picture());
    EXPECT_TRUE(blank.isVisible());
    for (QPushButton* toggle :
        { blank.chkPicture, blank.chkAspects, blank.chkYadro, blank.chkStatus, blank.chkMap })
        EXPECT_TRUE(toggle->isChecked()) << toggle->text().toStdString();
    EXPECT_FALSE(blank.chkPicture->isEnabled());
    EXPECT_FALSE(blank.chkAspects->isEnabled());
    blank.btnCancel_Click();
    EXPECT_FALSE(blank.isVisible());
    EXPECT_FALSE(QFile::exists(Picture()));
    blank.btnCancel_Click(); // nothing there any more: nothing happens
    EXPECT_TRUE(platform::MsgBoxLog().empty());
}

} // namespace
