/*
 * Registers the shell's own forms and commands under their command ids: the open-file, new-chart
 * and settings dialogs through RegisterForm, saving the record, Exit and About through SetCommand.
 * It also registers the town base's receiver that hands a town to the new-chart dialog. Every
 * opener ignores the text it is given.
 */
#include "shell/ShellCommands.h"

#include "platform/Forms.h"
#include "shell/About.h"
#include "shell/ChartFiles.h"
#include "shell/CommandIds.h"
#include "shell/Commands.h"
#include "shell/FormRegistry.h"
#include "shell/Main.h"
#include "shell/MomentFrames.h"
#include "shell/NewHoro.h"
#include "shell/OpenFile.h"
#include "shell/Options.h"

#include <QApplication>

namespace shell {

void RegisterShellCommands()
{
    RegisterForm({ .form = cmd::kOpenFile,
        .open = [](const QString&) { ShowOpenFile(); },
        .kind = FormKind::Dialog });
    SetCommand(QString::fromLatin1(cmd::kWriteChartFile), [](const QString&) { WriteChartFile(); });
    RegisterForm({ .form = cmd::kNewHoro,
        .open = [](const QString&) { ShowNewHoro(); },
        .kind = FormKind::Dialog });
    // The receiver is built from the new-chart dialog's single instance, seen as its MomentFrames,
    // and from a call that shows that dialog; its second member is left default.
    RegisterTownReceiver(QString::fromLatin1(kTownToNewHoro),
        { [] { return static_cast<MomentFrames*>(&NewHoro::Instance()); }, {},
            [] { platform::Forms::Show(&NewHoro::Instance()); } });
    RegisterForm({ .form = cmd::kOptions,
        .open = [](const QString&) { ShowOptions(); },
        .kind = FormKind::Dialog });
    SetCommand(
        QString::fromLatin1(cmd::kExit), [](const QString&) { MainWindow().mnuExit_Click(); });
    // The About window stands over the window whose item opened it.
    SetCommand(QString::fromLatin1(cmd::kAbout), [](const QString&) {
        // activeWindow is null while no window of the application is active; About then stands
        // over the main window.
        QWidget* asking = QApplication::activeWindow();
        ShowAbout(asking ? asking : &MainWindow());
    });
}

} // namespace shell
