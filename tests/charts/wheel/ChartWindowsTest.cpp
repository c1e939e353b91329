// What the chart windows share: the cusp styles of the rings and the "&Окна" menu.

#include "WheelFixture.h"

#include "charts/wheel/CirChar2.h"
#include "core/Lookups.h"
#include "dialogs/DialogWindows.h"
#include "dialogs/SecondMomentDialog.h"
#include "dialogs/Solar.h"
#include "dialogs/Transit.h"
#include "platform/Glyphs.h"
#include "shell/Commands.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

using charts::CirChart;
using charts::CuspLabel;
using charts::CuspStyle;

// Draws a ring of cusps with the wheel's own block on a recording surface.
class CuspProbe : public CirChart {
public:
    // The scale must be set before DrawCusps. The recording then holds only this ring's ops, and
    // points receives each drawn cusp's dot position.
    std::vector<DrawOp> Draw(std::span<const CuspStyle> styles, const charts::CuspLongitudes& lon)
    {
        Surface()->SetImageSize(900, 600);
        Surface()->StartRecording();
        SetWheelScale();
        DrawCusps(0, Pie, styles, lon, points);
        return Surface()->Recording();
    }
    // Zero-initialised and written by DrawCusps, one entry per cusp, which lets the test compare
    // it with the recorded dot.
    charts::CuspPoints points {};
};

TEST_F(WheelTest, CuspStylesDrawTheRingOfTheMomentAndTheSparseNatalRing)
{
    charts::CuspLongitudes lon {};
    // Cusps at 5.3, 35.3, … 335.3, so cusp 1's label carries the longitude 5.30.
    for (int k = 0; k < 12; ++k)
        lon[k] = 30.0 * k + 5.3;
    // The first style leaves out the trailing fields. The cases show that its defaults give a 0.01
    // tick step, a label with the cusp's longitude and a blue dot.
    const CuspStyle styles[] = {
        { 1, 1.8, charts::kRed, 1.82, "Asc" }, // a cusp of the moment
        { 1, 1.8, charts::kRed, 1.82, "Asc", CuspLabel::Word, 0.025, charts::kBlue },
        { 6, 1.8, charts::kMagenta, 0, "", CuspLabel::None, 0.025, charts::kGreen },
    };
    struct Case {
        int style;
        int tickPoints; // 1.6 to 1.8 by 0.01: 20; by 0.025: 9
        const char* label; // null: none
        platform::Color dot;
    };
    const Case cases[] = {
        { 0, 20, "Asc 5.30", charts::kBlue },
        { 1, 9, "Asc", charts::kBlue },
        { 2, 9, nullptr, charts::kGreen },
    };
    for (const Case& c : cases) {
        CuspProbe probe;
        const CuspStyle& style = styles[c.style];
        const auto rec = probe.Draw(std::span(&style, 1), lon);
        int ticks = 0;
        std::vector<DrawOp> prints;
        for (const DrawOp& op : rec) {
            // The radius filter counts only dots from the 1.6 ring outward, so the cusp dot on
            // kPointRadius is not taken for a tick.
            if (op.kind == DrawOp::Kind::PSet && op.color == style.tickColor
                && Radius(op.x1, op.y1) > 1.59)
                ++ticks;
            if (op.kind == DrawOp::Kind::Print)
                prints.push_back(op);
        }
        EXPECT_EQ(ticks, c.tickPoints) << "style " << c.style;
        if (c.label) {
            ASSERT_EQ(prints.size(), 1u) << "style " << c.style;
            EXPECT_EQ(prints[0].text, QString::fromLatin1(c.label));
            EXPECT_EQ(prints[0].fontName, QStringLiteral("Arial"));
        } else {
            EXPECT_TRUE(prints.empty()) << "style " << c.style;
        }
        ASSERT_FALSE(rec.empty());
        // The last op of each ring is the cusp's dot. Its position must equal the one saved in
        // points for that cusp.
        const DrawOp& dot = rec.back();
        EXPECT_EQ(dot.kind, DrawOp::Kind::PSet);
        EXPECT_EQ(dot.color, c.dot) << "style " << c.style;
        EXPECT_NEAR(Radius(dot.x1, dot.y1), charts::kPointRadius, 1e-9);
        const charts::WheelPoint& saved = probe.points[style.cusp - 1];
        EXPECT_EQ(saved.X, dot.x1);
        EXPECT_EQ(saved.Y, dot.y1);
    }
}

TEST_F(WheelTest, WindowsMenuArrangesTheChildrenAndListsThem)
{
    shell::NewHoro& dialog = shell::NewHoro::Instance();
    for (const char* name : { "Первый", "Второй" }) {
        dialog.SetFields({ QString::fromUtf8(name), "1980", "07", "05", "14", "03", "55", "45",
            "37", "30", "3", "Москва" });
        ASSERT_TRUE(dialog.btnOK_Click());
    }
    const auto wheels = OpenWheels();
    ASSERT_EQ(wheels.size(), 2u);
    // Only what the user sees is arranged: the main window is shown for this test.
    shell::MainWindow().resize(1000, 800);
    shell::MainWindow().show();
    QMdiArea* area = shell::MainWindow().Mdi();
    QMenu* windows = wheels[1]->menuBar->findChild<QMenu*>(QStringLiteral("mnuWindowS"));
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(windows->title(), QStringLiteral("&Окна"));

    auto item = [&](const char* name) {
        return wheels[1]->menuBar->findChild<QAction*>(QString::fromLatin1(name));
    };
    item("mnuWindowTileVertical")->trigger();
    // A zero-width viewport would make every tiled geometry equal and the checks below
    // meaningless.
    ASSERT_GT(area->viewport()->width(), 0);
    const QRect left = platform::Forms::WindowOf(wheels[0])->geometry();
    const QRect right = platform::Forms::WindowOf(wheels[1])->geometry();
    EXPECT_EQ(left.top(), right.top()) << "side by side";
    // Side by side with no gap: one window's last pixel column is followed directly by the other's
    // first.
    EXPECT_EQ(left.right() + 1, right.left());
    item("mnuWindowTileHorizontal")->trigger();
    EXPECT_EQ(platform::Forms::WindowOf(wheels[0])->geometry().left(),
        platform::Forms::WindowOf(wheels[1])->geometry().left())
        << "one above the other";

    // Emitting aboutToShow makes the menu rebuild its list. The checkable entries are the open
    // windows, numbered in the order they were opened.
    emit windows->aboutToShow();
    QStringList listed;
    for (QAction* a : windows->actions()) {
        if (a->isCheckable())
            listed.append(a->text());
    }
    EXPECT_EQ(listed, (QStringList { "&1 Первый", "&2 Второй" }));

    item("mnuWindowMinAll")->trigger();
    EXPECT_TRUE(platform::Forms::WindowOf(wheels[0])->isMinimized());
    EXPECT_TRUE(platform::Forms::WindowOf(wheels[1])->isMinimized());
    shell::MainWindow().hide();
}

TEST(BodyTablesTest, EveryBodyGlyphPaintsASymbolAndEveryBodyHasAName)
{
    for (int k = 0; k < core::kBodyCount; ++k) {
        // Each body's glyph character must map to a non-zero symbol in the glyph table.
        EXPECT_NE(platform::GlyphSymbol(QChar::fromLatin1(core::kBodyGlyphs[k][0])), 0u)
            << core::kBodyNames[k];
        EXPECT_FALSE(QString::fromUtf8(core::kBodyNames[k]).isEmpty());
    }
    EXPECT_STREQ(core::kBodyNames[0], "Солнце");
    EXPECT_STREQ(core::kBodyNames[16], "Вакшья");
}

// The texts a recording prints, in order.
QStringList PrintedTexts(const std::vector<DrawOp>& rec)
{
    QStringList texts;
    for (const DrawOp& op : rec) {
        if (op.kind == DrawOp::Kind::Print)
            texts << op.text;
    }
    return texts;
}

charts::CirChar2* LastBiWheel()
{
    charts::CirChar2* last = nullptr;
    for (QWidget* w : platform::Forms::Loaded()) {
        if (auto* c = qobject_cast<charts::CirChar2*>(w))
            last = c;
    }
    return last;
}

void SetMoment(dialogs::SecondMomentDialog& d, const char* year, const char* month)
{
    // The year is typed into its line edit, while month, day, hour and minute go through
    // WriteList. Every moment lands on day 5 at 12:00.
    d.lstYear->setText(QString::fromLatin1(year));
    d.WriteList(d.lstMonth, QString::fromLatin1(month));
    d.WriteList(d.lstDay, QStringLiteral("5"));
    d.WriteList(d.lstHour, QStringLiteral("12"));
    d.WriteList(d.lstMin, QStringLiteral("0"));
}

// A solar window redrawn after a transit was opened once drew the transit under its own caption,
// and its «Аспекты разворота» listed the transit: each window draws and opens its second-set
// tables from the chart it loaded, and the live chart stays the one computed last.
TEST_F(WheelTest, AWindowRedrawsAndOpensItsSecondSetTablesFromItsOwnChart)
{
    dialogs::RegisterDialogWindows();
    // New surfaces record from creation, so atLoad holds the solar window's first drawing.
    // Recording is switched off once the transit window is open.
    platform::PictureBox::RecordNewSurfaces(true);
    shell::NewHoro& record = shell::NewHoro::Instance();
    record.SetFields(
        { "Иванов", "1980", "07", "05", "14", "03", "55", "45", "37", "30", "3", "Москва" });
    ASSERT_TRUE(record.btnOK_Click());
    SetMoment(dialogs::Solar::Instance(), "2024", "7");
    ASSERT_TRUE(dialogs::Solar::Instance().btnOK_Click());
    charts::CirChar2* solar = LastBiWheel();
    ASSERT_NE(solar, nullptr);
    const QStringList atLoad = PrintedTexts(solar->Surface()->Recording());
    // A copy taken before the transit is computed, which overwrites the live chart.
    const core::ChartState solarState = core::Chart();
    SetMoment(dialogs::Transit::Instance(), "2031", "2");
    ASSERT_TRUE(dialogs::Transit::Instance().btnOK_Click());
    platform::PictureBox::RecordNewSurfaces(false);
    ASSERT_NE(LastBiWheel(), solar);
    const core::ChartState transitState = core::Chart();
    const QString transitTitle = shell::MainWindow().Panel(1);
    // The two moments must differ, or the later equalities could not tell the two charts apart.
    ASSERT_NE(transitState.SunT, solarState.SunT);
    ASSERT_NE(transitState.Asc, solarState.Asc);

    // The redraw is triggered by the glyph size. It must print exactly the load-time texts,
    // caption included, and leave the live chart and panel as the transit set them.
    solar->Surface()->ClearRecording();
    solar->SetGlyphSize(11);
    EXPECT_EQ(PrintedTexts(solar->Surface()->Recording()), atLoad);
    EXPECT_TRUE(atLoad.join(u'|').contains(QStringLiteral("(Соляр)")));
    EXPECT_EQ(core::Chart().SunT, transitState.SunT);
    EXPECT_EQ(core::Chart().Asc, transitState.Asc);
    EXPECT_EQ(shell::MainWindow().Panel(1), transitTitle);

    double seenSunT = 0, seenAsc = 0;
    // The hook reads the live chart at the moment the command runs. Seeing solar values proves the
    // window loads its own chart before calling it.
    shell::SetCommand(QStringLiteral("TransAsp"), [&](const QString&) {
        seenSunT = core::Chart().SunT;
        seenAsc = core::Chart().Asc;
    });
    solar->ItemNamed("mnuTabTocTab")->trigger();
    EXPECT_EQ(seenSunT, solarState.SunT);
    EXPECT_EQ(seenAsc, solarState.Asc);
}

} // namespace
