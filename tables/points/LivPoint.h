#pragma once

// The life, death and ascendant points of fifteen natal bodies, each a fixed multiple of an arc
// of the ecliptic. No command of the program opens this window; it exists with its procedure.

#include "tables/common/TableWindow.h"

namespace tables {

class LivPoint : public TableWindow {
    Q_OBJECT

public:
    LivPoint();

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

} // namespace tables
