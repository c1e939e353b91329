/*
 * Tests of the circular chart wheel window, driven through the new-chart dialog. Each test fills
 * the shared dialog with a record from Person, confirms it, and takes the newest open wheel. The
 * checks follow a wheel from its first drawing through activation, which copies its record back
 * into the dialog and the shared chart state. They also cover menu items enabled by registered
 * shell commands and by the afetics mode, the aspect panel, the local and main toolbars, quitting,
 * MDI arrangement and image export. Order matters in several tests: recording is started on the
 * surface just before the action whose drawing is inspected.
 */
#include "WheelFixture.h"

#include "platform/CommonDialog.h"
#include "platform/Mdi.h"
#include "platform/MsgBox.h"
#include "shell/Commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace {

using charts::CirChart;
using shell::ChartFields;

// Only the name, year and hour vary; the other fields are fixed. Two records built with the same
// three arguments therefore compare equal, which is how the tests check that a wheel holds a copy
// of what was entered.
ChartFields Person(const char* name, const char* year, const char* hour)
{
    return { QString::fromUtf8(name), year, "07", "05", hour, "03", "55", "45", "37", "30", "3",
        "Москва" };
}

class CirChartTest : public WheelTest {
protected:
    // Builds a chart through the new-chart dialog, which opens a wheel for it.
    CirChart* Open(const ChartFields& fields)
    {
        // The dialog is one shared instance, so the fields set here replace whatever an earlier
        // Open left in it.
        shell::NewHoro& dialog = shell::NewHoro::Instance();
        dialog.SetFields(fields);
        // The result is the last entry of OpenWheels. If the OK click opens nothing, that is the
        // wheel opened before, or nullptr when none is open.
        EXPECT_TRUE(dialog.btnOK_Click());
        const auto wheels = OpenWheels();
        return wheels.empty() ? nullptr : wheels.back();
    }
    // Searches the whole menu bar by object name; findChild yields nullptr for an unknown name, so
    // callers that trigger the result rely on the name being right.
    QAction* Item(CirChart* w, const char* name)
    {
        return w->menuBar->findChild<QAction*>(QString::fromLatin1(name));
    }
};

TEST_F(CirChartTest, LoadCopiesTheRecordAndDraws)
{
    CirChart* w = Open(Person("Иванов", "1980", "14"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Fields(), Person("Иванов", "1980", "14"));
    EXPECT_EQ(w->windowTitle(), "Иванов");
    EXPECT_EQ(w->PlanetFontSize(), 9);
    EXPECT_FALSE(w->NewHorContr->isVisibleTo(w));
    EXPECT_FALSE(w->frAsp->isVisibleTo(w));
    EXPECT_TRUE(w->picTools->isVisibleTo(w));
    EXPECT_TRUE(w->mnuOptionLocalToolbar->isChecked());
    // WindowOf gives the frame that wraps the wheel; its size, not the wheel widget's, is compared
    // with the design size.
    QWidget* frame = platform::Forms::WindowOf(w);
    EXPECT_EQ(frame->size(), QSize(733, 500));
    // The first drawing filled the client area.
    EXPECT_EQ(w->Surface()->Image().size(), w->Surface()->size());
    // The first cusp point is checked after the first drawing, as a sign that cusp positions were
    // computed for the record.
    EXPECT_NE(w->cuspPoints[0].X, 0);
}

TEST_F(CirChartTest, ActivatingAWheelRestoresItsChartWithoutRedrawing)
{
    CirChart* first = Open(Person("Первый", "1970", "06"));
    // core::Chart() is shared state that each opened wheel overwrites, so each Sun value is read
    // right after its own wheel opens.
    const double firstSun = core::Chart().Sun;
    CirChart* second = Open(Person("Второй", "1990", "18"));
    ASSERT_NE(first, second);
    const double secondSun = core::Chart().Sun;
    // The two records must give different Sun values, or the restore checks below could pass
    // without anything being restored.
    ASSERT_NE(firstSun, secondSun);
    EXPECT_EQ(shell::NewHoro::Instance().Fields().name, "Второй");

    // Recording starts before activation, so an empty recording afterwards proves activation
    // restored the chart without drawing.
    first->Surface()->StartRecording();
    platform::Forms::Show(first); // activation through the main window's area
    EXPECT_EQ(shell::NewHoro::Instance().Fields(), Person("Первый", "1970", "06"));
    EXPECT_DOUBLE_EQ(core::Chart().Sun, firstSun);
    EXPECT_TRUE(first->Surface()->Recording().empty());

    // Calling Form_Activate directly must restore the second record just as activation through the
    // MDI area restored the first.
    second->Form_Activate();
    EXPECT_EQ(shell::NewHoro::Instance().Fields(), Person("Второй", "1990", "18"));
    EXPECT_DOUBLE_EQ(core::Chart().Sun, secondSun);
}

TEST_F(CirChartTest, AFailedRecomputationOnActivationIsReported)
{
    CirChart* w = Open(Person("Иванов", "1980", "14"));
    // The value 1e999 is out of range for a double, so recomputing from the wheel's fields fails
    // on activation. The failure must come out as exactly one critical message box, not as an
    // exception leaving Form_Activate.
    w->lstYear->setText(QStringLiteral("1e999"));
    // Every box is answered with OK so no user is needed, and MsgBoxLog keeps each request for the
    // checks below.
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    EXPECT_NO_THROW(w->Form_Activate());
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].icon, platform::MsgIcon::Critical);
}

TEST_F(CirChartTest, ItemsOfAbsentWindowsAreDisabledAndRegisteredOnesRun)
{
    int transits = 0;
    QString helioCaption;
    // Both handlers are registered before the wheel opens. Transit counts its calls, and frmHelio
    // keeps the caption it is given.
    shell::SetCommand(QStringLiteral("Transit"), [&](const QString&) { ++transits; });
    shell::SetCommand(
        QStringLiteral("frmHelio"), [&](const QString& caption) { helioCaption = caption; });
    CirChart* w = Open(Person("Иванов", "1980", "14"));
    // Commands expected to have a handler when the wheel opens; every other item must be disabled.
    const QStringList registered { "Transit", "frmHelio", "OpenFile", "WriteChartFile", "CirHelio",
        "NewHoro", "frmAbout" };
    for (const auto& [command, item] : w->commandItems) {
        // The three afetics commands are left out because their items also depend on the afetics
        // mode, which the next test covers.
        if (command == "Afet" || command == "AfetBrh" || command == "MedAfet")
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
        else
            EXPECT_EQ(item->isEnabled(), registered.contains(command))
                << item->objectName().toStdString();
    }
    EXPECT_TRUE(Item(w, "mnuChartHelio")->isEnabled());
    EXPECT_FALSE(Item(w, "mnuBlankCreate")->isEnabled());
    Item(w, "mnuChartTransit")->trigger();
    EXPECT_EQ(transits, 1);
    Item(w, "mnuTabHelio")->trigger();
    // The caption handed to the window is a fixed prefix followed by the record's name in
    // brackets.
    EXPECT_EQ(helioCaption, "Гелиоцентрические координаты [Иванов]");
    // An open wheel follows a window registered or gone later.
    shell::SetCommand(QStringLiteral("Transit"), {});
    EXPECT_FALSE(Item(w, "mnuChartTransit")->isEnabled());
    shell::SetCommand(QStringLiteral("CosAsp"), [](const QString&) {});
    EXPECT_TRUE(Item(w, "mnuTabAsp")->isEnabled());
    // Synastries: only the two visible items.
    QMenu* syn = w->menuBar->findChild<QMenu*>(QStringLiteral("mnuSyn"));
    QStringList visible;
    for (QAction* a : syn->actions())
        if (a->isVisible())
            visible << a->text();
    // Only these two items of the synastry submenu are visible; the others stay in the menu but
    // hidden.
    EXPECT_EQ(visible, QStringList({ "&Синастрии", "К&омпозит" }));
}

TEST_F(CirChartTest, AfeticsItemsFollowTheMode)
{
    using charts::AfetikaItems;
    // The state is read in the order submenu, Afet, AfetBrh, MedAfet. Mode 0 turns all four off.
    // Modes 1 to 3 turn on the submenu and the one table at that position; for example, mode 2
    // gives the submenu and AfetBrh. Any mode outside 0 to 3 yields no value.
    EXPECT_EQ(charts::AfetikaEnableStates(0), (AfetikaItems { false, false, false, false }));
    EXPECT_EQ(charts::AfetikaEnableStates(1), (AfetikaItems { true, true, false, false }));
    EXPECT_EQ(charts::AfetikaEnableStates(2), (AfetikaItems { true, false, true, false }));
    EXPECT_EQ(charts::AfetikaEnableStates(3), (AfetikaItems { true, false, false, true }));
    EXPECT_FALSE(charts::AfetikaEnableStates(4).has_value());
    EXPECT_FALSE(charts::AfetikaEnableStates(-1).has_value());

    // All three tables get handlers first, so only the mode decides which of them are enabled.
    for (const char* id : { "Afet", "AfetBrh", "MedAfet" })
        shell::SetCommand(QString::fromLatin1(id), [](const QString&) {});
    CirChart* w = Open(Person("Иванов", "1980", "14"));
    // Reads the four states in the same order as AfetikaItems.
    auto states = [&] {
        return std::array<bool, 4> { w->mnuTabAfet->menuAction()->isEnabled(),
            w->commandItems.at("Afet")->isEnabled(), w->commandItems.at("AfetBrh")->isEnabled(),
            w->commandItems.at("MedAfet")->isEnabled() };
    };
    core::Chart().AfetikaMode = 2;
    w->Form_Activate();
    EXPECT_EQ(states(), (std::array<bool, 4> { true, false, true, false }));
    // A mode outside 0 to 3 yields no value, so Form_Activate leaves the previous states as they
    // were.
    core::Chart().AfetikaMode = 9; // leaves them as they are
    w->Form_Activate();
    EXPECT_EQ(states(), (std::array<bool, 4> { true, false, true, false }));
    core::Chart().AfetikaMode = 0;
    w->Form_Activate();
    EXPECT_EQ(states(), (std::array<bool, 4> { false, false, false, false }));
    // A table registered while its mode is off stays disabled.
    shell::SetCommand(QStringLiteral("Afet"), [](const QString&) {});
    // Registering the handler alone does not override mode 0.
    EXPECT_FALSE(w->commandItems.at("Afet")->isEnabled());

    core::Chart().AfetikaMode = 3;
    w->Form_Activate();
    EXPECT_EQ(states(), (std::array<bool, 4> { true, false, false, true }));

    // A table that is not part of the program stays disabled in its mode, and the submenu with
    // nothing left to choose is disabled with it.
    shell::SetCommand(QStringLiteral("MedAfet"), {});
    // Mode 3 would enable MedAfet alone; with it unregistered no table is left to enable.
    w->Form_Activate();
    EXPECT_EQ(states(), (std::array<bool, 4> { false, false, false, false }));
}

TEST_F(CirChartTest, AspectPanelOpensWithAKeyAndCancelDoesNotRedraw)
{
    CirChart* w = Open(Person("Иванов", "1980", "14"));
    // A plain left click does not open the aspect panel.
    w->Form_MouseDown(Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(w->frAsp->isVisibleTo(w));
    // A right click with any one of Shift, Control or Alt opens it. The panel is hidden before
    // each click so each modifier is checked on its own.
    for (Qt::KeyboardModifier key : { Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier }) {
        w->frAsp->hide();
        w->Form_MouseDown(Qt::RightButton, key);
        EXPECT_TRUE(w->frAsp->isVisibleTo(w)) << key;
    }
    // Recording starts before the option changes, so an empty recording after Cancel shows that
    // Cancel drew nothing even though an option differs.
    w->Surface()->StartRecording();
    w->chkDrawCusp->setChecked(true);
    w->btnAspCancel_Click();
    EXPECT_FALSE(w->frAsp->isVisibleTo(w));
    EXPECT_TRUE(w->Surface()->Recording().empty());
    EXPECT_TRUE(w->chkDrawCusp->isChecked()); // kept for the next drawing
    w->ShowAspectPanel();
    // OK redraws, and the redraw begins by clearing the surface, so the first recorded operation
    // is Cls.
    w->btnAspOk_Click();
    EXPECT_FALSE(w->frAsp->isVisibleTo(w));
    ASSERT_FALSE(w->Surface()->Recording().empty());
    EXPECT_EQ(w->Surface()->Recording().front().kind, DrawOp::Kind::Cls);
}

TEST_F(CirChartTest, AspectGroupCaptionsAreNotCutOffByThePanel)
{
    // A wheel built directly, with no record opened, because only the layout of the aspect panel
    // is checked.
    CirChart w;
    for (const charts::AspectGroup& g : w.aspectGroups) {
        // The option is filled from the frame's own title, alignment and style, so the style
        // returns the rectangle where that caption would be drawn.
        QStyleOptionGroupBox opt;
        opt.initFrom(g.frame);
        opt.text = g.frame->title();
        opt.textAlignment = g.frame->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opt.lineWidth = 1;
        const QRect caption = g.frame->style()->subControlRect(
            QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g.frame);
        // The caption's top-left corner is mapped into the panel's coordinates; a negative x would
        // put the caption's start left of the panel's edge.
        EXPECT_GE(g.frame->mapTo(w.frAsp, caption.topLeft()).x(), 0)
            << g.frame->title().toStdString();
        // ... and the captions inside keep the panel's font.
        for (QAbstractButton* control : g.frame->findChildren<QAbstractButton*>()) {
            // Polishing applies the style before the font is read, so the comparison sees the font
            // the control is shown with.
            control->ensurePolished();
            EXPECT_EQ(control->font().toString(), w.frAsp->font().toString())
                << control->text().toStdString();
        }
    }
}

TEST_F(CirChartTest, LocalToolbarClosesReopensAndMovesWhereDropped)
{
    CirChart* w = Open(Person("Иванов", "1980", "14"));
    // Closing the local toolbar also unchecks its menu item; triggering the item reverses both.
    w->btnCloseTools_Click();
    EXPECT_FALSE(w->mnuOptionLocalToolbar->isChecked());
    EXPECT_FALSE(w->picTools->isVisibleTo(w));
    w->mnuOptionLocalToolbar->trigger();
    EXPECT_TRUE(w->mnuOptionLocalToolbar->isChecked());
    EXPECT_TRUE(w->picTools->isVisibleTo(w));

    // Dropped at chart point (0, 0), the toolbar's top-left corner goes to that point's pixel,
    // rounded down. For example, a centre at pixel x 266.7 gives 266.
    w->Form_DragDrop(w->picTools, 0, 0); // the centre of the wheel
    platform::PictureBox* pic = w->Surface();
    EXPECT_EQ(w->picTools->pos(),
        QPoint(int(std::floor(pic->ToPixelX(0))), int(std::floor(pic->ToPixelY(0)))));
    EXPECT_EQ(w->picTools->cursor().shape(), Qt::SizeAllCursor);
}

TEST_F(CirChartTest, MainToolbarItemFollowsTheMainToolbar)
{
    // Two wheels are opened to show that the item reflects one setting held by the main window,
    // not a separate one per wheel.
    CirChart* a = Open(Person("Первый", "1980", "14"));
    CirChart* b = Open(Person("Второй", "1981", "14"));
    ASSERT_TRUE(shell::MainWindow().ToolbarShown());
    EXPECT_TRUE(a->mnuOptionToolbar->isChecked());
    // Triggering the item on one wheel hides the main toolbar and unchecks the item on both
    // wheels; triggering it on the other brings both back.
    a->mnuOptionToolbar->trigger();
    EXPECT_FALSE(shell::MainWindow().ToolbarShown());
    EXPECT_FALSE(shell::MainWindow().tlbMain->isVisibleTo(&shell::MainWindow()));
    EXPECT_FALSE(a->mnuOptionToolbar->isChecked());
    EXPECT_FALSE(b->mnuOptionToolbar->isChecked());
    b->mnuOptionToolbar->trigger();
    EXPECT_TRUE(shell::MainWindow().ToolbarShown());
    EXPECT_TRUE(a->mnuOptionToolbar->isChecked());
}

TEST_F(CirChartTest, QuitAsksAfterThreeBeeps)
{
    CirChart* w = Open(Person("Иванов", "1980", "14"));
    // The lambda captures reply by reference, so changing reply between calls changes the answer
    // to the next box.
    platform::MsgResult reply = platform::MsgResult::No;
    platform::ScopedMsgBoxResponder answer([&](const platform::MsgBoxRequest&) { return reply; });
    // The count is taken before ExitProgram, so ExpectQuitQuestion measures only the beeps this
    // call made.
    const int beeps = platform::BeepCount();
    w->ExitProgram();
    ExpectQuitQuestion(beeps);
    // Answering No leaves the process running and the wheel open; after Yes, processEnds_ counts
    // one end.
    EXPECT_EQ(processEnds_, 0);
    EXPECT_EQ(OpenWheels().size(), 1u);
    reply = platform::MsgResult::Yes;
    w->ExitProgram();
    EXPECT_EQ(processEnds_, 1);
}

} // namespace

TEST_F(CirChartTest, WheelsOpenSideBySideAndArrangingKeepsTheirPictures)
{
    shell::Main& frame = shell::MainWindow();
    // A fixed, large main window lets tiling shrink each wheel below its picture size, which is
    // checked after the first tiling.
    frame.resize(1280, 960);
    frame.show();
    QMdiArea* area = frame.Mdi();
    CirChart* first = Open(Person("Иванов", "1980", "14"));
    CirChart* second = Open(Person("Петров", "1990", "08"));
    ASSERT_TRUE(first && second);
    // Frames are the MDI windows around the wheels: positions and geometry are compared on them,
    // while pictures are compared on the surfaces.
    QWidget* frames[] = { platform::Forms::WindowOf(first), platform::Forms::WindowOf(second) };
    EXPECT_NE(frames[0]->pos(), frames[1]->pos()) << "a new wheel does not hide the one before";
    for (QWidget* f : frames)
        EXPECT_TRUE(area->viewport()->rect().contains(f->geometry())) << "inside the frame";

    // Copies are taken so later redraws of the live images cannot change the reference pictures.
    const QImage drawn[] = { first->Surface()->Image().copy(), second->Surface()->Image().copy() };
    const QSize picture = drawn[0].size();
    ASSERT_EQ(drawn[1].size(), picture);
    // An image may have grown, but its top-left region of the original size must still equal the
    // first drawing pixel for pixel.
    auto keptEverything = [&](const char* after) {
        for (int i = 0; i < 2; ++i) {
            CirChart* w = i == 0 ? first : second;
            const QImage now = w->Surface()->Image();
            ASSERT_GE(now.width(), picture.width()) << after;
            ASSERT_GE(now.height(), picture.height()) << after;
            EXPECT_EQ(now.copy(QRect(QPoint(0, 0), picture)), drawn[i]) << after << " wheel " << i;
        }
    };
    platform::TileHorz(area);
    // The surface is now shorter than the picture, so an export at full size shows the saved file
    // comes from the stored image, not from the visible part.
    ASSERT_LT(first->Surface()->height(), picture.height()) << "the test needs a smaller window";
    // The export of a window made smaller holds the whole picture.
    const QString jpg = appDir_.filePath("wheel.jpg");
    {
        // The responder accepts and returns the jpg path, so SaveImage writes there without a
        // user. The braces end the responder before the windows are tiled again.
        platform::ScopedDialogResponder choose([&](const platform::DialogRequest&) {
            return platform::DialogAnswer { true, jpg, 0 };
        });
        ASSERT_TRUE(first->SaveImage());
    }
    const QImage exported(jpg);
    EXPECT_GE(exported.width(), picture.width());
    EXPECT_GE(exported.height(), picture.height());
    platform::TileVert(area);
    keptEverything("tiling");

    // Cascade gives each surface at least the picture size again and places the second frame to
    // the right of and below the first.
    platform::Cascade(area);
    for (CirChart* w : { first, second }) {
        EXPECT_GE(w->Surface()->width(), picture.width()) << "cascade keeps the size";
        EXPECT_GE(w->Surface()->height(), picture.height());
    }
    EXPECT_GT(frames[1]->x(), frames[0]->x());
    EXPECT_GT(frames[1]->y(), frames[0]->y());
    keptEverything("cascade");
}

TEST_F(CirChartTest, ImageKeepsTheDesignSizeUntilMaximisedAndRestoringKeepsThePicture)
{
    shell::Main& frame = shell::MainWindow();
    frame.resize(1280, 960);
    frame.show();
    CirChart* wheel = Open(Person("Иванов", "1980", "14"));
    ASSERT_TRUE(wheel);
    // Pending resize and paint events run here, so sizes are read after the layout has settled.
    QCoreApplication::processEvents();
    platform::PictureBox* surface = wheel->Surface();
    const QImage drawn = surface->Image().copy();
    EXPECT_EQ(surface->StoreSize(), surface->size()) << "no image beyond the window's own size";
    EXPECT_EQ(drawn.size(), surface->size());

    QWidget* window = platform::Forms::WindowOf(wheel);
    // Maximising grows the surface, and the stored image grows to the same size.
    window->showMaximized();
    QCoreApplication::processEvents();
    const QSize maximised = surface->size();
    ASSERT_GT(maximised.width(), drawn.width());
    ASSERT_GT(maximised.height(), drawn.height());
    EXPECT_EQ(surface->StoreSize(), maximised) << "the image grows with the window";

    // Restoring brings the surface back to its drawn size. The stored image keeps the maximised
    // size, and its top-left part still holds the original picture.
    window->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(surface->size(), drawn.size());
    EXPECT_EQ(surface->StoreSize(), maximised) << "and does not shrink";
    const QImage now = surface->Image();
    ASSERT_GE(now.width(), drawn.width());
    ASSERT_GE(now.height(), drawn.height());
    EXPECT_EQ(now.copy(QRect(QPoint(0, 0), drawn.size())), drawn) << "every pixel of the wheel";
}

// A chart file or a database record can carry a name of any length, and the wheel's caption is the
// name: the window grows for it no wider than the main window's area, can be made as narrow as its
// design again, and its picture and the exported file keep the picture's own size.
TEST_F(CirChartTest, ALongNameWidensTheWheelOnlyToTheAreaAndLeavesThePictureItsSize)
{
    shell::Main& frame = shell::MainWindow();
    frame.resize(1280, 960);
    frame.show();
    QCoreApplication::processEvents();
    // A wheel with a short name gives the reference picture size. It is closed again so that each
    // long-named wheel is opened alone.
    CirChart* reference = Open(Person("Иванов", "1980", "14"));
    ASSERT_TRUE(reference);
    QCoreApplication::processEvents();
    const QSize picture = reference->Surface()->Image().size();
    // The design width is converted from twips to pixels, the width the window may be narrowed
    // back to.
    const int design = platform::TwipsToPixels(CirChart::kWidthTwips);
    reference->CloseWindow();
    QCoreApplication::processEvents();

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString jpg = out.filePath(QStringLiteral("long.jpg"));
    // One responder serves all rounds; each save overwrites the same long.jpg, and its size is
    // read back right after.
    platform::ScopedDialogResponder save([&](const platform::DialogRequest&) {
        return platform::DialogAnswer { true, jpg };
    });
    // room is the MDI viewport's width, the widest a wheel may grow for its caption.
    const int room = platform::Forms::MdiArea()->viewport()->width();
    // All three lengths must widen the window past the design width, and even 20000 letters must
    // stay within room.
    for (const int letters : { 120, 3000, 20000 }) {
        SCOPED_TRACE(letters);
        ChartFields person = Person("", "1980", "14");
        person.name = QString(letters, QChar(u'ж'));
        CirChart* wheel = Open(person);
        ASSERT_TRUE(wheel);
        QCoreApplication::processEvents();
        QWidget* window = platform::Forms::WindowOf(wheel);
        EXPECT_GT(window->width(), design) << "widened for the caption";
        EXPECT_LE(window->width(), room);
        // A minimum width no greater than the design width is what lets the user narrow the window
        // again below.
        EXPECT_LE(window->minimumWidth(), design);
        EXPECT_EQ(wheel->Surface()->Image().size(), picture);
        EXPECT_LE(wheel->Surface()->StoreSize().width(), room);
        ASSERT_TRUE(wheel->SaveImage());
        EXPECT_EQ(QImageReader(jpg).size(), picture);

        window->resize(design, window->height());
        EXPECT_EQ(window->width(), design) << "the user makes it narrow again";
        wheel->CloseWindow();
        QCoreApplication::processEvents();
    }
}
