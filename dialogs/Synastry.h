#pragma once

// The synastry dialog: it brings the partner's birth data into the transit dialog, which serves
// as the partner record, captioned "Синастрия"; the transit dialog's OK then builds the partner's
// chart as the second chart against the natal one.

#include "dialogs/ChartSourceDialog.h"
#include "platform/Forms.h"

namespace shell {
struct ChartFields;
}

namespace dialogs {

class Synastry : public ChartSourceDialog, public platform::SingleInstance<Synastry> {
    Q_OBJECT

public:
    Synastry();

    // The partner from a chart file, or from a Gemma file, read into the transit dialog; the
    // new-chart dialog is destroyed afterwards (the current chart record returns when a natal
    // chart window is next activated), unless it is open with what the user is typing there.
    void btnFile_Click() override;
    void btnAst_Click() override;
    // The transit dialog as it stands, for the partner's data to be typed.
    void btnHandle_Click();

private:
    // The transit dialog builds the synastry around the chart this dialog was opened for.
    void HandChartToTransit();
    void TakePartner(Reader reader);
};

// Hands a chart to the transit dialog as the synastry partner, with no dialog of its own: the
// caption "Синастрия", the eleven place and moment fields, and the name, which the transit
// dialog keeps while it stays open. The current chart and the new-chart dialog stay as they are.
void HandPartnerToTransit(const QString& name, const shell::ChartFields& partner);

} // namespace dialogs
