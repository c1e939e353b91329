#include "charts/wheel/CirChar4.h"

namespace charts {

CirChar4::CirChar4(QWidget* parent)
    : BiWheel(OneCuspRingWheel("CirChar4"), parent)
{
}

} // namespace charts
