#include "common/ShellFixture.h"
#include "common/VectorStateProbe.h"

#include "dialogs/Lunar.h"
#include "dialogs/Lunatio.h"
#include "dialogs/Solar.h"
#include "dialogs/Transit.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "shell/CommandMenus.h"
#include "shell/Commands.h"
#include "shell/Door.h"
#include "shell/OpenFile.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

class CommandsTest : public ShellTest {
protected:
    // The main window's items bound to a command, by caption.
    static QAction* FrameItem(const QString& caption)
    {
        for (QAction* a : shell::MainWindow().findChildren<QAction*>()) {
            if (a->text() == caption)
                return a;
        }
        return nullptr;
    }
};

TEST_F(CommandsTest, BoundItemsFollowRegistration)
{
    QAction item;
    QPushButton button;
    shell::BindCommand(&item, QStringLiteral("Chorar"));
    shell::BindCommand(&button, QStringLiteral("Chorar"));
    EXPECT_FALSE(item.isEnabled());
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(shell::RunCommand(QStringLiteral("Chorar")));

    QString received;
    shell::SetCommand(QStringLiteral("Chorar"), [&](const QString& a) { received = a; });
    EXPECT_TRUE(item.isEnabled());
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(shell::RunCommand(QStringLiteral("Chorar"), QStringLiteral("2")));
    EXPECT_EQ(received, "2");

    // The window's own rule holds on top of the registration, both ways round.
    shell::AllowCommand(&item, false);
    EXPECT_FALSE(item.isEnabled());
    shell::SetCommand(QStringLiteral("Chorar"), {});
    shell::SetCommand(QStringLiteral("Chorar"), [](const QString&) {});
    EXPECT_FALSE(item.isEnabled());
    EXPECT_TRUE(button.isEnabled());
    shell::AllowCommand(&item, true);
    EXPECT_TRUE(item.isEnabled());

    shell::SetCommand(QStringLiteral("Chorar"), {});
    EXPECT_FALSE(item.isEnabled());
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(shell::HasCommand(QStringLiteral("Chorar")));

    // Rebinding moves the item: the old command no longer drives it.
    shell::BindCommand(&item, QStringLiteral("NewEph"));
    shell::SetCommand(QStringLiteral("Chorar"), [](const QString&) {});
    EXPECT_FALSE(item.isEnabled());
    EXPECT_EQ(shell::BoundCommand(&item), "NewEph");
}

TEST_F(CommandsTest, ItemsDestroyedOrCommandsReplacedWhileRunningAreSafe)
{
    auto item = std::make_unique<QAction>();
    shell::BindCommand(item.get(), QStringLiteral("StarEdit"));
    item.reset();
    int runs = 0;
    shell::SetCommand(QStringLiteral("StarEdit"), [&](const QString&) {
        ++runs;
        shell::SetCommand(QStringLiteral("StarEdit"), {});
    });
    EXPECT_TRUE(shell::RunCommand(QStringLiteral("StarEdit")));
    EXPECT_FALSE(shell::RunCommand(QStringLiteral("StarEdit")));
    EXPECT_EQ(runs, 1);
}

// What a window's own button, toolbar item or menu row raises is reported as a failed menu
// command is, on the window, and the program goes on: a failure that reached the event loop
// ended the program.
TEST_F(CommandsTest, HandlersThatRaiseAreReportedAsCommandsAre)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    const auto raise = [] { platform::TextValue(QStringLiteral("1e400")); };
    shell::SetCommand(QStringLiteral("StarEdit"), [&](const QString&) { raise(); });
    QWidget window;
    QPushButton command(&window);
    shell::BindButton(&window, &command, "StarEdit");
    QPushButton own(&window);
    QObject::connect(&own, &QPushButton::clicked, &window, shell::Guarded(&window, raise));
    const std::vector<shell::MenuRow> rows { shell::Row({ 0, "mnuFile", "&Файл" }),
        shell::Row({ 1, "mnuRaise", "&Пункт", raise }) };
    const shell::CommandMenuBar menus
        = shell::BuildCommandMenus(&window, rows, shell::MenuAdoption::None);
    QAction* item = platform::MenuItem(menus.bar, QStringLiteral("mnuRaise"));
    ASSERT_NE(item, nullptr);

    command.click();
    own.click();
    item->trigger();
    ASSERT_EQ(platform::MsgBoxLog().size(), 3u);
    for (const platform::MsgBoxRequest& r : platform::MsgBoxLog()) {
        EXPECT_EQ(r.prompt, platform::MsgBoxLog()[0].prompt);
        EXPECT_EQ(r.icon, platform::MsgIcon::Critical);
    }
    EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains("1e400"))
        << platform::MsgBoxLog()[0].prompt.toStdString();
}

// A command and a control's handler start with the wide registers' state clean, whatever the
// event loop left: every computation after it would pay for it.
TEST_F(CommandsTest, CommandsAndHandlersStartFromCleanVectorState)
{
    vector_state::MakeDirty();
    if (!vector_state::Dirty().value_or(false))
        GTEST_SKIP() << "the processor does not tell the state of its wide registers";
    std::optional<bool> inCommand, inHandler;
    shell::SetCommand(
        QStringLiteral("StarEdit"), [&](const QString&) { inCommand = vector_state::Dirty(); });
    QWidget window;
    vector_state::MakeDirty();
    shell::RunCommand(QStringLiteral("StarEdit"));
    vector_state::MakeDirty();
    shell::RunGuarded(&window, [&] { inHandler = vector_state::Dirty(); });
    EXPECT_EQ(inCommand, false);
    EXPECT_EQ(inHandler, false);
}

// The main window keeps no item disabled by hand: each one that opens a window is enabled exactly
// while that window is registered. The toolbar's buttons are these items themselves.
TEST_F(CommandsTest, MainWindowItemsAreBoundToTheirWindows)
{
    struct Case {
        const char* caption;
        const char* id;
    };
    const Case cases[] = {
        { "&Новая", "NewHoro" },
        { "&Открыть", "OpenFile" },
        { "&Хорар неизвестного момента", "Chorar" },
        { "&Эфемериды", "NewEph" },
        { "&Базы данных по городам", "TownEdit" },
        { "Базы данных по &звездам", "StarEdit" },
        { "Редактор &аспектов", "AspEdit" },
        { "&Опции", "Options" },
    };
    for (const Case& c : cases) {
        QAction* item = FrameItem(QString::fromUtf8(c.caption));
        ASSERT_NE(item, nullptr) << c.caption;
        const QString id = QString::fromLatin1(c.id);
        EXPECT_EQ(shell::BoundCommand(item), id) << c.caption;
        EXPECT_FALSE(item->isEnabled()) << c.caption;
        int runs = 0;
        shell::SetCommand(id, [&](const QString&) { ++runs; });
        EXPECT_TRUE(item->isEnabled()) << c.caption;
        item->trigger();
        EXPECT_EQ(runs, 1) << c.caption;
        shell::SetCommand(id, {});
        EXPECT_FALSE(item->isEnabled()) << c.caption;
    }
}

TEST_F(CommandsTest, DialogButtonsAreBoundToTheirWindows)
{
    // Each dialog's town button gives the town database the code it hands the town back by.
    const std::pair<QPushButton*, const char*> townButtons[] {
        { shell::NewHoro::Instance().btnTownEdit, "1" },
        { dialogs::Transit::Instance().btnTownEdit, "2" },
        { dialogs::Solar::Instance().btnTownEdit, "3" },
        { dialogs::Lunar::Instance().btnTownEdit, "4" },
        { dialogs::Lunatio::Instance().btnTownEdit, "5" },
    };
    for (const auto& [button, code] : townButtons)
        EXPECT_FALSE(button->isEnabled()) << code;
    QString receiver;
    shell::SetCommand(QStringLiteral("TownEdit"), [&](const QString& a) { receiver = a; });
    for (const auto& [button, code] : townButtons) {
        ASSERT_TRUE(button->isEnabled()) << code;
        button->click();
        EXPECT_EQ(receiver, code);
    }

    shell::ShowOpenFile();
    auto* open = platform::Forms::DefaultIfLoaded<shell::OpenFile>();
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->btnZbs->isEnabled());
    shell::SetCommand(QStringLiteral("ZbsFr"), [](const QString&) {});
    EXPECT_TRUE(open->btnZbs->isEnabled());
}

} // namespace
