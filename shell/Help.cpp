#include "shell/Help.h"

#include "core/ChartState.h"
#include "platform/CommonDialog.h"
#include "platform/HelpViewer.h"
#include "shell/Main.h"

#include <QDir>

namespace shell {

namespace {
const char* const kHelpFile = "velmar30.hlp";
const char* const kHtmlFolder = "help";
constexpr int kContentsTopic = 10;
} // namespace

void ShowHelpTopic(int topic)
{
    const QString app = QString::fromStdString(core::Chart().AppPath);
    platform::CommonDialog& dlgHelp = MainWindow().dlgHelp;
    dlgHelp.SetInitDir(app);
    dlgHelp.SetHelpFile(QDir(app).filePath(QString::fromUtf8(kHelpFile)));
    dlgHelp.SetHelpCommand(platform::CommonDialog::kHelpContext);
    dlgHelp.SetHelpContext(topic);
    dlgHelp.ShowHelp();
}

void ShowHelpContents()
{
    ShowHelpTopic(kContentsTopic);
}

void ShowHtmlHelp(const QString& page)
{
    const QString path = QString::fromStdString(core::Chart().AppPath) + QLatin1Char('/')
        + QString::fromUtf8(kHtmlFolder) + QLatin1Char('/') + page;
    platform::HelpViewer::Instance().ShowPage(path);
}

} // namespace shell
