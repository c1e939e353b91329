#pragma once

// What the chart dialogs opened over the main window share: their name, caption and the main
// window's icon, closing through the frame as Cancel (the dialog is destroyed, so the next opening
// starts from its defaults), and the OK, Cancel and help buttons with their handlers.

#include "platform/Dialog.h"
#include "shell/NewHoro.h"

#include <QString>

class QHBoxLayout;
class QPushButton;

namespace dialogs {

class ChartDialog : public platform::Dialog {
    Q_OBJECT

public:
    virtual bool btnOK_Click() = 0;
    void btnCancel_Click(); // destroys the dialog
    void btnHelp_Click(); // the dialog's help topic

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

protected:
    ChartDialog(const char* objectName, const char* caption, int helpTopic);

    // OK, Cancel and help at the end of the row (as AddOkCancelHelp places them), each connected
    // to its handler.
    void AddButtons(QHBoxLayout* row, const QString& okCaption = QStringLiteral("ОК"),
        const QString& helpCaption = QStringLiteral("?"), bool helpIsDefault = true);

private:
    int helpTopic_;
};

} // namespace dialogs
