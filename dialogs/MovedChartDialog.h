#pragma once

// The progression, profection and daily-direction dialogs: one dialog with a target date and
// clock time, configured three ways. The span from birth to the target becomes an arc (one or
// thirty degrees a year, drawn as the natal chart moved by it) or a directed moment (a day after
// birth for every year of life, drawn as a second body set). The moment is read in the natal
// chart's zone, an hour later with the summer box ticked.

#include "dialogs/ChartDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace dialogs {

enum class MovedChartKind { Progression, Profection, Direction };

struct MovedChartDescription {
    const char* objectName;
    const char* caption;
    MovedChartKind kind;
    double degreesPerYear; // progression and profection
    const char* titleSuffix; // after the chart name in status panel 1
};

class MovedChartDialog : public ChartDialog {
    Q_OBJECT

public:
    // Load: the clock's date and time in the five fields.
    void Form_Load();

    // Computes the arc or the directed set and opens the chart window of the configured style.
    // A failure is reported and leaves the dialog open. On success the progression and
    // profection dialogs are destroyed, the direction dialog is hidden with its fields kept.
    bool btnOK_Click() override;

    MovedChartKind Kind() const { return description_.kind; }

    QLineEdit* lstYear = nullptr;
    QComboBox* lstMonth = nullptr;
    QComboBox* lstDay = nullptr;
    QComboBox* lstHour = nullptr;
    QComboBox* lstMin = nullptr;
    QCheckBox* chkSummer = nullptr;

protected:
    explicit MovedChartDialog(const MovedChartDescription& description);

private:
    void Build();
    void Compute();

    const MovedChartDescription& description_;
};

// "Прогрессия": one degree a year.
class Progress : public MovedChartDialog {
    Q_OBJECT
public:
    Progress();
};

// "Префекция": thirty degrees a year.
class Prefect : public MovedChartDialog {
    Q_OBJECT
public:
    Prefect();
};

// "Суточная дирекция": a day for a year.
class SutDir : public MovedChartDialog {
    Q_OBJECT
public:
    SutDir();
};

// Each loads its dialog if needed and shows it, active.
void ShowProgress();
void ShowPrefect();
void ShowSutDir();

} // namespace dialogs
