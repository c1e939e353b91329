// The comparison windows as the user drives them: adding charts from files, comparing, the
// reference put back from its own fields, the hand-off of a listed chart, and the single
// instance.

#include "GridFixture.h"
#include "common/ShellFixture.h"

#include "dialogs/Synastry.h"
#include "dialogs/Transit.h"
#include "platform/CommonDialog.h"
#include "platform/TextFile.h"
#include "shell/Door.h"
#include "tables/aspects/MultSel.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/PictureBox.h"

namespace {

using tables::CompareWindow;
using tables::MultSel;
using tables::MultSel2;

class MultSelTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // The reference: typed into the new-chart dialog and computed, from no file.
        shell::NewHoro& record = shell::NewHoro::Instance();
        record.SetFields(kAnna);
        record.RecalcNatal();
        annaSun_ = core::Chart().Sun;
    }
    void TearDown() override
    {
        tables::InstallComparePort({});
        GridTest::TearDown();
    }

    QString ChartFile(const char* file, const shell::ChartFields& f)
    {
        const QString path = AppFile(QString::fromLatin1(file));
        const platform::TextWriteResult written = platform::WriteTextFile(path, ChartFileLines(f));
        EXPECT_TRUE(written.ok);
        return path;
    }
    // Answers the open dialogs with these files in turn; an empty name cancels.
    static platform::ScopedDialogResponder Choose(QStringList files)
    {
        return platform::ScopedDialogResponder(
            [files](const platform::DialogRequest&) mutable -> platform::DialogAnswer {
                const QString next = files.isEmpty() ? QString() : files.takeFirst();
                return { !next.isEmpty(), next };
            });
    }

    static inline const shell::ChartFields kAnna
        = { "Анна", "1980", "3", "21", "12", "0", "55", "45", "37", "30", "3", "Москва" };
    static inline const shell::ChartFields kBoris
        = { "Борис", "1975", "9", "2", "6", "30", "59", "57", "30", "19", "3", "Петербург" };
    double annaSun_ = 0;
};

TEST_F(MultSelTest, AddsCompareAndPutsTheReferenceBack)
{
    tables::ShowMultSel();
    auto* w = platform::Forms::DefaultIfLoaded<MultSel>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Мультивыбор");
    EXPECT_EQ(w->List().Count(), 1);
    EXPECT_FALSE(w->mnuRecCompare->isEnabled());
    EXPECT_FALSE(w->mnuRecClear->isEnabled());

    const QString own = ChartFile("anna.vlm", kAnna);
    const QString other = ChartFile("boris.vlm", kBoris);
    {
        auto answer = Choose({ own, other });
        w->mnuRecAddVlm_Click();
        w->mnuRecAddVlm_Click();
    }
    ASSERT_EQ(w->List().Count(), 3);
    EXPECT_EQ(w->List().Row(2).path, other);
    EXPECT_EQ(w->List().Row(2).fields, kBoris);
    EXPECT_TRUE(w->mnuRecCompare->isEnabled());
    // After an add the added chart is current; the dialog is hidden, not unloaded.
    EXPECT_EQ(shell::NewHoro::Instance().Fields(), kBoris);
    EXPECT_TRUE(shell::NewHoro::Loaded());
    EXPECT_FALSE(shell::NewHoro::Instance().isVisible());
    EXPECT_EQ(w->lblName[1]->text(), "Анна");
    EXPECT_GT(w->lblName[2]->y(), w->lblName[1]->y());

    const std::size_t dialogs = platform::DialogLog().size();
    w->mnuRecCompare_Click();
    const tables::CompareMark& mark = w->List().Row(1).marks[0];
    EXPECT_TRUE(mark.shown);
    EXPECT_EQ(mark.glyph, "  0");
    EXPECT_EQ(mark.color, platform::Rgb(255, 0, 0));
    EXPECT_TRUE(w->chk[1][0]->isVisibleTo(w));
    EXPECT_FALSE(w->chk[1][1]->isVisibleTo(w));
    // The reference is current again, from its own fields, without any file dialog.
    EXPECT_EQ(platform::DialogLog().size(), dialogs);
    EXPECT_EQ(shell::NewHoro::Instance().Fields(), kAnna);
    EXPECT_DOUBLE_EQ(core::Chart().Sun, annaSun_);

    w->mnuRecAutoCompare_Click();
    EXPECT_TRUE(w->List().Row(1).marks[0].shown);
    for (int i = 1; i <= 2; ++i)
        for (int p = 0; p < tables::kComparePairs; ++p) {
            const tables::CompareMark& m = w->List().Row(i).marks[p];
            EXPECT_EQ(w->chk[i][p]->isVisibleTo(w), m.shown) << i << " " << p;
            EXPECT_EQ(w->chk[i][p]->property("glyph").toString(), m.glyph) << i << " " << p;
        }

    w->mnuRecClear_Click();
    EXPECT_EQ(w->List().Count(), 1);
    EXPECT_FALSE(w->mnuRecAutoCompare->isEnabled());
}

TEST_F(MultSelTest, ACancelledOrFailedAddListsNothing)
{
    tables::ShowMultSel2();
    auto* w = platform::Forms::DefaultIfLoaded<MultSel2>();
    ASSERT_NE(w, nullptr);
    const QString damaged = AppFile(QStringLiteral("short.vlm"));
    ASSERT_TRUE(platform::WriteTextFile(damaged, { QStringLiteral("Имя") }).ok);
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    {
        auto answer = Choose({ QString(), damaged, QString() });
        w->mnuRecAddVlm_Click();
        w->mnuRecAddVlm_Click();
        w->mnuRecAddAst_Click();
    }
    EXPECT_EQ(w->List().Count(), 1);
    EXPECT_FALSE(w->mnuRecCompare->isEnabled());
    EXPECT_EQ(shell::NewHoro::Instance().Fields(), kAnna);
    EXPECT_EQ(platform::MsgBoxLog().size(), 1u); // the damaged file, reported by the reader
}

TEST_F(MultSelTest, NameClickMakesTheReferenceCurrentAndHandsTheRowOver)
{
    QString handedName;
    shell::ChartFields handed;
    tables::InstallComparePort({ [&](const QString& name, const shell::ChartFields& f) {
        handedName = name;
        handed = f;
    } });
    tables::ShowMultSel();
    auto* w = platform::Forms::DefaultIfLoaded<MultSel>();
    {
        auto answer = Choose({ ChartFile("boris.vlm", kBoris) });
        w->mnuRecAddVlm_Click();
    }
    const std::size_t dialogs = platform::DialogLog().size();
    // As the click runs it: through the guard of every handler, with the window's chart current.
    shell::RunGuarded(w, [w] { w->lblName_Click(1); });
    EXPECT_EQ(platform::DialogLog().size(), dialogs);
    EXPECT_EQ(handedName, "Синастрия    Борис");
    EXPECT_EQ(handed, kBoris);
    EXPECT_EQ(shell::NewHoro::Instance().Fields(), kAnna);
    EXPECT_DOUBLE_EQ(core::Chart().Sun, annaSun_);
}

// The hand-off the program installs: the transit dialog takes the row as synastry partner.
TEST_F(MultSelTest, NameClickMakesTheRowTheTransitPartner)
{
    tables::InstallComparePort({ dialogs::HandPartnerToTransit });
    tables::ShowMultSel();
    auto* w = platform::Forms::DefaultIfLoaded<MultSel>();
    {
        auto answer = Choose({ ChartFile("boris.vlm", kBoris) });
        w->mnuRecAddVlm_Click();
    }
    EXPECT_EQ(w->lblName[1]->cursor().shape(), Qt::PointingHandCursor);
    shell::NewHoro* record = &shell::NewHoro::Instance();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->lblName[1], &press);
    QCoreApplication::processEvents(); // the hand-off follows the press

    dialogs::Transit& partner = dialogs::Transit::Instance();
    EXPECT_TRUE(partner.isVisible());
    EXPECT_EQ(partner.windowTitle(), "Синастрия");
    shell::ChartFields expected = kBoris;
    expected.name = "Синастрия    Борис";
    EXPECT_EQ(partner.Fields(), expected);
    partner.Form_Activate();
    EXPECT_EQ(partner.txtName->text(), "Синастрия    Борис");
    // The reference is the current chart, its record kept (hidden), the transit builds against it.
    EXPECT_EQ(&shell::NewHoro::Instance(), record);
    EXPECT_FALSE(record->isVisible());
    EXPECT_EQ(record->Fields(), kAnna);
    EXPECT_DOUBLE_EQ(core::Chart().Sun, annaSun_);
}

TEST_F(MultSelTest, OneInstanceUntilClosedAndHelpTopicTen)
{
    tables::ShowMultSel();
    MultSel* first = platform::Forms::DefaultIfLoaded<MultSel>();
    // A window of its own that the main window owns: kept above it. A plain window dropped
    // behind the main window under a real window manager: X11 marks only owned window types.
    EXPECT_TRUE(first->isWindow());
    EXPECT_EQ(first->parentWidget(), &shell::MainWindow());
    EXPECT_EQ(first->windowType(), Qt::Tool);
    {
        auto answer = Choose({ ChartFile("boris.vlm", kBoris) });
        first->mnuRecAddVlm_Click();
    }
    tables::ShowMultSel();
    EXPECT_EQ(platform::Forms::DefaultIfLoaded<MultSel>(), first);
    EXPECT_EQ(first->List().Count(), 2);
    EXPECT_EQ(first->List().Row(0).fields, kAnna); // the old reference

    first->mnuRecHelp_Click();
    EXPECT_EQ(shell::MainWindow().dlgHelp.HelpContext(), 10);

    first->mnuRecClose_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::Forms::DefaultIfLoaded<MultSel>(), nullptr);
    tables::ShowMultSel();
    MultSel* second = platform::Forms::DefaultIfLoaded<MultSel>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->List().Count(), 1);
    EXPECT_EQ(second->List().Row(0).fields, kBoris); // the then current chart
}

TEST_F(MultSelTest, ListAreaGrowsAndScrollsInCentimetres)
{
    tables::ShowMultSel();
    auto* w = platform::Forms::DefaultIfLoaded<MultSel>();
    const QString file = ChartFile("boris.vlm", kBoris);
    const int designHeight = w->picSel->height();
    {
        auto answer = Choose(QStringList(6, file));
        for (int i = 0; i < 5; ++i)
            w->mnuRecAddVlm_Click();
        EXPECT_EQ(w->picSel->height(), designHeight);
        w->mnuRecAddVlm_Click();
    }
    EXPECT_EQ(w->picSel->height(), platform::TwipsToPixels(2540 + 200));
    w->scrTop->setValue(3);
    EXPECT_EQ(w->picSel->y(), platform::TwipsToPixels(-2 * 1440 / 2.54));
    w->scrTop->setValue(0);
    EXPECT_EQ(w->picSel->y(), platform::TwipsToPixels(1440 / 2.54));
    EXPECT_GE(w->scrTop->maximum(), 100);
}

} // namespace
