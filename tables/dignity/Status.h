#pragma once

// The core and status table of the current chart: the planet table (points and karmic status),
// the group table (weights and totals) and the summary panel (shares and verdicts), by sign in
// the cosmogram mode and by house in the horoscope mode. Each window computes at load and at
// every choice of a mode, from the chart state of that moment.

#include "tables/common/TableWindow.h"
#include "tables/dignity/StatusEngine.h"

class QGroupBox;
class QRadioButton;
class QToolButton;

namespace tables {

class Status : public TableWindow {
    Q_OBJECT
public:
    Status();
    ~Status() override;

    // Caption, icon and size; the frame caption of the cosmogram mode and its computation.
    void Load();

    void optCosmo_Click();
    void optHoro_Click();
    // Hides the tool strip while it asks and prints; true when printed.
    bool picPrint_Click();
    void picHelp_Click();
    void picExit_Click();

    // The computation of a mode written into the fields.
    void Compute(StatusMode mode);
    const StatusEngine& Engine() const { return engine_; }

    QGroupBox* frOptions = nullptr;
    QRadioButton* optCosmo = nullptr;
    QRadioButton* optHoro = nullptr;
    QWidget* picTools = nullptr;
    QToolButton* picPrint = nullptr;
    QToolButton* picHelp = nullptr;
    QToolButton* picExit = nullptr;

private:
    void BuildControls();
    void DrawSeparators();
    void ShowRecord();
    void SetFrameCaption(const char* mode);

    StatusEngine engine_;
};

} // namespace tables
