// The composition root: installs the stores the core reads and lets every folder register its
// windows and commands, then starts the main window.

#include "shell/Main.h"
#include "charts/wheel/CirChart.h"
#include "platform/QtTranslations.h"
#include "shell/MovedChartDialog.h"
#include "shell/OpenFile.h"
#include "shell/SecondMomentDialog.h"
#include "shell/ShellStores.h"
#include "tables/aspects/AspEdit.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::InstallQtTranslations();
    // Numbers are shown and read with "." everywhere, as the chart files hold them.
    QLocale::setDefault(QLocale::c());
    shell::InstallShellStores(tables::StoredOrbText);
    shell::RegisterShellCommands();
    shell::RegisterSecondMomentDialogs();
    shell::RegisterMovedChartDialogs();
    tables::RegisterAspectWindows();
    charts::RegisterWheelWindows();

    shell::Main& frame = shell::MainWindow();
    frame.Startup(QCoreApplication::applicationDirPath());
    frame.show();
    return app.exec();
}
