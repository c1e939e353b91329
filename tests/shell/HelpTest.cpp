#include "common/ShellFixture.h"

#include "platform/HelpViewer.h"
#include "platform/TextFile.h"
#include "shell/Help.h"
#include "shell/Main.h"

#include <QAction>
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

// "?" → "Содержание" with the contents page a sparse file of 4 GB: Qt's loader read it whole and
// std::bad_alloc came out of the menu's handler, which nothing catches. The page is refused at
// once with its reason in the help's own box.
TEST_F(ShellTest, TheContentsPageOverTheBoundIsRefusedNotThrown)
{
    ASSERT_TRUE(QFile::copy(kResources + "/velmar30.hlp", AppFile("velmar30.hlp")));
    ASSERT_TRUE(QDir(appDir_.path()).mkdir("help"));
    {
        QFile page(AppFile("help/topic10.htm"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        ASSERT_TRUE(page.resize(qint64(4) << 30));
    }
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    auto* contents = shell::MainWindow().findChild<QAction*>(QStringLiteral("mnuHelpContents"));
    ASSERT_NE(contents, nullptr);
    contents->trigger();
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    EXPECT_EQ(platform::MsgBoxLog()[0].prompt,
        platform::ReadFailedText(
            AppFile("help/topic10.htm"), QString::fromUtf8("файл больше 8 МБ")));
    EXPECT_EQ(platform::MsgBoxLog()[0].title, QString::fromUtf8(platform::kHelpTitle));
}

} // namespace
