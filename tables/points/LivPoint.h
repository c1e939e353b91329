#pragma once

// The life, death and ascendant points of fifteen natal bodies, each a fixed multiple of an arc
// of the ecliptic. No command of the program opens this window; it exists with its procedure.

#include "tables/common/TableWindow.h"

namespace tables {

class LivPoint : public TableWindow {
    Q_OBJECT

public:
    LivPoint();

    // Caption, name and rows from the chart computed last; false (reported, to be discarded)
    // when the fill failed.
    bool Load();

    // For a body at longitude L (degrees): TockaZhizni = 0.233 L, TockaSmerti = 0.3 (360 - L),
    // TockaAscend = 0.233 Norm360(L - Asc).
    void CalcTocki(double longitude);
    // The row text of the values CalcTocki left: the three values in the format "Fixed", five
    // blanks between them.
    QString RowText() const;

    double TockaZhizni = 0;
    double TockaSmerti = 0;
    double TockaAscend = 0;
};

// A new life points table of the current natal chart, shown; nothing stays open when its load
// fails.
void ShowLivPoint();

} // namespace tables
