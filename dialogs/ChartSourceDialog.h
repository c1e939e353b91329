#pragma once

// What the synastry and the composite dialogs share: the frame "Ввод данных" whose buttons take
// a second person's chart from a chart file or a Gemma file (the synastry dialog adds typing it
// by hand), help and Cancel. Each dialog exists once and is destroyed when one of its commands
// has run or by Cancel.

#include "platform/Dialog.h"
#include "shell/ChartFiles.h"
#include "shell/NewHoro.h"

#include <optional>

class QPushButton;

namespace dialogs {

class ChartSourceDialog : public platform::Dialog {
    Q_OBJECT

public:
    virtual void btnFile_Click() = 0;
    virtual void btnAst_Click() = 0;
    void btnHelp_Click();
    void btnCancel_Click();

    QPushButton* btnFile = nullptr; // "Из *.vlm-файла"
    QPushButton* btnAst = nullptr; // "Из *.ast-файла"
    QPushButton* btnHandle = nullptr; // "Вручную", synastry only
    QPushButton* btnHelp = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    ChartSourceDialog(const char* objectName, const QString& caption, bool byHand);

    enum class Reader { ChartFile, Gemma };
    // Reads the second chart into a record of its own, as the command's partner or chart B: a
    // chart file (the chart-file dialog's name cleared first) or a Gemma file, with the dialogs,
    // path variables and reports of the new-chart dialog's readers, whose fields stay as they are
    // (the user may be typing another chart there). A cancelled choice gives the current chart,
    // as the user then means it. A file refused or damaged (reported) gives nothing, which ends
    // the command.
    std::optional<shell::ReadChart> ReadSecondChart(Reader reader);
    // Destroys this dialog once its command has run.
    void Finish();
};

} // namespace dialogs
