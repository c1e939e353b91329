// The program minimises every window on two paths: "Свернуть все" in a window's "Окна" menu and
// the town base's "<<<". Every window comes back as an icon does: a double-click on its title,
// the restore item of its system menu, its line in the "Окна" list; back, it is the size it was,
// and "Каскад" and the two "Мозаика" arrange it with the others. The windows of a fixed border (the
// square charts, the sky map, the tables, the star list) had no minimise box, and Qt gave them no
// way back: their icon was as narrow as the frame's edges, a double-click did nothing, their
// system menu held "Закрыть" alone, and the list made them active still minimised. A window of a
// fixed border shows its contents at one size: an arrangement places it and never makes it
// smaller (the tiled star list hid its last rows with no way to scroll to them).

#include "common/Fixture.h"
#include "common/TownHandOff.h"
#include "common/WindowList.h"

#include "SampleChart.h"
#include "databases/RecordWindow.h"
#include "databases/TownEdit.h"
#include "databases/TownFile.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "shell/CommandIds.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

class MinimisedWindowsTest : public SampleChartTest {
protected:
    void SetUp() override
    {
        SampleChartTest::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_SOURCE_DIR "/resources/stars.str"),
            AppFile(QStringLiteral("stars.str"))));
        townPath_ = AppFile(QStringLiteral("kazan.twn"));
        QFile town(townPath_);
        ASSERT_TRUE(town.open(QIODevice::WriteOnly));
        // "Казань" at 55°47' N, 49°07' E, zone 3, in code page 1251.
        town.write("0\r\n\xCA\xE0\xE7\xE0\xED\xFC\r\n55\r\n47\r\n49\r\n07\r\n3\r\n");
        town.close();
        shell::MainWindow().resize(1400, 1000);
        shell::MainWindow().show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        databases::TownFile().clear();
        SampleChartTest::TearDown();
    }

    // The town base opened from the new-chart dialog, a town chosen and handed back by "<<<".
    void HandTownBack()
    {
        shell::NewHoro& dialog = shell::NewHoro::Instance();
        platform::Forms::Show(&dialog);
        dialog.btnTownEdit->click();
        databases::TownEdit* town = databases::TownEdit::SharedIfLoaded();
        ASSERT_NE(town, nullptr);
        {
            const platform::ScopedDialogResponder file([this](const platform::DialogRequest&) {
                return platform::DialogAnswer { true, townPath_, 0 };
            });
            town->mnuDatabaseOpen->trigger();
        }
        ClickFirstTown(*town);
        town->btnIn->click();
        QApplication::processEvents();
        dialog.btnCancel->click();
    }

    QString townPath_;
};

// Where a part of a frame's title bar stands, as the style lays the bar out.
QPoint TitleBarPart(const QMdiSubWindow* frame, QStyle::SubControl part)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(frame);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = frame->windowFlags();
    bar.titleBarState = frame->windowState();
    bar.rect = QRect(0, 0, frame->width(), frame->contentsRect().top());
    return frame->style()->subControlRect(QStyle::CC_TitleBar, &bar, part, frame).center();
}

// A double click as the window delivers it: a click, then the second press, the double click and
// its release.
void DoubleClick(QWidget* widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// A click on the item of a menu on the screen.
void ClickItem(QMenu* menu, QAction* item)
{
    ASSERT_TRUE(menu->isVisible());
    ASSERT_TRUE(item->isVisible() && item->isEnabled()) << item->text().toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QApplication::processEvents();
}

struct Window {
    const char* form;
    QMdiSubWindow* frame = nullptr;
    QSize size; // as it opened
    bool fixed = false; // of a fixed border: the user cannot size it
};

// A natal wheel, whose frame the user sizes, then windows of a fixed border.
const std::vector<const char*> kSixWindows { shell::cmd::kCirChart, "frmRasi1",
    shell::cmd::kFrmCosmos, shell::cmd::kTocTab, shell::cmd::kStarList, shell::cmd::kEquator };

// The windows of the forms named, as their commands open them, the first a natal wheel, whose
// frame the user sizes; empty when one does not open.
std::vector<Window> OpenWindows(const std::vector<const char*>& names = kSixWindows)
{
    std::vector<Window> windows;
    for (const char* name : names) {
        QWidget* form = Opened(name);
        auto* frame
            = form ? qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(form)) : nullptr;
        if (!frame) {
            ADD_FAILURE() << name << " did not open in the area";
            return {};
        }
        windows.push_back(
            { name, frame, frame->size(), frame->minimumSize() == frame->maximumSize() });
    }
    return windows;
}

// An item of a window's menus.
QAction* Item(QWidget* window, const char* name)
{
    QAction* action = platform::MenuItem(window, QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

// "Каскад" and the two "Мозаика" from the wheel's "Окна" menu place every window whole in the
// area; a window of a fixed border keeps its size, one the user sizes takes its place's size in a
// tiling. After a tiling no window lies over any part of a window of a fixed border (the tiled
// star list lay under its neighbours, its caption and last rows covered until clicked), where the
// windows of a fixed border can stand side by side in the area (`uncovered`).
void ExpectArrangedWhole(
    const std::vector<Window>& windows, const std::string& after, bool uncovered)
{
    QWidget* chart = windows.front().frame->widget();
    QMdiArea* area = platform::Forms::MdiArea();
    const QRect room = area->viewport()->rect();
    for (const std::string arrangement :
        { "mnuWindowTileHorizontal", "mnuWindowTileVertical", "mnuWindowCascade" }) {
        // Each stands where no arrangement puts a window.
        for (const Window& w : windows)
            w.frame->move(300, 200);
        Item(chart, arrangement.c_str())->trigger();
        QApplication::processEvents();
        const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
        for (const Window& w : windows) {
            const std::string what = std::string(w.form) + ", " + arrangement + after;
            EXPECT_NE(w.frame->pos(), QPoint(300, 200)) << what << ": left out";
            EXPECT_TRUE(room.contains(w.frame->geometry())) << what << ": not whole in the area";
            if (!w.fixed)
                continue;
            EXPECT_EQ(w.frame->size(), w.size) << what;
            if (!uncovered || arrangement == "mnuWindowCascade")
                continue;
            for (qsizetype above = stacked.indexOf(w.frame) + 1; above < stacked.size(); ++above) {
                const QMdiSubWindow* other = stacked[above];
                EXPECT_FALSE(
                    other->isVisible() && other->geometry().intersects(w.frame->geometry()))
                    << what << ": " << other->widget()->objectName().toStdString()
                    << " lies over it";
            }
        }
    }
}

TEST_F(MinimisedWindowsTest, EveryWindowTheProgramMinimisesComesBackAsAnIconDoes)
{
    const std::vector<Window> windows = OpenWindows();
    ASSERT_EQ(windows.size(), 6u);
    QWidget* chart = windows.front().frame->widget();
    QMenu* windowMenu = platform::SubMenu(chart, QStringLiteral("mnuWindowS"));
    ASSERT_NE(windowMenu, nullptr);

    struct Minimiser {
        const char* what;
        std::function<void()> run;
    };
    const Minimiser minimisers[] = {
        { "«Окна» → «Свернуть все»", [chart] { Item(chart, "mnuWindowMinAll")->trigger(); } },
        { "the town base's «<<<»", [this] { HandTownBack(); } },
    };
    struct Way {
        const char* what;
        std::function<void(QMdiSubWindow*)> restore;
    };
    const Way ways[] = {
        { "a double-click on its title",
            [](QMdiSubWindow* frame) {
                DoubleClick(frame, TitleBarPart(frame, QStyle::SC_TitleBarLabel));
            } },
        { "its system menu's restore item",
            [](QMdiSubWindow* frame) {
                const QPoint icon = TitleBarPart(frame, QStyle::SC_TitleBarSysMenu);
                // The mouse comes over the title to the icon, then presses it.
                for (const QPoint at : { TitleBarPart(frame, QStyle::SC_TitleBarLabel), icon }) {
                    QMouseEvent move(QEvent::MouseMove, at, frame->mapToGlobal(at), Qt::NoButton,
                        Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(frame, &move);
                }
                QTest::mousePress(frame, Qt::LeftButton, {}, icon);
                QTest::mouseRelease(frame, Qt::LeftButton, {}, icon);
                QMenu* menu = frame->systemMenu();
                const QString restore = QMdiSubWindow::tr("&Restore");
                QAction* found = nullptr;
                for (QAction* action : menu->actions())
                    if (action->text() == restore)
                        found = action;
                ASSERT_NE(found, nullptr);
                ClickItem(menu, found);
                menu->close();
            } },
        { "its line in the «Окна» list",
            [windowMenu](QMdiSubWindow* frame) {
                QAction* line = WindowListLine(windowMenu, frame);
                ASSERT_NE(line, nullptr);
                ClickItem(windowMenu, line);
                windowMenu->close();
            } },
    };

    for (const Minimiser& minimiser : minimisers) {
        for (const Way& way : ways) {
            const std::string path = std::string(minimiser.what) + ", then " + way.what;
            minimiser.run();
            QApplication::processEvents();
            const QSize icon = windows.front().frame->size();
            for (const Window& w : windows) {
                ASSERT_TRUE(w.frame->isMinimized()) << w.form << ": " << path;
                EXPECT_EQ(w.frame->size(), icon)
                    << w.form << ": its icon shows its title as any icon does, " << path;
            }
            for (const Window& w : windows) {
                way.restore(w.frame);
                QApplication::processEvents();
                ASSERT_FALSE(w.frame->isMinimized()) << w.form << " stays an icon: " << path;
                EXPECT_TRUE(w.frame->widget()->isVisible()) << w.form << ": " << path;
                EXPECT_EQ(w.frame->size(), w.size) << w.form << ": " << path;
            }
        }
    }
    ExpectArrangedWhole(windows, " after the icons came back", false);
}

// "<<<" of a changed town base asks «Данные не сохранены!» while the windows are still there: the
// main window, the dialog the town goes to, the chart window and the base itself. It asked after
// putting them away, a lone question on an empty desktop.
TEST_F(MinimisedWindowsTest, AChangedTownBaseIsAskedAboutBeforeTheWindowsArePutAway)
{
    QWidget* chart = Opened(shell::cmd::kCirChart);
    ASSERT_NE(chart, nullptr);
    QWidget* chartFrame = platform::Forms::WindowOf(chart);
    for (const platform::MsgResult answer :
        { platform::MsgResult::No, platform::MsgResult::Cancel }) {
        const std::string what = answer == platform::MsgResult::No ? "Нет" : "Отмена";
        shell::NewHoro& dialog = shell::NewHoro::Instance();
        platform::Forms::Show(&dialog);
        dialog.btnTownEdit->click();
        databases::TownEdit* town = databases::TownEdit::SharedIfLoaded();
        ASSERT_NE(town, nullptr);
        {
            const platform::ScopedDialogResponder file([this](const platform::DialogRequest&) {
                return platform::DialogAnswer { true, townPath_, 0 };
            });
            town->mnuDatabaseOpen->trigger();
        }
        town->mnuActionAdd->trigger();
        ASSERT_TRUE(town->Modified());
        ClickFirstTown(*town);
        QWidget* townWindow = platform::Forms::WindowOf(town);
        std::vector<std::string> hidden;
        int asked = 0;
        {
            const platform::ScopedMsgBoxResponder answers([&](const platform::MsgBoxRequest& r) {
                if (r.prompt != databases::UnsavedBaseQuestion())
                    return platform::MsgResult::OK;
                ++asked;
                const std::pair<const char*, QWidget*> windows[]
                    = { { "main window", &shell::MainWindow() }, { "new-chart dialog", &dialog },
                          { "chart window", chartFrame }, { "town base", townWindow } };
                for (const auto& [name, window] : windows)
                    if (!window->isVisible() || window->isMinimized())
                        hidden.emplace_back(name);
                return answer;
            });
            town->btnIn->click();
            QApplication::processEvents();
        }
        EXPECT_EQ(asked, 1) << what;
        EXPECT_TRUE(hidden.empty()) << what << ": put away before the question, first "
                                    << (hidden.empty() ? "" : hidden.front());
        EXPECT_EQ(dialog.txtTown->text(), QStringLiteral("Казань")) << what;
        dialog.btnCancel->click();
        // The base goes without a question, changed or not.
        if (databases::TownEdit* left = databases::TownEdit::SharedIfLoaded()) {
            QWidget* outer = platform::Forms::WindowOf(left);
            platform::Forms::Forget(left);
            delete outer;
        }
        chartFrame->showNormal();
    }
}

// The tiled star list showed its first rows only, its last ones below the area; with a natal
// wheel, the map table, the cusps' aspects and the core and status, it kept its size but lay under
// its neighbours. Two windows of a fixed border stand side by side where an equal piece each put
// them one over the other. The five of a fixed border beside the wheel cannot stand side by side
// in the area: they stand whole at their size.
TEST_F(MinimisedWindowsTest, TheArrangementsPlaceAWindowOfAFixedBorderWholeAtItsSize)
{
    using namespace shell::cmd;
    const struct {
        std::vector<const char*> names;
        bool uncovered;
    } sets[] {
        { kSixWindows, false },
        { { kCirChart, kFrmMapTable, kCusAsp, kStarList, kStatus }, true },
        { { kCirChart, kTocTab, kEquator, kCusAsp }, true },
    };
    for (const auto& set : sets) {
        const std::vector<Window> windows = OpenWindows(set.names);
        ASSERT_EQ(windows.size(), set.names.size());
        std::string with;
        for (const Window& w : windows)
            with += std::string(with.empty() ? ", with " : " ") + w.form;
        ExpectArrangedWhole(windows, with, set.uncovered);
        for (const Window& w : windows)
            platform::Forms::Unload(w.frame->widget());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
