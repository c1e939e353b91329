#include "shell/Main.h"
#include "charts/square/SquareChart.h"
#include "charts/wheel/CirChart.h"
#include "shell/OpenFile.h"
#include "shell/ShellStores.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Numbers are shown and read with "." everywhere, as the chart files hold them.
    QLocale::setDefault(QLocale::c());
    shell::InstallShellStores();
    charts::RegisterWheelWindows();
    charts::RegisterSquareWindows();
    shell::InstallChartFileCommands();

    shell::Main& frame = shell::MainWindow();
    frame.Startup(QCoreApplication::applicationDirPath());
    frame.show();
    return app.exec();
}
