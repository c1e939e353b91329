// Every menu item and button of the program that is bound to a command names a command that is
// registered, or one whose window is not built yet. An id typed wrong would leave its item
// disabled for ever without a word; this test is what notices.

#include "common/Fixture.h"

#include "SampleChart.h"
#include "app/Composition.h"
#include "core/ChartState.h"
#include "platform/Forms.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Commands.h"
#include "shell/FormRegistry.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

namespace {

namespace cmd = shell::cmd;

// Ids bound by the program's menus and buttons whose windows are not part of the program yet
// (none now: every window is built). A window that is registered must leave this list.
const std::set<QString>& NotBuiltYet()
{
    static const std::set<QString> ids;
    return ids;
}

// The command ids of every bound item and button of every widget alive.
std::set<QString> BoundIds()
{
    std::set<QString> ids;
    auto take = [&ids](const QObject* item) {
        const QString id = shell::BoundCommand(item);
        if (!id.isEmpty())
            ids.insert(id);
    };
    for (QWidget* w : QApplication::allWidgets()) {
        take(w);
        for (const QAction* a : w->actions())
            take(a);
        for (const QAction* a : w->findChildren<QAction*>())
            take(a);
    }
    return ids;
}

// Bound ids that are neither registered nor waiting for their window.
QStringList Unknown(const std::set<QString>& bound)
{
    QStringList unknown;
    for (const QString& id : bound)
        if (!shell::HasCommand(id) && !NotBuiltYet().count(id))
            unknown << id;
    return unknown;
}

class CommandIdsTest : public SampleChartTest { };

TEST_F(CommandIdsTest, EveryBoundIdIsRegisteredOrWaitsForItsWindow)
{
    for (const shell::FormRecord& form : shell::RegisteredForms()) {
        SCOPED_TRACE(form.form);
        form.open(QString());
    }
    QApplication::processEvents();
    const std::set<QString> bound = BoundIds();
    EXPECT_TRUE(bound.count(QString::fromLatin1(cmd::kAspEdit))) << "the menus were walked";
    EXPECT_TRUE(Unknown(bound).isEmpty())
        << Unknown(bound).join(QStringLiteral(", ")).toStdString();
    for (const QString& id : NotBuiltYet())
        EXPECT_FALSE(shell::HasCommand(id))
            << id.toStdString() << " is registered now: take it off the list";
}

TEST_F(CommandIdsTest, AMisspeltIdIsCaught)
{
    QWidget window;
    const shell::MenuRow rows[] = {
        shell::Row({ 0, "mnuTools", "&Инструменты" }),
        { { 1, "mnuTownEdit", "&База данных по городам" }, "TonwEdit" },
    };
    const shell::CommandMenuBar made = shell::BuildCommandMenus(&window, rows);
    EXPECT_FALSE(made.commandItems.at(QStringLiteral("TonwEdit"))->isEnabled());
    EXPECT_EQ(Unknown(BoundIds()), QStringList { QStringLiteral("TonwEdit") });
}

} // namespace
