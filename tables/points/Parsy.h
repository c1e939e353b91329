#pragma once

// The Arabic parts of the natal chart: for every ordered pair of the fifteen bodies the part
// Norm360(base + A - B), base the cusp picked in the list above the table, A the row body and B
// the column body. The table is filled at load and again at every pick or change of the cusp
// list; each fill reads the chart computed last. A new window per request.

#include "tables/common/TableWindow.h"

class QComboBox;

namespace tables {

class Parsy : public TableWindow {
    Q_OBJECT

public:
    Parsy();

    // Caption, cusp list and cells from the chart computed last; false (reported, to be
    // discarded) when the fill failed.
    bool Load();

    // Norm360(base + a - b), degrees.
    static double Pars(double base, double a, double b);
    // The longitude of the cusp whose list text is `text` (exactly, case-sensitively); 0 for
    // any other text.
    static double CuspBase(const QString& text);

    // Writes all 225 cells for the cusp the list shows.
    void CalcParsy();

    QComboBox* lstCusp = nullptr;
};

// A new parts table of the current natal chart, shown; nothing stays open when its load fails.
void ShowParsy();

} // namespace tables
