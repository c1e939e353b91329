#include "SquareFixture.h"

#include "charts/square/Naksatras.h"
#include "platform/Glyphs.h"
#include "platform/MsgBox.h"

#include <limits>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

namespace {

using charts::SquareChart;
using platform::DrawOp;

// A left click in the middle of a chart window's picture, as the mouse gives it.
void Click(SquareChart* window)
{
    QTest::mouseClick(window->Surface(), Qt::LeftButton);
}

} // namespace

TEST_F(SquareTest, PictureCodesOpenTheirWindowsDrawnAtLoad)
{
    struct Case {
        int code;
        const char* form;
        const charts::SquareLayout& layout;
    };
    const Case cases[] = {
        { 3, "frmEuro1", charts::EuropeanLayout() },
        { 4, "frmRasi1", charts::NorthIndianLayout() },
        { 5, "frmRasiS1", charts::SouthIndianLayout() },
    };
    // Their options on the "Вид карты" page are enabled, the linear strip's too.
    for (const char* option : { "optEuro", "optRasiN", "optRasiS", "optLinear" })
        EXPECT_TRUE(shell::Options::Instance()
                        .findChild<QRadioButton*>(QString::fromLatin1(option))
                        ->isEnabled())
            << option;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        SquareChart* w = Open(Person("Москва", "2024", "14"), c.code);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), c.form);
        EXPECT_EQ(w->windowTitle(), "Москва");
        EXPECT_EQ(w->Fields(), Person("Москва", "2024", "14"));
        // The client area of 9330 x 7755 twips, drawn before the window was shown.
        EXPECT_EQ(w->Surface()->Image().size(), QSize(622, 517));

        // The same drawing again, recorded: clear, block, grid, eight glyphs.
        w->Surface()->StartRecording();
        w->DrawHoro();
        const std::vector<DrawOp>& rec = w->Surface()->Recording();
        const std::size_t strokes = c.layout.strokes.size();
        ASSERT_EQ(rec.size(), 1 + 55 + strokes + 8);
        EXPECT_EQ(rec[0].kind, DrawOp::Kind::Cls);
        EXPECT_EQ(rec[1].text, shell::MainWindow().Panel(1));
        EXPECT_EQ(rec[56].x1, c.layout.strokes[0].from.x);
        for (std::size_t k = 0; k < 8; ++k) {
            const DrawOp& glyph = rec[56 + strokes + k];
            EXPECT_EQ(glyph.text, QString::fromLatin1(charts::kSquareBodyGlyphs[k]));
            EXPECT_EQ(glyph.fontName, platform::kGlyphFont);
            EXPECT_EQ(glyph.fontSize, 8);
        }
    }
    EXPECT_EQ(OpenSquares().size(), 3u);

    // An unnamed chart: an empty title, in the frame too.
    SquareChart* unnamed = Open(Person("", "2024", "14"), 5);
    EXPECT_EQ(unnamed->windowTitle(), QString());
    EXPECT_EQ(platform::Forms::WindowOf(unnamed)->windowTitle(), QString());
}

TEST_F(SquareTest, PictureCodeTwoOpensTheStripDrawnAtLoad)
{
    SquareChart* w = Open(Person("Москва", "2024", "14"), shell::kLinear);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmLin1");
    EXPECT_EQ(w->windowTitle(), "Москва");
    // 9330 x 4995 twips.
    EXPECT_EQ(w->Surface()->Image().size(), QSize(622, 333));
    w->Surface()->StartRecording();
    w->DrawHoro();
    const std::vector<DrawOp>& rec = w->Surface()->Recording();
    // Clear, block, axis with ticks and sign glyphs, sixteen bodies, twelve cusps with labels.
    ASSERT_EQ(rec.size(), 1 + 55 + 25 + 16 + 24u);
    EXPECT_EQ(rec[56].x1, 1500);
    EXPECT_EQ(rec[56].x2, 7500);
    EXPECT_EQ(rec.back().text, "XII");
}

TEST_F(SquareTest, ActivationRestoresTheChartAndRecomputesWithoutRedrawing)
{
    SquareChart* first = Open(Person("Первый", "1970", "06"), 4);
    const double firstSun = core::Chart().Sun;
    const double firstAsc = core::Chart().Asc;
    SquareChart* second = Open(Person("Второй", "1990", "18"), 5);
    ASSERT_NE(first, second);
    ASSERT_NE(core::Chart().Sun, firstSun);

    first->Surface()->StartRecording();
    const QImage before = first->Surface()->Image();
    platform::Forms::Show(first); // activation through the main window's area
    EXPECT_EQ(shell::NewHoro::Instance().Fields(), Person("Первый", "1970", "06"));
    EXPECT_DOUBLE_EQ(core::Chart().Sun, firstSun);
    EXPECT_DOUBLE_EQ(core::Chart().Asc, firstAsc);
    EXPECT_TRUE(first->Surface()->Recording().empty());

    // Another house system: the recomputation takes it, the picture does not change.
    const std::string placidus = core::Chart().HouseSysName;
    const double placidusIi = core::Chart().Ii;
    shell::Options::Instance().SetHome(2);
    second->Form_Activate();
    first->Form_Activate();
    EXPECT_NE(core::Chart().HouseSysName, placidus);
    EXPECT_NE(core::Chart().Ii, placidusIi);
    EXPECT_DOUBLE_EQ(core::Chart().Asc, firstAsc);
    EXPECT_TRUE(first->Surface()->Recording().empty());
    EXPECT_EQ(first->Surface()->Image(), before);
}

// A click on a chart window makes its chart current again and puts back the status bar it was
// opened with, its title and its place and moment: a table opened then from its menu is headed
// by the chart it shows, not by the chart opened last.
TEST_F(SquareTest, AClickedChartWindowPutsBackItsTitleAndPlace)
{
    shell::MainWindow().show();
    shell::MainWindow().activateWindow();
    QApplication::processEvents();
    const shell::ChartFields anna = { QStringLiteral("Иванова Анна"), "1985", "03", "09", "13",
        "00", "55", "45", "37", "37", "3", QStringLiteral("Москва") };
    const shell::ChartFields proba = { QStringLiteral("Проба"), "2026", "12", "15", "08", "47",
        "59", "56", "30", "19", "3", QStringLiteral("Санкт-Петербург") };
    SquareChart* first = Open(anna, shell::kEuropean);
    SquareChart* second = Open(proba, shell::kEuropean);
    ASSERT_NE(first, second);
    const shell::Main& main = shell::MainWindow();
    ASSERT_EQ(main.Panel(1), QStringLiteral("Проба (Натал)"));

    const struct {
        SquareChart* clicked;
        const shell::ChartFields& fields;
    } clicks[] = { { first, anna }, { second, proba }, { first, anna } };
    for (const auto& c : clicks) {
        const std::string name = c.fields.name.toStdString();
        Click(c.clicked);
        EXPECT_EQ(shell::NewHoro::Instance().Fields(), c.fields) << name;
        EXPECT_EQ(main.Panel(1), c.fields.name + QStringLiteral(" (Натал)")) << name;
        EXPECT_EQ(main.Panel(2), shell::PlaceAndMomentText(c.fields)) << name;
    }

    first->Item("mnuTabNaks")->trigger();
    charts::Naksatras* table = nullptr;
    for (QWidget* w : platform::Forms::Loaded())
        if (auto* t = qobject_cast<charts::Naksatras*>(w))
            table = t;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Text("lblName", 0), QStringLiteral("Иванова Анна (Натал)"));
    EXPECT_EQ(table->Text("lblSunP", 0), charts::NakshatraText(core::Chart().Sun));
}

TEST_F(SquareTest, ActivationAtAPolarLatitudeRunsThePolarRuleFirst)
{
    shell::Options::Instance().SetHome(1); // Placidus fails beyond the polar circle
    SquareChart* south = Open(Person("Москва", "2024", "14", "55"), 3);
    SquareChart* north = Open(Person("Мурманск", "2024", "14", "67"), 3);
    ActivateByUser(*south);
    EXPECT_TRUE(shell::Options::Instance().HouseOptionEnabled(1));
    ActivateByUser(*north);
    EXPECT_FALSE(shell::Options::Instance().HouseOptionEnabled(1));
    EXPECT_FALSE(shell::Options::Instance().HouseOptionChecked(1));
    EXPECT_EQ(shell::NewHoro::Instance().Fields().latDeg, "67");
    EXPECT_NEAR(core::Chart().GeoLat, 67.75, 1e-9);

    // The program's own activation (minimise-all, a window closed) judges no latitude: Placidus,
    // picked again for the southern chart, stays.
    ActivateByUser(*south);
    shell::Options::Instance().SetHome(1);
    ActivateByProgram(*north);
    EXPECT_TRUE(shell::Options::Instance().HouseOptionEnabled(1));
    EXPECT_TRUE(shell::Options::Instance().HouseOptionChecked(1));
    EXPECT_EQ(shell::NewHoro::Instance().Fields().latDeg, "67");
    EXPECT_EQ(shell::MainWindow().Panel(1), shell::NatalTitle(QStringLiteral("Мурманск")));
}

TEST_F(SquareTest, FailuresOfActivationAndOfTheFirstDrawingAreReported)
{
    SquareChart* w = Open(Person("Москва", "2024", "14"), 4);
    ASSERT_NE(w, nullptr);
    // A house-system code the settings cannot hold: the recomputation fails and says so.
    shell::Options::Instance().txtHome->setText(QStringLiteral("99"));
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    EXPECT_NO_THROW(w->Form_Activate());
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical);

    // A chart state the block cannot print: the opener gets the failure and no half-made window
    // stays behind.
    core::Chart().AyanamsaDeg = std::numeric_limits<double>::quiet_NaN();
    EXPECT_ANY_THROW(charts::ShowfrmRasiS1());
    EXPECT_EQ(OpenSquares().size(), 1u);
}

// The picture's size is the window's client area: the window takes it when the picture is set,
// the picture fills it exactly, and the user cannot resize the window away from it.
TEST_F(SquareTest, WindowTakesThePictureSizeAndKeepsIt)
{
    struct Case {
        int pictureCode;
        int widthTwips, heightTwips;
    } cases[] = { { shell::kLinear, 9330, 4995 }, { shell::kEuropean, 9330, 7755 },
        { shell::kNorthIndian, 9330, 7755 }, { shell::kSouthIndian, 9330, 7755 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictureCode);
        charts::SquareChart* chart = Open(Person("Иванов", "1980", "14"), c.pictureCode);
        ASSERT_NE(chart, nullptr);
        const QSize design(
            platform::TwipsToPixels(c.widthTwips), platform::TwipsToPixels(c.heightTwips));
        QApplication::processEvents();
        EXPECT_EQ(chart->size(), design);
        EXPECT_EQ(chart->Surface()->ImageSize(), design);
        EXPECT_EQ(chart->Surface()->geometry(), QRect(QPoint(0, 0), design));
        auto* frame = qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(chart));
        ASSERT_NE(frame, nullptr);
        const QSize framed = frame->size();
        EXPECT_GT(framed.width(), design.width());
        frame->resize(framed + QSize(120, 80));
        QApplication::processEvents();
        EXPECT_EQ(frame->size(), framed);
        EXPECT_EQ(chart->size(), design);
    }
}
