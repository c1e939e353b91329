/*
 * Tests the horary and combination menu items of a natal wheel opened through the new-chart
 * dialog. The fixture adds the dialog windows to the wheel setup, opens the natal wheel by
 * pressing the record's OK, and finds menu actions by object name. The horary test fixes the
 * dialog's random draw and records the new wheel's surface. It checks the twelve cusp labels, 30
 * degrees apart, while the shared chart state and the record's fields stay as they were.
 */
#include "WheelFixture.h"

#include "dialogs/ChartSourceDialog.h"
#include "dialogs/Chorar.h"
#include "dialogs/Composit.h"
#include "dialogs/DialogWindows.h"
#include "dialogs/Synastry.h"
#include "shell/Commands.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>

namespace {

using charts::CirChart;

shell::ChartFields Moscow()
{
    // The same fields the fixture's OpenIvanovWheel enters; compared after the horary to show the
    // record kept them.
    return { "Иванов", "1980", "07", "05", "14", "03", "55", "45", "37", "30", "3", "Москва" };
}

class HoraryWheelTest : public WheelTest {
protected:
    void SetUp() override
    {
        WheelTest::SetUp();
        dialogs::RegisterDialogWindows();
    }
    void TearDown() override
    {
        // Switched off again here so that a failed assertion between the test's two switches does
        // not leave later surfaces recording.
        platform::PictureBox::RecordNewSurfaces(false);
        WheelTest::TearDown();
    }
    CirChart* OpenNatal()
    {
        shell::NewHoro& record = shell::NewHoro::Instance();
        record.SetFields(Moscow());
        EXPECT_TRUE(record.btnOK_Click());
        // OpenWheels keeps load order, so the last entry is the wheel this OK just opened.
        return OpenWheels().back();
    }
    static QAction* Item(CirChart* w, const char* name)
    {
        // Looks the action up by its object name, not by its caption.
        return w->menuBar->findChild<QAction*>(QString::fromLatin1(name));
    }
};

// The horary window is a natal wheel: it draws the horary chart at load, and its activation
// then puts the record's chart back into the chart state.
TEST_F(HoraryWheelTest, HoraryWheelDrawsTheWholeSignHousesAndThenHoldsTheRecord)
{
    CirChart* natal = OpenNatal();
    // Kept to show that neither drawing the horary nor activating its window changes the chart
    // state's Ascendant.
    const double recordAsc = core::Chart().Asc;
    Item(natal, "mnuChartChorar")->trigger();
    dialogs::Chorar& dialog = dialogs::Chorar::Instance();
    EXPECT_TRUE(dialog.isVisible());
    // A fixed draw makes the horary cusps the same on every run.
    dialog.Random = [] { return 0.95; };
    // Only surfaces created while this is on record, which captures the horary wheel's drawing at
    // load.
    platform::PictureBox::RecordNewSurfaces(true);
    ASSERT_TRUE(dialog.btnOK_Click());
    platform::PictureBox::RecordNewSurfaces(false);

    ASSERT_EQ(OpenWheels().size(), 2u);
    CirChart* horary = OpenWheels().back();
    EXPECT_EQ(horary->windowTitle(), "Иванов");
    const auto& rec = horary->Surface()->Recording();
    for (const char* label :
        { "Asc 270.00", "II 300.00", "III 330.00", "Ic 0.00", "V 30.00", "VI 60.00", "Dsc 90.00",
            "VIII 120.00", "IX 150.00", "Mc 180.00", "XI 210.00", "XII 240.00" })
        EXPECT_EQ(WheelPrints(rec, QString::fromLatin1(label)).size(), 1u) << label;
    EXPECT_EQ(core::Chart().Asc, recordAsc);
    EXPECT_EQ(shell::NewHoro::Instance().Fields(), Moscow());

    // Redrawn after its activation put the record's chart back, it still draws the horary.
    horary->Form_Activate();
    // Clearing first leaves in the recording only the redraw that SetGlyphSize makes after
    // activation.
    horary->Surface()->ClearRecording();
    horary->SetGlyphSize(11);
    EXPECT_EQ(WheelPrints(horary->Surface()->Recording(), QStringLiteral("Asc 270.00")).size(), 1u);
    EXPECT_EQ(core::Chart().Asc, recordAsc);
}

TEST_F(HoraryWheelTest, CombinationItemsOpenTheirDialogs)
{
    CirChart* w = OpenNatal();
    for (const char* name : { "mnuChartChorar", "mnuSynSynastry", "mnuSynComposit" })
        EXPECT_TRUE(Item(w, name)->isEnabled()) << name;
    for (const char* name : { "mnuSynKama", "mnuSynArtha" })
        EXPECT_FALSE(Item(w, name)->isVisible()) << name;
    Item(w, "mnuSynSynastry")->trigger();
    EXPECT_TRUE(dialogs::Synastry::Instance().isVisible());
    EXPECT_TRUE(
        dialogs::Synastry::Instance().btnHandle->isVisibleTo(&dialogs::Synastry::Instance()));
    Item(w, "mnuSynComposit")->trigger();
    EXPECT_TRUE(dialogs::Composit::Instance().isVisible());
    // Composit has no handle button at all, unlike Synastry's visible one.
    EXPECT_EQ(dialogs::Composit::Instance().btnHandle, nullptr);
}

} // namespace
