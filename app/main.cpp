#include "shell/Main.h"
#include "app/Composition.h"
#include "platform/QtTranslations.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::InstallQtTranslations();
    // Numbers are shown and read with "." everywhere, as the chart files hold them.
    QLocale::setDefault(QLocale::c());
    ComposeProgram();

    shell::Main& frame = shell::MainWindow();
    frame.Startup(QCoreApplication::applicationDirPath());
    frame.show();
    return app.exec();
}
