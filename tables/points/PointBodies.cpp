#include "tables/points/PointBodies.h"

#include "platform/Text.h"
#include "shell/NewHoro.h"

namespace tables {

QString CutNumberText(double value, int length)
{
    return platform::PlainNumberText(value).left(length);
}

QString ChartName()
{
    return shell::NewHoro::Instance().Fields().name;
}

} // namespace tables
