/*
 * Exercises the Forms registry of loaded windows and the MDI helpers. It covers default instances
 * made on first use and kept while hidden, load order, unloading with and without asking the
 * window, minimising everything, tiling, cascading, icon rows, the frame's menu bar following the
 * active child, dialog keys, child placement and caption-driven widening. Each small test window
 * shows one behaviour, such as refusing to close or deleting itself. FormsTest requires an empty
 * registry before each test, then unloads all windows and runs deferred deletions afterwards.
 * MdiArrangeTest builds its own area with three children and does not use the registry.
 */
#include "platform/Forms.h"

#include "common/Fixture.h"
#include "platform/Dialog.h"
#include "platform/Mdi.h"
#include "platform/PictureBox.h"
#include "platform/WindowGeometry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using namespace platform;

namespace {

// A store window: its field is the record and must survive hiding.
struct StoreForm : QWidget {
    // Starts as "design", so a fresh default instance shows this value again, while a kept one
    // shows the edit.
    QString txtValue = QStringLiteral("design");
};

struct ChartForm : QWidget { };

// A window whose close handler can refuse, as one that asks to save first.
struct GuardedForm : QWidget {
    // False by default, so every close is ignored until the test sets it.
    bool allowClose = false;
    void closeEvent(QCloseEvent* event) override
    {
        if (allowClose)
            event->accept();
        else
            event->ignore();
    }
};

// A single dialog that loads in two steps: its loading reaches its own default instance, as a
// settings window does when reading its file sets fields through the store accessors.
struct LoadingForm : QWidget {
    int loads = 0;
    bool sawItself = false;
    void Form_Load()
    {
        ++loads;
        // Records whether, during its own load, the registry already returns this object as the
        // default instance and reports it loaded. The test expects both, so registration must come
        // before loading.
        sawItself = Forms::DefaultIfLoaded<LoadingForm>() == this && Forms::IsLoaded(this);
    }
};

// A window that destroys itself when closed; the next use must load a fresh one.
struct SelfDeletingForm : QWidget {
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        // Forget drops the window from the registry at once, while deleteLater destroys it only
        // when deferred deletions run. The test checks the gap between the two.
        Forms::Forget(this);
        deleteLater();
    }
};

void FlushDeletes()
{
    // Runs pending deleteLater calls at once, so QPointer checks can see destroyed windows without
    // an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class FormsTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        // Windows left by an earlier test would spoil the load-order checks, so the test stops
        // here if any exist.
        ASSERT_TRUE(Forms::Loaded().isEmpty()) << "a test left windows";
    }
    void TearDown() override
    {
        // UnloadAll runs before FlushDeletes, so the windows it schedules for deletion are
        // destroyed before the base teardown.
        Forms::UnloadAll();
        FlushDeletes();
        VelmarTest::TearDown();
    }
};

TEST_F(FormsTest, DefaultInstanceKeepsItsFieldsWhenHiddenAndStartsAfreshAfterUnload)
{
    EXPECT_EQ(Forms::DefaultIfLoaded<StoreForm>(), nullptr);
    StoreForm& store = Forms::DefaultInstance<StoreForm>();
    EXPECT_TRUE(store.isHidden()) << "a default instance is loaded hidden";
    store.txtValue = QStringLiteral("edited");
    Forms::Show(&store);
    Forms::Hide(&store);
    EXPECT_EQ(&Forms::DefaultInstance<StoreForm>(), &store);
    EXPECT_EQ(Forms::DefaultInstance<StoreForm>().txtValue, QStringLiteral("edited"));

    // A QPointer turns null when the widget is destroyed, so it can be checked after the unload
    // without dereferencing freed memory.
    QPointer<StoreForm> old = &store;
    ASSERT_TRUE(Forms::Unload(&store));
    EXPECT_FALSE(Forms::IsLoaded(old));
    EXPECT_EQ(Forms::DefaultIfLoaded<StoreForm>(), nullptr);
    FlushDeletes();
    EXPECT_TRUE(old.isNull()) << "unload destroys the window";
    EXPECT_EQ(Forms::DefaultInstance<StoreForm>().txtValue, QStringLiteral("design"));
}

TEST_F(FormsTest, RegistryKeepsLoadOrderAndForgetsDestroyedWindows)
{
    auto* first = Forms::Load<ChartForm>();
    auto* second = Forms::Load<ChartForm>();
    StoreForm& store = Forms::DefaultInstance<StoreForm>();
    // Loaded lists plain loads and default instances together, in the order they were made.
    EXPECT_EQ(Forms::Loaded(), (QList<QWidget*> { first, second, &store }));

    delete second; // a window destroyed behind the registry's back, e.g. closed with
                   // delete-on-close
    Forms::Unload(first);
    StoreForm& again = Forms::DefaultInstance<StoreForm>();
    auto* third = Forms::Load<ChartForm>();
    // again is the same, still-loaded store, so the list is the store followed by third. The
    // deleted chart and the unloaded chart are both gone.
    EXPECT_EQ(Forms::Loaded(), (QList<QWidget*> { &again, third }));
}

TEST_F(FormsTest, UnloadRefusedByTheWindowLeavesItLoadedButUnloadAllDoesNotAsk)
{
    auto* form = Forms::Load<GuardedForm>();
    // The window ignores the close, so Unload returns false, and the window stays registered even
    // after deferred deletions run.
    EXPECT_FALSE(Forms::Unload(form));
    FlushDeletes();
    EXPECT_TRUE(Forms::IsLoaded(form));
    form->allowClose = true;
    EXPECT_TRUE(Forms::Unload(form));
    EXPECT_FALSE(Forms::IsLoaded(form));

    QPointer<GuardedForm> stubborn = Forms::Load<GuardedForm>();
    Forms::Load<ChartForm>();
    // UnloadAll does not ask, so even the window that refuses to close is removed and then
    // destroyed by the flush.
    Forms::UnloadAll();
    EXPECT_TRUE(Forms::Loaded().isEmpty());
    FlushDeletes();
    EXPECT_TRUE(stubborn.isNull());
}

TEST_F(FormsTest, MinimizeAllMinimisesEveryWindowButTheMainOneAndRestoresTheMainOne)
{
    // child is loaded before the main window, yet SetFrame is expected to put the main window
    // first in the load order.
    auto* child = Forms::Load<ChartForm>(); // loaded before the main window declared itself
    auto* main = new QMainWindow;
    auto* area = new QMdiArea;
    main->setCentralWidget(area);
    main->resize(800, 600);
    main->showMaximized();
    Forms::SetFrame(main, area);
    EXPECT_EQ(Forms::Loaded().front(), main) << "the main window is first in load order";
    EXPECT_EQ(Forms::MdiArea(), area);

    Forms::AddMdiChild(child);
    Forms::Show(child);
    StoreForm& hidden = Forms::DefaultInstance<StoreForm>();
    // hidden is added to the area but never shown.
    Forms::AddMdiChild(&hidden);
    auto* outside = Forms::Load<ChartForm>(); // a window beside the main window
    outside->show();

    // Expected to minimise the shown child and the separate window, leave the hidden one hidden,
    // and bring the maximised main window back to normal.
    Forms::MinimizeAll();

    EXPECT_FALSE(main->isMinimized());
    EXPECT_FALSE(main->isMaximized()) << "the main window ends in normal state";
    EXPECT_TRUE(Forms::WindowOf(child)->isMinimized());
    EXPECT_TRUE(outside->isMinimized());
    EXPECT_TRUE(Forms::WindowOf(&hidden)->isHidden()) << "a hidden store window stays hidden";
    // Clears the registered area before the teardown unloads the windows.
    Forms::SetMdiArea(nullptr);
}

class MdiArrangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An odd height makes the thirds unequal, so the tile checks allow one pixel of difference
        // but require the edges to meet.
        area.resize(600, 401);
        area.show();
        for (int i = 0; i < 3; ++i) {
            QMdiSubWindow* child = area.addSubWindow(new QWidget);
            child->resize(150, 120);
            child->show();
            children.push_back(child);
        }
    }

    QRect Viewport() const { return area.viewport()->rect(); }

    QMdiArea area;
    std::vector<QMdiSubWindow*> children;
};

TEST_F(MdiArrangeTest, TilingsShareTheClientAreaWithoutGapsInCreationOrder)
{
    struct Case {
        const char* name;
        void (*arrange)(QMdiArea*);
        bool horizontal;
    };
    const Case cases[] = { { "TileHorz", &TileHorz, true }, { "TileVert", &TileVert, false } };
    for (const Case& c : cases) {
        // Maximised again in every pass, so each arrangement starts with one maximised child.
        children[1]->showMaximized(); // a maximised child takes part as a normal one
        c.arrange(&area);
        const QRect all = Viewport();
        // Holds where the next tile must start. After the third tile it must equal the viewport's
        // full height or width, which rules out gaps and overlaps.
        int edge = 0;
        for (int i = 0; i < 3; ++i) {
            const QRect g = children[i]->geometry();
            SCOPED_TRACE(testing::Message() << c.name << " child " << i);
            EXPECT_FALSE(children[i]->isMaximized());
            if (c.horizontal) {
                EXPECT_EQ(g.left(), 0);
                EXPECT_EQ(g.width(), all.width());
                EXPECT_EQ(g.top(), edge);
                EXPECT_NEAR(g.height(), all.height() / 3.0, 1.0);
                // bottom() is inclusive, so the next tile starts one pixel below it.
                edge = g.bottom() + 1;
            } else {
                EXPECT_EQ(g.top(), 0);
                EXPECT_EQ(g.height(), all.height());
                EXPECT_EQ(g.left(), edge);
                EXPECT_NEAR(g.width(), all.width() / 3.0, 1.0);
                edge = g.right() + 1;
            }
        }
        EXPECT_EQ(edge, c.horizontal ? all.height() : all.width()) << c.name;
    }
}

TEST_F(MdiArrangeTest, MinimisedChildrenLineUpAtTheBottomAndTilingLeavesTheirRowFree)
{
    children[0]->showMinimized();
    children[2]->showMinimized();
    ArrangeIcons(&area);
    const QRect all = Viewport();
    const QRect first = children[0]->geometry();
    const QRect second = children[2]->geometry();
    EXPECT_EQ(first.left(), 0);
    // Icons sit on the viewport's last row, starting at the left edge.
    EXPECT_EQ(first.bottom(), all.bottom());
    EXPECT_EQ(second.left(), first.right() + 1) << "icons go left to right";
    EXPECT_EQ(second.bottom(), all.bottom());

    // Only children[1] is still normal, so it spans the full width and ends just above the icon
    // row.
    TileHorz(&area);
    const QRect tiled = children[1]->geometry();
    EXPECT_EQ(tiled.top(), 0);
    EXPECT_EQ(tiled.width(), all.width());
    EXPECT_EQ(tiled.bottom() + 1, first.top()) << "the only normal child fills the room above";
    EXPECT_TRUE(children[0]->isMinimized());
}

TEST_F(MdiArrangeTest, IconRowsWrapUpwardsWhenTheBottomRowIsFull)
{
    area.resize(200, 400);
    for (QMdiSubWindow* child : children)
        child->showMinimized();
    ArrangeIcons(&area);
    const int iconWidth = children[0]->width();
    ASSERT_GT(iconWidth, 0);
    // Gives the icons per row. If the viewport were 198 wide with 160-wide icons, perRow would be
    // 1, and children[1] would start the second row.
    const int perRow = std::max(1, Viewport().width() / iconWidth);
    ASSERT_LT(perRow, 3) << "the test needs a second row";
    EXPECT_EQ(children[perRow]->geometry().left(), 0);
    // The wrapped row sits directly above the bottom one.
    EXPECT_EQ(children[perRow]->geometry().bottom() + 1, children[0]->geometry().top());
}

TEST_F(MdiArrangeTest, CascadeStepsEachChildDownAndRight)
{
    // Cascade is expected to return a maximised child to normal before stepping it.
    children[2]->showMaximized();
    Cascade(&area);
    EXPECT_FALSE(children[2]->isMaximized());
    // The offset between the first two children must repeat for the next pair.
    const QPoint step = children[1]->pos() - children[0]->pos();
    EXPECT_GT(step.x(), 0);
    EXPECT_GT(step.y(), 0);
    EXPECT_EQ(children[2]->pos() - children[1]->pos(), step);
}

TEST_F(FormsTest, FrameShowsTheActiveChildsMenusAndItsOwnOtherwise)
{
    auto* frame = new QMainWindow;
    QMenu* own = frame->menuBar()->addMenu(QStringLiteral("&Карта"));
    auto* area = new QMdiArea;
    frame->setCentralWidget(area);
    frame->resize(800, 600);
    frame->show();
    Forms::SetFrame(frame, area);
    // Registers the frame's own menus, so they can be restored whenever no child with menus is
    // active.
    Forms::SetFrameMenus(frame->menuBar()->actions());

    auto* chart = Forms::Load<ChartForm>();
    auto* chartMenus = new QMenuBar(chart);
    QMenu* print = chartMenus->addMenu(QStringLiteral("&Карта"));
    chartMenus->addMenu(QStringLiteral("&Окно"));
    // chart brings its own bar with two menus. plain has none, so activating plain shows the
    // frame's menus.
    SetChildMenuBar(chart, chartMenus);
    QMdiSubWindow* chartFrame = Forms::AddMdiChild(chart);
    auto* plain = Forms::Load<ChartForm>();
    QMdiSubWindow* plainFrame = Forms::AddMdiChild(plain);

    auto titles = [&] {
        QStringList result;
        for (QAction* action : frame->menuBar()->actions())
            result << action->text();
        return result;
    };

    Forms::Show(chart);
    EXPECT_EQ(titles(), (QStringList { "&Карта", "&Окно" }));
    // The frame's bar holds the child's own menu actions, and the child's separate bar stays
    // hidden.
    EXPECT_EQ(frame->menuBar()->actions().front(), print->menuAction());
    EXPECT_TRUE(chartMenus->isHidden());

    Forms::Show(plain);
    EXPECT_EQ(frame->menuBar()->actions(), QList<QAction*> { own->menuAction() });

    // A hidden child keeps the area's activation but not the frame's menus.
    Forms::Show(chart);
    Forms::Hide(chart);
    EXPECT_EQ(frame->menuBar()->actions(), QList<QAction*> { own->menuAction() });
    // Shown again while still the active child: the bar follows once the events are handled.
    Forms::Show(chart);
    // Handles the posted events, so the activation change reaches the menu logic before the check.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(titles(), (QStringList { "&Карта", "&Окно" }));
    chartFrame->close();
    plainFrame->close();
    FlushDeletes();
    EXPECT_EQ(frame->menuBar()->actions(), QList<QAction*> { own->menuAction() })
        << "the frame's own menus come back when the last child closes";
    Forms::SetMdiArea(nullptr);
}

TEST_F(FormsTest, LoadingRunsOnceAfterTheWindowIsTheDefaultInstance)
{
    // The first call creates, registers and loads the form. sawItself confirms that registration
    // came before loading.
    LoadingForm& form = Forms::DefaultInstance<LoadingForm>();
    EXPECT_EQ(form.loads, 1);
    EXPECT_TRUE(form.sawItself);
    Forms::DefaultInstance<LoadingForm>();
    EXPECT_EQ(form.loads, 1) << "a second use loads nothing";
}

TEST_F(FormsTest, AWindowClosedForGoodLeavesItsSlotAtOnce)
{
    SelfDeletingForm& first = Forms::DefaultInstance<SelfDeletingForm>();
    // close runs closeEvent, which calls Forget, so the slot is free before the deferred delete
    // runs.
    first.close();
    // Before the deferred deletion runs, the next use already gets a fresh window.
    EXPECT_EQ(Forms::DefaultIfLoaded<SelfDeletingForm>(), nullptr);
    EXPECT_FALSE(Forms::Loaded().contains(&first));
    SelfDeletingForm& second = Forms::DefaultInstance<SelfDeletingForm>();
    EXPECT_NE(&second, &first);
    FlushDeletes();
}

// Esc presses the cancel button, Enter the default button, wherever the focus is; a disabled
// button answers no key.
TEST_F(FormsTest, DialogKeysPressItsCancelAndDefaultButtons)
{
    Dialog dialog;
    auto* field = new QLineEdit(&dialog);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    int oks = 0, cancels = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++oks; });
    QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancels; });
    // Keys go to the field, not to the dialog, which shows they work wherever the focus is.
    auto press = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &event);
    };
    press(Qt::Key_Escape);
    press(Qt::Key_Return);
    EXPECT_EQ(oks + cancels, 0) << "without buttons the keys press nothing";
    dialog.SetDefaultButton(ok);
    dialog.SetCancelButton(cancel);
    press(Qt::Key_Escape);
    press(Qt::Key_Return);
    // Return and Enter both press the default button, so oks reaches 2, while the single Esc gives
    // cancels 1.
    press(Qt::Key_Enter);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, 2);
    // A disabled cancel button ignores Esc, so cancels stays at 1.
    cancel->setEnabled(false);
    press(Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
}

} // namespace

TEST_F(FormsTest, OuterGeometryIsTheFramesAndNewChildrenStepAsideInsideTheArea)
{
    QMainWindow frame;
    const QRect outer(0, 0, 700, 500);
    // The frame's outer rectangle, title bar included, is expected to equal outer once the window
    // is shown.
    SetOuterGeometry(&frame, outer);
    frame.show();
    EXPECT_EQ(frame.frameGeometry(), outer);

    QMdiArea area;
    area.resize(500, 400);
    area.show();
    std::vector<QPoint> places;
    for (int i = 0; i < 12; ++i) {
        QMdiSubWindow* child = area.addSubWindow(new QWidget);
        child->resize(300, 200);
        // Each 300x200 child is placed before it is shown. All twelve must fit inside the 500x400
        // viewport, so the diagonal cannot keep growing.
        PlaceNewChild(child);
        child->show();
        SCOPED_TRACE(i);
        EXPECT_TRUE(area.viewport()->rect().contains(child->geometry()));
        places.push_back(child->pos());
    }
    // Down the diagonal, one place each while the area has room for it.
    EXPECT_EQ(places[0], QPoint(0, 0));
    EXPECT_GT(places[1].x(), 0);
    EXPECT_EQ(places[1].x(), places[1].y());
    // More than four distinct places means the children do not all pile up, even if places repeat
    // once the room runs out.
    std::set<std::pair<int, int>> distinct;
    for (QPoint p : places)
        distinct.insert({ p.x(), p.y() });
    EXPECT_GT(distinct.size(), 4u);
}

// A caption widens its window so that it shows whole, but only as far as there is room: the
// screen's free width for a window of its own, the MDI area's for a child. A window the user
// sizes can be made as narrow as its design again; a fixed one grows to the room and no further.
// A new face on the window is measured again.
TEST_F(FormsTest, CaptionsWidenTheirWindowsOnlyAsFarAsThereIsRoom)
{
    QMdiArea area;
    area.resize(640, 480);
    area.show();
    Forms::SetMdiArea(&area);
    // Resets the registered area on every exit from the test, including a failed ASSERT.
    const auto noArea = qScopeGuard([] { Forms::SetMdiArea(nullptr); });
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    constexpr int kDesignWidth = 200;
    constexpr int kDesignHeight = 120;
    // The 3000-letter caption is wider than any room, so its result is always capped by the room.
    // The shorter one is capped only when its need exceeds the room.
    const QString captions[] = { QStringLiteral("Таблица астрокартограммы Иванов Иван Иванович"),
        QString(3000, QChar(u'ж')) };
    struct Case {
        bool child;
        ChildBorder border;
    };
    // Covers four cases: a window of its own or an MDI child, each either sizable or fixed.
    for (const Case c : { Case { false, ChildBorder::Sizable }, Case { false, ChildBorder::Fixed },
             Case { true, ChildBorder::Sizable }, Case { true, ChildBorder::Fixed } }) {
        for (const QString& caption : captions) {
            SCOPED_TRACE(std::string(c.child ? "child, " : "window, ")
                + (c.border == ChildBorder::Fixed ? "fixed, " : "sizable, ")
                + std::to_string(caption.size()) + " letters");
            auto* form = Forms::Load<ChartForm>();
            if (c.child) {
                // A fixed child takes its size from a fixed-size layout. A sizable child is given
                // the design size in twips after setup.
                if (c.border == ChildBorder::Fixed) {
                    // A picture of one size, as the fixed chart windows have.
                    auto* layout = new QVBoxLayout(form);
                    layout->setContentsMargins(0, 0, 0, 0);
                    layout->setSizeConstraint(QLayout::SetFixedSize);
                    auto* picture = new QWidget(form);
                    picture->setFixedSize(kDesignWidth, kDesignHeight);
                    layout->addWidget(picture);
                }
                ASSERT_NE(SetUpChildWindow(form, nullptr, c.border), nullptr);
                if (c.border == ChildBorder::Sizable)
                    SetOuterSize(form, static_cast<int>(PixelsToTwips(kDesignWidth)),
                        static_cast<int>(PixelsToTwips(kDesignHeight)));
            } else if (c.border == ChildBorder::Fixed) {
                form->setFixedSize(kDesignWidth, kDesignHeight);
            } else {
                form->resize(kDesignWidth, kDesignHeight);
            }
            QWidget* window = Forms::WindowOf(form);
            // Activating the layout first makes width() report the laid-out design width.
            if (window->layout())
                window->layout()->activate();
            const int design = window->width();
            form->setWindowTitle(caption);
            Forms::Show(form);
            QCoreApplication::processEvents();

            auto* frame = qobject_cast<QMdiSubWindow*>(window);
            const int needs = frame ? MdiCaptionWidth(frame) : CaptionWidth(window);
            const int room = frame ? area.viewport()->width() : screen;
            // The caption must need more than 8 pixels beyond the design, or the widening could
            // not be seen.
            ASSERT_GT(needs, design + 8) << "the caption asks for more than the design";
            // Measured with the frame: a window of its own is as wide as its title bar.
            const int outer = frame ? window->width() : FrameRect(window).width();
            // The expected width is the caption's need capped by the room. For example, a need of
            // 900 with 600 of room gives 600.
            EXPECT_EQ(outer, std::min(needs, room));
            if (!frame) {
                // Widening must leave a window of its own at its design height.
                EXPECT_EQ(window->height(), kDesignHeight);
            }
            if (c.border == ChildBorder::Sizable) {
                // A sizable window's minimum width stays at or below the design width, so resizing
                // it back must succeed.
                EXPECT_LE(window->minimumWidth(), design);
                window->resize(design, window->height());
                EXPECT_EQ(window->width(), design) << "the user makes it narrow again";
            }
            // Limited to short captions on sizable windows of their own, where a new font can
            // change the need without hitting the screen limit.
            if (!c.child && c.border == ChildBorder::Sizable && caption.size() < 100) {
                QFont larger = window->font();
                larger.setPixelSize(40);
                window->setFont(larger);
                QCoreApplication::processEvents();
                // The frame is measured against the caption width taken again in the larger font.
                EXPECT_EQ(FrameRect(window).width(), std::min(CaptionWidth(window), screen))
                    << "measured again in the new face";
            }
            // Unloading and flushing in each pass makes the next case load a fresh window.
            Forms::Unload(form);
            FlushDeletes();
        }
    }
}
