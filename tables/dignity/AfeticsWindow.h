#pragma once

// The three afetics tables (standard, after Brahmagupta, medical) as one window class: a layout
// places the planet table, the totals, the two blocks and their captions, and the engine
// description of the variant fills them once at load from the chart state of that moment.

#include "tables/common/TableWindow.h"
#include "tables/dignity/AfeticsEngine.h"

#include <span>

namespace tables {

// A caption label of the window.
struct AfeticsCaption {
    const char16_t* text;
    int left, top, width;
    enum Face { Arial, Glyph, Symbol, Plain } face = Arial;
    double points = 8.25;
};

struct AfeticsLayout {
    const char* formName; // "Afet", "AfetBrh", "MedAfet"
    TableDesign design;
    const AfeticsDescription* engine;
    platform::TwipsRect name; // lblName
    int rowCaptionLeft; // lblSun1 .. lblChiron1
    int planetLeft; // planet column k at planetLeft + 360 (k - 1)
    int planetTop; // row r at planetTop + 360 r
    int totalLefts[4]; // txtSum, txtDob, txtZlo, txtSum2
    int blockLeft; // block column k at blockLeft + 360 (k - 1)
    int beneficTop; // benefic row r at beneficTop + 360 r, malefic at maleficTop + 360 r
    int maleficTop;
    std::span<const AfeticsCaption> captions;
    // Medical: the part column's tops (txtPars) and the two part labels.
    std::span<const int> parsTops;
    int parsLeft;
    platform::TwipsRect zdor, bol;
};

extern const AfeticsLayout kAfetLayout;
extern const AfeticsLayout kAfetBrhLayout;
extern const AfeticsLayout kMedAfetLayout;

class AfeticsWindow : public TableWindow {
    Q_OBJECT
public:
    explicit AfeticsWindow(const AfeticsLayout& layout);
    ~AfeticsWindow() override;

    // Caption, icon, size, the chart name and the whole table.
    void Load();
    // "&Печать": the printer prompt, then the window image; true when printed.
    bool mnuTablePrint_Click();

    const AfeticsEngine& Engine() const { return engine_; }

private:
    void BuildControls();
    void ShowResult(const AfeticsResult& r);

    const AfeticsLayout& layout_;
    AfeticsEngine engine_;
};

} // namespace tables
