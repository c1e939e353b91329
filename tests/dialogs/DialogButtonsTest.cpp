#include "common/ShellFixture.h"

#include "dialogs/Chorar.h"
#include "dialogs/Composit.h"
#include "dialogs/Lunar.h"
#include "dialogs/Lunatio.h"
#include "dialogs/MovedChartDialog.h"
#include "dialogs/Solar.h"
#include "dialogs/Synastry.h"
#include "dialogs/Transit.h"
#include "shell/Dispatch.h"

#include <QPointer>
#include <QPushButton>

#include <functional>
#include <new>

// The chart dialogs' buttons pressed as the user presses them: through the button, never through
// the handler, so a button left unconnected fails here.

namespace {

struct Buttons {
    QWidget* dialog;
    QPushButton* ok; // null where the dialog has no OK
    QPushButton* cancel;
    QPushButton* help;
};

template <class D> Buttons Of(D& d)
{
    return { &d, d.btnOK, d.btnCancel, d.btnHelp };
}

template <class D> Buttons WithoutOk(D& d)
{
    return { &d, nullptr, d.btnCancel, d.btnHelp };
}

struct DialogCase {
    const char* name;
    std::function<Buttons()> open;
    int helpTopic;
};

const DialogCase kDialogs[] = {
    { "NewHoro", [] { return Of(shell::NewHoro::Instance()); }, 60 },
    { "Chorar", [] { return Of(dialogs::Chorar::Instance()); }, 66 },
    { "Transit", [] { return Of(dialogs::Transit::Instance()); }, 61 },
    { "Solar", [] { return Of(dialogs::Solar::Instance()); }, 62 },
    { "Lunar", [] { return Of(dialogs::Lunar::Instance()); }, 63 },
    { "Lunatio", [] { return Of(dialogs::Lunatio::Instance()); }, 64 },
    { "Progress", [] { return Of(platform::SingleInstance<dialogs::Progress>::Instance()); }, 65 },
    { "Prefect", [] { return Of(platform::SingleInstance<dialogs::Prefect>::Instance()); }, 65 },
    { "SutDir", [] { return Of(platform::SingleInstance<dialogs::SutDir>::Instance()); }, 65 },
    { "Synastry", [] { return WithoutOk(dialogs::Synastry::Instance()); }, 70 },
    { "Composit", [] { return WithoutOk(dialogs::Composit::Instance()); }, 70 },
};

class DialogButtonsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        shell::ClearChartWindowsForTests();
        shell::RegisterChartWindow(shell::ChartKind::Natal, shell::kWheel, [this] { ++opened_; });
    }
    void TearDown() override
    {
        shell::ClearChartWindowsForTests();
        ShellTest::TearDown();
    }
    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int opened_ = 0;
};

TEST_F(DialogButtonsTest, HelpShowsTheDialogsTopicAndCancelClosesIt)
{
    // The help file is not in the test's application folder: its message is answered.
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    platform::CommonDialog& help = shell::MainWindow().dlgHelp;
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.name);
        const Buttons b = c.open();
        ASSERT_TRUE(b.cancel && b.help);
        b.dialog->show();
        help.SetHelpContext(0);
        b.help->click();
        EXPECT_EQ(help.HelpContext(), c.helpTopic);
        EXPECT_TRUE(b.dialog->isVisible()); // help leaves the dialog open

        const QPointer<QWidget> dialog = b.dialog;
        b.cancel->click();
        Settle();
        const QWidget* left = dialog; // null when the dialog was deleted
        EXPECT_TRUE(!left || !left->isVisible());
        EXPECT_EQ(opened_, 0); // Cancel builds nothing
    }
}

TEST_F(DialogButtonsTest, OkBuildsTheChartAndClosesTheDialog)
{
    const DialogCase* byName[] = { &kDialogs[0], &kDialogs[1] }; // NewHoro and Chorar
    for (const DialogCase* c : byName) {
        SCOPED_TRACE(c->name);
        const int before = opened_;
        const Buttons b = c->open();
        b.dialog->show();
        const QPointer<QWidget> dialog = b.dialog;
        b.ok->click();
        Settle();
        EXPECT_EQ(opened_, before + 1);
        const QWidget* left = dialog; // null when the dialog was deleted
        EXPECT_TRUE(!left || !left->isVisible());
    }
}

// A chart window that cannot open after the dialog wrote its captions: the chart mode and both
// status panels are put back as they stood, and the failure is reported.
TEST_F(DialogButtonsTest, AChartWindowThatCannotOpenLeavesTheModeAndBothPanels)
{
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    ASSERT_TRUE(shell::NewHoro::Instance().btnOK_Click()); // the natal chart the others build on
    int failed = 0;
    for (const shell::ChartKind kind : { shell::ChartKind::Natal, shell::ChartKind::Second,
             shell::ChartKind::ArcMoved, shell::ChartKind::Directed })
        shell::RegisterChartWindow(kind, shell::kWheel, [&failed] {
            ++failed;
            throw std::bad_alloc();
        });
    shell::Main& main = shell::MainWindow();
    for (const DialogCase& c : kDialogs) {
        const Buttons b = c.open();
        if (!b.ok)
            continue;
        SCOPED_TRACE(c.name);
        main.SetChartMode(QStringLiteral("mode"));
        main.SetPanel(1, QStringLiteral("panel 1"));
        main.SetPanel(2, QStringLiteral("panel 2"));
        const int before = failed;
        const std::size_t reports = platform::MsgBoxLog().size();
        b.dialog->show();
        b.ok->click();
        Settle();
        ASSERT_EQ(failed, before + 1) << "the chart was built and its window asked for";
        EXPECT_EQ(platform::MsgBoxLog().size(), reports + 1);
        EXPECT_EQ(main.ChartMode(), QStringLiteral("mode"));
        EXPECT_EQ(main.Panel(1), QStringLiteral("panel 1"));
        EXPECT_EQ(main.Panel(2), QStringLiteral("panel 2"));
    }
}

} // namespace
