// The main window's toolbar and the ways the program ends, as the composed program has them: the
// toolbar's buttons are the menu's own items, the windows the program keeps one of come back to
// the user as the one showing verb shows them, and every way of quitting ends the program in one
// place, which releases the ephemeris files.

#include "common/Fixture.h"

#include "SampleChart.h"
#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "shell/CommandIds.h"
#include "shell/Commands.h"
#include "shell/FormRegistry.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "tables/aspects/AspEdit.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <swephexp.h>

#include <functional>
#include <map>
#include <string>

namespace {

namespace cmd = shell::cmd;

class MainWindowTest : public SampleChartTest { };

// The item of a window's menus, whether the main window lends them to it or it holds them.
QAction* ItemOf(QWidget* form, const char* item)
{
    const QWidget* bar = platform::ChildMenuBar(form);
    if (!bar)
        bar = form->findChild<QMenuBar*>();
    return bar ? platform::MenuItem(bar, QString::fromLatin1(item)) : nullptr;
}

// A click on the toolbar's button of the action, as the user gives it.
void ClickButton(QToolBar* toolbar, QAction* action)
{
    QWidget* button = toolbar->widgetForAction(action);
    ASSERT_NE(button, nullptr) << action->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// Each button of the main toolbar is the menu's item of its name, with its picture and tooltip,
// in the menu's order of the design; the menus show no pictures. A click on a button runs the
// item's command (the new chart and the settings among them), and "Выход" asks the quit question.
TEST_F(MainWindowTest, TheToolbarsButtonsAreTheMenusOwnItems)
{
    shell::Main& main = shell::MainWindow();
    main.show();
    struct Button {
        const char* item; // null: a separator
        QStyle::StandardPixmap picture;
        const char* tooltip;
        const char* command; // null: the quit question
    };
    const Button buttons[] = {
        { "mnuChartNew", QStyle::SP_FileIcon, "Новый гороскоп", cmd::kNewHoro },
        { "mnuChartOpen", QStyle::SP_DialogOpenButton, "Открыть гороскоп", cmd::kOpenFile },
        { nullptr, QStyle::SP_CustomBase, nullptr, nullptr },
        { "mnuOptions", QStyle::SP_FileDialogDetailedView, "Опции", cmd::kOptions },
        { "mnuTownEdit", QStyle::SP_DirHomeIcon, "База данных по городам", cmd::kTownEdit },
        { "mnuAspEdit", QStyle::SP_FileDialogContentsView, "База данных аспектов", cmd::kAspEdit },
        { "mnuStarEdit", QStyle::SP_DriveNetIcon, "База данных по звездам", cmd::kStarEdit },
        { nullptr, QStyle::SP_CustomBase, nullptr, nullptr },
        { "mnuExit", QStyle::SP_DialogCloseButton, "Выход", nullptr },
    };
    std::map<std::string, int> ran;
    for (const Button& b : buttons)
        if (b.command)
            shell::SetCommand(QString::fromLatin1(b.command),
                [&ran, id = b.command](const QString&) { ++ran[id]; });
    platform::ScopedMsgBoxResponder no(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::No; });

    const QList<QAction*> placed = main.tlbMain->actions();
    ASSERT_EQ(placed.size(), std::size(buttons));
    for (std::size_t k = 0; k < std::size(buttons); ++k) {
        const Button& b = buttons[k];
        QAction* action = placed[static_cast<qsizetype>(k)];
        if (!b.item) {
            EXPECT_TRUE(action->isSeparator()) << k;
            continue;
        }
        SCOPED_TRACE(b.item);
        EXPECT_EQ(action, platform::MenuItem(main.menuBar(), QString::fromLatin1(b.item)));
        EXPECT_EQ(action->toolTip(), QString::fromUtf8(b.tooltip));
        EXPECT_EQ(action->icon().pixmap(16).toImage(),
            shell::MainWindow().style()->standardIcon(b.picture).pixmap(16).toImage());
        EXPECT_FALSE(action->isIconVisibleInMenu());
        EXPECT_TRUE(action->isEnabled());

        platform::ClearMsgBoxLog();
        const int before = b.command ? ran[b.command] : 0;
        ClickButton(main.tlbMain, action);
        if (b.command) {
            EXPECT_EQ(ran[b.command], before + 1);
        } else {
            ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
            EXPECT_EQ(platform::MsgBoxLog()[0].prompt, "Вы желаете закончить работу?");
        }
    }
    EXPECT_EQ(processEnds_, 0);
}

// The windows the program keeps one of come back at their size when their command shows them
// minimised, and stand in front as the active window.
TEST_F(MainWindowTest, AMinimisedWindowOfWhichTheProgramKeepsOneComesBackByItsCommand)
{
    struct Case {
        const char* command;
        std::function<QWidget*()> instance;
    };
    const Case cases[] = {
        { cmd::kNewHoro, [] { return &shell::NewHoro::Instance(); } },
        { cmd::kOptions, [] { return &shell::Options::Instance(); } },
        { cmd::kAspEdit, [] { return &tables::AspEdit::Instance(); } },
    };
    shell::MainWindow().show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        QWidget* w = c.instance();
        ASSERT_TRUE(shell::RunCommand(QString::fromLatin1(c.command)));
        w->showMinimized();
        ASSERT_TRUE(w->isMinimized());
        ASSERT_TRUE(shell::RunCommand(QString::fromLatin1(c.command)));
        QApplication::processEvents();
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isMinimized());
        EXPECT_EQ(QApplication::activeWindow(), w);
    }
}

// However the user quits, "Да" to the quit question ends the program once and releases the
// ephemeris files; "Нет" keeps both. The library puts its settings back when its files are
// released: a tidal acceleration of the Moon set by hand before quitting is gone only then.
TEST_F(MainWindowTest, EveryWayOfQuittingReleasesTheEphemerisFiles)
{
    shell::Main& main = shell::MainWindow();
    main.show();
    enum class By { Item, Button, Frame };
    struct Way {
        const char* what;
        const char* form; // the window the user quits from; null: the main window
        const char* item; // its menu item "Выход"
        By by = By::Item;
    };
    const Way ways[] = {
        { "the main window's Exit", nullptr, "mnuExit" },
        { "the main toolbar's Exit", nullptr, "mnuExit", By::Button },
        { "the main window's frame", nullptr, nullptr, By::Frame },
        { "a natal wheel's Exit", "CirChart", "mnuChartExit" },
        { "a square window's Exit", "frmEuro1", "mnuChartExit" },
        { "the ephemeris' Exit", "Ephemer", "mnuEphemerExit" },
    };
    constexpr double kSetByHand = -20; // arcseconds a century squared, no model's value
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        QWidget* form = way.form ? Opened(way.form) : &main;
        ASSERT_NE(form, nullptr);
        QAction* item = way.item ? ItemOf(form, way.item) : nullptr;
        ASSERT_TRUE(item || way.by == By::Frame);
        for (const platform::MsgResult answer :
            { platform::MsgResult::No, platform::MsgResult::Yes }) {
            const bool yes = answer == platform::MsgResult::Yes;
            swe_set_tid_acc(kSetByHand);
            platform::ClearMsgBoxLog();
            const int ends = processEnds_;
            const int beeps = platform::BeepCount();
            {
                platform::ScopedMsgBoxResponder answering(
                    [answer](const platform::MsgBoxRequest&) { return answer; });
                if (way.by == By::Frame)
                    main.close();
                else if (way.by == By::Button)
                    ClickButton(main.tlbMain, item);
                else
                    item->trigger();
                ExpectQuitQuestion(beeps);
            }
            EXPECT_EQ(processEnds_, ends + (yes ? 1 : 0)) << yes;
            EXPECT_EQ(swe_get_tid_acc() == kSetByHand, !yes) << "the files released: " << yes;
        }
    }
    swe_set_tid_acc(SE_TIDAL_AUTOMATIC);
}

} // namespace
