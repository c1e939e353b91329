#pragma once

// The new-chart dialog. It exists once; OK hides it, so its twelve fields stay the record of
// the current natal chart (as texts), which the chart windows copy and write back.

#include "core/Pipeline.h"
#include "platform/CommonDialog.h"
#include "platform/Dialog.h"
#include "platform/Forms.h"
#include "shell/MomentFrames.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QHideEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace shell {

// "town latD:latM lonD:lonM   day-month-year hour:minute", each field as its text stands.
QString PlaceAndMomentText(const ChartFields& fields);
// "name (Натал)": the status title of a natal chart.
QString NatalTitle(const QString& name);

// The new-chart dialog shown, raised over the other windows and active, loaded with the
// defaults of the moment when it is not loaded (the command "NewHoro").
void ShowNewHoro();

class NewHoro : public platform::Dialog,
                public MomentFrames,
                public platform::SingleInstance<NewHoro> {
    Q_OBJECT
public:
    // Instance() loads the dialog with the defaults of the moment of loading, hidden.
    // Defaults of the moment of loading; runs once when the default instance is made.
    void Form_Load();

    // Whether the dialog is open on the screen: the user may be typing a chart into it, and what
    // is typed there is the chart the program's commands mean until OK or Cancel.
    static bool OnScreen();

    // Writes every field as a chart record read back or copied holds it (StoredCarries). The
    // house system is not touched: the polar rule judges the latitude when a chart is built from
    // it (OK, or a chart window making its chart current).
    void SetFields(const ChartFields& fields);
    // The same with the carries the writer knows.
    void SetFields(const ChartFields& fields, Carries carries);

    // The natal pipeline. Returns true when the chart was built and a window asked for.
    bool btnOK_Click();
    // The chart of these fields built as OK builds it (refused as OK refuses, the polar rule, the
    // chart and its window) while the dialog stays as it stands, on the screen with the fields it
    // holds: a chart another window reads in for itself (the comparison's add) while the user is
    // typing here. Returns true when the chart was built.
    bool BuildBeside(const ChartFields& fields, Carries carries);
    // Steps 2 to 17 of the pipeline on the fields, nothing else. Raises on failure.
    void RecalcNatal();
    void btnCancel_Click();
    void btnHelp_Click();
    void btnHouses_Click();
    void btnSave_Click();
    void btnOpen_Click();
    void btnTownEdit_Click();
    void chkSummer_Click();
    // The polar rule on the latitude degrees as they stand. It runs when a chart is built from
    // the fields, never while they are typed or written: a latitude read from a file, handed
    // over by the town base or typed on the way to another leaves the house system alone until
    // then, and Cancel or a refused OK leaves it as it was. It judges a latitude once: a chart
    // built again with the degrees it judged last leaves the house system as the user has set
    // it since; and a house system the user picked after the latitude was entered, among those
    // the rule leaves enabled, stays.
    void PolarRule();
    // What PolarRule would do with the latitude degrees as they stand, without doing it: nothing
    // when it leaves the house system alone, else the degrees it judges, whether they are polar
    // and whether a house system picked for them stays where the rule leaves it enabled.
    struct PolarJudgement {
        QString degrees;
        bool polar = false;
        bool keepChosen = false;
    };
    std::optional<PolarJudgement> PendingPolarRule() const;

    // "town latD:latM lonD:lonM   day-month-year hour:minute" from the fields as they stand.
    QString PlaceAndMoment() const;

    // The record's fields and btnTownEdit are the frames' controls (MomentFrames).
    QLabel* lblA = nullptr;
    QLineEdit* txtFDat = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnHouses = nullptr;
    // Open dialog of the Gemma import; it proposes the file chosen last while the dialog lives.
    platform::CommonDialog dlgAstVlm;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class platform::Forms;
    NewHoro();
    void ComputeNatal();
    // What OK does with the fields once they are judged; the dialog hides on the way unless it
    // stays beside the chart.
    void Build(bool stayOnScreen);
};

} // namespace shell
