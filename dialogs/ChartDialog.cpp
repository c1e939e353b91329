/*
 * Gives the chart dialogs their name, caption and icon over the main window, and wires their OK,
 * Cancel and help buttons. Derived constructors call AddButtons once their rows are built, and the
 * three button pointers stay null until then. OK reaches the derived btnOK_Click through the
 * virtual call.
 */
#include "dialogs/ChartDialog.h"

#include "platform/Forms.h"
#include "shell/Door.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/MomentFrames.h"

#include <QPushButton>

namespace dialogs {

ChartDialog::ChartDialog(const char* objectName, const char* caption, int helpTopic)
    : platform::Dialog(&shell::MainWindow(), Qt::Dialog)
    , helpTopic_(helpTopic)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(QString::fromUtf8(caption));
    SetUnloadOnClose();
    setWindowIcon(shell::MainWindow().windowIcon());
}

void ChartDialog::AddButtons(
    QHBoxLayout* row, const QString& okCaption, const QString& helpCaption, bool helpIsDefault)
{
    shell::AddOkCancelHelp(
        this, row, btnOK, btnCancel, btnHelp, okCaption, helpCaption, helpIsDefault);
    // OK is guarded without shell::kNoChart, so it works on the current chart.
    connect(btnOK, &QPushButton::clicked, this, shell::Guarded(this, [this] { btnOK_Click(); }));
    // Cancel and help work on no chart: the dialog is put away, or help shown.
    connect(btnCancel, &QPushButton::clicked, this,
        shell::Guarded(
            btnCancel, this, [this] { btnCancel_Click(); }, shell::kNoChart));
    connect(btnHelp, &QPushButton::clicked, this,
        shell::Guarded(
            btnHelp, this, [this] { btnHelp_Click(); }, shell::kNoChart));
}

void ChartDialog::btnCancel_Click()
{
    platform::Forms::Unload(this);
}

void ChartDialog::btnHelp_Click()
{
    // The help topic is the one given to the constructor.
    shell::ShowHelpTopic(helpTopic_);
}

} // namespace dialogs
