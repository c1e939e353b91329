// The table window: its fill from the settings' range and its two exports as the user runs them.

#include "common/Fixture.h"

#include "core/ChartState.h"
#include "maps/MapTable.h"
#include "platform/CommonDialog.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "shell/ShellStores.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

class MapTableWindowTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        QLocale::setDefault(QLocale::c());
        shell::InstallShellStores();
        shell::MainWindow();
        shell::NewHoro::Instance().txtName->setText(QStringLiteral("A&B"));
        core::ChartState& s = core::Chart();
        s.Eps = 23.44;
        s.GeoLon = 37.5;
        s.SunTrop = 90;
    }
};

TEST_F(MapTableWindowTest, FillsFromTheSettingsRangeAndStep)
{
    shell::Options& options = shell::Options::Instance();
    struct Case {
        const char* from;
        const char* to;
        int slider;
        int rows;
    };
    for (const Case& c : std::vector<Case> {
             { "80", "-80", 10, 165 }, { "80", "-80", 1, 1605 }, { "-10", "10", 10, 4 } }) {
        options.txtFrom->setText(QString::fromLatin1(c.from));
        options.txtTo->setText(QString::fromLatin1(c.to));
        options.sldStep->setValue(c.slider);
        maps::MapTable& table = *maps::ShowMapTable();
        EXPECT_EQ(table.grdPlan->Rows(), c.rows) << c.from << " " << c.to << " " << c.slider;
        EXPECT_EQ(table.grdPlan->FixedRows(), 4);
    }
    maps::MapTable& table = *maps::ShowMapTable();
    EXPECT_EQ(table.windowTitle(), QStringLiteral("Таблица астрокартограммы A&B"));
    EXPECT_EQ(table.grdPlan->TextMatrix(1, 1), QStringLiteral("127.50"));
}

TEST_F(MapTableWindowTest, ExportsProposeTheCaptionAndReportAFailedWrite)
{
    maps::MapTable& table = *maps::ShowMapTable();
    table.setWindowTitle(QStringLiteral("Таблица астрокартограммы a/b"));
    QTemporaryDir out;
    QString answer;
    std::vector<platform::DialogRequest> requests;
    platform::ScopedDialogResponder dialogs([&](const platform::DialogRequest& r) {
        requests.push_back(r);
        return platform::DialogAnswer { !answer.isEmpty(), answer };
    });
    platform::ScopedMsgBoxResponder boxes(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });

    EXPECT_FALSE(table.mnuSaveHtml_Click());
    EXPECT_FALSE(table.mnuSavePdf_Click());
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].fileName, QStringLiteral("Таблица астрокартограммы a_b.htm"));
    EXPECT_EQ(requests[0].filter, QStringLiteral("HTML|*.htm"));
    EXPECT_EQ(requests[1].fileName, QStringLiteral("Таблица астрокартограммы a_b.pdf"));
    EXPECT_EQ(requests[1].initDir, QString::fromStdString(core::Chart().AppPath));
    EXPECT_TRUE(QDir(out.path()).isEmpty());

    answer = out.filePath(QStringLiteral("t.htm"));
    EXPECT_TRUE(table.mnuSaveHtml_Click());
    QFile html(answer);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QByteArray bytes = html.readAll();
    EXPECT_TRUE(bytes.startsWith("<HTML>\r\n"));
    EXPECT_TRUE(bytes.contains("\xD2\xE0\xE1\xEB\xE8\xF6\xE0")) << "the caption in code page 1251";
    answer = out.filePath(QStringLiteral("t.pdf"));
    EXPECT_TRUE(table.mnuSavePdf_Click());
    EXPECT_EQ(PdfPageCount(answer), 2);
    EXPECT_TRUE(platform::MsgBoxLog().empty());

    for (const char* name : { "missing/t.htm", "missing/t.pdf" }) {
        answer = out.filePath(QString::fromLatin1(name));
        platform::ClearMsgBoxLog();
        EXPECT_FALSE(answer.endsWith(QStringLiteral(".htm")) ? table.mnuSaveHtml_Click()
                                                             : table.mnuSavePdf_Click());
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u) << name;
        EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(QString::fromLatin1(name).mid(8)))
            << platform::MsgBoxLog()[0].prompt.toStdString();
    }
}

} // namespace
