// The harmonic and thematic dialogs, opened from a natal square window as the program opens
// them; the charts they compute are read from the window each opens.

#include "charts/square/SquareFixture.h"

#include "charts/square/Naksatras.h"
#include "charts/square/SquareDrawing.h"
#include "core/CalcError.h"
#include "core/Lookups.h"
#include "dialogs/Amsas.h"
#include "dialogs/ChartSourceDialog.h"
#include "dialogs/Chorar.h"
#include "dialogs/DialogWindows.h"
#include "dialogs/Lunar.h"
#include "dialogs/Solar.h"
#include "dialogs/Tema.h"
#include "platform/CommonDialog.h"
#include "platform/Glyphs.h"
#include "platform/MsgBox.h"
#include "shell/Dispatch.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using charts::SquareChart;
using platform::DrawOp;

class DerivedDialogsTest : public SquareTest {
protected:
    void SetUp() override
    {
        SquareTest::SetUp();
        dialogs::RegisterDialogWindows();
        natal_ = Open(Person("Москва", "1980", "14"), shell::kNorthIndian);
        ASSERT_NE(natal_, nullptr);
        natalSun_ = core::Chart().Sun;
        natalAsc_ = core::Chart().Asc;
    }

    // Runs an OK that opens a natal window, recording that window's drawing at load.
    SquareChart* OpenedBy(const std::function<bool()>& ok)
    {
        const std::size_t before = OpenSquares().size();
        platform::PictureBox::RecordNewSurfaces(true);
        EXPECT_TRUE(ok());
        platform::PictureBox::RecordNewSurfaces(false);
        const auto open = OpenSquares();
        return open.size() == before + 1 ? open.back() : nullptr;
    }

    // The position texts the window's block printed: eleven body rows at x 250, six cusp rows
    // at x 300.
    static QStringList Printed(const SquareChart* w, double x)
    {
        QStringList texts;
        for (const DrawOp& op : w->Surface()->Recording())
            if (op.kind == DrawOp::Kind::Print && op.x1 == x)
                texts << op.text;
        return texts;
    }

    // Whether the window's information block printed this title at load.
    static bool Headed(const SquareChart* w, const char* title)
    {
        if (!w)
            return false;
        const auto& ops = w->Surface()->Recording();
        return std::any_of(ops.begin(), ops.end(), [title](const DrawOp& op) {
            return op.kind == DrawOp::Kind::Print && op.text == QString::fromUtf8(title);
        });
    }

    SquareChart* natal_ = nullptr;
    double natalSun_ = 0;
    double natalAsc_ = 0;
};

} // namespace

TEST_F(DerivedDialogsTest, HarmonicNumberIsCheckedAtEveryChange)
{
    dialogs::Amsas& dialog = dialogs::Amsas::Instance();
    EXPECT_EQ(dialog.windowTitle(), "Гармоники");
    EXPECT_EQ(dialog.txtAmsa->currentText(), "9");
    ASSERT_EQ(dialog.txtAmsa->count(), 39);
    EXPECT_EQ(dialog.txtAmsa->itemText(0), "2");
    EXPECT_EQ(dialog.txtAmsa->itemText(38), "40");
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = { { "60", "60" }, { "60.4", "9" }, { "59.6", "59.6" }, { "1", "9" }, { "", "9" },
        { "x", "9" }, { "2", "2" }, { "12", "12" }, { "-3", "9" } };
    for (const auto& c : cases) {
        dialog.txtAmsa->setEditText(QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.txtAmsa->currentText(), c.kept) << c.typed;
    }
}

TEST_F(DerivedDialogsTest, HarmonicOkOpensTheHarmonicChartWhichActivationTurnsBackToNatal)
{
    core::ChartState& s = core::Chart();
    s.Sun = 200;
    s.Rahu = 100.5;
    dialogs::Amsas& dialog = dialogs::Amsas::Instance();
    dialog.show();
    dialog.txtAmsa->setEditText(QStringLiteral("2.5")); // half to even: 2
    SquareChart* harmonic = OpenedBy([&] { return dialog.btnOk_Click(); });
    ASSERT_NE(harmonic, nullptr);
    // The older window was active; the new one still drew the harmonic chart.
    const QStringList bodies = Printed(harmonic, 250);
    ASSERT_EQ(bodies.size(), 11);
    EXPECT_EQ(bodies[0], charts::PositionInSign(40).text);
    EXPECT_EQ(bodies[9], charts::PositionInSign(201).text); // Rahu
    EXPECT_EQ(bodies[10], charts::PositionInSign(21).text); // Ketu opposite it
    // Equal houses from twice the Ascendant: cusp II 30 degrees on.
    const QStringList cusps = Printed(harmonic, 300);
    EXPECT_EQ(cusps[3], charts::PositionInSign(2 * natalAsc_).text);
    EXPECT_EQ(cusps[4], charts::PositionInSign(2 * natalAsc_ + 30).text);
    EXPECT_TRUE(Headed(harmonic, "Москва (Гармоника 2)"));

    // Shown windows are activated: the chart state is natal again, and so is the status bar that
    // names it, the dialog hidden with its text.
    EXPECT_EQ(shell::MainWindow().Panel(1), "Москва (Натал)");
    EXPECT_DOUBLE_EQ(s.Sun, natalSun_);
    EXPECT_DOUBLE_EQ(s.Asc, natalAsc_);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(dialogs::Amsas::Loaded());
    EXPECT_EQ(dialogs::Amsas::Instance().txtAmsa->currentText(), "2.5");

    // "Отмена" unloads: the next opening starts from "9" and nothing changed.
    dialogs::Amsas::Instance().txtAmsa->setEditText(QStringLiteral("5"));
    const std::size_t open = OpenSquares().size();
    dialogs::Amsas::Instance().btnCancel_Click();
    EXPECT_FALSE(dialogs::Amsas::Loaded());
    EXPECT_EQ(dialogs::Amsas::Instance().txtAmsa->currentText(), "9");
    EXPECT_EQ(OpenSquares().size(), open);

    dialogs::Amsas::Instance().txtAmsa->setEditText(QStringLiteral("5"));
    EXPECT_TRUE(Headed(
        OpenedBy([] { return dialogs::Amsas::Instance().btnOk_Click(); }), "Москва (Гармоника 5)"));
}

TEST_F(DerivedDialogsTest, ThematicOkPutsTheFirstCuspOnTheChosenBody)
{
    core::ChartState& s = core::Chart();
    constexpr int kTyped = -2, kLastItem = -1;
    const struct {
        QString text;
        int item; // the list item picked, kLastItem, or kTyped for the text typed
        double first;
    } cases[] = {
        { QStringLiteral("D"), kTyped, 75 }, // typed as a letter
        { platform::GlyphText(QStringLiteral("A")), kTyped, 10 }, // the list's text typed
        { QStringLiteral("zz"), kTyped, 0 },
        { QString(), kTyped, 0 },
        { QStringLiteral("Sun"), 0, 10 },
        { QStringLiteral("Vaksya"), kLastItem, 200 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        s.Venus = 75;
        s.Sun = 10;
        s.Vaksya = 200;
        shell::MainWindow().SetChartMode(QStringLiteral("2"));
        dialogs::Tema& dialog = dialogs::Tema::Instance();
        EXPECT_EQ(dialog.PlanText(), "A");
        if (c.item == kTyped)
            dialog.lstPlan->setEditText(c.text);
        else
            dialog.lstPlan->setCurrentIndex(
                c.item == kLastItem ? dialog.lstPlan->count() - 1 : c.item);
        SquareChart* thematic = OpenedBy([&] { return dialog.btnOk_Click(); });
        ASSERT_NE(thematic, nullptr);
        // The six cusp rows: MC, XI, XII, Asc, II, III.
        const QStringList cusps = Printed(thematic, 300);
        ASSERT_EQ(cusps.size(), 6);
        const double at[] = { 270, 300, 330, 0, 30, 60 };
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(cusps[k], charts::PositionInSign(c.first + at[k]).text) << k;
        EXPECT_EQ(shell::MainWindow().ChartMode(), "1");
        EXPECT_FALSE(dialogs::Tema::Loaded());
        // The bodies kept their places.
        EXPECT_EQ(Printed(thematic, 250)[0], charts::PositionInSign(10).text);
    }
}

// The thematic chart is the chart of the window it is opened from with other houses: its window
// is headed by that chart's title, the natal one also when a harmonic chart was titled last, and
// never by an empty one when the new-chart dialog was cancelled.
TEST_F(DerivedDialogsTest, ThematicChartIsHeadedByTheTitleOfTheChartItIsBuiltFrom)
{
    const struct {
        const char* name;
        std::function<SquareChart*()> before; // the window the thematic chart is opened from
    } cases[] = {
        { "natal", [&] { return natal_; } },
        { "after a harmonic",
            [&] {
                dialogs::Amsas::Instance().txtAmsa->setEditText(QStringLiteral("9"));
                return OpenedBy([] {
                    dialogs::Amsas::Instance().btnOk->click();
                    return true;
                });
            } },
        { "after the new-chart dialog was cancelled",
            [&] {
                natal_->Item("mnuChartNew")->trigger();
                EXPECT_TRUE(shell::NewHoro::Instance().isVisible());
                shell::NewHoro::Instance().btnCancel->click();
                return natal_;
            } },
    };
    for (const auto& c : cases) {
        SquareChart* from = c.before();
        ASSERT_NE(from, nullptr) << c.name;
        from->Item("mnuChartTema")->trigger();
        ASSERT_TRUE(dialogs::Tema::Loaded()) << c.name;
        dialogs::Tema& dialog = dialogs::Tema::Instance();
        dialog.lstPlan->setEditText(QStringLiteral("D"));
        SquareChart* thematic = OpenedBy([&] {
            dialog.btnOk->click();
            return true;
        });
        ASSERT_NE(thematic, nullptr) << c.name;
        EXPECT_EQ(shell::MainWindow().Panel(1), "Москва (Натал)") << c.name;
        bool headed = false;
        for (const DrawOp& op : thematic->Surface()->Recording()) {
            EXPECT_FALSE(op.text.contains(QStringLiteral("Гармоника"))) << c.name;
            headed = headed || (op.kind == DrawOp::Kind::Print && op.text == "Москва (Натал)");
        }
        EXPECT_TRUE(headed) << c.name;
    }
}

// A chart window that cannot open after the harmonic or thematic chart was computed: the whole
// chart is as it was (the natal bodies and houses, the chart mode, both panels) and the failure
// is reported; the dialog stays for the user.
TEST_F(DerivedDialogsTest, AFailedHarmonicOrThematicOkPutsTheChartBack)
{
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kNorthIndian,
        [] { throw core::CalcError("Деление на ноль."); });
    shell::Main& main = shell::MainWindow();
    main.SetChartMode(QStringLiteral("2"));
    const QString panel1 = main.Panel(1);
    const QString panel2 = main.Panel(2);
    const core::ChartState before = core::Chart();
    const struct {
        const char* name;
        std::function<bool()> ok;
    } cases[] = {
        { "harmonic", [] { return dialogs::Amsas::Instance().btnOk_Click(); } },
        { "thematic",
            [] {
                dialogs::Tema::Instance().lstPlan->setEditText(QStringLiteral("D"));
                return dialogs::Tema::Instance().btnOk_Click();
            } },
    };
    for (const auto& c : cases) {
        const std::size_t messages = platform::MsgBoxLog().size();
        const std::size_t open = OpenSquares().size();
        EXPECT_FALSE(c.ok()) << c.name;
        EXPECT_EQ(platform::MsgBoxLog().size(), messages + 1) << c.name;
        EXPECT_EQ(platform::MsgBoxLog().back().prompt, "Деление на ноль.") << c.name;
        EXPECT_EQ(OpenSquares().size(), open) << c.name;
        EXPECT_EQ(core::Chart().Sun, before.Sun) << c.name;
        EXPECT_EQ(core::Chart().Moon, before.Moon) << c.name;
        EXPECT_EQ(core::Chart().Asc, before.Asc) << c.name;
        EXPECT_EQ(core::Chart().Mc, before.Mc) << c.name;
        EXPECT_EQ(main.ChartMode(), "2") << c.name;
        EXPECT_EQ(main.Panel(1), panel1) << c.name;
        EXPECT_EQ(main.Panel(2), panel2) << c.name;
    }
    EXPECT_TRUE(dialogs::Amsas::Loaded());
    EXPECT_TRUE(dialogs::Tema::Loaded());
}

TEST_F(DerivedDialogsTest, ThematicEscapeOpensHelpAndCancelCloses)
{
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    dialogs::Tema& dialog = dialogs::Tema::Instance();
    dialog.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &esc);
    EXPECT_EQ(shell::MainWindow().dlgHelp.HelpContext(), 67);
    ASSERT_TRUE(dialogs::Tema::Loaded());
    EXPECT_TRUE(dialogs::Tema::Instance().isVisible());

    const double asc = core::Chart().Asc;
    dialogs::Tema::Instance().btnCancel->click();
    EXPECT_FALSE(dialogs::Tema::Loaded());
    EXPECT_EQ(core::Chart().Asc, asc);

    dialogs::Amsas::Instance().btnHelp_Click();
    EXPECT_EQ(shell::MainWindow().dlgHelp.HelpContext(), 10);
}

namespace {

// Types digits over what a field holds, key by key.
void TypeDigits(QLineEdit* field, const char* digits)
{
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(digits));
}

// "Новый", then "Отмена": the new-chart dialog and the record it held are gone, the window stays
// the active one.
void NewThenCancel(SquareChart* window)
{
    window->Item("mnuChartNew")->trigger();
    ASSERT_TRUE(shell::NewHoro::Instance().isVisible());
    shell::NewHoro::Instance().btnCancel->click();
    ASSERT_FALSE(shell::NewHoro::Loaded());
}

// Every derived chart dialog, unloaded, so that the next one opens from its defaults.
void UnloadDialogs()
{
    for (QWidget* w : platform::Forms::Loaded()) {
        if (qobject_cast<dialogs::ChartDialog*>(w) || qobject_cast<dialogs::ChartSourceDialog*>(w)
            || qobject_cast<dialogs::Amsas*>(w) || qobject_cast<dialogs::Tema*>(w))
            delete w;
    }
}

} // namespace

// A return dialog opened from a chart window after "Новый" and "Отмена" searches from that
// window's birth and titles its chart with that window's name, as it does with the record intact;
// every other derived dialog finds the window's record too.
TEST_F(DerivedDialogsTest, DerivedDialogsWorkFromTheWindowsRecordAfterTheNewChartDialogIsCancelled)
{
    const shell::ChartFields record = natal_->Fields();
    const struct {
        const char* item;
        const char* title;
        std::function<dialogs::SecondMomentDialog&()> dialog;
        std::function<void(dialogs::SecondMomentDialog&)> choose; // the moment searched from
    } returns[] = {
        { "mnuChartSolar", "Москва (Соляр)",
            []() -> dialogs::SecondMomentDialog& { return dialogs::Solar::Instance(); },
            [](dialogs::SecondMomentDialog& d) { TypeDigits(d.lstYear, "2024"); } },
        { "mnuChartLunar", "Москва (Лунар)",
            []() -> dialogs::SecondMomentDialog& { return dialogs::Lunar::Instance(); },
            [](dialogs::SecondMomentDialog& d) {
                TypeDigits(d.lstDay->lineEdit(), "10");
                TypeDigits(d.lstMonth->lineEdit(), "03");
                TypeDigits(d.lstYear, "2024");
                TypeDigits(d.lstHour->lineEdit(), "12");
                TypeDigits(d.lstMin->lineEdit(), "00");
            } },
    };
    for (const auto& r : returns) {
        // The moment found with the record intact.
        natal_->Item(r.item)->trigger();
        r.choose(r.dialog());
        r.dialog().btnTime->click();
        const shell::ChartFields found = r.dialog().Fields();
        UnloadDialogs();

        NewThenCancel(natal_);
        natal_->Item(r.item)->trigger();
        dialogs::SecondMomentDialog& d = r.dialog();
        if (std::string_view(r.item) == "mnuChartSolar") {
            EXPECT_EQ(d.lstMonth->currentText(), record.month) << r.item;
            EXPECT_EQ(d.lstDay->currentText(), record.day) << r.item;
        }
        r.choose(d);
        d.btnTime->click();
        EXPECT_EQ(d.Fields(), found) << r.item;
        EXPECT_TRUE(Headed(OpenedBy([&d] {
            d.btnOK->click();
            return true;
        }),
            r.title))
            << r.item;
        natal_->Form_Activate();
    }

    for (const char* item : { "mnuChartChorar", "mnuChartAmsas", "mnuChartTema", "mnuChartTransit",
             "mnuChartLunatio", "mnuCharProgress", "mnuChartPrefect", "mnuChartSutDir",
             "mnuSynSynastry", "mnuSynComposit" }) {
        NewThenCancel(natal_);
        natal_->Item(item)->trigger();
        ASSERT_TRUE(shell::NewHoro::Loaded()) << item;
        EXPECT_EQ(shell::NewHoro::Instance().Fields(), record) << item;
        EXPECT_FALSE(shell::NewHoro::Instance().lblA->text().isEmpty()) << item;
        UnloadDialogs();
    }
}

// A harmonic or horary window made active again recomputes its natal chart: the status bar,
// which heads the tables opened from it, names that natal chart, and so does the mansion table.
TEST_F(DerivedDialogsTest, AnActivatedWindowHeadsItsTablesWithTheNatalChartItComputes)
{
    const struct {
        const char* name;
        std::function<SquareChart*()> open;
    } cases[] = {
        { "harmonic",
            [&] {
                natal_->Item("mnuChartAmsas")->trigger();
                return OpenedBy([] {
                    dialogs::Amsas::Instance().btnOk->click();
                    return true;
                });
            } },
        { "horary",
            [&] {
                natal_->Item("mnuChartChorar")->trigger();
                return OpenedBy([] {
                    dialogs::Chorar::Instance().btnOK->click();
                    return true;
                });
            } },
    };
    for (const auto& c : cases) {
        SquareChart* derived = c.open();
        ASSERT_NE(derived, nullptr) << c.name;
        natal_->Form_Activate();
        derived->Form_Activate();
        EXPECT_EQ(shell::MainWindow().Panel(1), "Москва (Натал)") << c.name;
        EXPECT_EQ(shell::MainWindow().Panel(2), shell::PlaceAndMomentText(natal_->Fields()))
            << c.name;
        derived->Item("mnuTabNaks")->trigger();
        charts::Naksatras* table = nullptr;
        for (QWidget* w : platform::Forms::Loaded())
            if (auto* t = qobject_cast<charts::Naksatras*>(w))
                table = t;
        ASSERT_NE(table, nullptr) << c.name;
        EXPECT_EQ(table->Text("lblName", 0), "Москва (Натал)") << c.name;
        EXPECT_EQ(table->Text("lblSunP", 0), charts::NakshatraText(natalSun_)) << c.name;
        platform::Forms::Unload(table);
    }
}
