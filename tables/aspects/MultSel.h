#pragma once

// The two multi-chart comparison windows, "Кама" (MultSel: Sun, Moon, Venus, Mars) and "Артха"
// (MultSel2: Sun, Mercury, Jupiter, Uranus), one class set up by their description. Each exists
// once, as an ordinary top-level window; it takes the current chart as its reference when it
// loads, adds charts from chart files or Gemma files, marks the aspect of the chosen pair of
// bodies in every listed chart, and hands a listed chart to the transit dialog as the partner of
// a synastry. The list area measures in centimetres.

#include "shell/NewHoro.h"
#include "tables/aspects/Comparison.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;

namespace platform {
class Forms;
}

namespace tables {

// What the comparison windows reach outside their folder, installed by the composition root.
struct ComparePort {
    // Hands a listed chart to the transit dialog as the synastry partner: the caption and name
    // the dialog keeps while it is open, and the chart's fields. Without it a listed name is no
    // link.
    std::function<void(const QString& name, const shell::ChartFields& partner)> handPartner;
};

void InstallComparePort(ComparePort port);

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    // Load: the reference row from the current chart.
    void Form_Load();
    // Asked for from another chart's window: the list stays and is compared with the chart current
    // now, which becomes the reference; marks found against the former one are taken off.
    void TakeReference();

    void mnuRecAddVlm_Click();
    void mnuRecAddAst_Click();
    void mnuRecCompare_Click();
    void mnuRecAutoCompare_Click();
    void mnuRecClear_Click();
    void mnuRecHelp_Click();
    void mnuRecClose_Click();
    void lblName_Click(int row);
    void opt_Click(int pair);
    void scrTop_Change(int value);

    const Comparison& List() const { return list_; }

    QScrollBar* scrTop = nullptr;
    QWidget* picSel = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, kComparePairs> opt {};
    std::array<QLabel*, kComparePairs> Label {};
    // Shown cells of the rows: the names and the five marks of each row.
    std::vector<QLabel*> lblName;
    std::vector<std::array<QLabel*, kComparePairs>> chk;

    QAction* mnuRecCompare = nullptr;
    QAction* mnuRecAutoCompare = nullptr;
    QAction* mnuRecAddVlm = nullptr;
    QAction* mnuRecAddAst = nullptr;
    QAction* mnuRecClear = nullptr;
    QAction* mnuRecHelp = nullptr;
    QAction* mnuRecClose = nullptr;

protected:
    explicit CompareWindow(const CompareDescription& description);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus(QWidget* client);
    void Add(bool gemma);
    void MakeRowCells(int row);
    void ShowMarks(int row);
    void RestoreReference();
    CompareRow CurrentReference() const;
    void EnableListCommands(bool enabled);
    void PlaceList();

    Comparison list_;
    int chosen_ = 0;
};

class MultSel : public CompareWindow {
    Q_OBJECT
    friend class platform::Forms;
    MultSel();
};

class MultSel2 : public CompareWindow {
    Q_OBJECT
    friend class platform::Forms;
    MultSel2();
};

// Loads the window when needed and brings it forward with its list.
void ShowMultSel();
void ShowMultSel2();

} // namespace tables
