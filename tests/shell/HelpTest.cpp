#include "common/ShellFixture.h"

#include "platform/HelpViewer.h"
#include "shell/Help.h"

#include <QDir>
#include <QFile>
#include <QTextBrowser>

namespace {

const QString kResources = QStringLiteral(VELMAR_SOURCE_DIR "/resources");

TEST_F(ShellTest, HelpTopicAndHtmlHelpOpenThePagesOfTheApplicationFolder)
{
    ASSERT_TRUE(QFile::copy(kResources + "/velmar30.hlp", AppFile("velmar30.hlp")));
    ASSERT_TRUE(QDir(appDir_.path()).mkdir("help"));
    for (const char* page : { "index.htm", "topic60.htm" })
        ASSERT_TRUE(QFile::copy(kResources + "/help/" + page, AppFile(QString("help/") + page)));
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });

    shell::ShowHelpTopic(60);
    platform::HelpViewer& viewer = platform::HelpViewer::Instance();
    // The caption is the page's title, not its path.
    EXPECT_EQ(viewer.windowTitle(), "Новый гороскоп");
    EXPECT_TRUE(viewer.brwWebBrowser->toPlainText().contains("Новый гороскоп"));

    shell::ShowHtmlHelp("index.htm");
    EXPECT_EQ(viewer.windowTitle(), "Велмар 3.0 — справка");

    // A page the folder lacks is reported, not shown empty.
    shell::ShowHelpTopic(75);
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(viewer.windowTitle(), "Велмар 3.0 — справка");
}

} // namespace
